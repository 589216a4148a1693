/*
 * Keeps a shared list of the enabled markers and finds places through it. Markers enter and leave
 * as they are enabled and disabled, and a lookup runs from the newest entry back.
 */
#include "ui/dialogs/FinalPosition.h"

#include "platform/scene/Find.h"

namespace nextstop {

void FinalPosition::Describe(Description<FinalPosition>& d) {
    d.Field("positionType", &FinalPosition::positionType).ReadOnly("positionList", &positionList);
    d.Method("AddToList", &AddToList)
        .Method("RemoveFromList", &RemoveFromList)
        .Method("GetFinalPosition", &GetFinalPosition)
        .Method("GetFWindow", &GetFWindow);
}

std::vector<Ref<FinalPosition>>& FinalPosition::positionList() {
    // The type is local, so other code reaches the list through this function.
    struct Markers {
        std::vector<Ref<FinalPosition>> enabled;
    };
    return State<Markers>().enabled;
}

void FinalPosition::AddToList(FinalPosition* marker) {
    AddOnce(positionList(), marker);
}

FinalPosition* FinalPosition::GetFinalPosition(PositionType type) {
    const auto& markers = positionList();
    // With two FWindow markers enabled, A and then B, this finds B; once B is disabled it finds A
    // again. Null entries are skipped.
    const auto found = std::find_if(markers.rbegin(), markers.rend(),
                                    [type](FinalPosition* marker) { return marker && marker->positionType == type; });
    return found == markers.rend() ? nullptr : found->Get();
}

Object& FinalPosition::GetFWindow() {
    if (FinalPosition* marker = GetFinalPosition(PositionType::FWindow)) return marker->object();
    if (Object* named = FindObject("FWindow")) return *named;
    throw std::runtime_error("the scene has no FWindow to put a dialog under");
}

}  // namespace nextstop

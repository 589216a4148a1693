/*
 * Picks one of several prepared objects and puts it in the scene. A bus stop draws its variant by
 * chance as it is created, while a prop is picked by the index passed to SetTrashType, from a list
 * that has to be filled first.
 */
#include "gameplay/road/Variants.h"

#include "platform/app/Random.h"
#include "platform/scene/Instantiate.h"

namespace nextstop {

void RandomStopPosition::Describe(Description<RandomStopPosition>& d) {
    d.Field("stopPoints", &RandomStopPosition::stopPoints).State("chosen", &RandomStopPosition::chosen);
}

void RandomStopPosition::OnCreate() {
    if (stopPoints.empty()) return;
    const auto drawn = stopPoints.begin() + Random::Range(0, static_cast<int>(stopPoints.size()));
    // Taken before the erase, which invalidates the iterator and leaves only the variants to be
    // destroyed in the list.
    chosen = *drawn;
    stopPoints.erase(drawn);
    chosen->SetParent(nullptr);
    chosen->SetActive(true);
    for (Object* other : stopPoints) {
        SetActive(other, false);  // so that it has no first frame before it goes
        Destroy(other);
    }
}

void TrashRandom::Describe(Description<TrashRandom>& d) {
    d.Field("randomIndex", &TrashRandom::randomIndex)
        .Field("trashTypes", &TrashRandom::trashTypes)
        .Method("AddTrashTypes", &TrashRandom::AddTrashTypes)
        .Method("SetTrashType", &TrashRandom::SetTrashType);
}

void TrashRandom::AddTrashTypes() {
    trashTypes.assign(object().Children().begin(), object().Children().end());
}

void TrashRandom::SetTrashType(int targetIndex) {
    if (trashTypes.empty()) return;
    // An index past the end wraps round: 5 among three props gives 2. The cast keeps the division
    // signed, so -1 gives -1, which is stored although no prop is shown.
    randomIndex = targetIndex % static_cast<int>(trashTypes.size());
    if (targetIndex < 0) return;

    Object& prop = *trashTypes[randomIndex];
    const Object* parent = object().Parent();
    // Part of the name is enough, so a parent called "Factory2" counts as well.
    if (parent && parent->name.find("Factory") != std::string::npos) {
        prop.SetActive(true);
    } else {
        Instantiate(prop, prop.transform().Position(), prop.transform().Rotation()).SetActive(true);
    }
}

}  // namespace nextstop

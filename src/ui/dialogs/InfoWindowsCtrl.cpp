/*
 * Opens a confirm dialog under the scene's dialog parent and reports the choice by message name.
 * AddInfo fills a fresh instance and records it in the shared slot; OnYes and OnNo both end in
 * Answer, which sends at most one message and destroys the dialog.
 */
#include "ui/dialogs/InfoWindowsCtrl.h"

#include "platform/scene/Instantiate.h"
#include "platform/scene/Singleton.h"
#include "ui/dialogs/FinalPosition.h"

namespace nextstop {

void InfoWindowsCtrl::Describe(Description<InfoWindowsCtrl>& d) {
    using Self = InfoWindowsCtrl;
    d.Field("info", &Self::info)
        .Field("body", &Self::body)
        .Field("ok", &Self::ok)
        .Field("yes", &Self::yes)
        .Field("no", &Self::no);
    d.State("messTarget", &Self::messTarget)
        .State("messFunction", &Self::messFunction)
        .State("noFunction", &Self::noFunction)
        .ReadOnly("sington", &sington)
        .ReadOnly("notAdCheckinternet", [](Self&) { return std::string(notAdCheckinternet); })
        .ReadOnly("notEnoughMoney", [](Self&) { return std::string(notEnoughMoney); });
    d.Method("AddInfo", &AddInfo).Method("OnYes", &Self::OnYes).Method("OnNo", &Self::OnNo);
}

Ref<InfoWindowsCtrl>& InfoWindowsCtrl::sington() {
    return InstanceSlot<InfoWindowsCtrl>();
}

void InfoWindowsCtrl::AddInfo(Object* target, const std::string& info, const std::string& yesFunction, bool isTip,
                              const std::string& nofunction) {
    // Looked up first: it throws when there is no place for a dialog, and then the one already
    // open stays untouched.
    Object& window = FinalPosition::GetFWindow();
    // The replaced dialog goes without sending an answer to its own target.
    if (sington()) Destroy(sington()->object());
    auto& dialog = Instantiate("Dialog", &window).Require<InfoWindowsCtrl>();
    sington() = dialog;
    dialog.transform().SetLocalScale(Vec3(1));
    dialog.transform().SetAnchoredPosition(Vec2(0));
    dialog.info->text = info;
    dialog.messTarget = target;
    dialog.messFunction = yesFunction;
    dialog.noFunction = nofunction;
    // Buttons are hidden by a scale of 0 and not deactivated. A tip shows ok alone, and a question
    // shows yes and no.
    dialog.ok->transform().SetLocalScale(Vec3(isTip ? 1 : 0));
    dialog.yes->transform().SetLocalScale(Vec3(isTip ? 0 : 1));
    dialog.no->transform().SetLocalScale(Vec3(isTip ? 0 : 1));
}

void InfoWindowsCtrl::Answer(const std::string& message) {
    // Taken, so that two fingers in one frame give one answer.
    const Ref<Object> target = std::exchange(messTarget, nullptr);
    // With no target or an empty name nothing is sent, but the dialog still closes.
    if (target && !message.empty()) target->Send(message);
    Destroy(object());
}

}  // namespace nextstop

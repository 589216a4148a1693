/*
 * Drives one shared message box. The static functions all pass through Instance() and Show(),
 * which picks the buttons from the arguments and stores the callbacks. A press comes back through
 * OnButtonClick, which runs the callback stored for that button. Closing is a separate call that
 * destroys the object, after which Instance() has to find or create another.
 */
#include "ui/dialogs/MessageBox.h"

#include "platform/scene/Find.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Singleton.h"

namespace nextstop {

void MessageBox::Describe(Description<MessageBox>& d) {
    using Words = const std::string&;
    d.Field("okButton", &MessageBox::okButton)
        .Field("okButtonText", &MessageBox::okButtonText)
        .Field("yesButton", &MessageBox::yesButton)
        .Field("yesButtonText", &MessageBox::yesButtonText)
        .Field("noButton", &MessageBox::noButton)
        .Field("noButtonText", &MessageBox::noButtonText)
        .Field("cancelButton", &MessageBox::cancelButton)
        .Field("messageText", &MessageBox::messageText)
        .Field("rateText", &MessageBox::rateText)
        .Field("messageBoxRoot", &MessageBox::messageBoxRoot)
        .Field("starRoot", &MessageBox::starRoot)
        .ReadOnly("_instance", &InstanceSlot<MessageBox>)
        .ReadOnly("Instance", &MessageBox::Instance);
    d.Method("OnButtonClick", &MessageBox::OnButtonClick)
        .Method("CloseMessageBox", &MessageBox::CloseMessageBox)
        .Method("ShowRatepanel", &MessageBox::ShowRatepanel);
    // Data has no callbacks to give: it leaves them out, or passes a null for each.
    d.Method("ShowTip", [](MessageBox&, Words message, Words ok) { ShowTip(message, ok, {}); });
    d.Method("ShowTip", [](MessageBox&, Words message, Words ok, Value) { ShowTip(message, ok, {}); });
    d.Method("ShowYesNoDialog",
             [](MessageBox&, Words message, Words yes, Words no) { ShowYesNoDialog(message, yes, {}, no, {}); });
    d.Method("ShowYesNoDialog", [](MessageBox&, Words message, Words yes, Value, Words no, Value) {
        ShowYesNoDialog(message, yes, {}, no, {});
    });
    d.Method("ShowOptions", [](MessageBox&, Words message, Words one, Value, Words two, Value, Value) {
        ShowOptions(message, one, {}, two, {}, {});
    });
    // A null caption for the second button becomes an empty string, which Show takes as the sign
    // for a single button.
    d.Method("Show", [](MessageBox& self, Words message, Words yes, Value, const Value& no, Value, Value) {
        self.Show(message, yes, {}, no.IsNull() ? "" : no.AsText(), {}, {});
    });
}

MessageBox& MessageBox::Instance() {
    // Tries the remembered box, then one already in the scene, then a new one. The reference
    // writes the result back to the slot, so later calls skip the search.
    Ref<MessageBox>& instance = InstanceSlot<MessageBox>();
    if (!instance) instance = Find<MessageBox>();
    if (!instance) instance = Instantiate("MessageBox").Require<MessageBox>();
    return *instance;
}

void MessageBox::ShowTip(const std::string& message, const std::string& ok, Action onOk) {
    // The empty caption selects the single button, and the empty last callback hides the cancel
    // button.
    Instance().Show(message, ok, std::move(onOk), "", {}, {});
}

void MessageBox::ShowYesNoDialog(const std::string& message, const std::string& yes, Action onYes,
                                 const std::string& no, Action onNo) {
    // No close callback is passed, so this form has no cancel button. An empty `no` turns it into
    // a tip: the yes caption and callback move to the ok button, and onNo is dropped.
    Instance().Show(message, yes, std::move(onYes), no, std::move(onNo), {});
}

void MessageBox::ShowOptions(const std::string& message, const std::string& option1, Action onOption1,
                             const std::string& option2, Action onOption2, Action onCancel) {
    Instance().Show(message, option1, std::move(onOption1), option2, std::move(onOption2), std::move(onCancel));
}

void MessageBox::ShowRatepanel(const std::string& ratestring) {
    MessageBox& box = Instance();
    box.rateText->text = "Show your love by giving " + ratestring + " 5 stars! Or tell us what do you think.";
    // Swaps the message part for the star part within the same box; the stored callbacks are left
    // as they are.
    box.messageBoxRoot->SetActive(false);
    box.starRoot->SetActive(true);
}

void MessageBox::Show(const std::string& message, const std::string& yes, Action yesCallBackAction,
                      const std::string& no, Action noCallBackAction, Action closeCallBackAction) {
    // The caption alone decides the form. A noCallBackAction given with an empty caption is never
    // stored.
    const bool isTip = no.empty();
    messageText->text = message;
    (isTip ? okButtonText : yesButtonText)->text = yes;
    if (!isTip) noButtonText->text = no;
    // Each of the four actions is assigned on every call, to null where its button is not in use,
    // so no callback from an earlier message survives. The first line copies and the next one
    // moves, but only one of the two branches takes the callback.
    okAction = isTip ? yesCallBackAction : nullptr;
    yesAction = isTip ? nullptr : std::move(yesCallBackAction);
    noAction = isTip ? nullptr : std::move(noCallBackAction);
    cancelAction = std::move(closeCallBackAction);

    SetActive(okButton, isTip);
    SetActive(yesButton, !isTip);
    SetActive(noButton, !isTip);
    // Tests the member, because the parameter has been moved from by now.
    SetActive(cancelButton, cancelAction != nullptr);
    // Comes last, so that a hidden box appears with its texts and buttons already set.
    object().SetActive(true);
}

void MessageBox::OnButtonClick(Button* button) {
    // The button is checked against all four in turn. If the ok callback shows the box again, the
    // lines below read the new actions, but their buttons do not match the pressed one, so no new
    // action runs by the same press.
    InvokeAction(button, okButton, okAction);
    InvokeAction(button, yesButton, yesAction);
    InvokeAction(button, noButton, noAction);
    InvokeAction(button, cancelButton, cancelAction);
}

// The action is a copy: it may show the box again, which replaces the stored one.
bool MessageBox::InvokeAction(const Button* pressed, const Button* target, Action action) {
    // A button without a callback does nothing when pressed. The result is true either way and
    // tells nothing about whether an action ran.
    if (pressed == target && action) action();
    return true;
}

void MessageBox::CloseMessageBox() {
    Destroy(object());
}

}  // namespace nextstop

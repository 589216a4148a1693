#pragma once

#include "platform/canvas/controls/Button.h"
#include "platform/canvas/graphics/Text.h"

namespace nextstop {

/// The general dialog: a message with one, two or three buttons, and a second face that asks for a rating. It never
/// closes itself; the callbacks decide whether to close it or to show something else in it.
class MessageBox : public Component {
public:
    static void Describe(Description<MessageBox>& d);

    using Action = std::function<void()>;

    /// The box that is open, or a new one.
    static MessageBox& Instance();
    static void ShowTip(const std::string& message, const std::string& ok, Action onOk);
    static void ShowYesNoDialog(const std::string& message, const std::string& yes, Action onYes, const std::string& no,
                                Action onNo);
    static void ShowOptions(const std::string& message, const std::string& option1, Action onOption1,
                            const std::string& option2, Action onOption2, Action onCancel);
    /// `ratestring` is the game's name.
    static void ShowRatepanel(const std::string& ratestring);

    Ref<Button> okButton, yesButton, noButton, cancelButton;
    Ref<Text> okButtonText, yesButtonText, noButtonText;
    Ref<Text> messageText, rateText;
    Ref<Object> messageBoxRoot, starRoot;
    Action okAction, yesAction, noAction, cancelAction;

    /// With no `no` caption there is one button. The cancel button is there when it has a callback.
    void Show(const std::string& message, const std::string& yes, Action yesCallBackAction, const std::string& no,
              Action noCallBackAction, Action closeCallBackAction);
    void OnButtonClick(Button* button);
    static bool InvokeAction(const Button* pressed, const Button* target, Action action);
    void CloseMessageBox();
};

}  // namespace nextstop

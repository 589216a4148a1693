/*
 * Opens the message box and the daily reward panel for trial from a test panel. The tip, yes/no
 * and option buttons carry actions made by Answer, which lead back to ShowMessage with a text
 * naming the choice. The daily reward part works through stored preferences: OneDayLater rewrites
 * the last claim's day, and OnOpen creates the panel separately.
 */
#include "devtools/panels/DialogDemos.h"

#include "platform/app/Calendar.h"
#include "platform/scene/Find.h"
#include "platform/scene/Instantiate.h"
#include "platform/store/Preferences.h"
#include "ui/dialogs/MessageBox.h"

namespace nextstop {
namespace {

MessageBox::Action Answer(const char* text) {
    // The lambda keeps just the pointer and reads it when the button is pressed, so the text must
    // outlive the box. The string literals passed below do.
    return [text] { MessageBoxDemo::ShowMessage(text); };
}

}  // namespace

void MessageBoxDemo::Describe(Description<MessageBoxDemo>& d) {
    d.Method("ShowOkTip", &ShowOkTip)
        .Method("ShowYesNo", &ShowYesNo)
        .Method("ShowOption", &ShowOption)
        .Method("ShowMessage", &ShowMessage)
        .Method("CloseBox", &CloseBox);
}

void MessageBoxDemo::ShowOkTip() {
    MessageBox::ShowTip("this is a tip!", "Get it", Answer("You click Ok"));
}

void MessageBoxDemo::ShowYesNo() {
    MessageBox::ShowYesNoDialog("Do you want to have a test!", "Yes", Answer("You click Yes"), "No",
                                Answer("You click No"));
}

void MessageBoxDemo::ShowOption() {
    MessageBox::ShowOptions("Which one would you choose?", "Die", Answer("You choose Die"), "Live",
                            Answer("You choose Live"), Answer("You just give up!"));
}

void MessageBoxDemo::ShowMessage(const std::string& text) {
    MessageBox::ShowTip(text, "Get it", nullptr);
}

void MessageBoxDemo::CloseBox() {
    if (MessageBox* box = Find<MessageBox>()) box->CloseMessageBox();
}

void DailyBonusExample::Describe(Description<DailyBonusExample>& description) {
    description.Field("d", &DailyBonusExample::d)
        .Method("OnOpen", &OnOpen)
        .Method("OneDayLater", &DailyBonusExample::OneDayLater);
}

void DailyBonusExample::OnOpen() {
    Instantiate("DailyBonusCanvas");
}

void DailyBonusExample::OneDayLater() {
    // The whole date is stepped back before its day of the year is taken, so passing 1 January
    // lands in late December, not below the first day. With d at 0 the first call gives today and
    // leaves d at 1; the next gives yesterday.
    const auto lastClaim = std::chrono::sys_days(Calendar::Today()) - std::chrono::days(d++);
    Preferences::SetInt("HasGotReward", 0);
    Preferences::SetInt("NowDay", Calendar::DayOfYear(lastClaim));
    Log::Info("OneDayLater");
}

}  // namespace nextstop

/*
 * Checks the confirm dialog, the message box and the tip over the "Stack" scene. The tests open
 * them from code, let time pass with Step, answer by taps or raw pointer events, and then look at
 * what the callbacks did and whether the window is gone.
 */
#include "core/time/TimeManager.h"
#include "platform/Probe.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/dialogs/MessageBox.h"

namespace nextstop {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;

class Dialogs : public ProbeTest {
protected:
    Dialogs() { Do("load", "Stack"); }
    std::vector<std::string> Texts() { return FromValue<std::vector<std::string>>(Do("texts")); }
};

TEST_F(Dialogs, TheConfirmDialogBlocksWhatIsBeneathAndAnswersOnlyItsLastCaller) {
    Probe& first = Spawn(R"({"Probe": {}})").Require<Probe>();
    Probe& second = Spawn(R"({"Probe": {}})").Require<Probe>();
    InfoWindowsCtrl::AddInfo(&first.object(), "First?", "Count", false);
    // Asked before a frame has run, so the second question has to take the place of the first and
    // of its receiver.
    InfoWindowsCtrl::AddInfo(&second.object(), "Second?", "Count", false);
    Step(0.5);
    EXPECT_THAT(Texts(), AllOf(Contains("Second?"), Not(Contains("First?")), Not(Contains("OK"))));
    EXPECT_ANY_THROW(Do("tap", "Bar/Levels"));
    Do("tap", "InfoWindowsCtrl.OnYes");
    // One number holds both counters: 1 means 0 for the first probe and 1 for the second.
    EXPECT_EQ(first.counter * 10 + second.counter, 1);
    EXPECT_FALSE(InfoWindowsCtrl::sington());

    // With true as the last argument there is no yes to tap, and OnNo closes the dialog.
    InfoWindowsCtrl::AddInfo(&first.object(), InfoWindowsCtrl::notAdCheckinternet, "", true);
    Step(0.5);
    EXPECT_ANY_THROW(Do("tap", "InfoWindowsCtrl.OnYes"));
    Do("tap", "InfoWindowsCtrl.OnNo");
    EXPECT_FALSE(InfoWindowsCtrl::sington());
}

TEST_F(Dialogs, TheMessageBoxStaysUntilACallbackClosesIt) {
    const auto thank = [] { MessageBox::ShowTip("Thanks", "BYE", [] { MessageBox::Instance().CloseMessageBox(); }); };
    MessageBox::ShowYesNoDialog("Well?", "SURE", thank, "NEVER", {});
    Step(0.5);
    EXPECT_ANY_THROW(Do("tap", "Cancel"));
    // NEVER has an empty callback, so the box stays open and SURE can still be tapped. That one
    // turns the same box into the tip, whose own callback closes it.
    Do("tap", "NEVER");
    Do("tap", "SURE");
    EXPECT_THAT(Texts(), AllOf(Contains("Thanks"), Not(Contains("NEVER"))));
    Do("tap", "BYE");
    EXPECT_FALSE(Find<MessageBox>());
}

TEST_F(Dialogs, ATipHoldsTimeUntilATapAfterItsFirstSecond) {
    const Ref<Object> tip = Spawn(R"({"Tip": {}})");
    // The first tap comes at 0.6 s and must do nothing; the second, a little after 1.2 s, removes
    // the tip and lets time run again. The Ref turns null once the object is gone.
    for (const bool stays : {true, false}) {
        Step(0.6);
        Do("pointer", "down", 10, 10, 0);
        Do("pointer", "up", 10, 10, 0);
        StepFrames();
        EXPECT_EQ(tip != nullptr, stays);
        EXPECT_EQ(TimeManager::IsTimeFreeze(), stays);
    }
}

}  // namespace
}  // namespace nextstop

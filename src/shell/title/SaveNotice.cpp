/*
 * Keeps one shared flag that a failed check sets as it shows the tip and a working check clears,
 * which re-arms the tip.
 */
#include "shell/title/SaveNotice.h"

#include "platform/app/State.h"
#include "platform/store/Preferences.h"
#include "ui/dialogs/MessageBox.h"

namespace nextstop {
namespace {

struct Told {
    bool told = false;
};

}  // namespace

void TellWhenProgressCannotBeSaved() {
    bool& told = State<Told>().told;
    if (Preferences::Saving()) {
        told = false;
        return;
    }
    // Setting and testing in one step leaves later calls silent.
    if (std::exchange(told, true)) return;
    MessageBox::ShowTip("Your progress cannot be saved now. Play on: it will be saved as soon as the device allows.",
                        "OK", [] { MessageBox::Instance().CloseMessageBox(); });
}

}  // namespace nextstop

/*
 * Sets the time scale to 0 on its first frame and to 1 on removal; readOver holds back presses
 * until the delayed call has run.
 */
#include "ui/dialogs/Tip.h"

#include "core/time/TimeManager.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"

namespace nextstop {

void Tip::OnFirstFrame() {
    Tweens::DelayedCall(*this, 1, [this] { readOver = true; });
    TimeManager::SetScale(0);
}

void Tip::OnFrame() {
    if (!readOver || !Input::PointerPressed()) return;
    Destroy(object());
    TimeManager::SetScale(1);
}

}  // namespace nextstop

/*
 * Plays the icon's animation at intervals while the more-games list is ready, and starts the named
 * tweens after each play. OnFrame() runs the timer up and starts a play; EndPlayAnimation() sets
 * the timer back, so the interval counts from the end of a play.
 */
#include "promotion/lists/MoreGameAnimation.h"

#include "platform/scene/Event.h"
#include "platform/tween/Tweens.h"
#include "promotion/lists/PromotMoreGamesList.h"
#include "ui/tween/WidgetTween.h"

namespace nextstop {
namespace {

/// How long a play of a looping animation is taken to last.
constexpr float kLoopingPlaySeconds = 0.5f;

}  // namespace

void MoreGameAnimation::Describe(Description<MoreGameAnimation>& d) {
    using Self = MoreGameAnimation;
    d.Field("hasObject", &Self::hasObject)
        .Field("noObject", &Self::noObject)
        .Field("timeDuration", &Self::timeDuration)
        .Field("iconAnimation", &Self::iconAnimation)
        .Field("uitweenname", &Self::uitweenname)
        .State("timer", &Self::timer)
        .State("isPlaying", &Self::isPlaying)
        .Method("EndPlayAnimation", &Self::EndPlayAnimation);
}

void MoreGameAnimation::OnFrame() {
    const bool ready = Ostrana::PromotMoreGamesList::Instance().readyToShow();
    SetActive(hasObject, ready);
    SetActive(noObject, !ready);
    if (!ready) return;
    timer += Clock::RealDelta();
    // `isPlaying` stops a new play from starting in each frame until EndPlayAnimation() clears it.
    if (isPlaying || timer <= timeDuration) return;

    isPlaying = true;
    const std::function<void()> end = WhileAlive(*this, [this] { EndPlayAnimation(); });
    const bool endsByItself = iconAnimation && iconAnimation->loop == 0;
    if (iconAnimation) iconAnimation->PlayOnce(endsByItself ? end : nullptr, true);
    // A missing animation takes this way too, so the tweens still run.
    if (!endsByItself) Tweens::DelayedCall(*this, kLoopingPlaySeconds, end);
}

void MoreGameAnimation::EndPlayAnimation() {
    timer = 0;
    isPlaying = false;
    Velloq::Widget::UITween::ShowTween(uitweenname, true);
}

}  // namespace nextstop

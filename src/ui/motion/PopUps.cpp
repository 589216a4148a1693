/*
 * Two short tween effects. The reward effect clones a text, lifts the clone, then fades and
 * destroys it, leaving the template alone. The unlock effect schedules two pops that shrink a part
 * and let it spring back to its resting scale.
 */
#include "ui/motion/PopUps.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/scene/Instantiate.h"
#include "platform/tween/Tweens.h"

namespace nextstop {
namespace {

// With an animTime of 2, the rise takes 1.6 s and the fade 0.4 s.
constexpr float kRisingShare = 0.8f;

void FadeAway(Object& clone, float seconds) {
    CanvasGroup& group = clone.GetOrAdd<CanvasGroup>();
    Tweens::Field(group, group.alpha, 0, seconds).RealTime().OnComplete(clone, [&clone] { Destroy(clone); });
}

}  // namespace

void GetRewardAnim::Describe(Description<GetRewardAnim>& d) {
    d.Field("targetText", &GetRewardAnim::targetText)
        .Field("animTime", &GetRewardAnim::animTime)
        .Field("moveOffset", &GetRewardAnim::moveOffset);
    d.Method("PlayAnim", &GetRewardAnim::PlayAnim).Method("Anim2", &GetRewardAnim::Anim2);
}

void GetRewardAnim::PlayAnim() {
    if (!targetText) return;
    Object& clone = Instantiate(*targetText, targetText->Parent());
    // The template may be inactive, so the clone is switched on itself.
    clone.SetActive(true);
    clone.transform().SetLocalScale(Vec3(1));
    // Moves along axis 1, relative to where the clone starts. The completion callback holds the
    // fade time by value, so it does not depend on this component later.
    Tweens::LocalMoveAlong(clone, 1, moveOffset, animTime * kRisingShare)
        .Relative()
        .RealTime()
        .OnComplete(clone, [&clone, seconds = animTime * (1 - kRisingShare)] { FadeAway(clone, seconds); });
}

void GetRewardAnim::Anim2(Object& clone) const {
    FadeAway(clone, animTime * (1 - kRisingShare));
}

void UnlockAnimate::Describe(Description<UnlockAnimate>& d) {
    d.Field("list", &UnlockAnimate::list);
    d.Method("shake", &UnlockAnimate::shake)
        .Method("Play1", &UnlockAnimate::Play1)
        .Method("Play2", &UnlockAnimate::Play2);
}

void UnlockAnimate::shake() {
    // The second part pops first, and the first part follows 0.1 s later.
    CallLater("Play2", 0);
    CallLater("Play1", 0.1f);
}

void UnlockAnimate::Pop(size_t index) {
    // at() throws when the list has no such part.
    Object& part = *list.at(index);
    // A pop that is still running has the part at some passing size; its end is the size to come back to.
    pops_[index].Complete();
    // Read only after Complete(): at a passing size of 0.7, the part would otherwise settle at 0.7
    // for good.
    const Vec3 rest = part.transform().LocalScale();
    part.transform().SetLocalScale(Vec3(0.5f));
    pops_[index] = Tweens::Scale(part, rest, 0.5f).Eased(Ease::OutElastic);
}

}  // namespace nextstop

#pragma once

#include "platform/tween/Tween.h"

namespace nextstop {

/// How a rotation reaches its end angles: each the short way, by their plain difference, or added about those axes.
enum class RotateMode { Shortest, Beyond360, WorldAxisAdd, LocalAxisAdd };
BOOST_DESCRIBE_ENUM(RotateMode, Shortest, Beyond360, WorldAxisAdd, LocalAxisAdd)

/// Makes tweens. Each has a target, with which it ends and by which it can be killed. It reads its start value when its
/// delay is over.
///
///     Tweens::Scale(object(), Vec3(1), 0.3f).Eased(Ease::OutBack).RealTime().OnComplete(*this, [this] { Open(); });
namespace Tweens {

/// Called once as a tween begins; gives the function that shows a progress, 0 at the start and 1 at the end.
using Motion = std::function<std::function<void(float progress)>(bool relative)>;

Tween Start(Entity& target, float seconds, Motion motion);

/// Any value that can be added and scaled. `get` and `set` run only while `target` lives.
template <class T, class Get, class Set>
Tween To(Entity& target, Get get, Set set, T end, float seconds) {
    return Start(target, seconds, [=](bool relative) {
        const T from = get();
        const T to = relative ? from + end : end;
        return [=](float progress) { set(progress == 1 ? to : LerpUnclamped(from, to, progress)); };
    });
}

/// A field of `target`: a colour, an opacity, a fill amount.
template <class T>
Tween Field(Entity& target, T& field, std::type_identity_t<T> end, float seconds) {
    return To(
        target, [&field] { return field; }, [&field](const T& value) { field = value; }, end, seconds);
}

// The target of all these is the object.
Tween Move(Object& object, Vec3 position, float seconds);
/// Along one axis (0 is X), leaving the others free.
Tween MoveAlong(Object& object, int axis, float position, float seconds);
Tween LocalMoveAlong(Object& object, int axis, float position, float seconds);
/// Z is the local Z.
Tween AnchoredMove(Object& object, Vec3 position, float seconds);
Tween AnchoredMoveAlong(Object& object, int axis, float position, float seconds);
Tween Scale(Object& object, Vec3 scale, float seconds);
Tween SizeDelta(Object& object, Vec2 sizeDelta, float seconds);
Tween Rotate(Object& object, Vec3 angles, float seconds, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Object& object, Vec3 angles, float seconds, RotateMode mode = RotateMode::Shortest);

/// Empty, to be filled with Append and Join. Its time base holds for all its parts.
Tween Sequence(Entity& target);

/// Runs on real time unless told otherwise, and not at all once `owner` is destroyed. Being disabled does not stop it.
Tween DelayedCall(Entity& owner, float seconds, std::function<void()> callback);
/// Belongs to nobody: only KillAll and its handle stop it. The callback must hold handles, not pointers.
Tween DelayedCall(float seconds, std::function<void()> callback);

/// Stops every tween of that target, without completing them. Delayed calls have no target in this sense.
void Kill(const Entity* target);
inline void Kill(const Entity& target) {
    Kill(&target);
}
/// Delayed calls too.
void KillAll();

}  // namespace Tweens
}  // namespace nextstop

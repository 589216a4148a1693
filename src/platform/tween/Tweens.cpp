/*
 * Makes the timelines behind the Tween handles and moves them on once a frame. The Player's list
 * keeps them in memory, since handles hold only weak pointers; NewTimeline adds to it, and Run
 * drops those that have ended or joined a sequence. The Transform helpers wrap a getter and a
 * setter into a Motion, which the timeline calls when it first shows a value, so start values are
 * read then and not when the tween is made.
 */
#include "platform/scene/Event.h"
#include "platform/tween/Timeline.h"

namespace nextstop::Tweens {
namespace {

class Player : public System {
public:
    std::vector<std::shared_ptr<Timeline>> timelines;

    void Run(Phase phase) override {
        if (phase != Phase::Tweens) return;
        // Those made along the way begin with the next frame.
        for (size_t i = 0, count = timelines.size(); i < count; ++i) {
            // A copy, not a reference: a callback may make new tweens, and the growing list would
            // then move its elements.
            const std::shared_ptr<Timeline> timeline = timelines[i];
            const float delta = timeline->realTime ? Clock::RealDelta() : Clock::Delta();
            // A nested timeline is moved by its sequence, and stepping it here too would advance
            // it twice. When game time stands still, tweens on real time still go on.
            if (timeline->nested || delta == 0) continue;
            // Time is -1 before the first step, so it is raised to 0 first: a delta of 0.02 then
            // leads to 0.02, not to -0.98. A tween whose step fails is killed, so it is not tried
            // again every frame.
            if (!Guarded("A tween", [&] { timeline->Seek(std::max(timeline->time, 0.0) + delta); })) {
                timeline->killed = true;
            }
        }
        // Done after the loop, so that the indices above stay valid. A nested timeline lives on in
        // its sequence's parts.
        std::erase_if(timelines, [](const auto& timeline) { return timeline->nested || !timeline->IsAlive(); });
    }
};

std::shared_ptr<Timeline> NewTimeline(float seconds) {
    // The auto makes a copy of the shared pointer, which stays valid when the list grows.
    auto timeline = State<Player>().timelines.emplace_back(std::make_shared<Timeline>());
    timeline->duration = std::max(seconds, 0.0f);
    return timeline;
}

template <class T>
Tween Property(Object& object, T (Transform::*get)() const, void (Transform::*set)(T), T end, float seconds) {
    // The functions below refer to this transform. The object is the tween's target, and a
    // timeline no longer calls them once its target is gone.
    Transform& transform = object.transform();
    return To(object, std::bind_front(get, &transform), std::bind_front(set, &transform), end, seconds);
}

template <class T>
Tween PropertyAxis(Object& object, T (Transform::*get)() const, void (Transform::*set)(T), int axis, float end,
                   float seconds) {
    Transform& transform = object.transform();
    const auto setAxis = [=, &transform](float value) {
        // The vector is read afresh at each step and only one axis is replaced, so a tween along X
        // and another along Y can run on the same object together.
        T vector = (transform.*get)();
        vector[axis] = value;
        (transform.*set)(vector);
    };
    return To(
        object, [=, &transform] { return (transform.*get)()[axis]; }, setAxis, end, seconds);
}

Tween Turn(Object& object, Quat (Transform::*get)() const, void (Transform::*set)(Quat), Vec3 angles, float seconds,
           RotateMode mode) {
    Transform& transform = object.transform();
    return Start(object, seconds, [=, &transform](bool relative) -> std::function<void(float)> {
        const Quat start = (transform.*get)();
        const auto show = std::bind_front(set, &transform);
        // The added turn stands left of the start rotation for the world's axes, and right of it
        // for the object's own. Both modes add by nature, so they do not look at the relative
        // flag.
        if (mode == RotateMode::WorldAxisAdd) return [=](float t) { show(FromEuler(angles * t) * start); };
        if (mode == RotateMode::LocalAxisAdd) return [=](float t) { show(start * FromEuler(angles * t)); };

        const Vec3 from = ToEuler(start);
        Vec3 change = relative ? angles : angles - from;
        if (mode == RotateMode::Shortest && !relative) {
            // From 350 to 10 the plain difference is -340, nearly a full turn back. The short way
            // is +20, ending at 370, which is the same direction as 10.
            for (int axis = 0; axis < 3; ++axis) change[axis] = DeltaAngle(from[axis], angles[axis]);
        }
        // Blends the angles and not the quaternions, so that Beyond360 can make full turns: from 0
        // to 720, half the progress shows 360.
        return [=](float t) { show(FromEuler(from + change * t)); };
    });
}

}  // namespace

Tween Start(Entity& target, float seconds, Motion motion) {
    const auto timeline = NewTimeline(seconds);
    timeline->target = target;
    timeline->motion = std::move(motion);
    return Tween(timeline);
}

Tween Move(Object& object, Vec3 position, float seconds) {
    return Property(object, &Transform::Position, &Transform::SetPosition, position, seconds);
}

Tween MoveAlong(Object& object, int axis, float position, float seconds) {
    return PropertyAxis(object, &Transform::Position, &Transform::SetPosition, axis, position, seconds);
}

Tween LocalMoveAlong(Object& object, int axis, float position, float seconds) {
    return PropertyAxis(object, &Transform::LocalPosition, &Transform::SetLocalPosition, axis, position, seconds);
}

Tween AnchoredMove(Object& object, Vec3 position, float seconds) {
    return Property(object, &Transform::AnchoredPosition3D, &Transform::SetAnchoredPosition3D, position, seconds);
}

Tween AnchoredMoveAlong(Object& object, int axis, float position, float seconds) {
    return PropertyAxis(object, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition, axis, position, seconds);
}

Tween Scale(Object& object, Vec3 scale, float seconds) {
    return Property(object, &Transform::LocalScale, &Transform::SetLocalScale, scale, seconds);
}

Tween SizeDelta(Object& object, Vec2 sizeDelta, float seconds) {
    return Property(object, &Transform::SizeDelta, &Transform::SetSizeDelta, sizeDelta, seconds);
}

Tween Rotate(Object& object, Vec3 angles, float seconds, RotateMode mode) {
    return Turn(object, &Transform::Rotation, &Transform::SetRotation, angles, seconds, mode);
}

Tween LocalRotate(Object& object, Vec3 angles, float seconds, RotateMode mode) {
    return Turn(object, &Transform::LocalRotation, &Transform::SetLocalRotation, angles, seconds, mode);
}

Tween Sequence(Entity& target) {
    // The duration starts at 0 and grows as parts are added. A sequence still empty at its first
    // step, and without a delay, ends there, and later additions do nothing.
    return Start(target, 0, nullptr);
}

Tween DelayedCall(Entity& owner, float seconds, std::function<void()> callback) {
    // The owner only guards the callback and is not the timeline's target, so Kill does not find
    // the call through it.
    return DelayedCall(seconds, WhileAlive(owner, std::move(callback)));
}

Tween DelayedCall(float seconds, std::function<void()> callback) {
    // With neither a motion nor parts there is nothing to show, and reaching the end only runs the
    // callback.
    const auto timeline = NewTimeline(seconds);
    timeline->realTime = true;
    timeline->onComplete = std::move(callback);
    return Tween(timeline);
}

void Kill(const Entity* target) {
    // Only marks them. The list is left as it is until Run clears it, so a tween's callback may
    // call this while Run is going through the list.
    for (const auto& timeline : State<Player>().timelines) {
        if (timeline->target && *timeline->target == target) timeline->killed = true;
    }
}

void KillAll() {
    // The parts of a sequence may no longer be in this list, but they stop with it, since a killed
    // sequence does not seek them.
    for (const auto& timeline : State<Player>().timelines) timeline->killed = true;
}

}  // namespace nextstop::Tweens

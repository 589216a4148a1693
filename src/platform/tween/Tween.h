#pragma once

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace nextstop {

/// How a tween repeats: from its start, back and forth, or each time onward from where the last pass ended.
enum class LoopType { Restart, Yoyo, Incremental };
BOOST_DESCRIBE_ENUM(LoopType, Restart, Yoyo, Incremental)

constexpr int kLoopForever = -1;

struct Timeline;

/// A handle to a running tween, sequence or delayed call; see Tweens.h for making one. It runs on game time with the
/// default ease until told otherwise, and on by itself when the handle is dropped. With a handle to none, or to one
/// that has ended, every operation does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<Timeline>& timeline) : timeline_(timeline) {}

    Tween Delay(float seconds) const;
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    Tween Eased(Ease ease) const;
    /// The curve's whole length is stretched over the tween.
    Tween Eased(Curve curve) const;
    Tween RealTime(bool realTime = true) const;
    /// The end value counts from the value at the start.
    Tween Relative(bool relative = true) const;
    // These run only while `owner` lives, so they may capture it.
    Tween OnUpdate(Entity& owner, std::function<void()> callback) const;
    Tween OnComplete(Entity& owner, std::function<void()> callback) const;

    // For sequences. A tween that is added stops running by itself, so set it up first.
    Tween Append(const Tween& part) const;
    /// Starts together with the part appended last.
    Tween Join(const Tween& part) const;
    Tween AppendInterval(float seconds) const;

    bool IsActive() const;
    /// Stops it where it is; it never completes.
    void Kill() const;
    /// Jumps to its end and completes it.
    void Complete() const;

private:
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<Timeline> timeline_;
};

}  // namespace nextstop

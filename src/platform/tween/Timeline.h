#pragma once

#include "platform/tween/Tweens.h"

namespace nextstop {

/// What a Tween handle stands for: one value moving, a sequence of parts, or a plain wait.
struct Timeline {
    struct Part {
        double start;
        std::shared_ptr<Timeline> timeline;
    };

    std::optional<Ref<Entity>> target;  ///< the timeline ends with it
    Tweens::Motion motion;
    std::vector<Part> parts;
    double duration = 0;  ///< of one pass
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    std::optional<Curve> curve;
    bool realTime = false;
    bool relative = false;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    bool nested = false;  ///< driven by a sequence
    bool killed = false;
    /// Seconds since it was made, the delay included; negative until it is first moved.
    double time = -1;

    bool IsAlive() const { return !killed && (!target || *target); }
    /// With the delay and all passes.
    double Length() const;
    /// Brings the value, or the parts, to that time, and completes on reaching the end.
    void Seek(double to);

private:
    void ShowPass(int pass, double fraction);
    void SeekParts(double to);

    std::function<void(float)> apply_;
    int pass_ = 0;
};

}  // namespace nextstop

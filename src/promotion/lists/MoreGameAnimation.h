#pragma once

#include "ui/motion/UiAnimation.h"

namespace nextstop {

/// A more-games icon that draws the eye now and then, for as long as the full-screen list is ready.
class MoreGameAnimation : public Component {
public:
    static void Describe(Description<MoreGameAnimation>& d);

    /// Shown while the list is ready, and while it is not.
    Ref<Object> hasObject, noObject;
    float timeDuration = 0;  ///< seconds of real time between plays
    Ref<UiAnimation> iconAnimation;
    /// The tweens that follow each play.
    std::string uitweenname = "iconShake";
    float timer = 0;
    bool isPlaying = false;

    void EndPlayAnimation();

    void OnFirstFrame() override { timer = timeDuration; }
    void OnFrame() override;
};

}  // namespace nextstop

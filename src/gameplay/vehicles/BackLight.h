#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

class SpriteRenderer;

/// Lights the sprite on its object while the player drives and steers to its side.
class BackLight : public Component {
public:
    static void Describe(Description<BackLight>& d);

    bool isRight = false;

    Ref<SpriteRenderer> sprender;

    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace nextstop

/*
 * Fades a sprite in while the player both drives, forwards or backwards, and steers towards its
 * side, and fades it out otherwise.
 */
#include "gameplay/vehicles/BackLight.h"

#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"

namespace nextstop {

void BackLight::Describe(Description<BackLight>& d) {
    d.Field("isRight", &BackLight::isRight).State("sprender", &BackLight::sprender);
}

void BackLight::OnFirstFrame() {
    sprender = object().GetOrAdd<SpriteRenderer>();
}

void BackLight::OnFrame() {
    // The sign turns the left lamp's axis round: steering -0.5 gives 0.5 there and -0.5 on the
    // right.
    const bool lit = Input::Axis("Vertical") != 0 && Input::Axis("Horizontal") * (isRight ? 1 : -1) > 0;
    sprender->color.a = Lerp(sprender->color.a, lit ? 1 : 0, Clock::Delta() * 5);
}

}  // namespace nextstop

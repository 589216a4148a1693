/*
 * Passes the wheels, pedal input and engine state on to `effects`, which switches the lights and
 * smoke; the L key toggles the headlights.
 */
#include "gameplay/bus/ZuvCarControllerV2.h"
#include "platform/input/Input.h"

namespace nextstop {

void ZuvCarControllerV2::Lights() {
    effects.Lights(motorInput, engine.reversing, Input::KeyDown("L"));
}

void ZuvCarControllerV2::SmokeInit() {
    effects.SmokeInit(object(), Wheels());
}

void ZuvCarControllerV2::SmokeInstantiateRate() {
    effects.Smoke(Wheels(), IsDriven(), engine.speed, motorInput);
}

}  // namespace nextstop

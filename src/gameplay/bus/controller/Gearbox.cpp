/*
 * Feeds speed, revs and shift buttons to the gearbox and plays out the changes it chooses. The
 * gearbox is built from `engine.maxspeed`, so `EngineCurveInit` belongs after a change to that
 * value.
 */
#include "gameplay/bus/ZuvCarControllerV2.h"
#include "platform/input/Input.h"
#include "platform/physics/wheel/WheelCollider.h"

namespace nextstop {

void ZuvCarControllerV2::EngineCurveInit() {
    gearbox.Build(engine.maxspeed);
}

bool ZuvCarControllerV2::CheckEngineGearCheckArrayError() const {
    return gearbox.Misfits();
}

void ZuvCarControllerV2::ShiftGears() {
    if (!gearbox.Prepare(engine.maxspeed)) return;
    const BusGearbox::Reading reading{.speed = engine.speed,
                                      .engineRpm = engine.EngineRPM,
                                      .idleRpm = engine.minEngineRPM,
                                      .rearLeftRpm = RearLeftWheelCollider->Rpm(),
                                      .shiftUp = Input::ButtonDown("ZuvShiftUp"),
                                      .shiftDown = Input::ButtonDown("ZuvShiftDown")};
    for (const int gear : gearbox.Choose(reading)) StartRoutine(ChangingGear(gear));
}

// The routine gives control back while it waits, so the game runs on between `BeginChange` and
// `EndChange`. The new gear is handed over at the end of that half second.
Routine ZuvCarControllerV2::ChangingGear(int gear) {
    constexpr float kShiftTime = 0.5f;  // s
    gearbox.BeginChange();
    sounds.Gear(object());
    co_await Wait::Seconds(kShiftTime);
    gearbox.EndChange(gear);
}

}  // namespace nextstop

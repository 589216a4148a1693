/*
 * Shows the bus's state in two ways. FeedDashboard copies engine speed, road speed and gear into
 * the readings of the chosen dashboard and turns that dashboard's two needles, while DrawReadOuts
 * prints raw wheel and engine figures in a box on the screen. Both only read the driving state;
 * what they change is the readings, the needles and the stored needle angles.
 */
#include "gameplay/bus/ZuvCarControllerV2.h"
#include "gameplay/bus/ZuvDashboardInputs.h"
#include "platform/input/Input.h"
#include "platform/physics/wheel/WheelCollider.h"

namespace nextstop {
namespace {

// A needle is optional, and a null one is skipped. The bus counts needle angles clockwise, hence
// the minus sign; the other two angles are kept so that a tilted dial stays tilted.
void TurnNeedle(Object* needle, float degrees) {
    if (!needle) return;
    const Vec3 angles = needle->transform().Angles();
    needle->transform().SetAngles({angles.x, angles.y, -degrees});
}

}  // namespace

void ZuvCarControllerV2::FeedDashboard() {
    // `canvasDashboard` picks the readings here and the needles below, so the two always belong to
    // the same dashboard.
    ZuvDashboardInputs* readings = canvasDashboard ? UIInputs : overlayInputs;
    if (!readings) {
        Log::Error("{} has a dashboard but no {} to write to", object().name,
                   canvasDashboard ? "UIInputs" : "overlayInputs");
        return;
    }
    readings->RPM = engine.EngineRPM;
    readings->KMH = engine.speed;
    // The margin of 10 rpm keeps a wheel that rocks back slightly from showing reverse: -4 still
    // shows the current gear, -12 shows -1.
    readings->Gear = FrontLeftWheelCollider->Rpm() > -10 ? gearbox.currentGear : -1;

    RPMNeedleRotation = Lerp(minimumRPMNeedleAngle, maximumRPMNeedleAngle, engine.Revs());
    // With the default angles of -25 and 155, half of `maxspeed` puts the needle at 65 degrees.
    KMHNeedleRotation =
        Lerp(minimumKMHNeedleAngle, maximumKMHNeedleAngle, InverseLerp(0, engine.maxspeed, engine.speed));
    // Only the engine needle is smoothed. In a frame of 0.02 s it covers a tenth of the gap, so
    // from 20 towards 90 it moves to 27.
    smoothedNeedleRotation = Lerp(smoothedNeedleRotation, RPMNeedleRotation, Clock::Delta() * 5);
    TurnNeedle(canvasDashboard ? RPMNeedle : overlayRPMNeedle, smoothedNeedleRotation);
    TurnNeedle(canvasDashboard ? KMHNeedle : overlayKMHNeedle, KMHNeedleRotation);
}

void ZuvCarControllerV2::DrawReadOuts(Gui& gui) {
    // The read-outs follow the driven axle, which is the rear one for `rwd` and the front one
    // otherwise. The steering angle below comes from the front in both cases.
    const WheelCollider& left = *(rwd ? RearLeftWheelCollider : FrontLeftWheelCollider);
    const WheelCollider& right = *(rwd ? RearRightWheelCollider : FrontRightWheelCollider);
    const std::pair<const char*, float> readOuts[] = {
        {"Engine RPM : ", engine.EngineRPM},
        {"speed : ", engine.speed},
        {"Steer Angle : ", FrontLeftWheelCollider->steerAngle},
        {"Horizontal Tilt : ", Input::Acceleration().x},
        {"Vertical Tilt : ", Input::Acceleration().y},
        {"Left Wheel RPM : ", left.Rpm()},
        {"Right Wheel RPM : ", right.Rpm()},
        {"Left Wheel Torque : ", left.motorTorque},
        {"Right Wheel Torque : ", right.motorTorque},
        {"Left Wheel brake : ", left.brakeTorque},
        {"Right Wheel brake : ", right.brakeTorque},
    };
    gui.Box(Rect::At({20, 20}, {320, 330}), [&] {
        for (const auto& [label, value] : readOuts) gui.Label(fmt::format("{}{:.1f}", label, value));
    });
}

}  // namespace nextstop

/*
 * Turns two keys into fades that carry a method name; DoRide and DoUnRide then set the vehicle's
 * isCanUse flag, which RideSeat and VehicleController read.
 */
#include "gameplay/vehicles/RideTriger.h"

#include "core/flow/FadeEffect.h"
#include "gameplay/vehicles/VehicleController.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/scene/Notifications.h"

namespace nextstop {

void RideTriger::Describe(Description<RideTriger>& d) {
    d.Field("car", &RideTriger::car)
        .State("havePeople", &RideTriger::havePeople)
        .Method("DoRide", &RideTriger::DoRide)
        .Method("DoUnRide", &RideTriger::DoUnRide);
}

void RideTriger::OnFrame() {
    if (Input::KeyDown("V")) FadeTo("DoRide");
    if (Input::KeyDown("C")) FadeTo("DoUnRide");
}

void RideTriger::FadeTo(const char* message) {
    // The message must match a name registered in Describe.
    FadeEffect::DoFade(1, &object(), message, 0);
    Audio::PlaySound("Ride");
}

void RideTriger::SetRidden(bool ridden, const char* notification) {
    // The flag changes before the post, so whoever hears the notification finds the new state.
    car->Require<VehicleController>().isCanUse = ridden;
    Notifications::Post(this, notification, Value::Table{{"RideCar", this}});
}

}  // namespace nextstop

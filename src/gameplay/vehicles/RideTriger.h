#pragma once

#include "platform/physics/Listeners.h"

namespace nextstop {

/// Puts the rider on a vehicle at the key V and takes him off at C, behind a fade, wherever he stands.
class RideTriger : public Component, public TriggerListener {
public:
    static void Describe(Description<RideTriger>& d);

    Ref<Object> car;          ///< Carries a VehicleController.
    bool havePeople = false;  ///< Something is inside the trigger.

    /// Posts "RideCar".
    void DoRide() { SetRidden(true, "RideCar"); }
    /// Posts "UnRideCar".
    void DoUnRide() { SetRidden(false, "UnRideCar"); }

    void OnFrame() override;
    void OnTriggerEnter(Collider&) override { havePeople = true; }
    void OnTriggerStay(Collider&) override { havePeople = true; }
    void OnTriggerExit(Collider&) override { havePeople = false; }

private:
    void FadeTo(const char* message);
    void SetRidden(bool ridden, const char* notification);
};

/// The same under another name.
class GoUpTriger : public RideTriger {
public:
    static void Describe(Description<GoUpTriger>& d) { d.Base<RideTriger>(); }
};

}  // namespace nextstop

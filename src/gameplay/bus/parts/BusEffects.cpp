/*
 * Switches the bus's lamps, tyre smoke and exhaust to suit how it is being driven. `SmokeInit`
 * creates one smoke effect per wheel, and `Smoke` then pairs them by index, so both need the
 * wheels in the same order.
 */
#include "gameplay/bus/parts/BusEffects.h"

#include "gameplay/bus/WheelSkidmarks.h"
#include "platform/render/Light.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/Instantiate.h"

namespace nextstop {

void BusEffects::ToggleParticle(ParticleSystem* particle, bool flag) {
    // Acts on a change alone, so calling it every frame does not restart an effect. A missing
    // effect is allowed.
    if (!particle || particle->IsPlaying() == flag) return;
    if (flag) {
        particle->Play();
    } else {
        particle->Stop();
    }
}

void BusEffects::Lights(float motorInput, bool reversing, bool toggleHead) {
    // An input of -0.2 gives 0.4, and -0.5 or lower gives full light; forward input gives 0.
    const float pedal = Clamp01(motorInput * -2);
    if (toggleHead) headLightsOn = !headLightsOn;
    // In reverse the same negative input drives the bus, so it lights the reverse lamps instead.
    for (const Ref<Light>& lamp : brakeLights) lamp->intensity = reversing ? 0 : pedal;
    for (const Ref<Light>& lamp : headLights) lamp->SetEnabled(headLightsOn);
    for (const Ref<Light>& lamp : reverseLights) {
        lamp->intensity = reversing ? pedal : Lerp(lamp->intensity, 0, Clock::Delta() * 5);
    }
}

void BusEffects::SmokeInit(const Object& bus, const Wheels& wheels) {
    wheelSlipPrefabName = wheelSlipPrefab->name + "(Clone)";
    // Emptied so that a second call keeps entry i with wheel i.
    _wheelParticles.clear();
    for (WheelCollider* wheel : wheels) {
        Object& smoke =
            Instantiate(*wheelSlipPrefab, wheel->transform().Position(), bus.transform().Rotation(), &wheel->object());
        smoke.name = wheelSlipPrefabName;
        _wheelParticles.emplace_back(smoke.Require<ParticleSystem>());
    }
}

void BusEffects::Smoke(const Wheels& wheels, bool driven, float speed, float motorInput) {
    // Before `SmokeInit` has run the list is empty, and no tyre smoke is touched.
    for (size_t i = 0; i < std::min(wheels.size(), _wheelParticles.size()); ++i) {
        ToggleParticle(_wheelParticles[i], IsSkidding(HitOf(*wheels[i])));
    }
    // `keepEmitNormalExhaust` drops the speed limit, but the bus must still be driven.
    const bool idle = driven && (speed < normalExhaustGasMinSpeed || keepEmitNormalExhaust);
    ToggleParticle(normalExhaustGas, idle);
    for (ParticleSystem* pipe : normalAdditionExhaustGas) ToggleParticle(pipe, idle);
    const bool heavy = driven && speed < heavyExhaustGasMinSpeed && motorInput > 0.1f;
    ToggleParticle(heavyExhaustGas, heavy);
    for (ParticleSystem* pipe : heavyAdditionExhaustGas) ToggleParticle(pipe, heavy);
}

}  // namespace nextstop

#include "gameplay/bus/WheelSkidmarks.h"
#include "gameplay/bus/ZuvCarControllerV2.h"
#include "platform/input/Input.h"
#include "platform/render/Light.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/Instantiate.h"

namespace nextstop {

void ZuvCarControllerV2::ToggleParticle(ParticleSystem* particle, bool flag) {
    if (!particle || particle->IsPlaying() == flag) return;
    if (flag) {
        particle->Play();
    } else {
        particle->Stop();
    }
}

void ZuvCarControllerV2::Lights() {
    const float pedal = Clamp01(motorInput * -2);
    if (Input::KeyDown("L")) headLightsOn = !headLightsOn;
    for (const Ref<Light>& lamp : brakeLights) lamp->intensity = reversing ? 0 : pedal;
    for (const Ref<Light>& lamp : headLights) lamp->SetEnabled(headLightsOn);
    for (const Ref<Light>& lamp : reverseLights) {
        lamp->intensity = reversing ? pedal : Lerp(lamp->intensity, 0, Clock::Delta() * 5);
    }
}

void ZuvCarControllerV2::SmokeInit() {
    wheelSlipPrefabName = wheelSlipPrefab->name + "(Clone)";
    _wheelParticles.clear();
    for (WheelCollider* wheel : Wheels()) {
        Object& smoke =
            Instantiate(*wheelSlipPrefab, wheel->transform().Position(), transform().Rotation(), &wheel->object());
        smoke.name = wheelSlipPrefabName;
        _wheelParticles.emplace_back(smoke.Require<ParticleSystem>());
    }
}

void ZuvCarControllerV2::SmokeInstantiateRate() {
    const auto wheels = Wheels();
    for (size_t i = 0; i < std::min(wheels.size(), _wheelParticles.size()); ++i) {
        ToggleParticle(_wheelParticles[i], IsSkidding(HitOf(*wheels[i])));
    }
    const bool idle = IsDriven() && (speed < normalExhaustGasMinSpeed || keepEmitNormalExhaust);
    ToggleParticle(normalExhaustGas, idle);
    for (ParticleSystem* pipe : normalAdditionExhaustGas) ToggleParticle(pipe, idle);
    const bool heavy = IsDriven() && speed < heavyExhaustGasMinSpeed && motorInput > 0.1f;
    ToggleParticle(heavyExhaustGas, heavy);
    for (ParticleSystem* pipe : heavyAdditionExhaustGas) ToggleParticle(pipe, heavy);
}

}  // namespace nextstop

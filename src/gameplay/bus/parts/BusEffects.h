#pragma once

#include "platform/scene/Object.h"

namespace nextstop {

class Light;
class ParticleSystem;
class WheelCollider;

/// The bus's lamps, the smoke of its sliding tyres and its exhaust.
struct BusEffects {
    std::vector<Ref<Light>> headLights, brakeLights, reverseLights;
    bool headLightsOn = false;
    Ref<Object> wheelSlipPrefab;  ///< Without it there is neither wheel smoke nor exhaust.
    Ref<ParticleSystem> normalExhaustGas, heavyExhaustGas;
    std::vector<Ref<ParticleSystem>> normalAdditionExhaustGas, heavyAdditionExhaustGas;
    float normalExhaustGasMinSpeed = 20;  ///< The exhaust shows below it.
    float heavyExhaustGasMinSpeed = 10;
    bool keepEmitNormalExhaust = false;

    std::string wheelSlipPrefabName;
    std::vector<Ref<ParticleSystem>> _wheelParticles;  ///< Front right, front left, rear right, rear left.

    /// Front right, front left, rear right, rear left.
    using Wheels = std::array<WheelCollider*, 4>;

    /// Each frame while driven. `toggleHead` switches the head lamps.
    void Lights(float motorInput, bool reversing, bool toggleHead);
    /// Puts a copy of `wheelSlipPrefab` on each wheel.
    void SmokeInit(const Object& bus, const Wheels& wheels);
    /// Each physics step: smoke where a tyre slides; exhaust while `driven`, by speed and pedal.
    void Smoke(const Wheels& wheels, bool driven, float speed, float motorInput);
    /// Starts or stops an emitter, if there is one and it is not doing so already.
    static void ToggleParticle(ParticleSystem* particle, bool flag);
};

}  // namespace nextstop

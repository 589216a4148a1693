/*
 * Checks what the player hears and sees of a bus: crash, engine and skid sounds, lamps, and
 * exhaust smoke. The tests spawn small objects from JSON, hand them to a BusSounds or BusEffects
 * built on the spot, and call its methods directly with the values a driven bus would supply.
 * Where a result builds up or runs out over time, frames are stepped between the call and the
 * check.
 */
#include "core/time/TimeManager.h"
#include "gameplay/bus/parts/BusEffects.h"
#include "gameplay/bus/parts/BusSounds.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Samples.h"
#include "platform/physics/colliders/PrimitiveColliders.h"
#include "platform/physics/wheel/WheelCollider.h"
#include "platform/render/Light.h"
#include "platform/render/effects/ParticleSystem.h"
#include "support/GameTest.h"

namespace nextstop {
namespace {

using BusParts = GameTest;

// A silent clip of the given length, at 44100 samples a second: half a second takes 22050 zeros.
// The tests need its duration, not its content.
std::shared_ptr<AudioClip> Clip(float seconds) {
    return std::make_shared<AudioClip>(
        std::make_shared<Samples>(Samples{.data = std::vector<int16_t>(static_cast<size_t>(44100 * seconds))}));
}

TEST_F(BusParts, OnlyAHitHarderThanTheLimitOnSomethingOtherThanCargoSoundsACrash) {
    Object& bus = Spawn(R"({"BoxCollider": {}})");
    Object& rock = Spawn(R"({"position": [0, 0, 3], "BoxCollider": {}})");
    BusSounds sounds;
    // Renames the same rock for each hit, since the name decides whether the thing struck counts
    // as cargo.
    const auto hit = [&](const char* name, float speed) {
        rock.name = name;
        return sounds.Crash(bus, {.own = bus.Require<BoxCollider>(),
                                  .other = rock.Require<BoxCollider>(),
                                  .relativeVelocity = kForward * speed,
                                  .contacts = {{}}});
    };
    EXPECT_FALSE(hit("rock", 9)) << "no clips";
    sounds.crashClips = {Clip(0.5f)};
    // The limit itself is still quiet: 5 makes no crash and 5.01 does. Cargo named good stays
    // silent even at 9.
    for (const auto& [name, speed, crash] :
         {std::tuple("rock", 5.0f, false), {"rock", 5.01f, true}, {"good", 9, false}}) {
        EXPECT_EQ(hit(name, speed), crash) << name << " at " << speed;
    }
    ASSERT_TRUE(sounds.crashSound);
    EXPECT_TRUE(sounds.crashSound->object().IsUnder(bus));
    EXPECT_TRUE(sounds.crashSound->IsPlaying());
    // Longer than the clip's 0.5 seconds, so the sound has ended and its object is gone, which
    // empties the reference.
    Step(0.6);
    EXPECT_FALSE(sounds.crashSound) << "a single shot goes when its clip ends";
}

TEST_F(BusParts, TheLoopsFollowTheEngineAndFallSilentWhileTimeStands) {
    Object& bus = Spawn("{}");
    BusSounds sounds;
    sounds.engineClip = sounds.skidClip = Clip(1);
    sounds.Initialize(bus);
    ASSERT_TRUE(sounds.engineSound && sounds.skidSound);
    EXPECT_TRUE(sounds.engineSound->loop);
    // Volume and pitch approach their goals gradually, so the calls repeat for 200 frames before
    // the levels are compared.
    for (int i = 0; i < 200; ++i) {
        sounds.Engine(1, 1);
        sounds.Skid({.sidewaysSlip = 0.6f}, 0, 5);
        StepFrames();
    }
    EXPECT_NEAR(sounds.engineSound->volume, 0.85f, 0.01) << "the loudest it gets";
    EXPECT_NEAR(sounds.engineSound->pitch, sounds.maxEnginePitch, 0.01);
    EXPECT_NEAR(sounds.skidSound->volume, 0.6f, 1e-4);
    // The same slip at a speed of 0.5 instead of 5 must start to lower the volume.
    sounds.Skid({.sidewaysSlip = 0.6f}, 0, 0.5f);
    EXPECT_LT(sounds.skidSound->volume, 0.6f) << "a bus at rest does not squeal";

    TimeManager::SetScale(0);
    StepFrames();
    sounds.SilenceWhileFrozen();
    EXPECT_EQ(sounds.engineSound->volume + sounds.skidSound->volume, 0);
    // The time scale is shared by the whole game, so it is set back after the frozen frame.
    TimeManager::SetScale(1);
}

TEST_F(BusParts, LampsShowTheBrakeAndReverse) {
    BusEffects effects;
    for (auto* lamps : {&effects.headLights, &effects.brakeLights, &effects.reverseLights}) {
        lamps->emplace_back(Spawn(R"({"Light": {"intensity": 0}})").Require<Light>());
    }
    // Packs the two lamps into one value, brake first and reverse second, so that a single
    // comparison checks both.
    const auto lamps = [&] { return Vec2(effects.brakeLights[0]->intensity, effects.reverseLights[0]->intensity); };
    effects.Lights(-0.3f, false, false);
    EXPECT_EQ(lamps(), Vec2(0.6f, 0));
    // The same pedal lights the reverse lamp instead of the brake lamp once the bus is reversing.
    effects.Lights(-0.3f, true, true);
    EXPECT_EQ(lamps(), Vec2(0, 0.6f));
    EXPECT_TRUE(effects.headLights[0]->IsEnabled());
    // On the accelerator the brake lamp goes out at once, while the reverse lamp is still partly
    // lit after this one call.
    effects.Lights(1, false, true);
    EXPECT_EQ(effects.brakeLights[0]->intensity, 0);
    EXPECT_GT(effects.reverseLights[0]->intensity, 0) << "a reverse lamp fades";
    EXPECT_FALSE(effects.headLights[0]->IsEnabled());
}

TEST_F(BusParts, ExhaustShowsByTheDriverSpeedAndPedal) {
    BusEffects effects;
    effects.normalExhaustGas = Spawn(R"({"ParticleSystem": {}})").Require<ParticleSystem>();
    effects.heavyExhaustGas = Spawn(R"({"ParticleSystem": {}})").Require<ParticleSystem>();
    effects.heavyAdditionExhaustGas = {Spawn(R"({"ParticleSystem": {}})").Require<ParticleSystem>()};
    // Stopped by hand first, so that anything found playing later was started by Smoke.
    effects.normalExhaustGas->Stop();
    effects.heavyExhaustGas->Stop();
    effects.heavyAdditionExhaustGas[0]->Stop();
    struct Case {
        bool driven;
        float speed, pedal;
        bool normal, heavy;
    };
    // One set of effects runs through all the rows, so the later ones also show that smoke already
    // playing is stopped. Heavy smoke needs both a low speed and a firm pedal; normal smoke goes
    // on to a higher speed, but not without a driver.
    for (const Case& c : {Case{true, 5, 0.5f, true, true},
                          {true, 15, 0.5f, true, false},
                          {true, 5, 0.1f, true, false},
                          {true, 25, 1, false, false},
                          {false, 5, 1, false, false}}) {
        effects.Smoke({}, c.driven, c.speed, c.pedal);
        EXPECT_EQ(effects.normalExhaustGas->IsPlaying(), c.normal) << c.speed;
        EXPECT_EQ(effects.heavyExhaustGas->IsPlaying(), c.heavy) << c.speed << " " << c.pedal;
        EXPECT_EQ(effects.heavyAdditionExhaustGas[0]->IsPlaying(), c.heavy);
    }
    // This flag overrides the speed cut: at 100 with no pedal the normal smoke still plays.
    effects.keepEmitNormalExhaust = true;
    effects.Smoke({}, true, 100, 0);
    EXPECT_TRUE(effects.normalExhaustGas->IsPlaying());
    // Passes if it returns, as a bus may lack a particle system.
    BusEffects::ToggleParticle(nullptr, true);
}

}  // namespace
}  // namespace nextstop

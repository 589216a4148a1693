/*
 * Drives a bus with keys or direct pedal values and measures torques, lamps, sounds, tilt and
 * position after set times. Most tests put out a bus with PutBus, change its fields and step the
 * simulation before reading anything, since the controller acts on them as time passes. The later
 * tests cover the dashboard, colliders made from wheel models, and the garage record that dresses
 * the bus when a notification is posted.
 */
#include "core/data/GameDataExtensions.h"
#include "core/time/TimeManager.h"
#include "gameplay/bus/BusTest.h"
#include "gameplay/bus/ZuvDashboardInputs.h"
#include "gameplay/bus/looks/PartyBusofWheelModel.h"
#include "gameplay/bus/looks/WheelFollow.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/render/effects/SkidTrail.h"
#include "platform/scene/Notifications.h"

namespace nextstop {
namespace {

using testing::ElementsAre;
using BusController = BusTest;

class CrashCounter : public Component {
public:
    static void Describe(Description<CrashCounter>& d) {
        // The notification finds its handler by this name, so it must match the one that is
        // observed and posted.
        d.Method("HitSomeThing", [](CrashCounter& self) { ++self.crashes; });
    }

    int crashes = 0;
};

TEST_F(BusController, BrakesFollowThePedalAndLampsShowIt) {
    PutBus().canControl = false;
    bus->brake = 1200;
    Step(1);
    const auto brakes = [&] {
        // One front and one rear wheel, from opposite sides, stand for all four.
        return Vec2(bus->FrontLeftWheelCollider->brakeTorque, bus->RearRightWheelCollider->brakeTorque);
    };
    const auto lamps = [&] {
        return Vec2(bus->effects.brakeLights[0]->intensity, bus->effects.reverseLights[0]->intensity);
    };
    // Without control the bus holds itself with 100 on each wheel, not with the 1200 of its own
    // brake.
    EXPECT_EQ(brakes(), Vec2(100));

    bus->controlByOther = true;
    // Rolling forward, so that a negative pedal means braking and not reverse.
    bus->Body().velocity = kForward * 2.4f;
    // At -0.25 the front gets 0.25 * 1200 = 300 and the rear half of it, 150. A pedal of 0.05
    // still counts as released and slows the bus gently; 0.051 is throttle and frees the brakes.
    const std::pair<float, Vec2> cases[] = {{-0.25f, {300, 150}}, {0.05f, {48, 48}}, {0.051f, {0, 0}}};
    for (const auto& [pedal, torques] : cases) {
        bus->motorInput = pedal;
        Step(0.05);
        EXPECT_EQ(brakes(), torques) << pedal;
    }
    bus->motorInput = -0.3f;
    Step(0.05);
    EXPECT_EQ(lamps(), Vec2(0.6f, 0));

    // The same pedal of -0.3 on a standing bus now drives it backwards, so the brake lamp goes out
    // and the reverse lamp comes on.
    bus->engine.autoReverse = true;
    bus->Body().velocity = {};
    Step(0.5);
    EXPECT_EQ(lamps(), Vec2(0, 0.6f));
    EXPECT_FLOAT_EQ(bus->RearLeftWheelCollider->motorTorque, -0.3f * bus->engine.engineTorque);
    Hold("L", 0.1);
    EXPECT_TRUE(bus->effects.headLights[0]->IsEnabled());
}

TEST_F(BusController, GearTablesAreBuiltWhenTheyDoNotFit) {
    PutBus().engine.maxspeed = 180;
    bus->gearbox.totalGears = 6;
    Step(0.1);
    // Each gear begins one sixth of the top speed after the last: 180 / 6 = 30.
    EXPECT_THAT(bus->gearbox.gearSpeed, ElementsAre(0, 30, 60, 90, 120, 150));
    EXPECT_EQ(bus->gearbox.engineTorqueCurve[0].Evaluate(0), 1);
    // The pull of a gear falls with its number: index 3 gives 1 / (3 + 1) = 0.25.
    EXPECT_EQ(bus->gearbox.engineTorqueCurve[3].Evaluate(0), 0.25f);
    // 200 lies beyond the top speed of 180, where no torque is left.
    EXPECT_EQ(bus->gearbox.engineTorqueCurve[3].Evaluate(200), 0);

    PutBus().gearbox.totalGears = 0;
    Hold("Up", 1);
    ExpectError("gear to 0 or below");
    // A bus without gears reports an error and stays put, although the throttle was held for a
    // second.
    EXPECT_LT(Speed(), 0.1);
}

TEST_F(BusController, AManualChangeCutsTheThrottleForHalfASecond) {
    PutBus().gearbox.automaticGear = false;
    Press("Up");
    Step(2);
    // Two seconds of throttle do not change the gear when the automatic is off.
    EXPECT_EQ(bus->gearbox.currentGear, 0);
    // 0.4 seconds into the change the throttle is cut and the old gear still counts; 0.2 seconds
    // later the half second is over and the new gear is in.
    Hold("E", 0.4);
    EXPECT_EQ(bus->RearLeftWheelCollider->motorTorque, 0);
    EXPECT_EQ(bus->gearbox.currentGear, 0);
    Step(0.2);
    EXPECT_EQ(bus->gearbox.currentGear, 1);
}

TEST_F(BusController, ABusOnItsSideIsSetUprightAfterFourSeconds) {
    PutBus({0, 1.1f, 0}, {0, 70, 90}).COM = nullptr;  // Or its low centre of mass would right it.
    // The two steps lie just before and just after the four seconds.
    Step(3.9);
    EXPECT_GT(Tilt(), 80);
    Step(0.2);
    EXPECT_LT(Tilt(), 1);
    // The heading of 70 degrees is reset along with the roll.
    EXPECT_NEAR(Yaw(), 0, 1);
    // The bus is lifted well above its starting height of 1.1, to drop back on its wheels.
    EXPECT_GT(Position().y, 3.5);
}

TEST_F(BusController, OnlyAHardHitOnSomethingOtherThanCargoIsACrash) {
    auto& counter = Spawn("{}").Add<CrashCounter>();
    Notifications::Observe(counter, "HitSomeThing");
    // The block is 1 deep around z 3.8, so its near face stands at 3.3, just ahead of the bus.
    Object& block = Spawn(R"({"position": [0, 1, 3.8], "BoxCollider": {"size": [8, 2, 1]}})");
    // The limit lies between 4.8 and 5.8. An object named good is cargo, so even a speed of 9 is
    // no crash.
    for (const auto& [name, speed, crashes] : {std::tuple("rock", 4.8f, 0), {"good", 9, 0}, {"rock", 5.8f, 1}}) {
        block.name = name;
        PutBus().Body().velocity = kForward * speed;
        Step(0.3);
        // The exchange reads the count and sets it back to 0, so each row counts its own hits.
        EXPECT_EQ(std::exchange(counter.crashes, 0), crashes) << name << " at " << speed;
        EXPECT_EQ(bool(bus->sounds.crashSound), crashes > 0);
    }
    Step(5);
    EXPECT_FALSE(bus->sounds.crashSound) << "it goes when its clip ends";
}

TEST_F(BusController, AHandbrakeSkidSmokesSquealsAndMarksOnItsOwnBusOnly) {
    // A second bus from the same template, to show that the effects of one do not end up on the
    // other.
    auto& other = Instantiate(GetTemplate("Bus/car1"), {-20, 0, 0}, FromEuler({})).Require<ZuvCarControllerV2>();
    other.canControl = false;
    PutBus();
    Hold("Up", 12);
    Press("Space");
    Step(0.6);
    EXPECT_TRUE(bus->effects._wheelParticles.at(2)->IsPlaying());
    EXPECT_GT(bus->sounds.skidSound->volume, 0.1);
    EXPECT_GT(bus->RearLeftWheelCollider->object().Require<SkidTrail>().MarkCount(), 3);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_EQ(other.effects._wheelParticles.size(), 4u);
    for (ParticleSystem* smoke : other.effects._wheelParticles) {
        // The copy must refer to the smoke inside itself and not to that of the template or the
        // first bus.
        EXPECT_TRUE(smoke->object().IsUnder(other.object()));
        EXPECT_FALSE(smoke->IsPlaying());
    }

    TimeManager::SetScale(0);
    // Frames and not seconds, because game time stands still at scale 0.
    StepFrames();
    // Volumes are not negative, so a sum of 0 means that both are silent.
    EXPECT_EQ(bus->sounds.engineSound->volume + bus->sounds.skidSound->volume, 0);
    TimeManager::SetScale(1);
    Step(0.5);
    EXPECT_GT(bus->sounds.engineSound->volume, 0.3);
}

TEST_F(BusController, ItLeansOutOfABendAndKeepsItsCentreOfMass) {
    PutBus({-100, 0, 0});
    Press("Up");
    Press("Right");
    Step(5);
    EXPECT_GT(bus->chassis->transform().LocalAngles().z, 1);
    EXPECT_LT(bus->chassis->transform().LocalAngles().z, 10);
    // At speed the wheels turn less far than the default angle.
    EXPECT_LT(bus->steerAngle, bus->defsteerAngle - 5);
    // The model's centre sits one radius above the ground, so the wheel neither sinks in nor
    // floats.
    EXPECT_NEAR(bus->FrontLeftWheelTransform->transform().Position().y, bus->FrontLeftWheelCollider->radius, 0.01);

    bus->Body().centerOfMass = kUp * 5.0f;
    StepFrames();
    // With COM set, the controller writes its place into the body again, over any other value.
    // Without it, the body keeps what it was given.
    EXPECT_EQ(bus->Body().centerOfMass, bus->COM->transform().LocalPosition());
    bus->COM = nullptr;
    bus->Body().centerOfMass = kUp;
    StepFrames();
    EXPECT_EQ(bus->Body().centerOfMass, kUp);
}

TEST_F(BusController, TheDashboardShowsSpeedAndGear) {
    auto& readings = Spawn("{}").Add<ZuvDashboardInputs>();
    PutBus().dashBoard = true;
    StepFrames();
    // The dashboard was switched on before it had any inputs to fill, which is reported.
    ExpectError("UIInputs");
    bus->UIInputs = readings;
    // The readings' own object serves as the needle, so its angle can be read from the same
    // component.
    bus->KMHNeedle = readings.object();
    Hold("Down", 4.5);
    EXPECT_EQ(readings.Gear, -1);
    EXPECT_NEAR(readings.KMH, 30, 1);
    // The needle rests at -25 and sweeps 180 degrees up to top speed: 30 km/h with a top speed of
    // 180 gives -25 + 30 = 5. DeltaAngle brings the angle into a signed range first. Reverse also
    // reads as a positive speed.
    EXPECT_NEAR(DeltaAngle(readings.transform().Angles().z, 0), -25 + 180 * readings.KMH / bus->engine.maxspeed, 0.1);
}

TEST_F(BusController, WheelCollidersCanBeMadeFromTheModels) {
    PutBus().CreateWheelColliders();
    EXPECT_EQ(bus->FrontLeftWheelCollider->object().Path(), "car1/Wheel Colliders/WheelFL");
    EXPECT_NEAR(bus->FrontLeftWheelCollider->radius, 0.44, 0.02);
    auto& follower = Spawn("{}").Add<WheelFollow>();
    follower.wheel = bus->FrontLeftWheelCollider;
    Step(2);
    EXPECT_LT(glm::distance(follower.transform().Position(), bus->FrontLeftWheelTransform->transform().Position()),
              0.02);

    // A single empty wheel reference is enough to have the call refused with an error.
    bus->RearLeftWheelTransform = nullptr;
    bus->CreateWheelColliders();
    ExpectError("You haven't choose your Wheel Transforms");
}

TEST_F(BusController, TheGarageRecordDressesItAndSetsItsHandling) {
    for (const std::string key : {"car1", "car4"}) {
        car = key;
        auto& looks = PutBus().object().Require<BusLooks>();
        // A Ref turns empty when its object is destroyed, which shows below whether the wheel
        // model was replaced.
        const Ref<Object> oldWheel = bus->FrontLeftWheelTransform;
        const auto record = GameDataExtensions::TryGetCustom<Car>(key);
        record->nowLevel = 3;
        record->nowpaint = record->paint_list.Get()[2];
        record->nowwheel = record->wheel_list.Get()[4];
        record->borad_list.Get()[3]->isunlcok = true;
        // Posted after the record is complete, since the looks and the handling are taken from it
        // at this moment.
        Notifications::Post(nullptr, "FreashPartyBusSurface");
        Step(1);

        // Lists count from 0 and names from 1: paint 2 is Paint3, and wheel 4 is Wheel5.
        EXPECT_EQ(looks.body->mainTexture->name, "CarTex/" + key + "_Paint3");
        // Each level adds its step to the base value, here three times.
        EXPECT_EQ(bus->defsteerAngle, record->handl + 3 * record->handlAdd);
        EXPECT_EQ(bus->engine.maxspeed, record->speed + 3 * record->speedAdd);
        if (key == "car4") {
            // The torque curves must be rebuilt for the new top speed, or they would end at the
            // old one.
            EXPECT_EQ(bus->gearbox.engineTorqueCurve.at(0).Keys().back().time, bus->engine.maxspeed);
        }
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(looks.borads.at(i)->IsActive(), record->borad_list.Get()[i]->isunlcok.Get()) << i;
        }
        // car1 changes just the texture of its wheels, while car4 gets new wheel models, so the
        // old one is gone and the controller must point to the new one.
        if (key == "car1") {
            EXPECT_EQ(looks.wheel->mainTexture->name, "CarTex/car1_Wheel5");
        } else {
            EXPECT_FALSE(oldWheel);
            EXPECT_EQ(bus->FrontLeftWheelTransform->name, "car4_Wheel5");
            EXPECT_EQ(bus->FrontLeftWheelTransform.Get(), The<PartyBusofWheelModel>().currentWheel[1].Get());
        }
    }
}

TEST_F(BusController, AWheelModelBeyondTheFourIsSwappedButNotGivenToTheController) {
    car = "car4";
    auto& looks = PutBus().object().Require<PartyBusofWheelModel>();
    // A fifth entry, which has no matching wheel in the controller.
    looks.currentWheel.emplace_back(Spawn(R"({"name": "Spare"})", &bus->object()));
    Notifications::Post(nullptr, "FreashPartyBusSurface");
    Step(0.1);

    ASSERT_EQ(looks.currentWheel.size(), 5u);
    // The old model is destroyed, and its replacement takes the same place in the list under the
    // same parent.
    EXPECT_FALSE(bus->object().Child("Spare"));
    ASSERT_TRUE(looks.currentWheel[4]);
    EXPECT_EQ(looks.currentWheel[4]->Parent(), &bus->object());
    // The order of currentWheel: front right, front left, rear right, rear left. The controller's
    // references must follow it, or a wheel would turn on the wrong corner.
    const std::array<const Object*, 4> driven = {bus->FrontRightWheelTransform.Get(),
                                                 bus->FrontLeftWheelTransform.Get(), bus->RearRightWheelTransform.Get(),
                                                 bus->RearLeftWheelTransform.Get()};
    for (size_t i = 0; i < driven.size(); ++i) EXPECT_EQ(driven[i], looks.currentWheel[i].Get()) << i;
}

}  // namespace
}  // namespace nextstop

/*
 * Simulated keys, taps and pointer events drive a walker, a kart, a helicopter and a bouncing ball
 * through game time, and the tests then check where they ended up. The Ride tests share one scene,
 * loaded afresh by the fixture, and run as short stories in which each step starts from the state
 * the last one left. The SimpleVehicle tests spawn a kart from its template instead, to try the
 * ride triggers and faulty settings. Positions and speeds come out of a simulation, so they are
 * mostly compared with bounds or tolerances.
 */
#include "gameplay/vehicles/DriverMan.h"
#include "gameplay/vehicles/Helicopter.h"
#include "gameplay/vehicles/Player.h"
#include "gameplay/vehicles/RespawnController.h"
#include "gameplay/vehicles/VehicleAudio.h"
#include "gameplay/vehicles/VehicleController.h"
#include "platform/render/SpriteRenderer.h"
#include "support/GameTest.h"

namespace nextstop {
namespace {

class Ride : public GameTest {
protected:
    // A second of game time passes before a test sends its first input.
    Ride() {
        Restart("Ride");
        Step(1);
    }

    // Keys go down together and are released together after the time has passed. The release comes
    // after the last step, so the game reacts to it in the next one.
    void Hold(std::initializer_list<const char*> keys, double seconds) {
        for (const char* key : keys) Do("key", key, true);
        Step(seconds);
        for (const char* key : keys) Do("key", key, false);
    }
};

TEST_F(Ride, TheWalkerWalksAndTurnsTheOtherWayBackwards) {
    // The word class makes the compiler look the name up as a type, even where a function or
    // variable of the same name hides it.
    auto& walker = The<class Player>();
    Hold({"Up"}, 1);
    EXPECT_GT(walker.transform().Position().z, 3);
    EXPECT_NEAR(walker.transform().Position().y, 0, 0.05);
    EXPECT_EQ(walker.animator->CurrentState(), "Walk");
    Hold({"Down", "Right"}, 1);
    // DeltaAngle gives the signed shortest turn, so a heading of 290 degrees counts as -70.
    EXPECT_LT(DeltaAngle(0, walker.transform().Angles().y), -60);
    // Walking backwards turns the body by half a circle within the walker, whose own heading still
    // follows the steering.
    EXPECT_NEAR(walker.body->transform().LocalAngles().y, 180, 3);
    Step(0.5);
    EXPECT_EQ(walker.animator->CurrentState(), "Stand");
}

TEST_F(Ride, TheWalkerGetsOnTheKartDrivesItAndGetsOff) {
    auto& kart = The<VehicleController>();
    Hold({"Up"}, 0.5);
    // The Up key moved the walker; the kart has no rider yet and must stay where it is.
    EXPECT_NEAR(kart.transform().Position().z, 4, 0.01);

    // Getting on takes time: half a second after the key the kart is still out of use, and three
    // seconds later it is ready and the walker can no longer be found.
    Hold({"V"}, 0.5);
    EXPECT_FALSE(kart.isCanUse) << "not before the screen is covered";
    Step(3);
    ASSERT_TRUE(kart.isCanUse);
    EXPECT_FALSE(Find<class Player>());

    Hold({"Up"}, 3);
    Hold({"Up", "Left"}, 1);
    EXPECT_GT(kart.transform().Position().z, 20);
    EXPECT_LT(DeltaAngle(0, kart.transform().Angles().y), -20);
    // At speed the running sound must be the louder of the two.
    EXPECT_GT(The<AudioCtrl>().runSound->volume, The<AudioCtrl>().motoSound->volume);
    EXPECT_GT(FindObject("LampL")->Require<SpriteRenderer>().color.a, 0.9);
    EXPECT_EQ(FindObject("LampR")->Require<SpriteRenderer>().color.a, 0);
    const Animator& driver = *The<DriverMan>().animator;
    EXPECT_EQ(driver.CurrentState(), "DriveTurnLeft");
    for (const SetIKPosition* limb : FindAll<SetIKPosition>()) {
        // The limb's type serves as the index into the driver's limb ends. Each end must come
        // within 0.08 units of its target, here in the middle of a turn.
        const Vec3 end = driver.limbEnds[static_cast<int>(limb->type)]->transform().Position();
        EXPECT_LT(glm::distance(end, limb->target->transform().Position()), 0.08) << limb->target->name;
    }

    Step(3);
    EXPECT_LT(glm::length(kart.rigibody->velocity), 0.2);
    // Getting off brings the walker back close to where the kart now stands, not to where he got
    // on.
    Hold({"C"}, 3);
    EXPECT_LT(glm::distance(The<class Player>().transform().Position(), kart.transform().Position()), 2);
}

TEST_F(Ride, TheHelicopterSpoolsUpFliesAndLands) {
    auto& helicopter = The<Helicopter>();
    // The key alone does nothing until the Fly button has been tapped.
    Hold({"I"}, 1);
    EXPECT_EQ(helicopter.powerValue, 0);

    Do("tap", "Fly");
    Hold({"I"}, 3);
    // After three seconds the airscrew turns fast but the helicopter still counts as landed; it
    // takes more time on the key to climb.
    EXPECT_EQ(helicopter.state, HelicoperState::Land);
    EXPECT_GT(The<Airscrew>().nowSpeed, 1000);
    Hold({"I"}, 3);
    EXPECT_GT(helicopter.transform().Position().y, 5);

    // The pointer stays down while four seconds pass, long enough for the speed to level off at
    // maxSpeed.
    Do("pointer", "down", 1140, 220, 0);
    Step(4);
    EXPECT_NEAR(glm::length(helicopter.rigibody->velocity), helicopter.maxSpeed, 0.2);
    EXPECT_GT(helicopter.transform().Position().z, 40);
    Do("pointer", "up", 1140, 220, 0);

    Hold({"K"}, 8);
    EXPECT_EQ(helicopter.state, HelicoperState::Land);
    EXPECT_NEAR(helicopter.transform().Position().y, 0.5, 0.05);
    EXPECT_LT(Angle(helicopter.transform().Up(), kUp), 1);
}

TEST_F(Ride, TheBallDropsInAgainFromItsTarget) {
    const Transform& ball = The<RespawnController>().transform();
    // The fall is awaited first, since a check for height alone could pass before the ball had
    // ever dropped. Rising from below 2 to above 13 within a second then shows that it was put
    // back.
    ASSERT_TRUE(game().StepUntil([&] { return ball.Position().y < 2; }, 5));
    ASSERT_TRUE(game().StepUntil([&] { return ball.Position().y > 13; }, 1));
    EXPECT_TRUE(The<RespawnController>().StartingRange.Contains({ball.Position().x, ball.Position().z}));
}

using SimpleVehicle = GameTest;

TEST_F(SimpleVehicle, EitherTriggerPutsARiderOnAndTakesHimOff) {
    Object& kart = Spawn(R"({"template": "Ride/Kart"})");
    // One kart serves both triggers, so the second starts from the state in which the first left
    // it.
    for (const char* type : {"RideTriger", "GoUpTriger"}) {
        const Value trigger = Do("add", type);
        Do("set", trigger, "car", kart.Id());
        Do("call", trigger, "DoRide");
        EXPECT_TRUE(kart.Require<VehicleController>().isCanUse) << type;
        Do("call", trigger, "DoUnRide");
        EXPECT_FALSE(kart.Require<VehicleController>().isCanUse) << type;
    }
}

TEST_F(SimpleVehicle, AFaultySetUpIsReportedAndMayStopIt) {
    // Each case holds the fields to override, the complaint expected and whether the vehicle still
    // runs with that fault.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {R"("NumWheels": 5)", "Kart is set to use 5 wheels but lists 4.", false},
        {R"("ThrottleAxisName": "Gas")", "Kart's throttle axis (Gas) is not a valid axis name.", false},
        {R"("EBrakeButtonName": "Stop")", "Kart's e-brake button (Stop) is not a valid button name.", false},
        {R"("NumWheels": 1, "Wheels": [{}])", "Kart's wheel #1 does not have a wheel collider.", false},
        {R"("NumWheels": 2)", "Kart has a throttle axis but no wheels with torque.", true},
        {R"("HasInAirControl": false)", "Kart has in-air speeds but does not have in-air control.", true},
    };
    for (const auto& [fields, complaint, usable] : cases) {
        Restart();
        // The count is compared with the one taken before the spawn, so equal messages logged
        // earlier do not matter.
        const int before = CountLogged(complaint);
        Object& kart =
            Spawn(fmt::format(R"({{"template": "Ride/Kart", "name": "Kart", "VehicleController": {{{}}}}})", fields));
        EXPECT_EQ(CountLogged(complaint), before + 1) << complaint;
        EXPECT_EQ(kart.Require<VehicleController>().IsInitialized, usable) << complaint;
        // For the cases that stop the vehicle, both the complaint and the closing message are
        // expected as errors.
        if (!usable) {
            ExpectError(complaint);
            ExpectError("There were problems initializing Kart. This class will not run.");
        }
    }
}

}  // namespace
}  // namespace nextstop

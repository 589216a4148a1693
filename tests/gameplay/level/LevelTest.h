#pragma once

#include "core/data/Main.h"
#include "gameplay/bus/ZuvCarControllerV2.h"
#include "gameplay/camera/SmoothFollow.h"
#include "gameplay/level/CarParkGameRule.h"
#include "gameplay/level/CarParkUICtrl.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Instantiate.h"
#include "support/GameTest.h"

namespace nextstop {

/// The scene "ingame", with "Test/Course" in place of the level's own road.
class LevelTest : public GameTest {
protected:
    /// Level 2 has no tip to interrupt it.
    void Play(int level = 2, const std::string& car = "car1") {
        Player().nowlevel = level;
        Player().nowcar = car;
        Do("load", "ingame");
        rule().EditorLevel = true;
        Instantiate("Test/Course");
        Step(0.7);
        rule().EditorLevel = false;
        rule().time = 500;
    }

    static CarParkGameRule& rule() { return *CarParkGameRule::single(); }
    static CarParkUICtrl& ui() { return *rule().uiCtrl; }
    static ZuvCarControllerV2& bus() { return *rule().userCar; }
    static const std::string& camera() { return rule().followCamera->cameraName; }

    /// At rest, facing along the straight.
    void PutBus(float x, float z) {
        bus().transform().SetPose({x, 0, z}, FromEuler({}));
        bus().Body().velocity = {};
    }
    bool Shows(const std::string& text) { return std::ranges::count(Do("texts").AsList(), Value(text)) > 0; }
};

}  // namespace nextstop

/*
 * Checks the game's own levels, first as saved templates and then as loaded, running scenes. The
 * template tests compare tile names and positions without starting a level. The others go through
 * Play, which restarts the game in the chosen level, then place the bus by hand and step time to
 * see what the road, the barriers and the traffic do.
 */
#include <set>

#include "core/data/Main.h"
#include "gameplay/bus/ZuvCarControllerV2.h"
#include "gameplay/guide/GuidePoints.h"
#include "gameplay/level/CarParkGameRule.h"
#include "gameplay/minimap/MiniMap.h"
#include "gameplay/road/RoadMapCreator.h"
#include "gameplay/traffic/AICar.h"
#include "level-times/Career.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Instantiate.h"
#include "support/GameTest.h"

namespace nextstop {
namespace {

using career::LevelCount;

class LevelsTest : public GameTest {
protected:
    // The level is chosen before the restart, so that the scene is built from that choice. The 600
    // seconds leave the clock well clear of zero even in the longest test, which steps 170.
    void Play(int level) {
        career::Choose(level, {});
        Restart("ingame");
        Step(0.3);
        rule().time = 600;
    }

    static CarParkGameRule& rule() { return *CarParkGameRule::single(); }
};

TEST_F(LevelsTest, EachIsADifferentRoadOnWhichNoTileOverlapsAnother) {
    std::set<std::vector<std::string>> roads;
    for (int level = 1; level <= LevelCount(); ++level) {
        const auto& saved = GetTemplate(fmt::format("Level/Level{}", level)).Require<RoadMapCreator>();
        // The cells run in driving order, from the start tile through the level's own tiles to the
        // end tile.
        std::vector<Vec3> cells = saved.mapsPosition;
        cells.insert(cells.begin(), saved.startMapPosition);
        cells.push_back(saved.endMapPosition);
        // Starting at 1 gives each cell a neighbour before it. The start tile still gets its
        // overlap check, since a tile on top of it would be counted twice at its own index.
        for (size_t i = 1; i < cells.size(); ++i) {
            EXPECT_EQ(std::ranges::count(cells, cells[i]), 1) << "level " << level;
            EXPECT_EQ(glm::distance(cells[i - 1], cells[i]), Map::kSize) << "level " << level;
        }
        // Only the tile names in their order are compared, so two levels with the same list fail
        // even if their tiles lie in different places.
        EXPECT_TRUE(roads.insert(saved.mapsName).second) << "level " << level;
    }
}

TEST_F(LevelsTest, EachLoadsWithAllItsTilesAndPassengersAndRoadUnderEveryGuidePoint) {
    for (int level = 1; level <= LevelCount(); ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        Play(level);
        const RoadMapCreator& saved = The<RoadMapCreator>();
        // The two extra tiles are the start and the end, which are saved apart from the list.
        EXPECT_EQ(FindAll<Map>().size(), saved.mapsName.size() + 2);
        EXPECT_EQ(rule().totalGood, std::ranges::count(saved.stopsActive, true));
        for (const AICar* car : FindAll<AICar>()) EXPECT_TRUE(car->point) << "a stray " << car->object().Path();
        Vec3 last = rule().userCar->transform().Position();
        for (const GuidePoints* point : The<GuidePointManeger>().guidePointList) {
            const Vec3 here = point->transform().Position();
            // The exchange returns the previous point while storing this one, so each gap is
            // measured once, the first of them from the bus.
            EXPECT_LT(glm::distance(std::exchange(last, here), here), 130) << "out of the guide arrow's reach";
            // The ray starts one above the point and is 7 long, so road up to 6 below it counts.
            EXPECT_TRUE(Physics::Raycast(here + kUp, -kUp, 7));
        }

        // The finish stands at one of the level's saved poses on its end tile, and shows on the minimap.
        const Object& finish = *FindWithTag("MissionPoint");
        // A saved pose is relative to the end tile: it is turned by the tile's angle before the
        // tile's position is added.
        const auto atPose = [&](const ParkinfoItem& pose) {
            const Vec3 expected = saved.endMapPosition + FromEuler(saved.endMapAngle) * pose.endPosition;
            return glm::distance(finish.transform().Position(), expected) < 0.01f;
        };
        EXPECT_TRUE(std::ranges::any_of(saved.endParklist, atPose)) << finish.transform().Position().z;
        const MiniMap& minimap = *MiniMap::single();
        const MiniMapPoint& marked = finish.Require<MiniMapPoint>();
        ASSERT_TRUE(marked.inMiniMapUI);
        EXPECT_TRUE(marked.inMiniMapUI->object().IsUnder(*minimap.map));
    }
}

// The autopilot's tests take every bus through these levels.
TEST_F(LevelsTest, TheLastLevelsOfTheMapsHoldEveryKindOfTile) {
    std::set<std::string> tiles;
    for (int level = 1; level <= LevelCount(); ++level) {
        if (!career::EndsItsMap(level)) continue;
        const auto& saved = GetTemplate(fmt::format("Level/Level{}", level)).Require<RoadMapCreator>();
        tiles.insert(saved.mapsName.begin(), saved.mapsName.end());
    }
    // Level 1's list of tiles serves as the full set to look for. A tile with a bus stop passes
    // even if no last level uses it.
    for (const Object* tile : GetTemplate("Level/Level1").Require<RoadMapCreator>().maps) {
        EXPECT_TRUE(tiles.contains(tile->name) || tile->Child("BusStop")) << tile->name;
    }
}

TEST_F(LevelsTest, TheBarrierAndTheWaterEndTheRunButAKerbDoesNot) {
    const struct {
        const char* where;
        Vec3 position;
        float yaw;
        bool crashes;
    } cases[] = {{"over the kerb", {4, 0, 175}, 12, false},
                 {"into the barrier", {6, 0.2f, 175}, 70, true},
                 {"off the bank beside the bridge", {100, 0.2f, 249.5f}, 90, true},
                 {"into the start's tunnel", {2.5f, 0, -30}, 180, true}};
    for (const auto& [where, position, yaw, crashes] : cases) {
        // Each case needs a fresh run, because a crash in one would leave isFail set for the next.
        Play(1);
        rule().userCar->transform().SetPose(position, FromEuler({0, yaw, 0}));
        // Forward is read after the pose is set, so the bus moves the way it now faces. At a yaw
        // of 12 and a speed of 8 it drifts sideways at about 1.7, enough to meet the kerb at a
        // shallow angle.
        rule().userCar->Body().velocity = rule().userCar->transform().Forward() * 8.0f;
        Step(3);
        EXPECT_EQ(rule().isFail, crashes) << where;
    }
}

TEST_F(LevelsTest, TrafficKeepsItsLaneRoundTheWholeRoad) {
    Play(37);
    const auto cars = FindAll<AICar>();
    // With no cars the checks below would pass without testing anything.
    ASSERT_GE(cars.size(), 5u);
    const Vec3 tunnel = FindObject("TrafficSource/0")->transform().Position();
    std::set<const AICar*> restarted;
    for (int second = 0; second < 170; ++second) {
        Step(1);
        for (const AICar* car : cars) {
            const Vec3 here = car->transform().Position();
            const auto ground = Physics::Raycast(here + kUp * 0.3f, -kUp, 0.7f);
            ASSERT_TRUE(ground && car->IsEnabled()) << "off the road or held up at " << here.x << ", " << here.z;
            // Cars are looked at once a second, so the circle must be wide enough that one cannot
            // cross it between two looks. Every car has to come by the tunnel within the 170
            // seconds.
            if (glm::distance(here, tunnel) < 11) restarted.insert(car);
        }
    }
    EXPECT_EQ(restarted.size(), cars.size());
}

TEST_F(LevelsTest, ACarWaitsForABusInItsLane) {
    Play(2);
    const Vec3 parked{-2.5f, 0, 20};
    rule().userCar->transform().SetPosition(parked);
    Step(75);
    // Both checks are needed: the bus must not have been pushed, and a car must really have come
    // up to it, or an empty road would pass.
    EXPECT_LT(glm::distance(rule().userCar->transform().Position(), parked), 0.3f);
    EXPECT_TRUE(std::ranges::any_of(
        FindAll<AICar>(), [&](const AICar* car) { return glm::distance(car->transform().Position(), parked) < 12; }));
}

}  // namespace
}  // namespace nextstop

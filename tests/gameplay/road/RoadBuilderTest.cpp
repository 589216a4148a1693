/*
 * These tests build roads in three ways: a generator makes random ones, JSON descriptions give
 * fixed ones, and a saved level is read back and compared with the road it came from. The
 * assertions look at world positions of tiles, stops, guide points and the finish, so they judge
 * the road as placed rather than the creator's settings. Further tests cover what varies on a
 * tile: its dressing, its stop variants and its props. Several tests restart the game between
 * cases, because objects are found by name or type across the whole scene.
 */
#include <set>

#include "core/flow/SceneChanger.h"
#include "gameplay/guide/GuidePoints.h"
#include "gameplay/level/DrivingLine.h"
#include "gameplay/road/RoadMapCreator.h"
#include "gameplay/road/Variants.h"
#include "platform/scene/Instantiate.h"
#include "support/GameTest.h"

namespace nextstop {
namespace {

using testing::ElementsAre;

class RoadBuilderTest : public GameTest {
protected:
    /// Two straight tiles, each with a stop.
    RoadMapCreator& Build(std::string_view stopsActive, std::string_view finishPoses = "[]") {
        // Doubled braces are literal JSON braces to fmt, and the two single pairs take the
        // arguments as raw JSON. Callers therefore pass whole arrays, and stopsActive needs as
        // many entries as mapsName.
        return Spawn(fmt::format(R"({{"template": "Level/Base", "Surroundings": null, "RoadMapCreator": {{
            "mapsName": ["AvenueWide", "ShoreTight"], "stopsActive": {},
            "mapsPosition": [[0, 0, 130], [0, 0, 260]], "mapsAnlge": [[0, 0, 0], [0, 0, 0]],
            "endMapPosition": [0, 0, 390], "endMapAngle": [0, 180, 0], "endParklist": {}}}}})",
                                 stopsActive, finishPoses))
            .Require<RoadMapCreator>();
    }

    // Rounding lets the tests compare with whole numbers although the position went through a
    // rotated parent.
    static float FinishZ() { return std::round(FindObject("FinalPointLoad")->transform().Position().z); }
};

TEST_F(RoadBuilderTest, TheGeneratorSpendsItsBudgetsOnARoadThatJoinsUp) {
    auto& creator = Instantiate("Level/Editor").Require<RoadMapCreator>();
    const size_t rootsBefore = RootObjects().size();
    for (int round = 0; round < 8; ++round) {
        creator.CrearWorld();
        ASSERT_EQ(creator.loadmap.size(), 8u);
        EXPECT_EQ(creator.BestTime, 78);
        EXPECT_EQ(creator.mapsPosition[0], Vec3(0, 0, 130));
        EXPECT_EQ(std::ranges::count_if(creator.loadmap, [](const Map* tile) { return tile->medium; }), 2);

        // Every tile has a lane that starts where the last one's ended.
        Vec3 reached{2.5f, 0, 65};
        // The first tile is skipped: its lane is taken to end at (2.5, 0, 65), so the second tile
        // must have a lane that begins there.
        for (size_t i = 1; i < creator.loadmap.size(); ++i) {
            const Map& tile = *creator.loadmap[i];
            const auto lanes = tile.object().GetAll<DrivingLine>();
            const auto lane = std::ranges::find_if(lanes, [&](const DrivingLine* line) {
                return glm::distance(tile.transform().PointToWorld(line->points.front()), reached) < 0.1f;
            });
            ASSERT_NE(lane, lanes.end()) << tile.object().name;
            // The end is taken in world space, so a tile that is shifted or turned wrongly fails
            // here or at the next tile.
            reached = tile.transform().PointToWorld((*lane)->points.back());
            if (tile.busStop) {
                // The stop is measured in the tile's own space, so its side offset of 5 holds
                // whichever way the road has turned.
                EXPECT_NEAR(tile.transform().PointToLocal(tile.BusStopParts().back()->transform().Position()).x, 5,
                            0.01);
            }
        }
    }
    creator.Clear();
    EXPECT_EQ(RootObjects().size(), rootsBefore) << "stops were left behind";
}

TEST_F(RoadBuilderTest, AGeneratedRoadIsSavedAsALevelAndBuiltAgain) {
    auto& creator = Instantiate("Level/Editor").Require<RoadMapCreator>();
    creator.CrearWorld();
    // The finish is moved before the pose is saved, so the comparison below also shows that the
    // new pose reached the file.
    FindObject("FinalPointLoad")->transform().SetLocalPosition({0, 0, 7});
    creator.SaveEndPosition();
    const auto describe = [] {
        std::set<std::string> road;
        for (const Map* tile : FindAll<Map>()) {
            // A point ten units ahead of the tile shows both its place and its heading: a tile
            // turned on the spot moves this point too. The set makes the order in which tiles are
            // found irrelevant.
            const glm::ivec3 ahead = glm::round(tile->transform().PointToWorld({0, 0, 10}));
            road.insert(fmt::format("{} {} {} {}", tile->object().name, ahead.x, ahead.z, FinishZ()));
        }
        return road;
    };
    const auto generated = describe();
    const auto file = folder.Path() / "Level.json";
    creator.SaveLevel(file.string());
    EXPECT_THROW(creator.SaveLevel((folder.Path() / "missing" / "Level.json").string()), std::runtime_error);

    // The generated tiles have to go first, or the second description would include them beside
    // the rebuilt ones.
    creator.Clear();
    Spawn(ToJson(ReadJsonFile(file)));
    EXPECT_EQ(describe(), generated);
}

TEST_F(RoadBuilderTest, ASwitchedOffStopGoesWithItsVariantAndTheRestAreGuidedInRoadOrder) {
    auto& guide = Spawn(R"({"GuidePointManeger": {}})").Require<GuidePointManeger>();
    Build("[false, true]");
    StepFrames(2);

    const auto stops = FindAll<RandomStopPosition>();
    ASSERT_EQ(stops.size(), 1u);
    // The tiles stand at z 130 and 260, so a stop beyond the midpoint, 195, belongs to the second
    // tile, the one switched on.
    EXPECT_GT(stops[0]->chosen->transform().Position().z, 195);
    EXPECT_EQ(guide.guidePointList.size(), FindAll<GuidePoints>().size()) << "a variant outlived its stop";
    EXPECT_EQ(guide.guidePointList.size(), 7u);
    // Both tiles lie straight along z, so ascending z is the same as road order.
    EXPECT_TRUE(std::ranges::is_sorted(guide.guidePointList, {},
                                       [](const GuidePoints* point) { return point->transform().Position().z; }));
}

TEST_F(RoadBuilderTest, TheFinishTakesASavedPoseOrStays) {
    Build("[false, false]");
    EXPECT_EQ(FinishZ(), 370);

    std::set<float> drawn;
    // The seed is an option, so it is set before the restart that begins each round. Eight seeds
    // must between them draw both poses.
    for (options.seed = 1; options.seed <= 8; ++options.seed) {
        Restart();
        Build("[false, false]", R"([{"endPosition": [0, 0, 30]}, {"endPosition": [0, 0, 10]}])");
        drawn.insert(FinishZ());
    }
    // The end tile stands at z 390 and is turned by 180 degrees, so a local z counts backwards: 30
    // gives 390 - 30 = 360 and 10 gives 380. The set is sorted, hence the ascending order here.
    EXPECT_THAT(drawn, ElementsAre(360, 380));
}

TEST_F(RoadBuilderTest, ADamagedLayoutIsReported) {
    // One entry for two tiles is the mismatch that has to be reported.
    Build("[true]");
    ExpectError("need an entry for each of mapsName");
}

TEST_F(RoadBuilderTest, ATileShowsOnlyTheChosenMapsDressing) {
    // The index is chosen before the tile exists, and the frames that follow let the tile settle
    // on its dressing.
    SceneChanger::index() = 2;
    Object& tile = Instantiate("Tiles/Bend");
    StepFrames(3);
    for (int skin = 0; skin < 4; ++skin) {
        const Object& dressing = *tile.Child(std::to_string(skin));
        EXPECT_EQ(dressing.IsActive(), skin == 2);
        // The other dressings must be emptied as well as hidden, so their contents do not stay in
        // the scene.
        EXPECT_EQ(dressing.Children().empty(), skin != 2);
    }
    tile.Require<Map>().SetDisVisibal();
    EXPECT_TRUE(std::ranges::none_of(tile.GetAllInChildren<Renderer>(), &Renderer::IsEnabled));
}

TEST_F(RoadBuilderTest, VariantsOfStopsAndProps) {
    EXPECT_FALSE(Spawn(R"({"RandomStopPosition": {}})").Require<RandomStopPosition>().chosen);

    // Returns the path of the prop that can be found, or an empty string if there is none. The
    // restart removes props of earlier calls, which the search by name would otherwise find.
    const auto shown = [&](std::string_view parent, int index) {
        Restart();
        Spawn(fmt::format(R"({{"name": "{}", "children": [{{"name": "Heap", "TrashRandom": {{}}, "children": [
            {{"name": "Tyre", "active": false}}, {{"name": "Crate", "active": false}}]}}]}})",
                          parent));
        The<TrashRandom>().AddTrashTypes();
        The<TrashRandom>().SetTrashType(index);
        const Object* prop = FindObject("Crate") ? FindObject("Crate") : FindObject("Tyre");
        return prop ? prop->Path() : "";
    };
    EXPECT_EQ(shown("OldFactory", 3), "OldFactory/Heap/Crate");
    // The path has no parent in it, so under this parent the prop is moved out to the root, while
    // under OldFactory it stays in its heap.
    EXPECT_EQ(shown("Yard", 2), "Tyre");
    EXPECT_EQ(shown("Yard", -1), "");
}

}  // namespace
}  // namespace nextstop

/*
 * Checks the bus art against the game's records: that the pictures named by items exist, that each
 * bus model meets its triangle limit and rests on the ground, and that a show bus wears the paint,
 * wheels and board set in its record. The last two go through the list of cars, so a new bus is
 * checked as soon as it has a record.
 */
#include "core/data/Main.h"
#include "platform/physics/wheel/WheelCollider.h"
#include "platform/reflect/DataFile.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Content.h"
#include "platform/scene/Instantiate.h"
#include "support/GameTest.h"

namespace nextstop {
namespace {

using BusArtTest = GameTest;

TEST_F(BusArtTest, EveryItemOfTheDatabaseHasItsPictures) {
    for (const auto& [key, item] : Resources::Get<DataFile>("game_data")->root["Item"].AsTable()) {
        int pictures = 0;
        for (const auto& [field, folder] : {std::pair{"resouce", "CarTex/"}, std::pair{"icon", "Icon/"}}) {
            const Value* name = item.Find(field);
            // Either field may be absent, but the count below demands at least one picture for
            // each item.
            if (!name) continue;
            EXPECT_TRUE(Content::Find("art", folder + name->AsText(), ".png")) << key << " " << field;
            ++pictures;
        }
        EXPECT_GT(pictures, 0) << key;
    }
}

TEST_F(BusArtTest, EachBusStandsOnTheGroundWithinItsTriangleBudget) {
    for (const std::string& key : GameDataExtensions::GetKeysList<Car>()) {
        SCOPED_TRACE(key);
        size_t triangles = 0;
        Bounds bounds;
        for (const MeshRenderer* part : Instantiate("BusModel/" + key).GetAllInChildren<MeshRenderer>()) {
            // Parts with a maxDistance are left out of the triangle count but still widen the
            // bounds.
            const bool seenFromOutside = part->maxDistance == 0;
            if (seenFromOutside) triangles += part->mesh->Indices().size() / 3;
            bounds.Add(part->WorldBounds());
        }
        EXPECT_LE(triangles, 3300u);
        // The lowest point may lie at most 0.02 above or below zero, so a bus neither floats nor
        // sinks.
        EXPECT_NEAR(bounds.min.y, 0, 0.02f);
    }
}

TEST_F(BusArtTest, EachShowBusWearsWhatItsRecordSays) {
    for (const std::string& key : GameDataExtensions::GetKeysList<Car>()) {
        SCOPED_TRACE(key);
        const auto car = GameDataExtensions::TryGetCustom<Car>(key);
        // The record is changed before the show bus is made, and the frame stepped afterwards
        // gives the bus time to dress itself.
        car->nowpaint = GameDataExtensions::TryGetCustom<Item>(key + "_Paint4");
        car->nowwheel = GameDataExtensions::TryGetCustom<Item>(key + "_Wheel3");
        GameDataExtensions::TryGetCustom<Item>(key + "_Borad2")->isunlcok = true;
        // The driven bus sets the number of wheels, so a show bus with one too few or too many
        // fails.
        const size_t wheels = GetTemplate("Bus/" + key).GetAllInChildren<WheelCollider>(Inactive::Include).size();
        const Object& bus = Instantiate("ShowBus/" + key);
        StepFrames();

        std::vector<std::string> shown;
        for (const MeshRenderer* part : bus.GetAllInChildren<MeshRenderer>()) {
            shown.push_back(part->mesh->name);
            // Only the first material is looked at, so each part must have one; a part without a
            // texture adds just its mesh name.
            if (const auto texture = part->SharedMaterials()[0]->mainTexture) shown.push_back(texture->name);
        }
        using testing::Contains, testing::EndsWith;
        EXPECT_THAT(shown, Contains("CarTex/" + key + "_Paint4"));
        EXPECT_THAT(shown, Contains(EndsWith(key + "_Wheel3")).Times(static_cast<int>(wheels)));
        EXPECT_THAT(shown, Contains(EndsWith("#Board2")));
        // Only the second board was unlocked above, so the first must stay hidden.
        EXPECT_THAT(shown, Not(Contains(EndsWith("#Board1"))));
    }
}

}  // namespace
}  // namespace nextstop

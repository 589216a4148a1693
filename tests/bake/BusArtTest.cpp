#include "core/data/Main.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Content.h"
#include "platform/reflect/DataFile.h"
#include "platform/scene/Instantiate.h"
#include "support/GameTest.h"

namespace nextstop {
namespace {

using BusArtTest = GameTest;

TEST_F(BusArtTest, EveryItemOfTheDatabaseHasItsPictures) {
    int pictures = 0;
    for (const auto& [key, item] : Resources::Get<DataFile>("game_data")->root["Item"].AsTable()) {
        for (const auto& [field, folder] : {std::pair{"resouce", "CarTex/"}, std::pair{"icon", "Icon/"}}) {
            const Value* name = item.Find(field);
            if (name) pictures += Content::Find("art", folder + name->AsText(), ".png").has_value();
        }
    }
    EXPECT_EQ(pictures, 30 + 30 * 2 + 30);
}

TEST_F(BusArtTest, EachBusStandsOnTheGroundWithinItsTriangleBudget) {
    for (int number = 1; number <= 6; ++number) {
        SCOPED_TRACE(number);
        size_t triangles = 0;
        Bounds bounds;
        for (const MeshRenderer* part :
             Instantiate(fmt::format("BusModel/car{}", number)).GetAllInChildren<MeshRenderer>()) {
            const bool seenFromOutside = part->maxDistance == 0;
            if (seenFromOutside) triangles += part->mesh->Indices().size() / 3;
            bounds.Add(part->WorldBounds());
        }
        EXPECT_LE(triangles, 3300u);
        EXPECT_NEAR(bounds.min.y, 0, 0.02f);
    }
}

TEST_F(BusArtTest, EachShowBusWearsWhatItsRecordSays) {
    for (int number = 1; number <= 6; ++number) {
        const std::string key = fmt::format("car{}", number);
        SCOPED_TRACE(key);
        const auto car = GameDataExtensions::TryGetCustom<Car>(key);
        car->nowpaint = GameDataExtensions::TryGetCustom<Item>(key + "_Paint4");
        car->nowwheel = GameDataExtensions::TryGetCustom<Item>(key + "_Wheel3");
        GameDataExtensions::TryGetCustom<Item>(key + "_Borad2")->isunlcok = true;
        const Object& bus = Instantiate("ShowBus/" + key);
        StepFrames();

        std::vector<std::string> shown;
        for (const MeshRenderer* part : bus.GetAllInChildren<MeshRenderer>()) {
            shown.push_back(part->mesh->name);
            if (const auto texture = part->SharedMaterials()[0]->mainTexture) shown.push_back(texture->name);
        }
        using testing::Contains, testing::EndsWith;
        EXPECT_THAT(shown, Contains("CarTex/" + key + "_Paint4"));
        EXPECT_THAT(shown, Contains(EndsWith(key + "_Wheel3")).Times(number == 6 ? 6 : 4));
        EXPECT_THAT(shown, Contains(EndsWith("#Board2")));
        EXPECT_THAT(shown, Not(Contains(EndsWith("#Board1"))));
    }
}

}  // namespace
}  // namespace nextstop

/*
 * Checks the game's prices and rewards against each other from its records and level templates,
 * without playing. The main test keeps a running balance through the career, paying for maps and
 * buses as levels call for them and then adding each level's reward. The others compare
 * neighbouring buses and check which records a video may unlock.
 */
#include "core/data/Main.h"
#include "gameplay/road/RoadMapCreator.h"
#include "level-times/Career.h"
#include "platform/scene/Instantiate.h"
#include "shell/unlock/UnlockTypePanel.h"
#include "support/GameTest.h"

namespace nextstop {
namespace {

using Economy = GameTest;
using Data = GameDataExtensions;

int Passengers(int level) {
    const auto& road = GetTemplate(fmt::format("Level/Level{}", level)).Require<RoadMapCreator>();
    return static_cast<int>(std::ranges::count(road.stopsActive, true));
}

int PriceOfChange(career::Bus from, career::Bus to) {
    const auto car = Data::TryGetCustom<Car>(to.Key());
    // Going from one upgrade to three on the same bus costs two upgrades. A different bus costs
    // its price and all its upgrades, with nothing back for the old one.
    if (to.number == from.number) return (to.upgrades - from.upgrades) * car->upDateMoney;
    return car->money + to.upgrades * car->upDateMoney;
}

// On paper: every level once, with no ad and no daily reward.
TEST_F(Economy, TwoStarsALevelPayForEachMapOnReachingItAndForTheBusThatItsTimesExpect) {
    int coins = Player().money;
    std::string map = Player().nowScene;
    career::Bus bus;
    for (int level = 1; level <= career::LevelCount(); ++level) {
        const auto data = Main::Sington().GetNowLevelData(level);
        // The bus checked here is still the previous level's, because the change of bus comes
        // further down.
        if (data->belongscene.Get() != map) {
            map = data->belongscene;
            coins -= Data::TryGetCustom<SceneData>(map)->money;
            EXPECT_GT(bus.number, 1) << "a second bus is bought during the first map";
        }
        const career::Bus next = career::ExpectedBus(level);
        coins -= PriceOfChange(std::exchange(bus, next), next);
        // Checked before this level's reward is added, so map and bus must be affordable from
        // earlier earnings.
        ASSERT_GE(coins, 0) << "before level " << level;
        // A level with money 100 and 6 active stops adds 2 * 100 + 10 * 6 = 260.
        coins += 2 * data->money + 10 * Passengers(level);
    }
    EXPECT_LT(coins, Data::TryGetCustom<Car>(career::BusKeys().back())->money)
        << "the best bus is left for those who earn third stars";
}

TEST_F(Economy, EachDearerBusIsFaster) {
    const auto cars = GameDataExtensions::GetDataList<Car>();
    // Each bus is compared with the one before it, so the test relies on the list's order, and
    // equal values fail.
    for (size_t i = 1; i < cars.size(); ++i) {
        EXPECT_GT(cars[i]->money.Get(), cars[i - 1]->money.Get()) << cars[i]->Key;
        EXPECT_GT(cars[i]->speed.Get(), cars[i - 1]->speed.Get()) << cars[i]->Key;
    }
}

// A video stands in for the coins of a cheap bus; the dearer half of the buses, and every map, are earned.
TEST_F(Economy, AVideoBuysOnlyACheapBusAndNeverAMap) {
    const auto byVideo = [](const auto& record) {
        const auto type = record->unlockType.Get();
        return UnlockTypePanel::WatchUnlockAvailable(type ? type->Key : "");
    };
    const auto cars = GameDataExtensions::GetDataList<Car>();
    int videoBuses = 0;
    for (size_t i = 0; i < cars.size(); ++i) {
        // Buses unlocked from the start need no purchase.
        if (cars[i]->isunlcok.Get()) continue;
        videoBuses += byVideo(cars[i]);
        // With 7 buses, 7 / 2 gives 3, so indexes 3 to 6 may not be had for a video.
        if (i >= cars.size() / 2) {
            EXPECT_FALSE(byVideo(cars[i])) << cars[i]->Key << " costs " << cars[i]->money.Get();
        }
    }
    EXPECT_GT(videoBuses, 0) << "a video helps with some bus";
    for (const auto& map : GameDataExtensions::GetDataList<SceneData>()) {
        EXPECT_FALSE(byVideo(map)) << map->Key << " costs " << map->money.Get();
    }
}

}  // namespace
}  // namespace nextstop

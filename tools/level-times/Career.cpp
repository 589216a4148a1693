/*
 * Turns the autopilot's times into a level's limit and star thresholds, and says which bus a
 * player is expected to have by then. The level count, the map boundaries and the bus keys come
 * from the JSON database, which is read at the first question and kept until the process ends.
 * Choose needs a running game, as it writes to the player's save.
 */
#include "level-times/Career.h"

#include "core/data/Main.h"
#include "platform/reflect/Json.h"
#include "platform/resources/Content.h"

namespace nextstop::career {
namespace {

// The rows must ascend by level, as ExpectedBus keeps the last one that the level has reached.
// Level 10 stops at the row for 8 and gets {2, 0}: car2 with no upgrades.
constexpr struct {
    int fromLevel;
    Bus bus;
} kPurchases[] = {{1, {1, 0}},  {4, {1, 2}},  {8, {2, 0}},  {13, {2, 2}}, {18, {3, 0}},
                  {24, {3, 2}}, {27, {3, 4}}, {35, {4, 0}}, {38, {4, 3}}};

/// A person drives more slowly than the autopilot, and also takes longer to line up in each bay.
struct Slack {
    float pace;     ///< times the autopilot's seconds
    float perStop;  ///< s
};

/// From the first level to the last.
struct Narrowing {
    Slack first, last;
};

constexpr Narrowing kLimit{{2.2f, 25}, {1.3f, 8}};
constexpr Narrowing kTwoStars{{1.7f, 15}, {1.1f, 4}};
constexpr Narrowing kThreeStars{{1.35f, 10}, {1.06f, 2}};

// Both slacks narrow linearly from level 1 to the last level. On level 1, a limit for a run of 41
// s with 3 stops is 41 * 2.2 + 25 * 3 = 165.2, which is rounded up to 166.
int Seconds(const Narrowing& slack, int level, float run, int stops) {
    const float progress = InverseLerp(1, static_cast<float>(LevelCount()), static_cast<float>(level));
    const float pace = Lerp(slack.first.pace, slack.last.pace, progress);
    const float perStop = Lerp(slack.first.perStop, slack.last.perStop, progress);
    return static_cast<int>(std::ceil(run * pace + perStop * static_cast<float>(stops)));
}

const Value& Database() {
    static const Value data = ReadJsonFile(Content::Folder() / "data/game_data.json");
    return data;
}

/// The map of each level, in order.
const std::vector<std::string>& MapsOfLevels() {
    static const std::vector<std::string> maps = [] {
        std::vector<std::string> found;
        for (const auto& [key, level] : Database()["LevelData"].AsTable())
            found.push_back(level["belongscene"].AsText());
        return found;
    }();
    return maps;
}

}  // namespace

int LevelCount() {
    return static_cast<int>(MapsOfLevels().size());
}

// Levels count from 1 but the vector from 0, so [level] is the next level's map and [level - 1] is
// this one's. The first test keeps the last level from reading past the end.
bool EndsItsMap(int level) {
    return level >= LevelCount() || MapsOfLevels()[level] != MapsOfLevels()[level - 1];
}

std::vector<int> FirstLevelsOfMaps() {
    std::vector<int> firsts{1};
    for (int level = 1; level < LevelCount(); ++level) {
        if (EndsItsMap(level)) firsts.push_back(level + 1);
    }
    return firsts;
}

std::vector<std::string> BusKeys() {
    std::vector<std::string> keys;
    for (const auto& [key, bus] : Database()["Car"].AsTable()) keys.push_back(key);
    return keys;
}

Bus ExpectedBus(int level) {
    Bus bus;
    for (const auto& purchase : kPurchases) {
        if (purchase.fromLevel <= level) bus = purchase.bus;
    }
    return bus;
}

void Choose(int level, Bus bus) {
    Player().nowlevel = level;
    Player().nowScene = Main::Sington().GetNowLevelData(level)->belongscene.Get();
    Player().nowcar = bus.Key();
    GameDataExtensions::TryGetCustom<Car>(bus.Key())->nowLevel = bus.upgrades;
}

Allowances Allow(int level, const Runs& runs) {
    constexpr int kRound = 5;  // The clock starts on a round figure.
    const int limit = Seconds(kLimit, level, runs.firstBus, runs.stops);
    // Rounds up to a multiple of 5, never down: 166 becomes 170, and 165 stays.
    return {.limit = (limit + kRound - 1) / kRound * kRound,
            .twoStars = Seconds(kTwoStars, level, runs.firstBus, runs.stops),
            .threeStars = Seconds(kThreeStars, level, runs.expectedBus, runs.stops)};
}

}  // namespace nextstop::career

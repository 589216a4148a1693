#include "level-times/Career.h"

#include "core/data/Main.h"

namespace nextstop::career {
namespace {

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

int Seconds(const Narrowing& slack, int level, float run, int stops) {
    const float progress = InverseLerp(1, kLevelCount, static_cast<float>(level));
    const float pace = Lerp(slack.first.pace, slack.last.pace, progress);
    const float perStop = Lerp(slack.first.perStop, slack.last.perStop, progress);
    return static_cast<int>(std::ceil(run * pace + perStop * static_cast<float>(stops)));
}

}  // namespace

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
    return {.limit = (limit + kRound - 1) / kRound * kRound,
            .twoStars = Seconds(kTwoStars, level, runs.firstBus, runs.stops),
            .threeStars = Seconds(kThreeStars, level, runs.expectedBus, runs.stops)};
}

}  // namespace nextstop::career

#pragma once

#include <string>
#include <vector>

/// The player whom the levels are timed for: which bus they drive by when, and how much slower than the autopilot.
namespace nextstop::career {

// What the game database holds. They read its baked file, so that they answer before any game runs, as when tests
// are listed.

/// The levels, numbered from 1 in the database's order.
int LevelCount();
/// Whether the next level, if any, is on another map.
bool EndsItsMap(int level);
/// The first level of each map, in order.
std::vector<int> FirstLevelsOfMaps();
/// The buses' keys: "car1", "car2"...
std::vector<std::string> BusKeys();

struct Bus {
    int number = 1;
    int upgrades = 0;

    std::string Key() const { return "car" + std::to_string(number); }
};

/// What a player who earns two stars a level, and spends the coins on speed, drives in that level.
Bus ExpectedBus(int level);

/// Makes the running game's save choose that level, on its own map, in that bus.
void Choose(int level, Bus bus);

/// What the autopilot needed for a level, in seconds of the count-down.
struct Runs {
    float firstBus = 0;  ///< with no upgrade
    float expectedBus = 0;
    int stops = 0;
};

/// Whole seconds from the start.
struct Allowances {
    int limit = 0;
    int twoStars = 0;
    int threeStars = 0;
};

/// The limit and the second star go by the first bus, so that nobody is stuck for want of coins. The third star goes
/// by the expected bus.
Allowances Allow(int level, const Runs& runs);

}  // namespace nextstop::career

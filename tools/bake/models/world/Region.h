#pragma once

#include <array>
#include <random>
#include <string>

#include "bake/mesh/Kit.h"

namespace bake {

/// The four maps, in the order of their skin indices.
enum class Region { Town, Desert, Snow, Harbour };

inline constexpr std::array kRegions{Region::Town, Region::Desert, Region::Snow, Region::Harbour};

/// One of four values, by region.
template <class T>
T For(Region region, T town, T desert, T snow, T harbour) {
    return std::array{town, desert, snow, harbour}[static_cast<size_t>(region)];
}

inline std::string NameOf(Region region) {
    return For(region, "town", "desert", "snow", "harbour");
}

/// Random numbers that are the same in every bake, on every machine.
class Dice {
public:
    explicit Dice(std::string_view seed) {
        std::seed_seq sequence(seed.begin(), seed.end());
        engine_.seed(sequence);
    }

    float Between(float low, float high) { return low + (high - low) * static_cast<float>(engine_() % 10000) / 10000; }
    bool Chance(float share) { return Between(0, 1) < share; }
    /// A point within `reach` of the origin along each axis.
    Vec2 Within(float reach) {
        const float x = Between(-reach, reach);
        return {x, Between(-reach, reach)};
    }
    template <class List>
    const auto& Pick(const List& list) {
        return list[engine_() % std::size(list)];
    }

private:
    std::mt19937 engine_;
};

}  // namespace bake

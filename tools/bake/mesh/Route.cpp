/*
 * Lays out a centre line as a list of stations and builds geometry along it. Straight and Bend
 * continue from the last station, so the order of calls is the order of the road. At interpolates
 * between stations by distance, which has to rise along the list, and Part, Place and Lined build
 * on it. Sweep joins a cross-section from station to station, and Marking sweeps a thin strip or
 * many short parts.
 */
#include "bake/mesh/Route.h"

namespace bake {
namespace {

Vec3 Heading(float yaw) {
    return {std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))};
}

// Smoothstep is level at both ends: a rise of 4 has gained only 0.625 after a quarter of the way.
Vec3 Climb(float rise, float t) {
    return {0, rise * glm::smoothstep(0.0f, 1.0f, t), 0};
}

// Rounds up so that no piece exceeds `step`: 35 by 10 gives 4 pieces of 8.75. Even a zero amount
// gives one piece.
int Steps(float amount, float step) {
    return std::max(1, static_cast<int>(std::ceil(std::abs(amount) / step)));
}

}  // namespace

Vec3 Station::Beside(Vec2 offset) const {
    return position + Heading(yaw + 90) * offset.x + Vec3(0, offset.y, 0);
}

Route& Route::Straight(float length, float rise, float step) {
    // A copy, since push_back may move the stations while the loop still measures from this one.
    const Station start = stations_.back();
    for (int i = 1, steps = Steps(length, step); i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        const Vec3 position = start.position + Heading(start.yaw) * length * t + Climb(rise, t);
        stations_.push_back({position, start.yaw, start.distance + length * t});
    }
    return *this;
}

Route& Route::Bend(float degrees, float radius, float rise, float stepDegrees) {
    const Station start = stations_.back();
    const float toCenter = std::copysign(radius, degrees);
    for (int i = 1, steps = Steps(degrees, stepDegrees); i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        const float yaw = start.yaw + degrees * t;
        // Steps sideways to the centre, then back out along the new heading. From the origin,
        // Bend(90, 30) has its centre at (30, 0, 0) and ends at (30, 0, 30).
        const Vec3 position = start.Beside({toCenter, 0}) - Heading(yaw + 90) * toCenter + Climb(rise, t);
        stations_.push_back({position, yaw, start.distance + glm::radians(std::abs(degrees)) * radius * t});
    }
    return *this;
}

Station Route::At(float distance) const {
    const auto next = std::ranges::lower_bound(stations_, distance, {}, &Station::distance);
    if (next == stations_.begin()) return stations_.front();
    if (next == stations_.end()) return stations_.back();
    const Station& last = next[-1];
    // The divisor is above zero even where stations share a distance, because the search stops at
    // the first one not below `distance`.
    const float t = (distance - last.distance) / (next->distance - last.distance);
    return {glm::mix(last.position, next->position, t), glm::mix(last.yaw, next->yaw, t), distance};
}

Route Route::Part(float from, float to) const {
    Route part({0, 0, 0});
    part.stations_ = {At(from)};
    for (const Station& station : stations_) {
        // Stations within a centimetre of either end are dropped, as At already supplies those
        // ends.
        if (station.distance > from + 0.01f && station.distance < to - 0.01f) part.stations_.push_back(station);
    }
    part.stations_.push_back(At(to));
    for (Station& station : part.stations_) station.distance -= from;
    return part;
}

Route Route::Shifted(float right) const {
    Route shifted = *this;
    for (size_t i = 0; i < stations_.size(); ++i) {
        Station& station = shifted.stations_[i];
        station.position = stations_[i].Beside({right, 0});
        // The inner side of a bend is shorter: 3 to the right of a 90 degree right turn saves
        // 4.71. The offset towards a bend's centre must stay below its radius, or distances stop
        // rising.
        station.distance -= glm::radians(station.yaw - stations_.front().yaw) * right;
    }
    return shifted;
}

Route Route::Reversed() const {
    Route reversed = *this;
    std::ranges::reverse(reversed.stations_);
    for (Station& station : reversed.stations_) {
        station.yaw += 180;
        station.distance = Length() - station.distance;
    }
    return reversed;
}

Shape Route::Sweep(const Outline& section, float textureLength) const {
    std::vector<float> across{0};
    for (size_t i = 1; i < section.size(); ++i)
        across.push_back(across.back() + glm::distance(section[i - 1], section[i]));
    const auto corner = [&](size_t s, size_t i) {
        return Vertex{.position = stations_[s].Beside(section[i]),
                      .uv = {across[i] / across.back(), -stations_[s].distance / textureLength}};
    };
    Shape sweep;
    for (size_t s = 0; s + 1 < stations_.size(); ++s) {
        for (size_t i = 0; i + 1 < section.size(); ++i) {
            sweep.Add(corner(s, i), corner(s + 1, i), corner(s + 1, i + 1), corner(s, i + 1));
        }
    }
    // Bends at the default 7.5 degrees a step shade as one surface, while section edges of 25
    // degrees or more stay sharp.
    return sweep.Smooth(25);
}

Shape Route::Marking(float right, float width, float dash) const {
    const Outline section{{right - width / 2, 0.01f}, {right + width / 2, 0.01f}};
    if (dash <= 0) return Sweep(section);
    const int count = Steps(Length(), dash * 3);
    const float pitch = Length() / count;
    Shape dashes;
    // Paint fills the middle third of each pitch. A length of 100 with dashes of 3 gives 12
    // pitches of 8.33, the first painted from 2.78 to 5.56.
    for (int i = 0; i < count; ++i) dashes += Part((i + 1 / 3.0f) * pitch, (i + 2 / 3.0f) * pitch).Sweep(section);
    return dashes;
}

Shape Route::Place(const Shape& shape, float distance, float right) const {
    const Station station = At(distance);
    return shape.Turned(0, station.yaw).At(station.Beside({right, 0}));
}

Shape Route::Lined(const Shape& shape, float spacing, float right) const {
    const long count = std::max(1L, std::lround(Length() / spacing));
    Shape row;
    for (long i = 0; i < count; ++i) row += Place(shape, (i + 0.5f) * Length() / count, right);
    return row;
}

}  // namespace bake

/*
 * Joins the level's driving lines into one chain of points a metre apart, so that an index into it
 * is also a distance. The constructor starts with the line nearest to the bus, appends lines that
 * begin close to the chain's end until none is in reach, then bends the chain onto the axis of the
 * bays near it. Bending comes last because it needs places on the joined chain, and it moves the
 * points that the lookups read.
 */
#include "playtest/autopilot/Route.h"

#include "gameplay/level/DrivingLine.h"
#include "platform/physics/colliders/PrimitiveColliders.h"
#include "platform/scene/Find.h"

namespace nextstop::playtest {
namespace {

using Line = std::vector<Vec3>;

// Metres.
constexpr float kLargestGap = 8;     ///< between one line's end and the next one's start
constexpr float kFarthestBay = 12;   ///< from the line
constexpr float kSwerveLength = 20;  ///< into a bay, and out of it
constexpr float kStraightBefore = 12;
constexpr float kStraightAfter = 4;

// Corners are cut: a remainder under a metre carries on towards the next corner, and one at the
// end is dropped. Corners at 0, 2.5 and 5 m on a straight give 0, 1, 2, 3, 4, 5. `line` must not
// be empty.
Line Resampled(const Line& line) {
    Line even{line.front()};
    for (const Vec3& corner : line) {
        while (glm::distance(even.back(), corner) >= 1) even.push_back(MoveTowards(even.back(), corner, 1));
    }
    return even;
}

std::vector<Line> LinesOfTheLevel() {
    std::vector<Line> lines;
    for (const DrivingLine* each : FindAll<DrivingLine>()) {
        Line line;
        for (const Vec3& point : each->points) line.push_back(each->transform().PointToWorld(point));
        if (!line.empty()) line = Resampled(line);
        // A single point has no direction to follow.
        if (line.size() >= 2) lines.push_back(std::move(line));
    }
    return lines;
}

/// Takes out of `lines` the one that comes nearest to `point`, going the same way, within its first `reach` metres.
std::optional<Line> TakeLine(std::vector<Line>& lines, Vec3 point, Vec3 heading, size_t reach, float within) {
    auto best = lines.end();
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        // Stops short of the last point, since the direction comes from the point after.
        for (size_t i = 0; i < std::min(reach, line->size() - 1); ++i) {
            const float distance = glm::distance((*line)[i], point);
            if (distance >= within || glm::dot((*line)[i + 1] - (*line)[i], heading) <= 0) continue;
            within = distance;
            best = line;
        }
    }
    if (best == lines.end()) return std::nullopt;
    Line taken = std::move(*best);
    lines.erase(best);
    return taken;
}

/// What a driver sees of the bay: its painted lines.
Vec2 Inside(const ParkArea& bay) {
    // Stays infinite in a direction that no line with a box bounds.
    Vec2 inside{INFINITY};
    for (const Ref<ParkTriger>& side : bay.Sides) {
        const BoxCollider* line = side ? side->object().Get<BoxCollider>() : nullptr;
        if (!line) continue;
        const Vec3 middle = bay.transform().PointToLocal(side->transform().Position());
        // A line runs along the bay or across it, whichever way it is longer.
        if (line->size.z >= line->size.x)
            inside.x = std::min(inside.x, std::abs(middle.x) - line->size.x / 2);
        else
            inside.y = std::min(inside.y, std::abs(middle.z) - line->size.z / 2);
    }
    return inside;
}

}  // namespace

Route::Route(const Transform& bus, float runUp) {
    std::vector<Line> lines = LinesOfTheLevel();
    Line whole;
    std::optional<Line> next = TakeLine(lines, bus.Position(), bus.Forward(), SIZE_MAX, INFINITY);
    if (!next) throw std::runtime_error("the level has no driving line that leads on from the bus");
    // With a reach of 1, only a line's first point counts. A line taken leaves `lines`, so the
    // loop ends even on a circular road.
    for (; next; next = TakeLine(lines, whole.back(), whole.back() - whole[whole.size() - 2], 1, kLargestGap)) {
        whole.insert(whole.end(), next->begin(), next->end());
    }
    // Fills the gaps between the joined lines too.
    points_ = Resampled(whole);
    for (ParkArea* bay : FindAll<ParkArea>()) VisitBay(*bay, std::max(runUp, kStraightBefore));
    std::ranges::sort(stops_, {}, &Stop::at);
}

void Route::VisitBay(ParkArea& bay, float runUp) {
    const Vec3 centre = bay.transform().Position();
    const Vec3 axis = bay.transform().Forward();
    const float at = Nearest(centre, 0, Length());
    if (glm::distance(At(at), centre) > kFarthestBay) return;

    for (size_t i = 0; i < points_.size(); ++i) {
        const float past = static_cast<float>(i) - at;
        // Negative on the straight stretch, where the point lands on the axis. With the stop at
        // 100 and a run-up of 12, that is 88 to 104; point 80 is 8 m outside and keeps 35% of its
        // offset, and from 20 m outside nothing changes.
        const float outside = std::max(-past - runUp, past - kStraightAfter);
        const Vec3 onAxis = centre + axis * glm::dot(points_[i] - centre, axis);
        points_[i] = Lerp(onAxis, points_[i], glm::smoothstep(0.0f, kSwerveLength, outside));
    }
    // The points have moved, so the stop's place is measured again.
    stops_.push_back({bay, Nearest(centre, at - 5, at + 5), Inside(bay)});
}

Vec3 Route::At(float place) const {
    // Leaves a following point to aim at. With a length of 10, place 12 becomes point 9 plus three
    // steps.
    const float whole = Clamp(std::floor(place), 0, Length() - 1);
    const auto index = static_cast<size_t>(whole);
    return LerpUnclamped(points_[index], points_[index + 1], place - whole);
}

// The turn between two neighbouring chords, over their length: on a 30 m radius, 0.2 rad over 6 m
// gives 1/30.
float Route::Curvature(float place) const {
    constexpr float kSpan = 6;  // m: longer than a line's straight pieces
    return glm::radians(Angle(At(place) - At(place - kSpan), At(place + kSpan) - At(place))) / kSpan;
}

float Route::Nearest(Vec3 point, float from, float to) const {
    float best = from;
    for (float place = from; place <= to; ++place) {
        if (glm::distance(At(place), point) < glm::distance(At(best), point)) best = place;
    }
    // The search went in whole metres; the projection onto the heading adds the fraction.
    return best + Clamp(glm::dot(point - At(best), Heading(best)), -1, 1);
}

}  // namespace nextstop::playtest

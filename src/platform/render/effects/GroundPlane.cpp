#include "platform/render/effects/GroundPlane.h"

namespace nextstop {
namespace {

constexpr float kClearance = 0.03f;

}  // namespace

std::optional<GroundPlane> GroundPlane::Under(Vec3, const Object&, float) {
    return std::nullopt;
}

Vec3 GroundPlane::At(Vec3 place) const {
    place.y += glm::dot(point - place, normal) / normal.y + kClearance;
    return place;
}

}  // namespace nextstop

/*
 * Remembers the ground found beneath an object and projects places vertically onto its plane.
 */
#include "platform/render/effects/GroundPlane.h"

#include "platform/app/State.h"

namespace nextstop {
void GroundProbe::Update(const Object& object, float lift, float reach) {
    const Transform& transform = object.transform();
    // An empty version matches nothing, so the first call always searches.
    if (std::exchange(version_, transform.Version()) == transform.Version()) return;
    const GroundFinder& ground = State<GroundFinder>();
    const Vec3 place = transform.Position() + transform.Up() * lift;
    found_ = ground.find ? ground.find(place, object, reach) : std::nullopt;
}

Vec3 GroundPlane::At(Vec3 place) const {
    // The normal's y must not be zero.
    place.y += glm::dot(point - place, normal) / normal.y + GroundPlane::kClearance;
    return place;
}

}  // namespace nextstop

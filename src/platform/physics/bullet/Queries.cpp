/*
 * Answers ray casts and sweeps with the nearest fixture, and overlap tests with the fixtures
 * touched. Rigid bodies are passed over and the proxies of fixtures tested instead, so a hit names
 * a single collider, and the caller's filter decides which ones count. A ray takes its candidates
 * from the broadphase and measures each by itself, boxes by arithmetic and other shapes through
 * Bullet. TextureCoord works from the triangle that a ray cast records in its hit.
 */
#include "platform/physics/bullet/Queries.h"

#include "platform/physics/bullet/Convert.h"
#include "platform/physics/bullet/Fixture.h"
#include "platform/physics/bullet/Simulation.h"

namespace nextstop::bullet {
namespace {

constexpr float kLeastLength = 1e-6f;

Fixture* Accepted(const btBroadphaseProxy& proxy, const FixtureFilter& filter) {
    Fixture* fixture = Fixture::Of(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
    return fixture && filter(*fixture) ? fixture : nullptr;
}

// Bullet finds a ray's hit on a box by iteration, which on a box as large as the ground is too rough for a wheel.
std::optional<CastHit> CastAtBox(Fixture& fixture, Vec3 size, Vec3 from, Vec3 to) {
    const btTransform& frame = fixture.Proxy().getWorldTransform();
    const Vec3 start = FromBullet(frame.invXform(ToBullet(from)));
    // Multiplying with the vector on the left applies the transposed basis, which for a rotation
    // is its inverse.
    const Vec3 way = FromBullet(ToBullet(to - from) * frame.getBasis());
    // Fractions of the way between which the ray is within the box on the axes seen so far. For a
    // box 2 wide, going from x = -3 to x = 5, it enters at (-1 + 3) / 8 = 0.25 and leaves at (1 +
    // 3) / 8 = 0.5.
    float enter = 0, leave = 1;
    std::optional<Vec3> normal;
    for (int axis = 0; axis < 3; ++axis) {
        // Takes the sign of the way, so -half is the face met first in either direction.
        const float half = std::copysign(size[axis] / 2, way[axis]);
        if (std::abs(way[axis]) < kLeastLength) {
            // Running along this axis's faces, the ray either misses the box altogether or is
            // between them all the way.
            if (std::abs(start[axis]) > std::abs(half)) return std::nullopt;
            continue;
        }
        leave = std::min(leave, (half - start[axis]) / way[axis]);
        // A start inside the box has its near faces behind it, at fractions below 0, so no normal
        // is set and the ray passes out without a hit.
        if (const float near = (-half - start[axis]) / way[axis]; near >= enter) {
            enter = near;
            normal.emplace()[axis] = -std::copysign(1.0f, way[axis]);
        }
    }
    if (!normal || enter > leave) return std::nullopt;
    return CastHit{&fixture, Lerp(from, to, enter), FromBullet(frame.getBasis() * ToBullet(*normal)), enter};
}

/// The corners of one of a mesh fixture's triangles, in the world.
std::array<Vec3, 3> Corners(Fixture& fixture, int triangle) {
    const auto& [mesh, scale, convex] = std::get<MeshGeometry>(fixture.Settings().geometry);
    std::array<Vec3, 3> corners;
    for (int i = 0; i < 3; ++i) {
        // The proxy's frame only turns and shifts, so the scale has to go in before it.
        const Vec3 local = mesh->positions[mesh->indices[3 * triangle + i]] * scale;
        corners[i] = FromBullet(fixture.Proxy().getWorldTransform() * ToBullet(local));
    }
    return corners;
}

std::optional<CastHit> CastAtShape(Fixture& fixture, Vec3 from, Vec3 to) {
    struct Result : btCollisionWorld::ClosestRayResultCallback {
        using ClosestRayResultCallback::ClosestRayResultCallback;
        int triangle = -1;

        btScalar addSingleResult(btCollisionWorld::LocalRayResult& hit, bool inWorld) override {
            // Bullet reports only hits that are no farther than the last, so the triangle kept is
            // that of the closest.
            if (hit.m_localShapeInfo) triangle = hit.m_localShapeInfo->m_triangleIndex;
            return ClosestRayResultCallback::addSingleResult(hit, inWorld);
        }
    } result(ToBullet(from), ToBullet(to));

    btCollisionWorld::rayTestSingle(ToBullet(Pose{from}), ToBullet(Pose{to}), &fixture.Proxy(), &fixture.Shape(),
                                    fixture.Proxy().getWorldTransform(), result);
    if (!result.hasHit()) return std::nullopt;
    Vec3 normal = FromBullet(result.m_hitNormalWorld);
    if (result.triangle >= 0) {
        // Bullet gives the normal of the mesh before it was scaled.
        const auto [a, b, c] = Corners(fixture, result.triangle);
        normal = glm::normalize(glm::cross(b - a, c - a));
        // The winding may face either way, so the normal is turned against the ray.
        if (glm::dot(normal, to - from) > 0) normal = -normal;
    }
    return CastHit{&fixture, FromBullet(result.m_hitPointWorld), Normalized(normal), result.m_closestHitFraction,
                   result.triangle};
}

struct RayWalk : btBroadphaseRayCallback {
    // The two ends must differ, or the direction divides by zero; CastRay sees to that. Bullet's
    // walk through the broadphase reads the inverse direction, signs and length set here.
    RayWalk(Vec3 from, Vec3 to, const FixtureFilter& filter) : from(from), to(to), filter(filter) {
        m_lambda_max = glm::distance(from, to);
        const Vec3 direction = (to - from) / m_lambda_max;
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
            m_signs[axis] = direction[axis] < 0;
        }
    }

    // Goes on after a hit, since the broadphase offers candidates by their boxes and not in order
    // of distance.
    bool process(const btBroadphaseProxy* proxy) override {
        Fixture* fixture = Accepted(*proxy, filter);
        if (!fixture) return true;
        const auto* box = std::get_if<BoxGeometry>(&fixture->Settings().geometry);
        const auto hit = box ? CastAtBox(*fixture, box->size, from, to) : CastAtShape(*fixture, from, to);
        if (hit && (!nearest || hit->fraction < nearest->fraction)) nearest = hit;
        return true;
    }

    Vec3 from, to;
    const FixtureFilter& filter;
    std::optional<CastHit> nearest;
};

struct SweepResult : btCollisionWorld::ClosestConvexResultCallback {
    SweepResult(Vec3 from, Vec3 to, const FixtureFilter& filter)
        : ClosestConvexResultCallback(ToBullet(from), ToBullet(to)), filter(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return Accepted(*proxy, filter); }

    const FixtureFilter& filter;
};

struct OverlapResult : btCollisionWorld::ContactResultCallback {
    OverlapResult(Fixture& self, const FixtureFilter& filter) : self(self), filter(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return Accepted(*proxy, filter); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        Fixture* other = Fixture::Of(*(a->getCollisionObject() == &self.Proxy() ? b : a)->getCollisionObject());
        // Bullet also reports points that are merely close, at a positive distance, and can give
        // several for one pair.
        if (point.getDistance() <= 0 && std::ranges::find(found, other) == found.end()) found.push_back(other);
        return 0;
    }

    Fixture& self;
    const FixtureFilter& filter;
    std::vector<Fixture*> found;
};

}  // namespace

std::optional<CastHit> CastRay(Simulation& simulation, Vec3 from, Vec3 to, const FixtureFilter& filter) {
    if (glm::distance(from, to) < kLeastLength) return std::nullopt;
    RayWalk walk(from, to, filter);
    simulation.World().getBroadphase()->rayTest(ToBullet(from), ToBullet(to), walk);
    return walk.nearest;
}

// The fixture's shape must be convex, as the cast below does not check it. It keeps its present
// rotation all the way. Bullet is handed only the shape, so it is for the filter to turn the
// fixture itself away.
std::optional<CastHit> Sweep(Simulation& simulation, Fixture& fixture, Vec3 from, Vec3 to,
                             const FixtureFilter& filter) {
    if (glm::distance(from, to) < kLeastLength) return std::nullopt;
    const Quat rotation = FromBullet(fixture.Proxy().getWorldTransform()).rotation;
    SweepResult result(from, to, filter);
    simulation.World().convexSweepTest(static_cast<const btConvexShape*>(&fixture.Shape()),
                                       ToBullet(Pose{from, rotation}), ToBullet(Pose{to, rotation}), result);
    if (!result.hasHit()) return std::nullopt;
    return CastHit{Fixture::Of(*result.m_hitCollisionObject), FromBullet(result.m_hitPointWorld),
                   Normalized(FromBullet(result.m_hitNormalWorld)), result.m_closestHitFraction};
}

std::vector<Fixture*> Overlaps(Simulation& simulation, Fixture& fixture, const FixtureFilter& filter) {
    OverlapResult result(fixture, filter);
    simulation.World().contactTest(&fixture.Proxy(), result);
    return std::move(result.found);
}

Vec2 TextureCoord(const CastHit& hit) {
    const auto* geometry = std::get_if<MeshGeometry>(&hit.fixture->Settings().geometry);
    if (!geometry || hit.triangle < 0 || geometry->mesh->textureCoords.empty()) return {};
    const CollisionMesh& mesh = *geometry->mesh;
    // Corners and hit point are both in world space, so they agree only until the fixture moves.
    const std::array<Vec3, 3> corners = Corners(*hit.fixture, hit.triangle);
    const auto toCorner = [&](int corner) { return corners[corner % 3] - hit.point; };

    // Each corner weighs as much as the piece of the triangle opposite to it.
    Vec2 sum;
    float total = 0;
    for (int corner = 0; corner < 3; ++corner) {
        // Twice the area, which cancels out in the division. A hit on corner 0 makes the other two
        // weights zero and returns that corner's coordinates.
        const float area = glm::length(glm::cross(toCorner(corner + 1), toCorner(corner + 2)));
        sum += mesh.textureCoords[mesh.indices[3 * hit.triangle + corner]] * area;
        total += area;
    }
    return total > 0 ? sum / total : Vec2();
}

}  // namespace nextstop::bullet

/*
 * Walks a capsule through the world by sweeps instead of forces. Move works on a copy of the
 * capsule's middle, which it takes up, across and down through Advance, and only at the end shifts
 * the object by the difference. Whether the way down met something decides if it is grounded.
 */
#include "platform/physics/colliders/CharacterController.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/bullet/Fixture.h"
#include "platform/physics/bullet/Queries.h"
#include "platform/physics/bullet/Simulation.h"
#include "platform/scene/Layers.h"

namespace nextstop {
namespace {

/// The gap it keeps to every surface, so that the next sweep starts in the clear. m.
constexpr float kSkin = 0.02f;
constexpr int kMostSlides = 3;

}  // namespace

void CharacterController::Describe(Description<CharacterController>& d) {
    d.Base<CapsuleCollider>()
        .Field("stepOffset", &CharacterController::stepOffset)
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .ReadOnly("isGrounded", &CharacterController::IsGrounded)
        .Method("Move", &CharacterController::Move);
}

// Up by a step, across, and down again: so a low ledge is never met side on.
void CharacterController::Move(Vec3 motion) {
    State<PhysicsWorld>().SyncIfInvalid();
    if (!CurrentFixture()) return;
    const Vec3 start = transform().PointToWorld(center);
    Vec3 at = start;
    Advance(at, kUp * (stepOffset + std::max(motion.y, 0.0f)));
    Slide(at, {motion.x, 0, motion.z});
    // Measured from the height really reached, as a ceiling may have cut the rise short. With a
    // step of 0.3 and a motion of 0.2 up, a free rise is 0.5 and the drop 0.3. If the ceiling
    // stops it at 0.1, the drop is negative, and it neither descends nor counts as grounded.
    const float drop = at.y - (start.y + motion.y);
    grounded_ = drop > 0 && Advance(at, -kUp * drop);
    transform().SetPosition(transform().Position() + at - start);
}

void CharacterController::Slide(Vec3& at, Vec3 motion) {
    for (int slide = 0; slide < kMostSlides; ++slide) {
        const Vec3 goal = at + motion;
        const std::optional<Vec3> normal = Advance(at, motion);
        if (!normal) return;
        // A gentle slope keeps its normal, so the motion bends up along it. A steep one is treated
        // as upright, or the slide would climb it.
        const Vec3 wall = Angle(*normal, kUp) <= slopeLimit ? *normal : Normalized({normal->x, 0, normal->z});
        // Takes out the part that runs into the wall: (0.3, 0, 0.4) left over against a normal of
        // (-1, 0, 0) becomes (0, 0, 0.4).
        motion = goal - at - wall * glm::dot(goal - at, wall);
    }
}

std::optional<Vec3> CharacterController::Advance(Vec3& at, Vec3 motion) {
    bullet::Simulation& simulation = State<PhysicsWorld>().Simulation();
    const LayerMask met{simulation.LayersMet(object().layer)};
    const auto blocks = [&](const bullet::Fixture& other) {
        return !other.Settings().isTrigger && met.Has(other.Settings().layer) &&
               !other.Owner().object().IsUnder(object());
    };
    const Vec3 direction = Normalized(motion);
    // Looks one skin further than it goes. For a motion of 1 the reach is 1.02, and a hit at half
    // of it allows 0.51 - 0.02 = 0.49. The max below keeps it from backing off when it is already
    // closer than the skin.
    const float reach = glm::length(motion) + kSkin;
    const auto hit = bullet::Sweep(simulation, *CurrentFixture(), at, at + direction * reach, blocks);
    at += hit ? direction * std::max(hit->fraction * reach - kSkin, 0.0f) : motion;
    return hit ? std::optional(hit->normal) : std::nullopt;
}

}  // namespace nextstop

/*
 * Keeps a collider's fixture in line with its object. Changes only mark it stale and notify the
 * physics world; the work waits until Sync finds it stale, or sees another transform version or
 * layer, and calls Refit. That looks up the body, asks the subclass for a geometry, and then
 * moves, replaces or drops the fixture.
 */
#include "platform/physics/colliders/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/bullet/Fixture.h"

namespace nextstop {

void Collider::Describe(Description<Collider>& d) {
    // Fields set through the description reshape the collider by themselves, while code that
    // writes them directly must call Reshape.
    ShapeField(d, "isTrigger", &Collider::isTrigger);
    ShapeField(d, "center", &Collider::center);
    ShapeField(d, "friction", &Collider::friction);
    ShapeField(d, "bounciness", &Collider::bounciness);
}

// Defined here because the header only declares Fixture, and the unique_ptr needs the whole type
// to delete it.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Reshape() {
    stale_ = true;
    if (IsRunning()) State<PhysicsWorld>().Invalidate();
}

RigidBody* Collider::AttachedBody() const {
    return static_cast<RigidBody*>(body_.Get());
}

void Collider::OnEnable() {
    State<PhysicsWorld>().Add(*this);
    Reshape();
}

void Collider::OnDisable() {
    DropFixture();
    State<PhysicsWorld>().Remove(*this);
}

// The pointer is good only until a later Refit or DropFixture replaces or frees the fixture.
bullet::Fixture* Collider::CurrentFixture() {
    if (IsRunning()) Sync();
    return fixture_.get();
}

void Collider::DropFixture() {
    fixture_ = nullptr;
    body_ = nullptr;
    Reshape();
}

void Collider::Refit() {
    stale_ = false;
    version_ = transform().Version();
    layer_ = object().layer;

    RigidBody* body = RigidBody::Above(object());
    body_ = body;
    std::optional<Geometry> geometry = MakeGeometry(transform().WorldScale());
    // It is no longer marked stale, so an empty shape is not tried again until something changes.
    if (!geometry) {
        fixture_ = nullptr;
        return;
    }
    // Loose triangles have no inside: nothing can be within them, and they cannot push each other.
    if (auto* mesh = std::get_if<MeshGeometry>(&*geometry)) {
        mesh->convex = mesh->convex || isTrigger || (body && !body->isKinematic);
    }

    const Pose pose =
        body ? body->PoseOfPart(object(), center) : Pose{transform().PointToWorld(center), transform().Rotation()};
    bullet::FixtureSettings settings{*geometry, body ? body->body_.get() : nullptr, layer_, isTrigger, friction,
                                     bounciness};
    if (fixture_ && fixture_->Settings() == settings) {
        fixture_->Move(pose);
    } else {
        // The old fixture has to leave the simulation first; the assignment alone would build the
        // new one while the old is still there.
        fixture_ = nullptr;
        fixture_ = std::make_unique<bullet::Fixture>(State<PhysicsWorld>().Simulation(), *this, settings, pose);
    }
}

}  // namespace nextstop

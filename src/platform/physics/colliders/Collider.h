#pragma once

#include "platform/physics/Geometry.h"
#include "platform/scene/Component.h"

namespace nextstop {

class RigidBody;
namespace bullet {
class Fixture;
}

/// A shape that things bump into or, as a trigger, pass through. It belongs to the nearest rigid body at or above its
/// object; with none it is scenery. Changes of its object's pose, scale or layer count from the next physics step.
class Collider : public Component {
public:
    static void Describe(Description<Collider>& d);

    Collider();
    ~Collider() override;

    bool isTrigger = false;
    Vec3 center;
    float friction = 0.6f;  ///< The two values of a pair are multiplied. Wheels have their own.
    float bounciness = 0;

    /// Call it after changing a field of a collider that has been through a physics step or a cast.
    void Reshape();
    RigidBody* AttachedBody() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The shape under a world scale; none when there is nothing to collide with.
    virtual std::optional<Geometry> MakeGeometry(Vec3 scale) const = 0;
    /// Whether it sets off triggers although it has no rigid body.
    virtual bool IsWalker() const { return false; }
    /// None while it is not running or has no shape.
    bullet::Fixture* CurrentFixture();

    /// Describes a field whose change reshapes the collider.
    template <class T, class V>
    static void ShapeField(Description<T>& d, const char* name, V T::*member) {
        d.Field(name, member, [member](T& self, V value) {
            self.*member = std::move(value);
            self.Reshape();
        });
    }

private:
    friend class ContactEvents;
    friend class PhysicsWorld;
    friend class RigidBody;

    /// Brings the fixture up to date with the object.
    void Sync() {
        if (stale_ || version_ != transform().Version() || layer_ != object().layer) Refit();
    }
    void Refit();
    void DropFixture();

    std::unique_ptr<bullet::Fixture> fixture_;
    Ref<Component> body_;
    uint32_t version_ = 0;
    int layer_ = 0;
    bool stale_ = true;
};

}  // namespace nextstop

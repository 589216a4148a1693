#pragma once

#include <optional>

#include "platform/math/Math.h"
#include "platform/math/Rect.h"

namespace nextstop {

class Object;

/// Where a canvas object's rectangle sits in its parent's.
struct Anchors {
    /// The corners of the anchor box, as fractions of the parent's rectangle.
    Vec2 min{0.5f};
    Vec2 max{0.5f};
    /// The object's origin, as a fraction of its own rectangle.
    Vec2 pivot{0.5f};
    /// Of the pivot, from the matching point of the anchor box.
    Vec2 position{0};
    /// How much larger than the anchor box the rectangle is.
    Vec2 sizeDelta{0};

    bool operator==(const Anchors&) const = default;
};

/// An object's pose, relative to its parent and in the world. A canvas object also has a rectangle; its local X and Y
/// then follow from its anchors, and setting either view updates the other.
class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;

    Vec3 LocalPosition() const;
    Quat LocalRotation() const { return rotation_; }
    Vec3 LocalAngles() const { return ToEuler(rotation_); }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalAngles(Vec3 angles) { SetLocalRotation(FromEuler(angles)); }
    void SetLocalScale(Vec3 scale);
    /// Takes over the other's local pose and rectangle.
    void CopyFrom(const Transform& other);

    Vec3 Position() const { return Fresh().matrix[3]; }
    Quat Rotation() const { return Fresh().rotation; }
    Vec3 Angles() const { return ToEuler(Rotation()); }
    /// The product of the scales up to the root; exact unless a turned child sits under an uneven scale.
    Vec3 WorldScale() const { return Fresh().scale; }
    /// From local to world space.
    const Mat4& Matrix() const { return Fresh().matrix; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetAngles(Vec3 angles) { SetRotation(FromEuler(angles)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 PointToWorld(Vec3 point) const { return Matrix() * Vec4(point, 1); }
    Vec3 PointToLocal(Vec3 point) const;
    Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
    Vec3 DirectionToLocal(Vec3 direction) const { return glm::conjugate(Rotation()) * direction; }

    /// Moves along, and turns about, its own axes.
    void Translate(Vec3 offset) { SetPosition(Position() + DirectionToWorld(offset)); }
    void Rotate(Vec3 angles) { SetLocalRotation(rotation_ * FromEuler(angles)); }
    void LookAt(Vec3 point, Vec3 up = kUp);

    /// Changes whenever the world pose or the rectangle may have: compare it to skip work for what stands still.
    uint32_t Version() const { return Fresh().version; }

    // Setting any of these gives the object a rectangle. Without one, its size is zero.
    bool HasRect() const { return anchors_.has_value(); }
    Anchors GetAnchors() const;
    void SetAnchors(const Anchors& anchors);
    Vec2 AnchoredPosition() const { return GetAnchors().position; }
    void SetAnchoredPosition(Vec2 position);
    /// With the local Z.
    Vec3 AnchoredPosition3D() const { return {AnchoredPosition(), position_.z}; }
    void SetAnchoredPosition3D(Vec3 position);
    Vec2 SizeDelta() const { return GetAnchors().sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const { return Fresh().size; }
    void SetSize(Vec2 size) { SetSizeDelta(size - (Size() - SizeDelta())); }
    /// Its width (axis 0) or its height alone.
    void SetSize(int axis, float length);
    /// The rectangle in local space, around the pivot.
    Rect LocalRect() const { return Rect::At(-GetAnchors().pivot * Size(), Size()); }

private:
    friend class World;

    struct Derived {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
        Vec2 size;
        uint32_t version = 0;
        bool stale = true;
    };

    const Derived& Fresh() const {
        if (derived_.stale) Derive();
        return derived_;
    }
    void Derive() const;
    void Invalidate();
    const Transform* Parent() const;
    /// The point of the parent's space from which the anchored position counts.
    Vec2 AnchorOrigin(const Anchors& anchors) const;

    Object& owner_;
    Vec3 position_{0};
    Quat rotation_;
    Vec3 scale_{1};
    std::optional<Anchors> anchors_;
    mutable Derived derived_;
};

}  // namespace nextstop

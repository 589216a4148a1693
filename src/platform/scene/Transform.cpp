/*
 * Keeps a local pose and works out the world pose on demand. Setters change the local values and
 * mark this transform and its descendants stale through Invalidate; the next read calls Derive,
 * which refreshes the parents first. With anchors, local X and Y follow from the parent's size and
 * pivot through AnchorOrigin.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/Object.h"

namespace nextstop {

Vec3 Transform::LocalPosition() const {
    return anchors_ ? Vec3(AnchorOrigin(*anchors_) + anchors_->position, position_.z) : position_;
}

void Transform::SetLocalPosition(Vec3 position) {
    if (position == LocalPosition()) return;
    // Under anchors only the Z of this is read; X and Y are kept as an offset from the anchor
    // origin.
    position_ = position;
    if (anchors_) anchors_->position = Vec2(position) - AnchorOrigin(*anchors_);
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == rotation_) return;
    rotation_ = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == scale_) return;
    scale_ = scale;
    Invalidate();
}

void Transform::CopyFrom(const Transform& other) {
    position_ = other.position_;
    rotation_ = other.rotation_;
    scale_ = other.scale_;
    anchors_ = other.anchors_;
    Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? Parent()->PointToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // The conjugate of a unit quaternion is its inverse, which is why SetLocalRotation normalizes.
    SetLocalRotation(Parent() ? glm::conjugate(Parent()->Rotation()) * rotation : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Transform::PointToLocal(Vec3 point) const {
    // Undoes the steps of Derive in reverse: the parents, then translation, rotation and scale.
    const Vec3 inParent = Parent() ? Parent()->PointToLocal(point) : point;
    Vec3 local = glm::conjugate(rotation_) * (inParent - LocalPosition());
    // A screen that pops in passes through scale zero, which has no inverse.
    for (int axis = 0; axis < 3; ++axis) local[axis] = scale_[axis] == 0 ? 0 : local[axis] / scale_[axis];
    return local;
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    // Its own position gives no direction to look in, so the rotation stays as it is.
    if (point != Position()) SetRotation(LookRotation(point - Position(), up));
}

Anchors Transform::GetAnchors() const {
    if (anchors_) return *anchors_;
    // A plain object counts as a point at its position. One that is being read has not been placed yet, and starts on
    // its anchor wherever its parent's pivot is.
    Anchors point;
    point.position = Vec2(position_) - (owner_.IsTemplate() ? Vec2(0) : AnchorOrigin(point));
    return point;
}

void Transform::SetAnchors(const Anchors& anchors) {
    // An object without a rectangle never compares equal, so even default anchors give it one.
    if (anchors_ == anchors) return;
    anchors_ = anchors;
    Invalidate();
}

void Transform::SetAnchoredPosition(Vec2 position) {
    Anchors anchors = GetAnchors();
    anchors.position = position;
    SetAnchors(anchors);
}

void Transform::SetAnchoredPosition3D(Vec3 position) {
    // Z is set first with X and Y unchanged; the second call then places X and Y through the
    // anchors.
    SetLocalPosition({Vec2(LocalPosition()), position.z});
    SetAnchoredPosition(position);
}

void Transform::SetSizeDelta(Vec2 sizeDelta) {
    Anchors anchors = GetAnchors();
    anchors.sizeDelta = sizeDelta;
    SetAnchors(anchors);
}

void Transform::SetSize(int axis, float length) {
    Vec2 sizeDelta = SizeDelta();
    // The bracket is the share that the anchor box contributes. With a box 200 wide and a delta of
    // 50 the size is 250; asking for 300 gives 300 - (250 - 50) = 100 as the new delta.
    sizeDelta[axis] = length - (Size()[axis] - sizeDelta[axis]);
    SetSizeDelta(sizeDelta);
}

void Transform::Derive() const {
    const Transform* parent = Parent();
    const glm::mat3 turn = glm::mat3_cast(rotation_);
    derived_.matrix = Mat4(Vec4(turn[0] * scale_.x, 0), Vec4(turn[1] * scale_.y, 0), Vec4(turn[2] * scale_.z, 0),
                           Vec4(LocalPosition(), 1));
    derived_.rotation = rotation_;
    derived_.scale = scale_;
    derived_.size = anchors_ ? anchors_->sizeDelta : Vec2(0);
    if (parent) {
        // Refreshing the parent first keeps a fresh transform from lying under a stale one, which
        // Invalidate relies on when it stops early.
        const Derived& above = parent->Fresh();
        derived_.matrix = above.matrix * derived_.matrix;
        derived_.rotation = above.rotation * rotation_;
        derived_.scale *= above.scale;
        if (anchors_) derived_.size += above.size * (anchors_->max - anchors_->min);
    }
    ++derived_.version;
    derived_.stale = false;
}

// Whatever lies under a stale transform is stale too, so the walk can stop there.
void Transform::Invalidate() {
    if (std::exchange(derived_.stale, true)) return;
    for (Object* child : owner_.Children()) child->transform().Invalidate();
}

const Transform* Transform::Parent() const {
    return owner_.Parent() ? &owner_.Parent()->transform() : nullptr;
}

Vec2 Transform::AnchorOrigin(const Anchors& anchors) const {
    if (!Parent() || !Parent()->anchors_) return Vec2(0);
    // Takes the point of the anchor box that matches the object's pivot, measured from the
    // parent's pivot. In a parent of 400 by 200 with a centred pivot, anchors with both corners at
    // (1, 1) give (200, 100).
    return Parent()->Size() * (glm::mix(anchors.min, anchors.max, anchors.pivot) - Parent()->anchors_->pivot);
}

}  // namespace nextstop

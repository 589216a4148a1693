#pragma once

#include <LinearMath/btTransform.h>

#include "platform/physics/Geometry.h"

// Bullet's arithmetic does not care which hand the axes follow, so values cross over as they are.
namespace nextstop::bullet {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

inline glm::mat3 FromBullet(const btMatrix3x3& m) {
    return {FromBullet(m.getColumn(0)), FromBullet(m.getColumn(1)), FromBullet(m.getColumn(2))};
}

}  // namespace nextstop::bullet

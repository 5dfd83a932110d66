/*
 * Converts vectors, rotations and poses to Bullet's types, and vectors back. Bullet's quaternion
 * takes `w` last.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/Pose.h"

namespace vantrel {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBullet(const Pose& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

}  // namespace vantrel

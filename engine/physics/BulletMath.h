// Conversions between the engine's math types and the physics library's.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/base/Math.h"

namespace engine::detail {

inline btVector3 ToBt(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}
// Bullet takes w last.
inline btQuaternion ToBt(const Quaternion& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline btTransform ToBt(const Vector3& p, const Quaternion& q) {
    return btTransform(ToBt(q), ToBt(p));
}

inline Vector3 FromBt(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
// The engine's quaternion constructor takes w first, unlike Bullet's, so the parts cannot be
// passed in storage order. Swapping them would still compile and give a wrong rotation.
inline Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}

}  // namespace engine::detail

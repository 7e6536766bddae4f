// What a library collision object stands for: its user pointer is a collider or a body record.
#pragma once

#include "engine/physics/PhysicsProxies.h"

class btCollisionObject;

namespace engine::detail {

inline constexpr int kColliderTag = 1;
inline constexpr int kBodyTag = 2;

ColliderProxy* AsCollider(const btCollisionObject* object);
BodyProxy* AsBody(const btCollisionObject* object);

}  // namespace engine::detail

/*
 * Defines the proxies' constructors and destructors where Bullet's full types are known, as their
 * unique_ptr members require, and derives shape poses by rotating the scaled centre into the
 * transform's frame.
 */
#include "engine/physics/PhysicsProxies.h"

#include <btBulletDynamicsCommon.h>

namespace engine::detail {

ColliderProxy::ColliderProxy() = default;
ColliderProxy::~ColliderProxy() = default;

const void* ColliderProxy::pairKey() const {
    if (body) return body;
    return this;
}

Vector3 ColliderProxy::shapePosition() const {
    return position + rotation * ScaledCenter(desc, scale);
}

Vector3 ColliderProxy::localShapePosition() const {
    return localPosition + localRotation * ScaledCenter(desc, scale);
}

BodyProxy::BodyProxy() = default;
BodyProxy::~BodyProxy() = default;

}  // namespace engine::detail

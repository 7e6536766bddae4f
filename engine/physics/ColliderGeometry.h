// Exact geometry of one collider's shape: the closest point on it and its world bounds.
#pragma once

#include "engine/base/Math.h"
#include "engine/physics/ShapeDesc.h"

namespace engine::detail {

// The point of the shape, placed with its transform at `position`/`rotation`, nearest to
// `point`. A point inside a convex shape is its own closest point; meshes answer with the
// nearest point of their surface.
Vector3 ClosestPointOnShape(const ShapeDesc& desc, const BuiltShape& built, const Vector3& scale,
                            const Vector3& position, const Quaternion& rotation,
                            const Vector3& point);

// World bounds of the built shape at a pose. False when nothing is built.
bool ShapeBounds(const ShapeDesc& desc, const BuiltShape& built, const Vector3& scale,
                 const Vector3& position, const Quaternion& rotation, Vector3& min, Vector3& max);

}  // namespace engine::detail

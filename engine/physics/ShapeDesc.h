// What a collider's shape is, independent of the physics library, and the built shape.
#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/physics/CollisionMesh.h"

class btCollisionShape;
class btStridingMeshInterface;

namespace engine::detail {

enum class ShapeKind { Box, Sphere, Capsule, ConvexMesh, TriangleMesh };

struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    Vector3 center{0, 0, 0};  // in the collider object's local space
    Vector3 size{1, 1, 1};    // box
    float radius = 0.5f;      // sphere, capsule
    float height = 2.0f;      // capsule, end to end
    int direction = 1;        // capsule axis: 0 x, 1 y, 2 z
    std::shared_ptr<const CollisionMesh> mesh;
};

// A library shape built from a description at one scale. Owns the triangle data it points into.
struct BuiltShape {
    BuiltShape();
    ~BuiltShape();
    BuiltShape(BuiltShape&&) noexcept;
    BuiltShape& operator=(BuiltShape&&) noexcept;

    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btStridingMeshInterface> triangles;
    bool concave = false;
};

// Builds the shape of `desc` scaled by the absolute value of `scale` (spheres take the largest
// axis, capsules the largest of the two axes across them). A mesh without triangles or points
// builds nothing.
BuiltShape BuildShape(const ShapeDesc& desc, const Vector3& scale);

// The shape's centre offset after scaling, in the object's rotated frame.
inline Vector3 ScaledCenter(const ShapeDesc& desc, const Vector3& scale) {
    return desc.center * scale;
}

}  // namespace engine::detail

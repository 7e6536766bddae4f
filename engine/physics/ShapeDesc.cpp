/*
 * Turns a library-neutral description into a Bullet shape with the scale already worked into its
 * dimensions or vertices. BuildShape picks a builder by kind; the resulting shape pointer stays
 * null when a mesh is absent or yields nothing. The description's centre is not applied here. A
 * triangle mesh shape refers to triangle data held beside it, so BuiltShape keeps the two together
 * and releases the shape first.
 */
#include "engine/physics/ShapeDesc.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletMath.h"

namespace engine::detail {

namespace {

// Lower limit for half extents and radii, so a zero size or scale still gives a shape with some
// thickness.
constexpr float kMinExtent = 1e-4f;
constexpr float kBoxMargin = 0.04f;
constexpr float kHullMargin = 0.004f;
// The thinnest inner core a box keeps on its thin side.
constexpr float kMinBoxCore = 0.01f;

float MaxAbs(float a, float b) {
    return std::max(std::abs(a), std::abs(b));
}

std::unique_ptr<btCollisionShape> BuildBox(const ShapeDesc& desc, const Vector3& scale) {
    Vector3 half = glm::max(glm::abs(desc.size * scale) * 0.5f, Vector3(kMinExtent));
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    // The margin lies inside the box; keep it from eating thin boxes. Contacts go wrong on a
    // box whose inner core is nearly flat but not quite (small balls sink through a thin
    // board): a thin box is all margin on its thin side instead, a flat core.
    float smallest = std::min({half.x, half.y, half.z});
    float margin = std::min(kBoxMargin, smallest * 0.5f);
    // This applies below a smallest half extent of 0.02. At 0.03 the margin is 0.015 and the core
    // 0.015, which stays; at 0.015 the core would be 0.0075, so the margin becomes the full 0.015.
    if (smallest - margin < kMinBoxCore) margin = smallest;
    box->setMargin(margin);
    return box;
}

std::unique_ptr<btCollisionShape> BuildCapsule(const ShapeDesc& desc, const Vector3& scale) {
    // The clamp also keeps scale[axis] within its three components.
    int axis = std::clamp(desc.direction, 0, 2);
    float across = 0;
    float along = std::abs(scale[axis]);
    if (axis == 0) across = MaxAbs(scale.y, scale.z);
    if (axis == 1) across = MaxAbs(scale.x, scale.z);
    if (axis == 2) across = MaxAbs(scale.x, scale.y);
    float radius = std::max(desc.radius * across, kMinExtent);
    float height = desc.height * along;
    // Bullet wants the distance between the cap centres, not the full height: radius 0.5 and
    // height 2 give 1. A height below the diameter gives 0, which is a sphere.
    float straight = std::max(height - 2.0f * radius, 0.0f);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, straight);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, straight);
    return std::make_unique<btCapsuleShape>(radius, straight);
}

std::unique_ptr<btCollisionShape> BuildHull(const CollisionMesh& mesh, const Vector3& scale) {
    if (mesh.vertices.empty()) return nullptr;
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds update, which recalcLocalAabb() then does once for all
    // points.
    for (const Vector3& v : mesh.vertices)
        hull->addPoint(ToBt(v * scale), false);
    hull->recalcLocalAabb();
    hull->optimizeConvexHull();
    hull->setMargin(kHullMargin);
    return hull;
}

void BuildTriangles(const CollisionMesh& mesh, const Vector3& scale, BuiltShape& out) {
    auto triangles = std::make_unique<btTriangleMesh>(true, false);
    // An odd number of negative axes turns the winding around, and swapping two corners restores
    // it. Scale (-1, 1, 1) needs the swap; (-1, -1, 1) does not.
    bool mirrored = scale.x * scale.y * scale.z < 0;
    const auto count = int(mesh.vertices.size());
    auto valid = [count](int index) { return index >= 0 && index < count; };
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        int a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
        if (!valid(a) || !valid(b) || !valid(c)) continue;
        if (mirrored) std::swap(b, c);
        btVector3 pa = ToBt(mesh.vertices[a] * scale);
        btVector3 pb = ToBt(mesh.vertices[b] * scale);
        btVector3 pc = ToBt(mesh.vertices[c] * scale);
        // The cross product's length is twice the area, compared squared on both sides. Triangles
        // with repeated or collinear corners drop out here.
        if ((pb - pa).cross(pc - pa).length2() <= SIMD_EPSILON * SIMD_EPSILON) continue;
        triangles->addTriangle(pa, pb, pc, false);
    }
    if (triangles->getNumTriangles() == 0) return;
    // The shape keeps this raw pointer; moving the unique_ptr afterwards leaves the mesh at the
    // same address.
    out.shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    out.triangles = std::move(triangles);
    out.concave = true;
}

}  // namespace

BuiltShape::BuiltShape() = default;
BuiltShape::~BuiltShape() {
    shape.reset();  // the mesh shape points into the triangles
    triangles.reset();
}
BuiltShape::BuiltShape(BuiltShape&&) noexcept = default;
BuiltShape& BuiltShape::operator=(BuiltShape&& other) noexcept {
    // The old shape goes before the triangles it points into are replaced.
    shape.reset();
    triangles = std::move(other.triangles);
    shape = std::move(other.shape);
    concave = other.concave;
    return *this;
}

BuiltShape BuildShape(const ShapeDesc& desc, const Vector3& scale) {
    BuiltShape out;
    switch (desc.kind) {
        case ShapeKind::Box:
            out.shape = BuildBox(desc, scale);
            break;
        case ShapeKind::Sphere: {
            // Radius 0.5 at scale (1, -3, 2) gives 1.5.
            float s = std::max(MaxAbs(scale.x, scale.y), std::abs(scale.z));
            out.shape = std::make_unique<btSphereShape>(std::max(desc.radius * s, kMinExtent));
            break;
        }
        case ShapeKind::Capsule:
            out.shape = BuildCapsule(desc, scale);
            break;
        case ShapeKind::ConvexMesh:
            if (desc.mesh) out.shape = BuildHull(*desc.mesh, scale);
            break;
        case ShapeKind::TriangleMesh:
            if (desc.mesh) BuildTriangles(*desc.mesh, scale, out);
            break;
    }
    return out;
}

}  // namespace engine::detail

/*
 * Answers closest-point and bounds queries on a built Bullet shape. ClosestPointOnShape brings the
 * point into the shape's own space, picks a method by Bullet's shape type and takes the result
 * back to world space. Boxes, spheres and capsules are solved directly, triangle meshes by testing
 * their triangles one after another, and other convex shapes by Bullet's GJK distance search. A
 * helper that finds nothing nearer hands its input back, which the caller takes to mean that the
 * point is its own answer.
 */
#include "engine/physics/ColliderGeometry.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/BulletMath.h"

namespace engine::detail {

namespace {

Vector3 ClosestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    Vector3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    // A capsule without a straight part gives a segment of zero length, and dividing by `len2`
    // would then yield NaN.
    if (len2 <= 0) return a;
    float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Nearest point of triangle abc to p (by Voronoi regions).
Vector3 ClosestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    // The dot products d1 to d6 place p against the two edges from a, as seen from a, b and c in
    // turn. Corners and edges are ruled out first, so the last lines handle just points that
    // project inside the triangle.
    Vector3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    Vector3 bp = p - b;
    float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    float vc = d1 * d4 - d3 * d2;
    // Nearest to edge ab. With a (0,0,0), b (4,0,0), c (0,4,0) and p (1,-2,0), d1 is 4, d3 is -12
    // and vc is -128, so the fraction is 4 / 16 and the answer (1,0,0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    Vector3 cp = p - c;
    float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) {
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    }
    // va, vb and vc are in proportion to the weights of a, b and c; dividing by their sum makes
    // the weights add up to 1.
    float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

Vector3 ClosestOnMesh(const btStridingMeshInterface& mesh, const Vector3& p) {
    struct Nearest : btInternalTriangleIndexCallback {
        explicit Nearest(const Vector3& q) : point(q) {}
        void internalProcessTriangleIndex(btVector3* t, int, int) override {
            Vector3 c = ClosestOnTriangle(point, FromBt(t[0]), FromBt(t[1]), FromBt(t[2]));
            Vector3 d = c - point;
            float d2 = glm::dot(d, d);
            if (d2 < best) {
                best = d2;
                nearest = c;
            }
        }
        Vector3 point;
        Vector3 nearest;
        float best = std::numeric_limits<float>::max();
    } nearest(p);
    // The box is meant to take in the whole mesh, so the cost grows with its triangle count.
    btVector3 big(1e30f, 1e30f, 1e30f);
    mesh.InternalProcessAllTriangles(&nearest, -big, big);
    // `best` keeps its starting value when there were no triangles, and p comes back unchanged.
    return nearest.best < std::numeric_limits<float>::max() ? nearest.nearest : p;
}

Vector3 ClosestOnConvex(const btConvexShape& shape, const Vector3& p) {
    // The query point becomes a sphere of radius zero, which turns point-to-shape into the
    // shape-to-shape distance GJK solves. The shape stays at the identity transform, so the result
    // is in the same local space as p.
    btSphereShape point(0);
    btVoronoiSimplexSolver simplex;
    btGjkPairDetector gjk(&point, &shape, &simplex, nullptr);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA.setIdentity();
    input.m_transformA.setOrigin(ToBt(p));
    input.m_transformB.setIdentity();
    btPointCollector out;
    gjk.getClosestPoints(input, out, nullptr);
    // No result or a distance of zero or less is taken as touching or inside, where p is its own
    // closest point. That is why no penetration solver is passed above.
    if (!out.m_hasResult || out.m_distance <= 0) return p;
    return FromBt(out.m_pointInWorld);
}

}  // namespace

Vector3 ClosestPointOnShape(const ShapeDesc& desc, const BuiltShape& built, const Vector3& scale,
                            const Vector3& position, const Quaternion& rotation,
                            const Vector3& point) {
    if (!built.shape) return point;
    Vector3 center = position + rotation * ScaledCenter(desc, scale);
    // The conjugate undoes the rotation just for a unit quaternion, so `rotation` must be
    // normalized.
    Vector3 local = glm::conjugate(rotation) * (point - center);
    Vector3 nearest = local;
    const btCollisionShape& shape = *built.shape;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const auto& box = static_cast<const btBoxShape&>(shape);
            Vector3 half = FromBt(box.getHalfExtentsWithMargin());
            nearest = glm::clamp(local, -half, half);
            break;
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            float r = static_cast<const btSphereShape&>(shape).getRadius();
            float len = glm::length(local);
            // Outside, the point is pulled back along its direction: with r 2 and local (0,0,5)
            // the factor is 0.4, giving (0,0,2). The test also keeps a zero `len` out of the
            // division.
            if (len > r) nearest = local * (r / len);
            break;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& cap = static_cast<const btCapsuleShape&>(shape);
            Vector3 axis(0);
            // Bullet's half height leaves out the round caps. With half height 1, radius 0.5 and
            // local (3,0.5,0) on a y axis, the segment point is (0,0.5,0) and the answer
            // (0.5,0.5,0).
            axis[cap.getUpAxis()] = cap.getHalfHeight();
            Vector3 s = ClosestOnSegment(local, -axis, axis);
            Vector3 d = local - s;
            float len = glm::length(d);
            if (len > cap.getRadius()) nearest = s + d * (cap.getRadius() / len);
            break;
        }
        default:
            if (built.concave && built.triangles) {
                nearest = ClosestOnMesh(*built.triangles, local);
            } else if (shape.isConvex()) {
                nearest = ClosestOnConvex(static_cast<const btConvexShape&>(shape), local);
            }
            break;
    }
    // Returning the input itself avoids rounding from the trip through local space, so callers can
    // compare for equality to detect a point inside.
    if (nearest == local) return point;
    return center + rotation * nearest;
}

bool ShapeBounds(const ShapeDesc& desc, const BuiltShape& built, const Vector3& scale,
                 const Vector3& position, const Quaternion& rotation, Vector3& min, Vector3& max) {
    if (!built.shape) return false;
    btVector3 lo, hi;
    Vector3 center = position + rotation * ScaledCenter(desc, scale);
    built.shape->getAabb(ToBt(center, rotation), lo, hi);
    min = FromBt(lo);
    max = FromBt(hi);
    return true;
}

}  // namespace engine::detail

// Queries and settings of the current world's physics. Directions need not be unit length (a
// zero direction finds nothing); distances default to unlimited. Queries see colliders where
// their transforms were at the last sync: the start of the frame, each fixed step, or a call to
// SyncTransforms (a collider enabled or a controller moved counts at once). Results of the "All"
// forms come nearest first; overlaps come in the order of the colliders' ids.
#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ray.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
    // Whether queries with QueryTriggerInteraction::UseGlobal report triggers (default true).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static void SyncTransforms();

    static bool Raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
        int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest hits that fit into `results`; returns how many were written.
    static int RaycastNonAlloc(
        const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
        float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int RaycastNonAlloc(
        const Ray& ray, std::span<RaycastHit> results, float maxDistance = kInfinity,
        int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // A sphere swept from `origin`; colliders it starts in are not reported. The hit's distance
    // is how far the sphere's centre travelled, its point where the sphere touched.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                           RaycastHit& hit, float maxDistance = kInfinity,
                           int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders the sphere starts in come first, at distance 0 with a zero point and a normal
    // against the direction.
    static std::vector<RaycastHit> SphereCastAll(
        const Vector3& origin, float radius, const Vector3& direction,
        float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static std::vector<Collider*> OverlapSphere(
        const Vector3& position, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Fills at most `results.size()` colliders (those with the lowest ids); returns the count.
    static int OverlapSphereNonAlloc(
        const Vector3& position, float radius, std::span<Collider*> results,
        int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapBox(
        const Vector3& center, const Vector3& halfExtents,
        const Quaternion& orientation = Quaternion(1, 0, 0, 0), int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapBoxNonAlloc(
        const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
        const Quaternion& orientation = Quaternion(1, 0, 0, 0), int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(const Vector3& position, float radius,
                            int layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The point of `collider`, were it placed at `position`/`rotation`, nearest to `point`.
    static Vector3 ClosestPoint(const Vector3& point, const Collider* collider,
                                const Vector3& position, const Quaternion& rotation);
};

}  // namespace engine

/*
 * Static front end to the physics of the current world; it keeps no state of its own. A query
 * looks up the world's PhysicsSystem, checks its arguments, builds the layer and trigger filter
 * and hands the work to the system's physics world. The raw hits that come back are turned into
 * RaycastHit values or Collider pointers. Without a current world the lookup logs an error and the
 * caller returns a neutral result, while unusable origins, directions or distances give an empty
 * result with no log.
 */
#include "engine/physics/Physics.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {

// Lower limit for the radius or half extent of a query shape, so that a size of 0 still makes a
// shape with some volume.
constexpr float kMinRadius = 1e-4f;

// The name in `what` goes into the error message. The result is null without a current world, so
// callers test it before use.
PhysicsSystem* Current(const char* what) {
    World* world = World::Current();
    if (!world) {
        Log::Error(std::string("Physics.") + what + ": no current world");
        return nullptr;
    }
    return &world->GetSystem<PhysicsSystem>();
}

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A unit direction, or false for a zero or broken one.
bool Unit(const Vector3& direction, Vector3& out) {
    if (!Finite(direction)) return false;
    float len = glm::length(direction);
    // Keeps the division away from zero. For (0, 3, 4) the length is 5 and `out` becomes (0, 0.6,
    // 0.8); when the function returns false, `out` is left as it was.
    if (!(len > 1e-12f)) return false;
    out = direction / len;
    return true;
}

// An infinite distance passes, since it is the default of the queries; NaN, zero and negative
// distances do not.
bool Usable(const Vector3& origin, float maxDistance) {
    return Finite(origin) && !std::isnan(maxDistance) && maxDistance > 0;
}

RaycastHit ToHit(const detail::QueryHit& h) {
    RaycastHit hit;
    hit.point = h.point;
    hit.normal = h.normal;
    hit.distance = h.distance;
    hit.colliderRef = PhysicsSystem::ColliderOf(h.collider);
    return hit;
}

// Keeps the order of the hits, which is what makes the "All" results come nearest first.
std::vector<RaycastHit> ToHits(const std::vector<detail::QueryHit>& hits) {
    std::vector<RaycastHit> out;
    out.reserve(hits.size());
    for (const detail::QueryHit& h : hits)
        out.push_back(ToHit(h));
    return out;
}

// Calls fill for the first hits that fit and returns how many there were. With 5 hits and a
// capacity of 3 it fills 0 to 2 and returns 3; with 2 hits the third slot is not touched. Because
// the list is already ordered, the hits cut off are the farthest ones for rays and those with the
// highest ids for overlaps.
template <class Fill>
int Copy(const std::vector<detail::QueryHit>& hits, std::size_t capacity, Fill fill) {
    std::size_t n = std::min(hits.size(), capacity);
    for (std::size_t i = 0; i < n; ++i)
        fill(i, hits[i]);
    return int(n);
}

void Overlaps(const char* what, const btCollisionShape& shape, const Vector3& position,
              const Quaternion& rotation, int layerMask, QueryTriggerInteraction triggers,
              std::vector<detail::QueryHit>& hits) {
    // Cleared before the checks, so an early return leaves the caller with an empty list and not
    // with old hits.
    hits.clear();
    PhysicsSystem* physics = Current(what);
    if (!physics || !Finite(position)) return;
    // The rotation is normalized here, so callers may pass a quaternion that is not quite unit
    // length.
    physics->world().Overlap(shape, position, glm::normalize(rotation),
                             physics->Filter(layerMask, triggers), hits);
}

}  // namespace

Vector3 Physics::gravity() {
    PhysicsSystem* physics = Current("gravity");
    // Without a world the answer is ordinary downward gravity, not zero.
    return physics ? physics->world().gravity() : Vector3(0, -9.81f, 0);
}

void Physics::SetGravity(const Vector3& gravity) {
    // A refused value leaves the former gravity in force.
    if (!Finite(gravity)) {
        Log::Warning("Physics.SetGravity: gravity must be a finite vector");
        return;
    }
    if (PhysicsSystem* physics = Current("SetGravity")) physics->world().SetGravity(gravity);
}

bool Physics::queriesHitTriggers() {
    PhysicsSystem* physics = Current("queriesHitTriggers");
    // The fallback without a world equals the setting's default.
    return physics ? physics->queriesHitTriggers() : true;
}

void Physics::SetQueriesHitTriggers(bool hit) {
    if (PhysicsSystem* physics = Current("SetQueriesHitTriggers")) {
        physics->SetQueriesHitTriggers(hit);
    }
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Checked here so that a wrong layer is logged; LayerMatrix itself drops such a call without a
    // word.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Log::Error("Physics.IgnoreLayerCollision: layers must be 0-31, not " +
                   std::to_string(layer1) + " and " + std::to_string(layer2));
        return;
    }
    if (PhysicsSystem* physics = Current("IgnoreLayerCollision")) {
        physics->world().IgnoreLayerCollision(layer1, layer2, ignore);
    }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    PhysicsSystem* physics = Current("GetIgnoreLayerCollision");
    // Without a world no pair of layers counts as ignored.
    return physics && physics->world().layers().Ignored(layer1, layer2);
}

void Physics::SyncTransforms() {
    if (PhysicsSystem* physics = Current("SyncTransforms")) physics->SyncTransforms();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    // The hit is filled in and thrown away; only the yes or no goes back.
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsSystem* physics = Current("Raycast");
    Vector3 dir;
    // Unit also fills `dir`, so it has to succeed before `dir` is used. It comes last, after the
    // cheaper checks.
    if (!physics || !Usable(origin, maxDistance) || !Unit(direction, dir)) return false;
    detail::QueryHit found;
    if (!physics->world().Raycast(origin, dir, maxDistance, physics->Filter(layerMask, triggers),
                                  found)) {
        return false;
    }
    // Written on success alone: on a miss or bad input the caller's `hit` keeps its former
    // contents.
    hit = ToHit(found);
    return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    PhysicsSystem* physics = Current("RaycastAll");
    Vector3 dir;
    if (!physics || !Usable(origin, maxDistance) || !Unit(direction, dir)) return {};
    std::vector<detail::QueryHit> hits;
    physics->world().RaycastAll(origin, dir, maxDistance, physics->Filter(layerMask, triggers),
                                hits);
    return ToHits(hits);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction,
                             std::span<RaycastHit> results, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
    PhysicsSystem* physics = Current("RaycastNonAlloc");
    Vector3 dir;
    // The world is looked up before this test, so a missing world is logged even when `results` is
    // empty.
    if (!physics || results.empty() || !Usable(origin, maxDistance) || !Unit(direction, dir)) {
        return 0;
    }
    // The full list of hits goes through a local vector, and the caller's span receives its front
    // part. The span's size limits what is returned, not the work of the query.
    std::vector<detail::QueryHit> hits;
    physics->world().RaycastAll(origin, dir, maxDistance, physics->Filter(layerMask, triggers),
                                hits);
    return Copy(hits, results.size(),
                [&](std::size_t i, const detail::QueryHit& h) { results[i] = ToHit(h); });
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                             int layerMask, QueryTriggerInteraction triggers) {
    return RaycastNonAlloc(ray.origin, ray.direction, results, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                         RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
    PhysicsSystem* physics = Current("SphereCast");
    Vector3 dir;
    if (!physics || !Usable(origin, maxDistance) || !Unit(direction, dir)) return false;
    // A negative radius counts by its size and a tiny one is raised to the minimum: -0.5 becomes
    // 0.5, and 0 becomes 0.0001. The other sphere queries do the same.
    btSphereShape sphere(std::max(std::abs(radius), kMinRadius));
    detail::QueryHit found;
    // A sphere looks the same from every side, so the identity rotation (w comes first) will do.
    if (!physics->world().Sweep(sphere, origin, Quaternion(1, 0, 0, 0), dir, maxDistance,
                                physics->Filter(layerMask, triggers), found)) {
        return false;
    }
    hit = ToHit(found);
    return true;
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers) {
    return SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius,
                                               const Vector3& direction, float maxDistance,
                                               int layerMask, QueryTriggerInteraction triggers) {
    PhysicsSystem* physics = Current("SphereCastAll");
    Vector3 dir;
    if (!physics || !Usable(origin, maxDistance) || !Unit(direction, dir)) return {};
    btSphereShape sphere(std::max(std::abs(radius), kMinRadius));
    std::vector<detail::QueryHit> hits;
    // Unlike Sweep in SphereCast, this also brings the colliders that the sphere starts in.
    physics->world().SweepAll(sphere, origin, Quaternion(1, 0, 0, 0), dir, maxDistance,
                              physics->Filter(layerMask, triggers), hits);
    return ToHits(hits);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    btSphereShape sphere(std::max(std::abs(radius), kMinRadius));
    std::vector<detail::QueryHit> hits;
    // Overlaps does the world lookup and the position check; on failure `hits` stays empty and so
    // does the result.
    Overlaps("OverlapSphere", sphere, position, Quaternion(1, 0, 0, 0), layerMask, triggers, hits);
    std::vector<Collider*> out;
    out.reserve(hits.size());
    for (const detail::QueryHit& h : hits)
        out.push_back(PhysicsSystem::ColliderOf(h.collider));
    return out;
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius,
                                   std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction triggers) {
    // Comes before the world lookup, so an empty span returns 0 without an error even when there
    // is no world.
    if (results.empty()) return 0;
    btSphereShape sphere(std::max(std::abs(radius), kMinRadius));
    std::vector<detail::QueryHit> hits;
    Overlaps("OverlapSphereNonAlloc", sphere, position, Quaternion(1, 0, 0, 0), layerMask, triggers,
             hits);
    return Copy(hits, results.size(), [&](std::size_t i, const detail::QueryHit& h) {
        results[i] = PhysicsSystem::ColliderOf(h.collider);
    });
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
    // Each half extent is handled by itself: (-2, 0, 1) becomes (2, 0.0001, 1), so a flat box is
    // still a thin solid.
    btBoxShape box(detail::ToBt(glm::max(glm::abs(halfExtents), Vector3(kMinRadius))));
    // Bullet gives box shapes a collision margin by default. Setting it to 0 makes the test use
    // exactly the extents asked for.
    box.setMargin(0);
    std::vector<detail::QueryHit> hits;
    Overlaps("OverlapBox", box, center, orientation, layerMask, triggers, hits);
    std::vector<Collider*> out;
    out.reserve(hits.size());
    for (const detail::QueryHit& h : hits)
        out.push_back(PhysicsSystem::ColliderOf(h.collider));
    return out;
}

int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents,
                                std::span<Collider*> results, const Quaternion& orientation,
                                int layerMask, QueryTriggerInteraction triggers) {
    if (results.empty()) return 0;
    btBoxShape box(detail::ToBt(glm::max(glm::abs(halfExtents), Vector3(kMinRadius))));
    box.setMargin(0);
    std::vector<detail::QueryHit> hits;
    Overlaps("OverlapBoxNonAlloc", box, center, orientation, layerMask, triggers, hits);
    return Copy(hits, results.size(), [&](std::size_t i, const detail::QueryHit& h) {
        results[i] = PhysicsSystem::ColliderOf(h.collider);
    });
}

// Runs the same overlap as OverlapSphere and asks only whether anything was found. The default
// masks differ, though: this one leaves out the ignore-raycast layer, while OverlapSphere takes
// all layers.
bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask,
                          QueryTriggerInteraction triggers) {
    btSphereShape sphere(std::max(std::abs(radius), kMinRadius));
    std::vector<detail::QueryHit> hits;
    Overlaps("CheckSphere", sphere, position, Quaternion(1, 0, 0, 0), layerMask, triggers, hits);
    return !hits.empty();
}

Vector3 Physics::ClosestPoint(const Vector3& point, const Collider* collider,
                              const Vector3& position, const Quaternion& rotation) {
    // With nothing to measure against, the point itself is returned, which reads as a distance of
    // 0.
    if (!collider) {
        Log::Warning("Physics.ClosestPoint: no collider");
        return point;
    }
    // Uses the pose passed in and needs no current world, so a collider can be measured at a place
    // where it does not stand.
    return collider->ClosestPointAt(point, position, glm::normalize(rotation));
}

}  // namespace engine

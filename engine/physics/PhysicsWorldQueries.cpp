// Ray casts, sweeps and overlaps of the physics world.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldAccess.h"

namespace engine::detail {

namespace {

// Sweeps that start this close to a collider count as starting inside it.
constexpr float kStartFraction = 1e-6f;

// The result is the child index that Resolve uses to find the collider within a compound.
int ChildIndexOf(const btCollisionWorld::LocalShapeInfo* info) {
    // Compound children report their index with no part; meshes report a part and a triangle.
    if (info && info->m_shapePart == -1) return info->m_triangleIndex;
    // Missing shape info and mesh triangles both end here, so a triangle number is never mistaken
    // for a child index.
    return -1;
}

// Equal distances fall back to the id, so the order of results does not depend on the order in
// which the library reports hits.
bool Before(const QueryHit& a, const QueryHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->id < b.collider->id;
}

// Keeps one hit of each collider: the nearest, or with `deepest` the one reaching furthest in
// (overlaps report depths as distances).
void Keep(std::vector<QueryHit>& hits, const QueryHit& hit, bool deepest = false) {
    // A linear search by collider keeps at most one entry each, provided the list started empty.
    // On an exact tie the earlier hit stays. Given 0.02 and then 0.05 for one collider, the
    // nearest form keeps 0.02 and the deepest form 0.05.
    for (QueryHit& h : hits) {
        if (h.collider == hit.collider) {
            if (deepest ? hit.distance > h.distance : hit.distance < h.distance) h = hit;
            return;
        }
    }
    hits.push_back(hit);
}

btVector3 WorldNormal(const btCollisionObject* object, const btVector3& normal,
                      bool normalInWorld) {
    // Only the rotation part applies, because a normal is a direction and must not pick up the
    // object's position.
    return normalInWorld ? normal : object->getWorldTransform().getBasis() * normal;
}

// What ray and sweep queries share: the filter, and where hits go (each collider's nearest for
// the "All" queries, else the nearest of all).
template <class Callback>
struct CastCollector : Callback {
    // The filter and the hit list are held by reference and pointer, so both must outlive the
    // cast. A null `all` selects the single-hit mode.
    CastCollector(const PhysicsWorld& w, const QueryFilter& f, const Vector3& d, float len,
                  std::vector<QueryHit>* all)
        : world(w), filter(f), direction(d), length(len), hits(all) {}

    // This coarse test is per library object and replaces the library's own group and mask check.
    // A body passes as soon as one of its colliders does, so addSingleResult must still check the
    // collider that was actually hit.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return world.MayAccept(static_cast<const btCollisionObject*>(proxy->m_clientObject),
                               filter);
    }

    // True when `hit` became the nearest of a single-hit query.
    bool Take(const QueryHit& hit, btScalar fraction) {
        // In this mode the closest fraction is left alone, so a near hit does not cut off the
        // colliders behind it.
        if (hits) {
            Keep(*hits, hit);
            return false;
        }
        if (found && !Before(hit, best)) return false;
        best = hit;
        found = true;
        // Lowering the fraction lets the library drop anything farther away, which is why it may
        // only happen for an accepted hit.
        this->m_closestHitFraction = fraction;
        return true;
    }

    const PhysicsWorld& world;
    const QueryFilter& filter;
    Vector3 direction;
    // Must be the length of the segment handed to the library, after clipping, since fractions are
    // scaled by it: fraction 0.25 of length 40 is distance 10.
    float length;
    std::vector<QueryHit>* hits;
    // Meaningful only once `found` is true.
    QueryHit best;
    bool found = false;
};

struct RayCollector : CastCollector<btCollisionWorld::RayResultCallback> {
    RayCollector(const PhysicsWorld& w, const QueryFilter& f, const Vector3& o, const Vector3& d,
                 float len, std::vector<QueryHit>* all)
        : CastCollector(w, f, d, len, all), origin(o) {
        // Triangles facing away from the ray are not hit, and convex shapes are tested with the
        // GJK cast.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces |
                  btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        ColliderProxy* c = world.Resolve(r.m_collisionObject, ChildIndexOf(r.m_localShapeInfo));
        // Returning the unchanged fraction makes a refused collider transparent: the ray goes on
        // to whatever lies behind it.
        if (!c || !world.Accepts(*c, filter)) return m_closestHitFraction;
        QueryHit hit;
        hit.collider = c;
        hit.distance = r.m_hitFraction * length;
        // The library's ray result carries no hit point, so it is rebuilt from the distance.
        hit.point = origin + direction * hit.distance;
        hit.normal = glm::normalize(
            FromBt(WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorld)));
        if (Take(hit, r.m_hitFraction)) m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;
    }

    Vector3 origin;
};

struct SweepCollector : CastCollector<btCollisionWorld::ConvexResultCallback> {
    SweepCollector(const PhysicsWorld& w, const QueryFilter& f, const Vector3& d, float len,
                   bool skip, std::vector<QueryHit>* all)
        : CastCollector(w, f, d, len, all), skipStart(skip) {}

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        ColliderProxy* c = world.Resolve(r.m_hitCollisionObject, ChildIndexOf(r.m_localShapeInfo));
        if (!c || !world.Accepts(*c, filter)) return m_closestHitFraction;
        // The limit is a fraction of the clipped length, not a distance: for a sweep of 100 units
        // it covers the first 0.0001.
        const bool atStart = r.m_hitFraction <= kStartFraction;
        QueryHit hit;
        hit.collider = c;
        hit.distance = r.m_hitFraction * length;
        // Despite its name, the library gives this point in world space.
        hit.point = FromBt(r.m_hitPointLocal);
        hit.normal = glm::normalize(
            FromBt(WorldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorld)));
        // A shape that already overlaps has no meaningful first contact, so the hit gets fixed
        // values: distance 0, a zero point that is not a location, and a normal facing back along
        // the sweep.
        if (atStart && hits) {
            hit.distance = 0;
            hit.point = Vector3(0);
            hit.normal = -direction;
        }
        // Leaving before Take keeps the fraction as it was, so the sweep can still find a collider
        // farther on.
        if (atStart && skipStart && !hits) return m_closestHitFraction;
        Take(hit, r.m_hitFraction);
        return m_closestHitFraction;
    }

    bool skipStart;
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const PhysicsWorld& w, const QueryFilter& f, const btCollisionObject& q,
                     std::vector<QueryHit>& out)
        : world(w), filter(f), query(q), hits(out) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != &query && world.MayAccept(o, filter);
    }

    btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper* w0, int,
                             int index0, const btCollisionObjectWrapper* w1, int,
                             int index1) override {
        // The query may arrive on either side of the pair, so the child index, normal and point
        // below are all chosen by this flag.
        bool queryFirst = w0->getCollisionObject() == &query;
        const btCollisionObject* other =
            queryFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        ColliderProxy* c = world.Resolve(other, queryFirst ? index1 : index0);
        if (!c || !world.Accepts(*c, filter)) return 0;
        QueryHit hit;
        hit.collider = c;
        // The library's distance is negative while shapes penetrate: -0.03 becomes a depth of
        // 0.03.
        hit.distance = -p.getDistance();
        Vector3 n = FromBt(p.m_normalWorldOnB);
        // The library's normal points from the second object toward the first. It already runs
        // from collider to query when the query is first, and is flipped otherwise.
        hit.normal = queryFirst ? n : -n;
        // Takes the contact point on the collider's surface, not the one on the query shape.
        hit.point = FromBt(queryFirst ? p.getPositionWorldOnB() : p.getPositionWorldOnA());
        Keep(hits, hit, true);
        return 0;
    }

    const PhysicsWorld& world;
    const QueryFilter& filter;
    const btCollisionObject& query;
    std::vector<QueryHit>& hits;
};

}  // namespace

bool PhysicsWorld::Accepts(const ColliderProxy& c, const QueryFilter& filter) const {
    // Must come before the shift below, which is undefined for a negative or too large count.
    if (c.layer < 0 || c.layer >= LayerMatrix::kLayerCount) return false;
    // With mask 8, layer 3 passes (8 >> 3 is 1) while layer 2 does not (8 >> 2 is 2, whose low bit
    // is 0).
    if (((filter.layerMask >> c.layer) & 1u) == 0) return false;
    if (c.isTrigger && !filter.hitTriggers) return false;
    const void* key = c.pairKey();
    // A null key in the filter ignores nothing, even if a collider's own key were null.
    if (filter.ignorePairKey && key == filter.ignorePairKey) return false;
    if (filter.ignorePairKey2 && key == filter.ignorePairKey2) return false;
    if (filter.collidesWithLayer >= 0 && layers_.Ignored(filter.collidesWithLayer, c.layer)) {
        return false;
    }
    return true;
}

// An object that is neither a collider nor a body is refused, as is a body with no children.
bool PhysicsWorld::MayAccept(const btCollisionObject* object, const QueryFilter& filter) const {
    if (const ColliderProxy* c = AsCollider(object)) return Accepts(*c, filter);
    if (const BodyProxy* b = AsBody(object)) {
        for (const ColliderProxy* c : b->children) {
            if (Accepts(*c, filter)) return true;
        }
    }
    return false;
}

bool PhysicsWorld::ClipRay(const Vector3& origin, const Vector3& direction, float pad,
                           float& maxDistance) const {
    btVector3 lo, hi;
    world_->getBroadphase()->getBroadphaseAabb(lo, hi);
    // The extra unit on each side keeps surfaces lying right at the bounds inside the clipped ray.
    Vector3 min = FromBt(lo) - Vector3(pad + 1.0f);
    Vector3 max = FromBt(hi) + Vector3(pad + 1.0f);
    float enter = 0;
    // An unlimited query starts from the largest float, so that the bounds can cut it to a length
    // with a usable end point.
    float exit = std::isfinite(maxDistance) ? maxDistance : std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        float d = direction[axis];
        // A ray nearly parallel to this pair of planes would divide by almost zero. It never
        // crosses them, so it only has to start between them.
        if (std::abs(d) < 1e-12f) {
            if (origin[axis] < min[axis] || origin[axis] > max[axis]) return false;
            continue;
        }
        float t0 = (min[axis] - origin[axis]) / d;
        float t1 = (max[axis] - origin[axis]) / d;
        if (t0 > t1) std::swap(t0, t1);
        // The ray is inside the box between the latest entry and the earliest exit. With x bounds
        // of -10 to 10 grown to -11 and 11, a ray from x = -20 along +x enters at 9 and leaves at
        // 31, so a limit of 100 becomes 31. Bounds wholly behind the origin give a negative exit
        // and fail.
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    // Only the far end is shortened. The start stays at the origin, so hit distances need no
    // correction.
    maxDistance = exit;
    return maxDistance > 0;
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           const QueryFilter& filter, QueryHit& hit) const {
    // The negated comparison also turns away NaN. Clipping changes the local maxDistance, which
    // the collector and the end point below must share.
    if (!(maxDistance > 0) || !ClipRay(origin, direction, 0, maxDistance)) return false;
    RayCollector collect(*this, filter, origin, direction, maxDistance, nullptr);
    world_->rayTest(ToBt(origin), ToBt(origin + direction * maxDistance), collect);
    // On a miss the caller's `hit` is left untouched.
    if (!collect.found) return false;
    hit = collect.best;
    return true;
}

void PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                              const QueryFilter& filter, std::vector<QueryHit>& hits) const {
    // Clearing before the early return means a miss yields an empty list, and Keep never merges
    // with hits of an earlier query.
    hits.clear();
    if (!(maxDistance > 0) || !ClipRay(origin, direction, 0, maxDistance)) return;
    RayCollector collect(*this, filter, origin, direction, maxDistance, &hits);
    world_->rayTest(ToBt(origin), ToBt(origin + direction * maxDistance), collect);
    std::sort(hits.begin(), hits.end(), Before);
}

bool PhysicsWorld::Sweep(const btConvexShape& shape, const Vector3& origin,
                         const Quaternion& rotation, const Vector3& direction, float maxDistance,
                         const QueryFilter& filter, QueryHit& hit, bool skipStartOverlaps) const {
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    // The shape can touch a collider while its origin is still outside the bounds, so they grow by
    // the diagonal of its box: 2 by 2 by 1 gives 3.
    float pad = (hi - lo).length();
    if (!(maxDistance > 0) || !ClipRay(origin, direction, pad, maxDistance)) return false;
    SweepCollector collect(*this, filter, direction, maxDistance, skipStartOverlaps, nullptr);
    // Both poses share one rotation, so the shape slides without turning.
    world_->convexSweepTest(&shape, ToBt(origin, rotation),
                            ToBt(origin + direction * maxDistance, rotation), collect);
    if (!collect.found) return false;
    hit = collect.best;
    return true;
}

void PhysicsWorld::SweepAll(const btConvexShape& shape, const Vector3& origin,
                            const Quaternion& rotation, const Vector3& direction, float maxDistance,
                            const QueryFilter& filter, std::vector<QueryHit>& hits) const {
    hits.clear();
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    float pad = (hi - lo).length();
    if (!(maxDistance > 0) || !ClipRay(origin, direction, pad, maxDistance)) return;
    // Start overlaps are kept here, and their distance of 0 sorts them to the front.
    SweepCollector collect(*this, filter, direction, maxDistance, false, &hits);
    world_->convexSweepTest(&shape, ToBt(origin, rotation),
                            ToBt(origin + direction * maxDistance, rotation), collect);
    std::sort(hits.begin(), hits.end(), Before);
}

void PhysicsWorld::Overlap(const btCollisionShape& shape, const Vector3& position,
                           const Quaternion& rotation, const QueryFilter& filter,
                           std::vector<QueryHit>& hits) const {
    hits.clear();
    // A temporary object that is never added to the world; it only has to live until contactTest
    // returns.
    btCollisionObject query;
    query.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    query.setWorldTransform(ToBt(position, rotation));
    OverlapCollector collect(*this, filter, query, hits);
    world_->contactTest(&query, collect);
    // Distances are depths here, so the order is by id alone, which is unambiguous with one hit
    // per collider.
    std::sort(hits.begin(), hits.end(),
              [](const QueryHit& a, const QueryHit& b) { return a.collider->id < b.collider->id; });
}

}  // namespace engine::detail

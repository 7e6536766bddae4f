// The library side of the physics: one dynamics world, the colliders and bodies added to it,
// the fixed step and the queries. It knows nothing of game objects; the physics system copies
// poses in and out and turns the touching pairs into callbacks.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsProxies.h"

class btBroadphaseProxy;
class btCollisionShape;
class btConvexShape;
class btDiscreteDynamicsWorld;

namespace engine::detail {

// Which colliders a query sees.
struct QueryFilter {
    std::uint32_t layerMask = ~std::uint32_t(0);
    bool hitTriggers = true;
    const void* ignorePairKey = nullptr;  // skips the colliders of this body or character
    const void* ignorePairKey2 = nullptr;
    int collidesWithLayer = -1;  // when set, skips layers the matrix keeps apart from it
};

struct QueryHit {
    ColliderProxy* collider = nullptr;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;
};

struct ContactPointData {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};  // from b toward a
    float separation = 0;
};

// Two colliders that touched in the last step; a->id < b->id.
struct ContactPair {
    ColliderProxy* a = nullptr;
    ColliderProxy* b = nullptr;
    bool trigger = false;
    Vector3 impulse{0, 0, 0};  // applied to a
    int firstPoint = 0;
    int pointCount = 0;
};

struct ContactSet {
    std::vector<ContactPair> pairs;  // sorted by (a id, b id)
    std::vector<ContactPointData> points;
    void Clear() {
        pairs.clear();
        points.clear();
    }
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    const Vector3& gravity() const { return gravity_; }
    void SetGravity(const Vector3& g) { gravity_ = g; }
    const LayerMatrix& layers() const { return layers_; }
    void IgnoreLayerCollision(int a, int b, bool ignore);

    // Bodies. Removing a body keeps its colliders in the world on their own.
    void AddBody(BodyProxy& body);
    void RemoveBody(BodyProxy& body);
    // After a change of mass, kinematic flag, constraints, layer or gravity use.
    void RefreshBody(BodyProxy& body);
    // Puts the body at its proxy pose at once, keeping its velocity.
    void TeleportBody(BodyProxy& body);
    // The pose of the body's transform as the simulation has it.
    void ReadBodyPose(const BodyProxy& body, Vector3& position, Quaternion& rotation) const;
    Vector3 velocity(const BodyProxy& body) const;
    void SetVelocity(BodyProxy& body, const Vector3& v);
    Vector3 angularVelocity(const BodyProxy& body) const;
    void SetAngularVelocity(BodyProxy& body, const Vector3& w);
    Vector3 worldCenterOfMass(const BodyProxy& body) const;
    // Instant changes of motion (impulses are divided by mass and inertia, changes are not).
    void AddImpulse(BodyProxy& body, const Vector3& impulse, bool massIndependent);
    void AddAngularImpulse(BodyProxy& body, const Vector3& impulse, bool massIndependent);
    // World-space inverse inertia applied to a torque.
    Vector3 InverseInertiaWorld(const BodyProxy& body, const Vector3& torque) const;
    bool IsSleeping(const BodyProxy& body) const;
    void Sleep(BodyProxy& body);
    void WakeUp(BodyProxy& body);

    // Colliders: attached to `collider.body` when set (that body must be added first).
    void AddCollider(ColliderProxy& collider);
    void RemoveCollider(ColliderProxy& collider);
    // After a change of shape, scale, trigger flag, material or layer.
    void RefreshCollider(ColliderProxy& collider);
    // Moves the collider to its proxy pose. Static colliders wake the bodies they reach.
    void MoveCollider(ColliderProxy& collider);

    // One fixed step: forces, gravity, drag and move targets, then the simulation.
    void Step(float dt);
    // The pairs touching after the last step.
    void GatherContacts(ContactSet& out) const;

    // Queries. Directions are normalised by the caller; results are nearest first (then by id),
    // overlaps by id.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                 const QueryFilter& filter, QueryHit& hit) const;
    void RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                    const QueryFilter& filter, std::vector<QueryHit>& hits) const;
    // Sweeps a convex shape from a pose along a direction. Colliders the shape overlaps where it
    // starts are skipped by the single form and reported at distance 0 by the other.
    bool Sweep(const btConvexShape& shape, const Vector3& origin, const Quaternion& rotation,
               const Vector3& direction, float maxDistance, const QueryFilter& filter,
               QueryHit& hit, bool skipStartOverlaps = true) const;
    void SweepAll(const btConvexShape& shape, const Vector3& origin, const Quaternion& rotation,
                  const Vector3& direction, float maxDistance, const QueryFilter& filter,
                  std::vector<QueryHit>& hits) const;
    // Colliders overlapping a shape at a pose, each once with its deepest contact (normal from
    // the collider toward the shape, distance the penetration depth).
    void Overlap(const btCollisionShape& shape, const Vector3& position, const Quaternion& rotation,
                 const QueryFilter& filter, std::vector<QueryHit>& hits) const;

    btDiscreteDynamicsWorld& bullet() { return *world_; }

    // The pair rules, asked by the broadphase.
    bool ShouldPair(const btCollisionObject& a, const btCollisionObject& b) const;
    // The collider a library object and compound child index stand for.
    ColliderProxy* Resolve(const btCollisionObject* object, int childIndex) const;
    bool Accepts(const ColliderProxy& c, const QueryFilter& filter) const;
    // Whether any collider of the object may pass the filter.
    bool MayAccept(const btCollisionObject* object, const QueryFilter& filter) const;

private:
    struct Parts;
    void AddStandalone(ColliderProxy& c);
    void RemoveStandalone(ColliderProxy& c);
    void RebuildBody(BodyProxy& body);
    void ApplyBodyFlags(BodyProxy& body);
    void PlaceSatellites(BodyProxy& body);
    void WakeBodiesAround(const btCollisionObject& object);
    // Shortens a ray to where it leaves the bounds of everything in the world (grown by `pad`);
    // false when it misses them.
    bool ClipRay(const Vector3& origin, const Vector3& direction, float pad,
                 float& maxDistance) const;
    bool BeforeStep(BodyProxy& body, float dt);

    std::unique_ptr<Parts> parts_;
    btDiscreteDynamicsWorld* world_ = nullptr;
    Vector3 gravity_{0, -9.81f, 0};
    LayerMatrix layers_;
    std::vector<BodyProxy*> bodies_;
};

}  // namespace engine::detail

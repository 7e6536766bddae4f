// The world's physics: the colliders and bodies of the active objects in one simulation.
//
// Each fixed step it copies the transforms of colliders and kinematic bodies in (also at the
// start of every frame, so queries in Update see last frame's moves), steps the simulation,
// writes the poses of dynamic bodies back to their transforms, and then, after the step, calls
// OnTriggerEnter/Stay/Exit and OnCollisionEnter/Stay/Exit on the enabled behaviours of both
// objects of each pair (and of the rigid body's object when a collider belongs to a body on
// another object). Pairs are reported in the order of their colliders' ids, triggers first.
//
// Pair rules: a trigger reports a pair when either side has a rigid body or is a character
// controller; solid colliders collide when at least one side is a dynamic body; layers kept apart
// by the collision matrix never pair (a body's colliders pair by the layer of the body's object);
// the colliders of one body never pair, nor does a character controller with the body on its own
// object. A collider that leaves the world (disabled, inactive or
// destroyed) ends its pairs at once: the other sides get their exits right away (after the
// running callbacks, when it leaves during them), its own side at the next step's callbacks if
// it is still there and active.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryTriggerInteraction.h"

namespace engine {

class CharacterController;
class Collider;
class GameObject;
class Rigidbody;
class Transform;
class World;

class PhysicsSystem final : public System {
public:
    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;

    static constexpr SystemSlot kSlot = SystemSlot::Physics;

    void OnStage(FrameStage stage, World& world) override;

    detail::PhysicsWorld& world() { return physics_; }
    const detail::PhysicsWorld& world() const { return physics_; }

    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    // Copies every collider's and kinematic body's transform into the simulation now.
    void SyncTransforms();
    // One step of `dt` with its callbacks, outside the world's clock (tools and benchmarks).
    void Simulate(float dt);

    detail::QueryFilter Filter(int layerMask, QueryTriggerInteraction triggers) const;
    static Collider* ColliderOf(const detail::ColliderProxy* proxy);

    // For the components.
    void AddCollider(Collider& collider);
    // `silent` skips the exits (the collider is being freed).
    void RemoveCollider(Collider& collider, bool silent = false);
    void ColliderChanged(Collider& collider);
    void CharacterMoved(CharacterController& controller);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void BodyChanged(Rigidbody& body);
    void TeleportBody(Rigidbody& body);

    std::size_t colliderCount() const { return colliders_.size(); }
    std::size_t bodyCount() const { return bodies_.size(); }

private:
    // A collider on a transform the world's TransformChanges watches for it, so a sync visits
    // only the transforms that moved; syncs go in the order the colliders joined.
    struct Watch {
        Collider* collider;
        std::uint64_t joined;
    };
    struct Event {
        detail::ContactPhase phase;
        bool trigger;
        Ref<Collider> a;
        Ref<Collider> b;
        int pair;
        int sides = 3;  // bit 1: tell a, bit 2: tell b
        // A collider leaving the world, still in memory until the frame ends even when
        // destroyed at once, so the others can hear which one left.
        Collider* leaving = nullptr;
    };

    void Step(float dt);
    void WriteBack();
    void SyncBody(Rigidbody& body);
    void SyncCollider(Collider& collider);
    // Syncs the colliders of `watches` in the order they joined.
    void SyncWatches(std::vector<Watch>& watches);
    // Reads the collider's scale, layer and pose (world, or relative to its body) into its proxy.
    void ReadPose(Collider& collider);
    void Attach(Collider& collider, detail::BodyProxy* body);
    void RefreshAttachments();
    detail::BodyProxy* FindBody(const Collider& collider) const;
    // What a character controller must never touch: the body on its own object.
    const void* CompanionOf(const Collider& collider) const;
    // Exits of a collider leaving the world: the others hear at once (after running callbacks),
    // the leaving side at the next step boundary if it is still there.
    void Queue(const std::vector<detail::ContactEvent>& events, const Collider& leaving);
    void Dispatch(std::vector<Event>& events);
    void DispatchOne(const Event& event);
    void Deliver(Collider& self, Collider& other, const Event& event, bool first);

    World& owner_;
    detail::PhysicsWorld physics_;
    detail::ContactTracker tracker_;
    detail::ContactSet contacts_;
    std::vector<Collider*> colliders_;                                  // by id
    std::unordered_map<const Transform*, std::vector<Watch>> watched_;  // by their transform
    std::uint64_t nextJoin_ = 0;
    std::vector<Rigidbody*> bodies_;  // by id
    std::unordered_map<const GameObject*, Rigidbody*> bodyObjects_;
    std::vector<Event> stepEvents_;
    std::vector<Event> queued_;
    std::vector<Event> deferred_;
    std::uint32_t nextId_ = 1;
    bool syncAll_ = false;  // a body joined or left: every collider looks again at the next sync
    bool dispatching_ = false;
    bool queriesHitTriggers_ = true;
};

}  // namespace engine

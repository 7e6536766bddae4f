/*
 * Keeps the components and the physics world in step. A step copies changed transforms into the
 * proxies, simulates, writes body poses back to the transforms and turns the gathered contacts
 * into events, which are dispatched later: at AfterFixedStep, or at the end of Simulate. The
 * collider and body lists stay sorted by proxy id. When a collider's shape or attachment changes,
 * its proxy is taken out of the world, its data are prepared again and it is put back. Exits of a
 * collider that leaves are split: its partner hears at once or when the running dispatch ends, the
 * leaver itself at a later dispatch.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Relative poses that moved less than this are left alone (write-back rounding).
constexpr float kPoseEpsilon = 1e-5f;

// The item's id must be set before the call and must not change while it is listed, or the binary
// search would work on an unsorted list. An item that comes back with its old id returns to its
// old place.
template <class T>
void InsertById(std::vector<T*>& list, T* item) {
    auto at = std::lower_bound(list.begin(), list.end(), item, [](const T* x, const T* y) {
        return x->proxy().id < y->proxy().id;
    });
    list.insert(at, item);
}

// Keeps the order of the rest, and does nothing when the item is not in the list.
template <class T>
void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

bool Near(const Vector3& a, const Vector3& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vector3(kPoseEpsilon)));
}

// q and -q are the same rotation, hence the absolute value of the dot product. That dot is the
// cosine of half the angle between the two, so an allowance of 1e-5 amounts to a turn of about
// half a degree.
bool Near(const Quaternion& a, const Quaternion& b) {
    return std::abs(std::abs(glm::dot(a, b)) - 1.0f) <= kPoseEpsilon;
}

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A transform the simulation can take; a broken one is reported once and then left alone.
template <class Proxy>
bool Usable(const Transform& t, Proxy& p, const std::string& name) {
    Quaternion q = t.rotation();
    bool ok = Finite(t.position()) && Finite(t.lossyScale()) && std::isfinite(q.x) &&
              std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
    if (!ok && !p.badPose) {
        Log::Error("Physics: the transform of '" + name +
                   "' is not finite; its collider stays where it was");
    }
    // Cleared as soon as the transform is finite again, so a later break is reported anew.
    p.badPose = !ok;
    return ok;
}

// Colliders and bodies listen to nothing themselves.
bool IsPhysicsPart(const Component* c) {
    return dynamic_cast<const Collider*>(c) != nullptr ||
           dynamic_cast<const Rigidbody*>(c) != nullptr;
}

// The velocity from before the step is used because the solver has already changed the current one
// when callbacks run. Static colliders and kinematic bodies count as standing still.
Vector3 StepVelocity(const Collider& c) {
    const detail::BodyProxy* body = c.proxy().body;
    return body && !body->isKinematic ? body->stepVelocity : Vector3(0);
}

}  // namespace

PhysicsSystem::PhysicsSystem(World& world) : owner_(world) {}

PhysicsSystem::~PhysicsSystem() {
    // Objects go before systems; anything left just forgets this system.
    for (Collider* c : colliders_) {
        // Colliders go before bodies, since a proxy may still sit in the compound of its body.
        physics_.RemoveCollider(c->proxy_);
        c->system_ = nullptr;
    }
    for (Rigidbody* b : bodies_) {
        physics_.RemoveBody(b->proxy_);
        b->system_ = nullptr;
    }
}

void PhysicsSystem::OnStage(FrameStage stage, World& world) {
    switch (stage) {
        case FrameStage::Input:
            SyncTransforms();
            break;
        case FrameStage::FixedStep:
            Step(world.time().fixedDeltaTime);
            break;
        case FrameStage::AfterFixedStep: {
            std::vector<Event> events;
            // Swapping empties deferred_ before any callback runs, so exits deferred by the
            // callbacks wait for the next dispatch and do not grow the list being walked. The
            // older, deferred exits are delivered ahead of this step's events.
            events.swap(deferred_);
            events.insert(events.end(), stepEvents_.begin(), stepEvents_.end());
            stepEvents_.clear();
            Dispatch(events);
            break;
        }
        default:
            break;
    }
}

// Does in one call what the FixedStep and AfterFixedStep stages do between them, so callbacks have
// run when it returns.
void PhysicsSystem::Simulate(float dt) {
    Step(dt);
    std::vector<Event> events;
    events.swap(deferred_);
    events.insert(events.end(), stepEvents_.begin(), stepEvents_.end());
    stepEvents_.clear();
    Dispatch(events);
}

detail::QueryFilter PhysicsSystem::Filter(int layerMask, QueryTriggerInteraction triggers) const {
    detail::QueryFilter f;
    f.layerMask = std::uint32_t(layerMask);
    // Collide takes triggers whatever the setting, UseGlobal follows queriesHitTriggers_, and any
    // other value leaves them out.
    f.hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                    (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers_);
    return f;
}

Collider* PhysicsSystem::ColliderOf(const detail::ColliderProxy* proxy) {
    // The owner is stored as void*, so this cast is right only if it was set from a Collider
    // pointer and not from one to a derived class.
    return proxy ? static_cast<Collider*>(proxy->owner) : nullptr;
}

// Stepping -------------------------------------------------------------------------------------

void PhysicsSystem::Step(float dt) {
    // Sync comes first so that transforms changed since the last sync take part in the step. The
    // poses are written back before events are made, so callbacks see the transforms of the
    // finished step.
    SyncTransforms();
    physics_.Step(dt);
    WriteBack();
    physics_.GatherContacts(contacts_);
    std::vector<detail::ContactEvent> events;
    tracker_.Update(contacts_, events);
    // Events of an earlier step that were not dispatched are dropped here: their pair indices
    // belong to the former contact set, not to the one just gathered.
    stepEvents_.clear();
    for (const detail::ContactEvent& e : events) {
        // Held as Ref, not as pointers, because a callback may destroy either collider before its
        // event has its turn.
        stepEvents_.push_back({e.phase, e.trigger, Ref<Collider>(ColliderOf(e.a)),
                               Ref<Collider>(ColliderOf(e.b)), e.pair});
    }
}

void PhysicsSystem::WriteBack() {
    for (Rigidbody* rb : bodies_) {
        detail::BodyProxy& p = rb->proxy_;
        // A kinematic body follows its transform, so there is nothing to write back unless a move
        // target carried it during the step.
        if (!p.inWorld || (p.isKinematic && !p.movedByTarget)) continue;
        Vector3 position;
        Quaternion rotation;
        physics_.ReadBodyPose(p, position, rotation);
        // A body that did not move leaves its transform untouched, so the transform does not count
        // as changed.
        if (position == p.position && rotation == p.rotation) continue;
        Transform* t = rb->transform();
        t->SetPositionAndRotation(position, rotation);
        // What the transform holds after its own rounding, so the next sync sees no move.
        p.position = t->position();
        p.rotation = t->rotation();
        p.syncedChange = t->changeCount();
    }
}

// Only the colliders whose transform's change count moved since the last sync (which a layer
// change moves on too) are visited: their transforms are listed in the world's changes.
void PhysicsSystem::SyncTransforms() {
    for (Rigidbody* rb : bodies_)
        SyncBody(*rb);
    std::vector<Transform*> changed = owner_.transformChanges().Take();
    std::vector<Watch> due;
    // Set when a body joins or leaves. That can change which body a collider belongs to, or its
    // companion key, although no transform has changed.
    if (syncAll_) {
        syncAll_ = false;
        for (const auto& [transform, watches] : watched_)
            due.insert(due.end(), watches.begin(), watches.end());
    } else {
        // One transform may carry several colliders, and all of them become due. Transforms that
        // no collider watches are passed over.
        for (const Transform* t : changed) {
            if (auto found = watched_.find(t); found != watched_.end()) {
                due.insert(due.end(), found->second.begin(), found->second.end());
            }
        }
    }
    SyncWatches(due);
}

void PhysicsSystem::SyncWatches(std::vector<Watch>& watches) {
    // Join numbers give an order that does not depend on how the map or the change list happened
    // to be arranged.
    std::sort(watches.begin(), watches.end(),
              [](const Watch& a, const Watch& b) { return a.joined < b.joined; });
    for (const Watch& w : watches)
        SyncCollider(*w.collider);  // may log, but changes no list
}

void PhysicsSystem::SyncBody(Rigidbody& rb) {
    detail::BodyProxy& p = rb.proxy_;
    GameObject* go = rb.gameObject();
    Transform* t = go->transform();
    const int layer = go->layer();
    // The usual way out. It also serves bodies the step has just moved, since WriteBack stored
    // their new change count.
    if (t->changeCount() == p.syncedChange && layer == p.layer) return;
    // Returns before the change count is stored, so a broken transform is looked at again at the
    // next sync.
    if (!Usable(*t, p, rb.name())) return;
    p.syncedChange = t->changeCount();
    if (layer != p.layer) {
        p.layer = layer;
        physics_.RefreshBody(p);
    }
    Vector3 position = t->position();
    Quaternion rotation = t->rotation();
    // The count also moves for changes that leave the pose alone, such as a new layer; those must
    // not teleport the body.
    if (position == p.position && rotation == p.rotation) return;
    p.position = position;
    p.rotation = rotation;
    physics_.TeleportBody(p);
}

void PhysicsSystem::SyncCollider(Collider& c) {
    detail::ColliderProxy& p = c.proxy_;
    Transform* t = c.transform();
    if (!Usable(*t, p, c.name())) return;  // reported once; looked at again when it changes
    // Looked up afresh, since a new parent can put the collider under another body. Attach reads
    // the whole pose itself, so nothing is left to do after it.
    detail::BodyProxy* body = FindBody(c);
    if (body != p.body) {
        Attach(c, body);
        return;
    }
    // These values need more than a move, so the pose is read in full and the world refreshes the
    // collider.
    if (t->lossyScale() != p.scale || c.gameObject()->layer() != p.layer ||
        CompanionOf(c) != p.companionKey) {
        ReadPose(c);
        physics_.RefreshCollider(p);
        return;
    }
    if (p.body) {
        Transform* bt = static_cast<Rigidbody*>(p.body->owner)->transform();
        if (bt == t) return;  // on the body's own object: never moves relative to it
        // The conjugate is the inverse of a unit quaternion. With the body at (10, 0, 0) turned 90
        // degrees about Y and the collider at (10, 0, -2), the offset (0, 0, -2) becomes (2, 0, 0)
        // in the body's frame.
        Quaternion inv = glm::conjugate(bt->rotation());
        Vector3 localPosition = inv * (t->position() - bt->position());
        Quaternion localRotation = inv * t->rotation();
        // When the body moves, its children's transforms change too, but their relative poses stay
        // the same up to rounding. The tolerance keeps that rounding from moving the shape inside
        // the body.
        if (Near(localPosition, p.localPosition) && Near(localRotation, p.localRotation)) return;
        p.localPosition = localPosition;
        p.localRotation = localRotation;
        physics_.MoveCollider(p);
        return;
    }
    Vector3 position = t->position();
    // An upright collider takes no rotation, so turning its object alone does not move it.
    Quaternion rotation = c.upright() ? Quaternion(1, 0, 0, 0) : t->rotation();
    if (position == p.position && rotation == p.rotation) return;
    p.position = position;
    p.rotation = rotation;
    physics_.MoveCollider(p);
}

// Fills the proxy from the transform. p.body must be set beforehand, because the local pose is
// taken relative to that body.
void PhysicsSystem::ReadPose(Collider& c) {
    detail::ColliderProxy& p = c.proxy_;
    Transform* t = c.transform();
    if (!Usable(*t, p, c.name())) return;  // keeps the last pose read
    p.scale = t->lossyScale();
    p.layer = c.gameObject()->layer();
    p.position = t->position();
    p.rotation = c.upright() ? Quaternion(1, 0, 0, 0) : t->rotation();
    // The identity holds for a collider without a body and for one on the body's own object.
    p.localPosition = Vector3(0);
    p.localRotation = Quaternion(1, 0, 0, 0);
    p.companionKey = CompanionOf(c);
    if (p.body) {
        Transform* bt = static_cast<Rigidbody*>(p.body->owner)->transform();
        if (bt != t) {
            Quaternion inv = glm::conjugate(bt->rotation());
            p.localPosition = inv * (p.position - bt->position());
            p.localRotation = inv * p.rotation;
        }
    }
}

// An upright collider does not attach to the rigid body on its own object, so without this key the
// two would collide. The address returned is the one that pairKey gives for the colliders of that
// body.
const void* PhysicsSystem::CompanionOf(const Collider& c) const {
    if (!c.upright()) return nullptr;
    auto found = bodyObjects_.find(c.gameObject());
    return found == bodyObjects_.end() ? nullptr : &found->second->proxy_;
}

detail::BodyProxy* PhysicsSystem::FindBody(const Collider& c) const {
    if (c.upright() || bodyObjects_.empty()) return nullptr;  // a controller is its own body
    // Starts at the collider's own object and climbs, so the nearest body wins: with bodies on
    // both the parent and the grandparent, the parent's is taken.
    for (Transform* t = c.transform(); t; t = t->parent()) {
        auto found = bodyObjects_.find(t->gameObject());
        if (found != bodyObjects_.end()) return &found->second->proxy_;
    }
    return nullptr;
}

void PhysicsSystem::Attach(Collider& c, detail::BodyProxy* body) {
    detail::ColliderProxy& p = c.proxy_;
    // Must come before p.body changes, while the proxy still names the body it was added to. The
    // shape is prepared after the change, since a mesh collider asks for its body when it picks
    // surface or hull.
    physics_.RemoveCollider(p);
    p.body = body;
    ReadPose(c);
    c.PrepareShape();
    physics_.AddCollider(p);
}

void PhysicsSystem::RefreshAttachments() {
    for (Collider* c : std::vector<Collider*>(colliders_)) {
        detail::BodyProxy* body = FindBody(*c);
        if (body != c->proxy_.body) Attach(*c, body);
    }
}

// Components -----------------------------------------------------------------------------------

void PhysicsSystem::AddCollider(Collider& c) {
    if (c.system_) return;
    detail::ColliderProxy& p = c.proxy_;
    // An id of 0 means none was given yet. A collider that leaves and returns keeps its id, and
    // with it its place in results; bodies draw from the same counter.
    if (p.id == 0) p.id = nextId_++;
    c.system_ = this;
    InsertById(colliders_, &c);
    watched_[c.transform()].push_back({&c, nextJoin_++});
    owner_.transformChanges().Watch(*c.transform());
    // The order matters: the pose depends on the body, the shape may depend on it too, and the
    // world must receive both finished.
    p.body = FindBody(c);
    ReadPose(c);
    c.PrepareShape();
    physics_.AddCollider(p);
}

void PhysicsSystem::RemoveCollider(Collider& c, bool silent) {
    if (c.system_ != this) return;
    detail::ColliderProxy& p = c.proxy_;
    physics_.RemoveCollider(p);
    p.body = nullptr;
    c.system_ = nullptr;
    Erase(colliders_, &c);
    Transform* t = c.transform();  // only its address while the collider is being freed
    if (auto found = watched_.find(t); found != watched_.end()) {
        // Other colliders on the same transform keep their entries; the key goes with the last of
        // them.
        std::erase_if(found->second, [&](const Watch& w) { return w.collider == &c; });
        if (found->second.empty()) watched_.erase(found);
    }
    // In the silent case the transform may already be going away, so it is not handed on.
    if (!silent) owner_.transformChanges().Unwatch(*t);
    std::vector<detail::ContactEvent> exits;
    // Done in the silent case too, so that the tracker keeps no pointers to this proxy. The exits
    // it yields are then dropped.
    tracker_.Forget(p, exits);
    if (exits.empty() || silent) return;
    Queue(exits, c);
    // During a dispatch the outermost call drains the queue when its own events are done.
    // Otherwise a dispatch with no events is started just to drain it.
    if (!dispatching_) {
        std::vector<Event> none;
        Dispatch(none);
    }
}

// Rebuilds the collider in place. The tracker is not told, so a pair that still touches at the
// next step goes on as Stay and does not begin again with Enter.
void PhysicsSystem::ColliderChanged(Collider& c) {
    if (c.system_ != this) return;
    detail::ColliderProxy& p = c.proxy_;
    physics_.RemoveCollider(p);
    ReadPose(c);
    c.PrepareShape();
    physics_.AddCollider(p);
}

void PhysicsSystem::CharacterMoved(CharacterController& controller) {
    Collider& c = controller;
    if (c.system_ != this || !Usable(*c.transform(), c.proxy_, c.name())) return;
    // Only the position is taken over, and at once, so queries made before the next sync already
    // find the controller at its new place.
    c.proxy_.position = c.transform()->position();
    physics_.MoveCollider(c.proxy_);
}

void PhysicsSystem::AddBody(Rigidbody& rb) {
    if (rb.system_) return;
    detail::BodyProxy& p = rb.proxy_;
    if (p.id == 0) p.id = nextId_++;
    rb.system_ = this;
    InsertById(bodies_, &rb);
    bodyObjects_.try_emplace(rb.gameObject(), &rb);  // the first body of an object counts
    syncAll_ = true;
    p.layer = rb.gameObject()->layer();
    if (Usable(*rb.transform(), p, rb.name())) {
        p.position = rb.transform()->position();
        p.rotation = rb.transform()->rotation();
    }
    physics_.AddBody(p);
    // Velocities are kept in the component while the body is out of the world and applied once it
    // is in. RemoveBody saves them there, so they survive leaving and returning.
    physics_.SetVelocity(p, rb.velocity_);
    physics_.SetAngularVelocity(p, rb.angularVelocity_);
    // Colliders that joined before this body are attached now, not at the next sync.
    RefreshAttachments();
}

void PhysicsSystem::RemoveBody(Rigidbody& rb) {
    if (rb.system_ != this) return;
    detail::BodyProxy& p = rb.proxy_;
    // Read before the body leaves the physics world.
    rb.velocity_ = physics_.velocity(p);
    rb.angularVelocity_ = physics_.angularVelocity(p);
    std::vector<Collider*> attached;
    for (Collider* c : colliders_) {
        if (c->proxy_.body == &p) attached.push_back(c);
    }
    // The children leave before their body does. Their pairs stay in the tracker, as the colliders
    // themselves remain in the system.
    for (Collider* c : attached)
        physics_.RemoveCollider(c->proxy_);
    physics_.RemoveBody(p);
    rb.system_ = nullptr;
    Erase(bodies_, &rb);
    syncAll_ = true;
    if (auto it = bodyObjects_.find(rb.gameObject());
        it != bodyObjects_.end() && it->second == &rb) {
        bodyObjects_.erase(it);
        // Another body on the same object takes over. The list is sorted by id, so it is the one
        // with the lowest id.
        for (Rigidbody* other : bodies_) {
            if (other->gameObject() == rb.gameObject()) {
                bodyObjects_.emplace(rb.gameObject(), other);
                break;
            }
        }
    }
    // Runs after bodyObjects_ is up to date, so FindBody no longer returns the removed body but
    // another on the object, one further up, or none.
    for (Collider* c : attached) {
        c->proxy_.body = FindBody(*c);
        ReadPose(*c);
        c->PrepareShape();
        physics_.AddCollider(c->proxy_);
    }
}

void PhysicsSystem::BodyChanged(Rigidbody& rb) {
    if (rb.system_ != this) return;
    detail::BodyProxy& p = rb.proxy_;
    std::vector<Collider*> attached;
    for (Collider* c : colliders_) {
        if (c->proxy_.body == &p) attached.push_back(c);
    }
    // Children leave and come back so their shapes fit the body's new kind.
    for (Collider* c : attached)
        physics_.RemoveCollider(c->proxy_);
    physics_.RefreshBody(p);
    for (Collider* c : attached) {
        // A mesh collider may change between surface and hull here, for instance when the body has
        // become kinematic.
        c->PrepareShape();
        physics_.AddCollider(c->proxy_);
    }
}

void PhysicsSystem::TeleportBody(Rigidbody& rb) {
    if (rb.system_ != this) return;
    if (!Usable(*rb.transform(), rb.proxy_, rb.name())) return;
    rb.proxy_.position = rb.transform()->position();
    rb.proxy_.rotation = rb.transform()->rotation();
    // Unlike SyncBody, this tells the physics world even when the pose is the same as before.
    physics_.TeleportBody(rb.proxy_);
}

// Callbacks ------------------------------------------------------------------------------------

void PhysicsSystem::Queue(const std::vector<detail::ContactEvent>& events,
                          const Collider& leaving) {
    // Turns each exit into two events with one side each: the partner's goes into queued_, the
    // leaving collider's own into deferred_.
    for (const detail::ContactEvent& e : events) {
        Event event{e.phase, e.trigger, Ref<Collider>(ColliderOf(e.a)),
                    Ref<Collider>(ColliderOf(e.b)), -1};
        int leavingSide = ColliderOf(e.a) == &leaving ? 1 : 2;
        // Bit 1 stands for side a and bit 2 for side b. If a is leaving, leavingSide is 1 and
        // sides becomes 3 & ~1 = 2, so b alone is told now; the deferred copy then gets sides = 1.
        event.sides = 3 & ~leavingSide;
        event.leaving = const_cast<Collider*>(&leaving);
        queued_.push_back(event);
        event.sides = leavingSide;
        // By the time the deferred event is delivered the collider may be freed, so no raw pointer
        // to it is kept. If its Ref is empty by then, the event is dropped.
        event.leaving = nullptr;
        deferred_.push_back(event);
    }
}

void PhysicsSystem::Dispatch(std::vector<Event>& events) {
    // A callback can lead to a nested call, which delivers its own events and leaves queued_ to
    // the outermost one.
    bool outer = !dispatching_;
    dispatching_ = true;
    for (const Event& e : events)
        DispatchOne(e);
    if (outer) {
        // Exits of colliders that left during the callbacks, in the order they left.
        while (!queued_.empty()) {
            // Swapped out before the walk, because a callback may make further colliders leave and
            // add to queued_. The loop runs until nothing new arrives.
            std::vector<Event> later;
            later.swap(queued_);
            for (const Event& e : later)
                DispatchOne(e);
        }
        dispatching_ = false;
    }
}

void PhysicsSystem::DispatchOne(const Event& e) {
    if (owner_.tearingDown()) return;
    // Only one side of an exit of a leaving collider is told: the one still here.
    auto resolve = [&e](const Ref<Collider>& ref, int side) {
        if (Collider* c = ref.get()) return c;
        // The raw pointer stands in only for a side that is not to be told, so the leaving
        // collider can be passed as the other party while it gets no call itself.
        return (e.sides & side) == 0 ? e.leaving : nullptr;
    };
    Collider* a = resolve(e.a, 1);
    Collider* b = resolve(e.b, 2);
    if (!a || !b) return;
    // An earlier callback may have ended this pair, in which case its Enter or Stay is out of
    // date. Exits skip the test, since their pairs are no longer in the tracker.
    if (e.phase != detail::ContactPhase::Exit && !tracker_.Touching(a->proxy_, b->proxy_)) return;
    if (e.sides & 1) Deliver(*a, *b, e, true);
    // Resolved again because the callbacks of the first side may have destroyed either collider.
    a = resolve(e.a, 1);
    b = resolve(e.b, 2);
    if (a && b && (e.sides & 2)) Deliver(*b, *a, e, false);
}

void PhysicsSystem::Deliver(Collider& self, Collider& other, const Event& e, bool first) {
    GameObject* objects[2] = {self.gameObject(), nullptr};
    // The object that carries the body hears the event too, after the collider's own object. If
    // they are the same object it is told once.
    if (Rigidbody* rb = self.attachedRigidbody(); rb && rb->gameObject() != self.gameObject()) {
        objects[1] = rb->gameObject();
    }
    std::optional<Collision> collision;  // made for the first behaviour that hears it
    auto makeCollision = [&] {
        std::vector<ContactPoint> points;
        Vector3 impulse(0);
        // Exits carry -1 and so get no points and no impulse.
        if (e.pair >= 0 && e.pair < int(contacts_.pairs.size())) {
            const detail::ContactPair& pair = contacts_.pairs[std::size_t(e.pair)];
            // Contact data are stored as seen from side a, so side b gets them reversed: an
            // impulse of (0, 5, 0) reaches b as (0, -5, 0).
            float sign = first ? 1.0f : -1.0f;
            impulse = pair.impulse * sign;
            for (int i = 0; i < pair.pointCount; ++i) {
                const detail::ContactPointData& d =
                    contacts_.points[std::size_t(pair.firstPoint) + std::size_t(i)];
                points.push_back({d.point, d.normal * sign, d.separation, &self, &other});
            }
        }
        // Velocity of the other as seen from self. A body falling at (0, -3, 0) onto a static
        // floor gets (0, 3, 0), and the floor gets (0, -3, 0).
        Vector3 relative = e.phase == detail::ContactPhase::Exit
                               ? Vector3(0)
                               : StepVelocity(other) - StepVelocity(self);
        return Collision(&other, std::move(points), relative, impulse);
    };
    Ref<Collider> otherRef(&other);
    const bool otherLeaving = &other == e.leaving;
    for (GameObject* go : objects) {
        if (!go) continue;
        Ref<GameObject> alive(go);
        // Callbacks may add components (appended) or destroy some (kept in the list until the
        // frame ends), so walk by index.
        for (std::size_t i = 0; alive && i < go->components().size(); ++i) {
            Component* component = go->components()[i].get();
            if (!component->alive() || IsPhysicsPart(component)) continue;
            auto* target = dynamic_cast<Behaviour*>(component);
            if (!target || !target->isActiveAndEnabled()) continue;
            // Tested before each call, since the behaviour before may have destroyed the other
            // collider. A leaving one is let through, as its Ref may be empty already.
            if (!otherRef && !otherLeaving) return;
            if (e.trigger) {
                switch (e.phase) {
                    case detail::ContactPhase::Enter:
                        target->OnTriggerEnter(other);
                        break;
                    case detail::ContactPhase::Stay:
                        target->OnTriggerStay(other);
                        break;
                    case detail::ContactPhase::Exit:
                        target->OnTriggerExit(other);
                        break;
                }
                continue;
            }
            if (!collision) collision = makeCollision();
            switch (e.phase) {
                case detail::ContactPhase::Enter:
                    target->OnCollisionEnter(*collision);
                    break;
                case detail::ContactPhase::Stay:
                    target->OnCollisionStay(*collision);
                    break;
                case detail::ContactPhase::Exit:
                    target->OnCollisionExit(*collision);
                    break;
            }
        }
    }
}

}  // namespace engine

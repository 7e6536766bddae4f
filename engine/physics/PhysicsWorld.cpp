/*
 * Keeps collider and body proxies in a Bullet world, steps it, and turns its contact points into
 * sorted collider pairs. A solid convex collider with a body becomes part of that body's rigid
 * shape; a trigger, character or concave one gets its own object, which follows the body as a
 * satellite. Adding or removing a child goes through RebuildBody, which redoes centre of mass and
 * inertia and re-forms the body's pairs. Rigid transforms sit at the centre of mass, while body
 * proxies hold the body's own origin. A step first applies forces, gravity and drag to velocities,
 * then lets Bullet solve, then moves the satellites.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorldAccess.h"

namespace engine::detail {

namespace {

// Collision contacts count while the shapes are at most this far apart.
constexpr float kContactOffset = 0.005f;
constexpr float kSleepLinear = 0.05f;
constexpr float kSleepAngular = 0.05f;

// Ranks the modes so that the higher one decides when two materials disagree, whichever object
// comes first. The ranks differ, so a tie between known modes means they are the same.
int Priority(PhysicMaterialCombine mode) {
    switch (mode) {
        case PhysicMaterialCombine::Average:
            return 0;
        case PhysicMaterialCombine::Minimum:
            return 1;
        case PhysicMaterialCombine::Multiply:
            return 2;
        case PhysicMaterialCombine::Maximum:
            return 3;
    }
    return 0;
}

// Average with 0.2 against Maximum with 0.6 has ranks 0 and 3, so Maximum decides and gives 0.6;
// with Average on both sides the result is 0.4.
float Combine(PhysicMaterialCombine a, PhysicMaterialCombine b, float x, float y) {
    PhysicMaterialCombine mode = Priority(a) >= Priority(b) ? a : b;
    switch (mode) {
        case PhysicMaterialCombine::Average:
            return (x + y) * 0.5f;
        case PhysicMaterialCombine::Minimum:
            return std::min(x, y);
        case PhysicMaterialCombine::Multiply:
            return x * y;
        case PhysicMaterialCombine::Maximum:
            return std::max(x, y);
    }
    return (x + y) * 0.5f;
}

// Bullet's combine callbacks receive objects, not the child that was touched, so a body answers
// with the material of its first child. The default is static because callers keep the returned
// reference.
const MaterialData& MaterialOf(const btCollisionObject* object) {
    static const MaterialData kDefault;
    if (const ColliderProxy* c = AsCollider(object)) return c->material;
    if (const BodyProxy* b = AsBody(object)) {
        if (!b->children.empty()) return b->children.front()->material;
    }
    return kDefault;
}

btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
    const MaterialData& ma = MaterialOf(a);
    const MaterialData& mb = MaterialOf(b);
    return Combine(ma.frictionCombine, mb.frictionCombine, ma.dynamicFriction, mb.dynamicFriction);
}

btScalar CombinedRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    const MaterialData& ma = MaterialOf(a);
    const MaterialData& mb = MaterialOf(b);
    return Combine(ma.bounceCombine, mb.bounceCombine, ma.bounciness, mb.bounciness);
}

// Bullet consults this when it forms a pair. A pair already formed is not dropped when the rules'
// inputs change, so such a change needs the broadphase proxies formed again.
class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld& world) : world_(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        return a && b && world_.ShouldPair(*a, *b);
    }

private:
    const PhysicsWorld& world_;
};

// What the pair rules need to know of one side.
struct Side {
    int layer = 0;
    const void* key = nullptr;
    const void* companion = nullptr;
    bool trigger = false;
    bool mover = false;  // a rigid body or a character controller
    bool dynamic = false;
    bool empty = true;
};

// An object with neither tag keeps `empty` true and never pairs. A body without children is empty
// too, which stops its placeholder shape from touching anything.
Side Describe(const btCollisionObject& object) {
    Side s;
    if (const ColliderProxy* c = AsCollider(&object)) {
        s.layer = c->layer;
        s.key = c->pairKey();
        s.companion = c->companionKey;
        s.trigger = c->isTrigger;
        s.mover = c->body != nullptr || c->isCharacter;
        s.dynamic = false;  // colliders of their own are static or follow a body
        s.empty = false;
    } else if (const BodyProxy* b = AsBody(&object)) {
        s.layer = b->layer;
        s.key = b;
        s.mover = true;
        s.dynamic = !b->isKinematic;
        s.empty = b->children.empty();
    }
    return s;
}

// Bullet puts a rigid body's origin at its centre of mass, so the rotated offset is added here and
// taken off again in ReadBodyPose. With the body at (6, 0, 0), turned 90 degrees about z, and a
// centre of mass at (0, 1, 0), the offset becomes (-1, 0, 0) and the rigid origin (5, 0, 0).
btTransform BodyWorldTransform(const BodyProxy& b, const Vector3& position,
                               const Quaternion& rotation) {
    return ToBt(position + rotation * b.centerOfMass, rotation);
}

// Children are placed relative to the centre of mass, so b.centerOfMass must be up to date before
// this is called.
btTransform ChildTransform(const BodyProxy& b, const ColliderProxy& c) {
    return ToBt(c.localShapePosition() - b.centerOfMass, c.localRotation);
}

// Gives the weights by which a body's mass is shared out. A capsule is a cylinder plus one full
// sphere: radius 0.5 and half height 0.5 give about 0.785 + 0.524 = 1.309.
float ShapeVolume(const btCollisionShape& shape) {
    btTransform id;
    id.setIdentity();
    btVector3 lo, hi;
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            float r = static_cast<const btSphereShape&>(shape).getRadius();
            return 4.18879f * r * r * r;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& cap = static_cast<const btCapsuleShape&>(shape);
            float r = cap.getRadius();
            return 3.14159265f * r * r * (2.0f * cap.getHalfHeight()) + 4.18879f * r * r * r;
        }
        default:
            // Other shapes count as their bounding box. The lower limit keeps a flat shape's
            // weight above zero, so it can still be divided by the total.
            shape.getAabb(id, lo, hi);
            btVector3 e = hi - lo;
            return std::max(e.x() * e.y() * e.z(), 1e-9f);
    }
}

}  // namespace

// The user pointer is untyped, so the tag in the user index must match before the cast; otherwise
// a body proxy would be read as a collider.
ColliderProxy* AsCollider(const btCollisionObject* object) {
    if (!object || object->getUserIndex() != kColliderTag) return nullptr;
    return static_cast<ColliderProxy*>(object->getUserPointer());
}

BodyProxy* AsBody(const btCollisionObject* object) {
    if (!object || object->getUserIndex() != kBodyTag) return nullptr;
    return static_cast<BodyProxy*>(object->getUserPointer());
}

// The order of the members matters: the dispatcher needs the configuration and the world needs the
// four members before it. Destruction runs in reverse, so the world goes before the things it
// points to.
struct PhysicsWorld::Parts {
    explicit Parts(const PhysicsWorld& owner) : filter(owner) {}
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
    btSphereShape placeholder{0.05f};
};

PhysicsWorld::PhysicsWorld() : parts_(std::make_unique<Parts>(*this)) {
    // Stateless combiners reading each object's own material.
    gCalculateCombinedFrictionCallback = &CombinedFriction;
    // Both callbacks are Bullet globals, shared by every world in the process, so they must not
    // depend on one particular PhysicsWorld.
    gCalculateCombinedRestitutionCallback = &CombinedRestitution;
    world_ = &parts_->world;
    world_->setGravity(btVector3(0, 0, 0));  // gravity is applied per body before each step
    // Bullet then refreshes the bounds of active objects only, which is why code here that moves
    // an object calls updateSingleAabb itself.
    world_->setForceUpdateAllAabbs(false);
    world_->getPairCache()->setOverlapFilterCallback(&parts_->filter);
    btContactSolverInfo& info = world_->getSolverInfo();
    info.m_restitutionVelocityThreshold = 2.0f;  // slow contacts settle instead of bouncing
}

PhysicsWorld::~PhysicsWorld() {
    // Proxies may outlive the world: leave them without library objects.
    for (BodyProxy* b : bodies_) {
        for (ColliderProxy* c : b->children) {
            c->childIndex = -1;
            c->inWorld = false;
            c->built = BuiltShape();
            c->body = nullptr;
        }
        b->children.clear();
        b->satellites.clear();
        world_->removeRigidBody(b->rigid.get());
        b->rigid.reset();
        b->compound.reset();
        b->inWorld = false;
    }
    btCollisionObjectArray& objects = world_->getCollisionObjectArray();
    // What is left are the standalone objects, satellites included. Each is taken out of the world
    // before its proxy frees it, and the loop runs until the shrinking array is empty.
    while (objects.size() > 0) {
        btCollisionObject* o = objects[objects.size() - 1];
        world_->removeCollisionObject(o);
        if (ColliderProxy* c = AsCollider(o)) {
            c->object.reset();
            c->inWorld = false;
            c->built = BuiltShape();
        }
    }
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (layers_.Ignored(a, b) == ignore) return;
    layers_.Ignore(a, b, ignore);
    // Pairs are filtered when they form: re-form them all.
    btCollisionObjectArray& objects = world_->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i)
        world_->refreshBroadphaseProxy(objects[i]);
}

bool PhysicsWorld::ShouldPair(const btCollisionObject& a, const btCollisionObject& b) const {
    Side sa = Describe(a);
    Side sb = Describe(b);
    // Sides with equal keys belong together and never pair. The companion test below is made both
    // ways round because Bullet may hand over the two objects in either order.
    if (sa.empty || sb.empty || sa.key == sb.key) return false;
    if ((sa.companion && sa.companion == sb.key) || (sb.companion && sb.companion == sa.key)) {
        return false;
    }
    if (layers_.Ignored(sa.layer, sb.layer)) return false;
    // A trigger needs only a mover, so a static trigger pairs with a kinematic body. A solid wall
    // and that same kinematic body do not pair, as neither side is dynamic.
    if (sa.trigger || sb.trigger) return sa.mover || sb.mover;
    return sa.dynamic || sb.dynamic;
}

// Bodies ---------------------------------------------------------------------------------------

void PhysicsWorld::AddBody(BodyProxy& body) {
    if (body.inWorld) return;
    btRigidBody::btRigidBodyConstructionInfo info(body.mass, nullptr, &parts_->placeholder);
    body.rigid = std::make_unique<btRigidBody>(info);
    body.rigid->setUserPointer(&body);
    body.rigid->setUserIndex(kBodyTag);
    body.inWorld = true;
    // The list stays sorted by id, so bodies are visited in the same order however they were
    // added.
    auto at =
        std::lower_bound(bodies_.begin(), bodies_.end(), &body,
                         [](const BodyProxy* x, const BodyProxy* y) { return x->id < y->id; });
    bodies_.insert(at, &body);
    RebuildBody(body);
    btTransform t = BodyWorldTransform(body, body.position, body.rotation);
    body.rigid->setWorldTransform(t);
    body.rigid->setInterpolationWorldTransform(t);
}

void PhysicsWorld::RemoveBody(BodyProxy& body) {
    if (!body.inWorld) return;
    // A copy, because RemoveCollider erases from both lists while the loop runs.
    std::vector<ColliderProxy*> attached = body.children;
    attached.insert(attached.end(), body.satellites.begin(), body.satellites.end());
    for (ColliderProxy* c : attached)
        RemoveCollider(*c);
    // Removing a child rebuilds the body and puts it back into the world, so the body itself can
    // only be taken out after its colliders.
    world_->removeRigidBody(body.rigid.get());
    body.rigid.reset();
    body.compound.reset();
    body.inWorld = false;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &body), bodies_.end());
    // The colliders stay, now on their own.
    for (ColliderProxy* c : attached) {
        // Cleared before AddCollider, which would otherwise look at the body again; without one
        // the collider gets its own object.
        c->body = nullptr;
        AddCollider(*c);
    }
}

// Recomputes mass distribution and shape from the current children and puts the body back in the
// world. The same btRigidBody is kept, so a dynamic body keeps its velocity, but its pairs are
// formed anew and it wakes up.
void PhysicsWorld::RebuildBody(BodyProxy& b) {
    btRigidBody& r = *b.rigid;
    // Keep the body's transform where it is while the centre of mass moves.
    if (r.isInWorld()) {
        Vector3 position;
        Quaternion rotation;
        // Must come before centerOfMass changes, since the pose is found by subtracting the old
        // offset. It also means the simulated pose replaces whatever b.position and b.rotation
        // held.
        ReadBodyPose(b, position, rotation);
        b.position = position;
        b.rotation = rotation;
        world_->removeRigidBody(&r);
    }

    // Mass spread by volume over the children: centre of mass and principal moments.
    float total = 0;
    std::vector<float> volumes;
    for (ColliderProxy* c : b.children) {
        volumes.push_back(ShapeVolume(*c->built.shape));
        total += volumes.back();
    }
    b.centerOfMass = Vector3(0);
    if (total > 0) {
        // Volumes 1 and 3 at x = 0 and x = 4 put the centre of mass at x = 3.
        for (std::size_t i = 0; i < b.children.size(); ++i) {
            b.centerOfMass += b.children[i]->localShapePosition() * (volumes[i] / total);
        }
    }
    auto compound = std::make_unique<btCompoundShape>(true, int(b.children.size()));
    glm::mat3 inertia(0.0f);
    for (std::size_t i = 0; i < b.children.size(); ++i) {
        ColliderProxy& c = *b.children[i];
        btTransform local = ChildTransform(b, c);
        // The compound stores a bare pointer; the shape stays owned by the collider's `built`, so
        // it must outlive its place in the compound.
        compound->addChildShape(local, c.built.shape.get());
        c.childIndex = int(i);
        float m = total > 0 ? b.mass * volumes[i] / total : 0;
        btVector3 li(0, 0, 0);
        c.built.shape->calculateLocalInertia(m, li);
        // The child's own inertia is turned into the body's axes, then moved to the shared centre
        // by the parallel axis rule. With mass 8 on volumes 1 and 3 at x = 0 and 4, the parts
        // weigh 2 and 6 at distances 3 and 1, adding 2 * 9 + 6 * 1 = 24 about y.
        glm::mat3 rot = glm::mat3_cast(FromBt(local.getRotation()));
        glm::mat3 own =
            rot *
            glm::mat3(glm::vec3(li.x(), 0, 0), glm::vec3(0, li.y(), 0), glm::vec3(0, 0, li.z())) *
            glm::transpose(rot);
        Vector3 d = FromBt(local.getOrigin());
        glm::mat3 shift = glm::mat3(glm::dot(d, d)) - glm::outerProduct(d, d);
        inertia += own + shift * m;
    }
    if (b.children.empty()) {
        // With no shape to measure, each axis gets a tenth of the mass: mass 10 gives a moment of
        // 1.
        float moment = 0.4f * b.mass * 0.25f;
        b.inertia = Vector3(moment);
    } else {
        // Bullet takes one moment per body axis, so only the diagonal is used. The lower limit
        // keeps each moment above zero, as Bullet inverts them.
        b.inertia = Vector3(inertia[0][0], inertia[1][1], inertia[2][2]);
        b.inertia = glm::max(b.inertia, Vector3(1e-6f));
    }
    // One collider in line with the body is its shape itself: continuous collision detection
    // only works on plain convex shapes.
    bool single =
        b.children.size() == 1 &&
        std::abs(std::abs(glm::dot(b.children[0]->localRotation, Quaternion(1, 0, 0, 0))) - 1.0f) <
            1e-6f;
    if (b.children.empty()) {
        r.setCollisionShape(&parts_->placeholder);
        compound.reset();
    } else if (single) {
        // The offset of a lone child needs no check: its position is the centre of mass, so it
        // sits at the rigid body's origin. Only its rotation could differ, and a quaternion w of 1
        // or -1 both mean none.
        r.setCollisionShape(b.children[0]->built.shape.get());
        compound.reset();
    } else {
        r.setCollisionShape(compound.get());
    }
    // Assigned only after the body has switched shape, because this frees the previous compound. A
    // null compound tells MoveCollider that the body uses a plain shape or the placeholder.
    b.compound = std::move(compound);
    btTransform t = BodyWorldTransform(b, b.position, b.rotation);
    r.setWorldTransform(t);
    r.setInterpolationWorldTransform(t);
    // Needs the new shape, for the sweep sizes, and the new transform, for the world inertia, so
    // it follows both.
    ApplyBodyFlags(b);
    world_->addRigidBody(&r);
    PlaceSatellites(b);
}

void PhysicsWorld::ApplyBodyFlags(BodyProxy& b) {
    btRigidBody& r = *b.rigid;
    // A body without positive mass is simulated as kinematic, since Bullet reads zero mass as
    // immovable.
    bool kinematic = b.isKinematic || b.mass <= 0;
    if (kinematic) {
        r.setMassProps(0, btVector3(0, 0, 0));
    } else {
        r.setMassProps(b.mass, ToBt(b.inertia));
    }
    r.updateInertiaTensor();
    // Read after setMassProps, which marks a body of zero mass as static; that mark is cleared
    // here so the body ends up kinematic instead.
    int flags = r.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    r.setCollisionFlags(flags);
    // Gravity and drag are applied in BeforeStep, so Bullet's own are switched off to keep them
    // from counting twice.
    r.setFlags(r.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    r.setGravity(btVector3(0, 0, 0));
    r.setDamping(0, 0);
    r.setSleepingThresholds(kSleepLinear, kSleepAngular);
    auto axis = [&](std::uint8_t bit) { return (b.constraints & bit) ? 0.0f : 1.0f; };
    r.setLinearFactor(
        btVector3(axis(kFreezePositionX), axis(kFreezePositionY), axis(kFreezePositionZ)));
    r.setAngularFactor(
        btVector3(axis(kFreezeRotationX), axis(kFreezeRotationY), axis(kFreezeRotationZ)));
    // Fast small bodies (a thrown dart) would pass through thin walls between two steps.
    r.setCcdMotionThreshold(0);
    if (!kinematic && !b.children.empty()) {
        btVector3 lo, hi;
        r.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 e = (hi - lo) * 0.5f;
        float smallest = std::min({e.x(), e.y(), e.z()});
        r.setCcdMotionThreshold(smallest * 0.25f);
        r.setCcdSweptSphereRadius(smallest * 0.8f);
    }
    if (kinematic) {
        r.setLinearVelocity(btVector3(0, 0, 0));
        r.setAngularVelocity(btVector3(0, 0, 0));
        r.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // The forced call is needed because setActivationState leaves DISABLE_DEACTIVATION in
        // place, and a body that was kinematic could then never sleep.
        r.forceActivationState(ACTIVE_TAG);
        r.setDeactivationTime(0);
    }
}

// For flags, mass, layer or constraints that changed on the proxy. A new position is not taken
// from it, as RebuildBody reads the simulated pose back; that is what TeleportBody is for.
void PhysicsWorld::RefreshBody(BodyProxy& body) {
    if (!body.inWorld) return;
    RebuildBody(body);
    // Rebuilding re-forms only the pairs of the rigid body. Satellites have their own broadphase
    // proxies, so theirs are refreshed here.
    for (ColliderProxy* c : body.satellites) {
        if (c->object) world_->refreshBroadphaseProxy(c->object.get());
    }
}

void PhysicsWorld::TeleportBody(BodyProxy& body) {
    if (!body.inWorld) return;
    btTransform t = BodyWorldTransform(body, body.position, body.rotation);
    body.rigid->setWorldTransform(t);
    // Moving the interpolation transform as well keeps Bullet from reading the jump of a kinematic
    // body as velocity.
    body.rigid->setInterpolationWorldTransform(t);
    world_->updateSingleAabb(body.rigid.get());
    if (!body.isKinematic) body.rigid->activate(true);
    PlaceSatellites(body);
}

void PhysicsWorld::ReadBodyPose(const BodyProxy& body, Vector3& position,
                                Quaternion& rotation) const {
    if (!body.rigid) {
        position = body.position;
        rotation = body.rotation;
        return;
    }
    const btTransform& t = body.rigid->getWorldTransform();
    rotation = FromBt(t.getRotation());
    position = FromBt(t.getOrigin()) - rotation * body.centerOfMass;
}

Vector3 PhysicsWorld::velocity(const BodyProxy& body) const {
    return body.rigid ? FromBt(body.rigid->getLinearVelocity()) : Vector3(0);
}

void PhysicsWorld::SetVelocity(BodyProxy& body, const Vector3& v) {
    if (!body.rigid) return;
    body.rigid->setLinearVelocity(ToBt(v));
    // Setting zero does not wake a sleeping body, so clearing velocities leaves it at rest.
    if (!body.isKinematic && glm::dot(v, v) > 0) body.rigid->activate(true);
}

Vector3 PhysicsWorld::angularVelocity(const BodyProxy& body) const {
    return body.rigid ? FromBt(body.rigid->getAngularVelocity()) : Vector3(0);
}

void PhysicsWorld::SetAngularVelocity(BodyProxy& body, const Vector3& w) {
    if (!body.rigid) return;
    body.rigid->setAngularVelocity(ToBt(w));
    if (!body.isKinematic && glm::dot(w, w) > 0) body.rigid->activate(true);
}

Vector3 PhysicsWorld::worldCenterOfMass(const BodyProxy& body) const {
    if (!body.rigid) return body.position + body.rotation * body.centerOfMass;
    return FromBt(body.rigid->getWorldTransform().getOrigin());
}

// Changes the velocity at once instead of waiting in b.force for the next step. An impulse of 6 on
// mass 3 adds 2 to the velocity, or 6 when `massIndependent`. Frozen axes are masked by the linear
// factor.
void PhysicsWorld::AddImpulse(BodyProxy& body, const Vector3& impulse, bool massIndependent) {
    if (!body.rigid || body.isKinematic || body.mass <= 0) return;
    btRigidBody& r = *body.rigid;
    btVector3 dv = ToBt(impulse) * r.getLinearFactor();
    if (!massIndependent) dv *= r.getInvMass();
    r.setLinearVelocity(r.getLinearVelocity() + dv);
    r.activate(true);
}

void PhysicsWorld::AddAngularImpulse(BodyProxy& body, const Vector3& impulse,
                                     bool massIndependent) {
    if (!body.rigid || body.isKinematic || body.mass <= 0) return;
    btRigidBody& r = *body.rigid;
    btVector3 dw = ToBt(impulse);
    if (!massIndependent) dw = r.getInvInertiaTensorWorld() * dw;
    r.setAngularVelocity(r.getAngularVelocity() + dw * r.getAngularFactor());
    r.activate(true);
}

Vector3 PhysicsWorld::InverseInertiaWorld(const BodyProxy& body, const Vector3& torque) const {
    if (!body.rigid) return Vector3(0);
    return FromBt(body.rigid->getInvInertiaTensorWorld() * ToBt(torque));
}

bool PhysicsWorld::IsSleeping(const BodyProxy& body) const {
    return body.rigid && body.rigid->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::Sleep(BodyProxy& body) {
    if (!body.rigid || body.isKinematic) return;
    // Velocities are cleared first, or the body would carry on with the old ones when it wakes.
    body.rigid->setLinearVelocity(btVector3(0, 0, 0));
    body.rigid->setAngularVelocity(btVector3(0, 0, 0));
    body.rigid->setActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::WakeUp(BodyProxy& body) {
    if (!body.rigid || body.isKinematic) return;
    body.rigid->activate(true);
}

// Puts each satellite at the body's current pose combined with its local one. It has to run after
// whatever moves the body, since Bullet knows no link between the two objects.
void PhysicsWorld::PlaceSatellites(BodyProxy& body) {
    if (body.satellites.empty()) return;
    Vector3 position;
    Quaternion rotation;
    ReadBodyPose(body, position, rotation);
    for (ColliderProxy* c : body.satellites) {
        if (!c->object) continue;
        Quaternion rot = rotation * c->localRotation;
        c->object->setWorldTransform(ToBt(position + rotation * c->localShapePosition(), rot));
        world_->updateSingleAabb(c->object.get());
    }
}

// Colliders ------------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(ColliderProxy& c) {
    if (c.inWorld) return;
    if (c.body && !c.body->inWorld) c.body = nullptr;
    c.built = BuildShape(c.desc, c.scale);
    // Set even when the shape turns out empty, so that RemoveCollider and RefreshCollider still
    // work on the collider and a later mesh can bring it to life.
    c.inWorld = true;
    if (!c.built.shape) return;  // nothing to touch: an empty mesh
    // Contact response is a flag of the whole object, so a trigger cannot share a solid body's
    // shape, and Bullet does not simulate concave shapes as moving bodies.
    if (c.body && !c.isTrigger && !c.isCharacter && !c.built.concave) {
        c.body->children.push_back(&c);
        // The collider must already be in the list: RebuildBody gives it its childIndex, which
        // RemoveCollider and MoveCollider use to tell children from satellites.
        RebuildBody(*c.body);
        return;
    }
    if (c.body) c.body->satellites.push_back(&c);
    AddStandalone(c);
}

void PhysicsWorld::AddStandalone(ColliderProxy& c) {
    c.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c.object;
    o.setCollisionShape(c.built.shape.get());
    o.setUserPointer(&c);
    o.setUserIndex(kColliderTag);
    bool moving = c.isCharacter || c.body != nullptr;
    int flags =
        moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    o.setWorldTransform(ToBt(c.shapePosition(), c.rotation));
    o.setInterpolationWorldTransform(o.getWorldTransform());
    // Tag, pointer and flags are set before this, because the pair filter may read them as soon as
    // the object has a broadphase proxy.
    world_->addCollisionObject(&o);
    // Solid static colliders sleep so pairs of them with sleeping bodies are skipped; triggers
    // and movers stay awake.
    if (!moving && !c.isTrigger) {
        o.setActivationState(ISLAND_SLEEPING);
    } else {
        o.forceActivationState(DISABLE_DEACTIVATION);
    }
    // Replaces the pose set above with the one that follows from the body.
    if (c.body) PlaceSatellites(*c.body);
    if (!moving) WakeBodiesAround(o);
}

void PhysicsWorld::RemoveStandalone(ColliderProxy& c) {
    if (!c.object) return;
    world_->removeCollisionObject(c.object.get());
    // Bodies resting on a static collider would stay asleep in mid-air once it is gone. This runs
    // before the object is freed because its shape and transform give the search box.
    if (!c.body && !c.isCharacter) WakeBodiesAround(*c.object);
    c.object.reset();
}

void PhysicsWorld::RemoveCollider(ColliderProxy& c) {
    if (!c.inWorld) return;
    if (c.childIndex >= 0 && c.body) {
        BodyProxy& b = *c.body;
        b.children.erase(std::remove(b.children.begin(), b.children.end(), &c), b.children.end());
        c.childIndex = -1;
        RebuildBody(b);
    } else {
        RemoveStandalone(c);
        if (c.body) {
            auto& s = c.body->satellites;
            s.erase(std::remove(s.begin(), s.end(), &c), s.end());
        }
    }
    // Freed last, when neither a rigid body nor a standalone object points to the shape any more.
    c.built = BuiltShape();
    c.inWorld = false;
}

// Builds the shape again from the description and scale. A child comes back at the end of its
// body's list, so child indices, and the first child whose material counts, can change.
void PhysicsWorld::RefreshCollider(ColliderProxy& c) {
    if (!c.inWorld) return;
    RemoveCollider(c);
    AddCollider(c);
}

void PhysicsWorld::MoveCollider(ColliderProxy& c) {
    if (!c.inWorld || !c.built.shape) return;
    if (c.childIndex >= 0 && c.body) {
        if (!c.body->compound) {
            // Without a compound there is no child transform to update, and a new offset or
            // rotation can shift the centre of mass or call for a compound.
            RebuildBody(*c.body);
            return;
        }
        // The child moves relative to the present centre of mass; mass distribution is only redone
        // by RebuildBody.
        c.body->compound->updateChildTransform(c.childIndex, ChildTransform(*c.body, c), true);
        world_->updateSingleAabb(c.body->rigid.get());
        return;
    }
    if (!c.object) return;
    if (c.body) {
        PlaceSatellites(*c.body);
        return;
    }
    c.object->setWorldTransform(ToBt(c.shapePosition(), c.rotation));
    world_->updateSingleAabb(c.object.get());
    if (!c.isCharacter) WakeBodiesAround(*c.object);
}

// Wakes the dynamic bodies whose bounds touch the object's, widened by the contact offset so that
// bodies resting just above it are found too.
void PhysicsWorld::WakeBodiesAround(const btCollisionObject& object) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (BodyProxy* b = AsBody(o)) {
                if (!b->isKinematic && b->rigid) b->rigid->activate(true);
            }
            return true;
        }
    } waker;
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    btVector3 pad(kContactOffset, kContactOffset, kContactOffset);
    world_->getBroadphase()->aabbTest(lo - pad, hi + pad, waker);
}

// Step -----------------------------------------------------------------------------------------

bool PhysicsWorld::BeforeStep(BodyProxy& b, float dt) {
    btRigidBody& r = *b.rigid;
    // Taken before the step changes it, so the velocity on entering the step stays available
    // afterwards.
    b.stepVelocity = FromBt(r.getLinearVelocity());
    b.movedByTarget = b.hasMoveTarget;
    if (b.hasMoveTarget) {
        b.hasMoveTarget = false;
        btTransform t = BodyWorldTransform(b, b.movePosition, b.moveRotation);
        // The interpolation transform stays behind for kinematic bodies, and Bullet derives their
        // velocity from the difference. A dynamic body has both set below, so the move adds no
        // velocity.
        r.setWorldTransform(t);  // kinematic bodies get their velocity from the move
        if (!b.isKinematic) {
            r.setInterpolationWorldTransform(t);
            r.activate(true);
        }
        world_->updateSingleAabb(&r);
    }
    bool dynamic = !b.isKinematic && b.mass > 0;
    // Forces given to a sleeping, kinematic or massless body are dropped, not saved for a later
    // step.
    if (!dynamic || !r.isActive()) {
        b.force = Vector3(0);
        b.torque = Vector3(0);
        b.angularAcceleration = Vector3(0);
        return false;
    }
    Vector3 acc = b.force / b.mass;
    if (b.useGravity) acc += gravity_;
    Vector3 v = FromBt(r.getLinearVelocity());
    Vector3 w = FromBt(r.getAngularVelocity());
    // Drag scales the velocity after acceleration. From rest, with gravity -9.81, drag 2 and dt
    // 0.02, this gives -0.1962 * 0.96 = -0.188. Drag 60 would make the factor -0.2, and the clamp
    // to 0 stops the body instead of reversing it.
    v = std::clamp(1.0f - b.drag * dt, 0.0f, 1.0f) * (v + acc * dt);
    w = std::clamp(1.0f - b.angularDrag * dt, 0.0f, 1.0f) *
        (w + (InverseInertiaWorld(b, b.torque) + b.angularAcceleration) * dt);
    r.setLinearVelocity(ToBt(v) * r.getLinearFactor());
    r.setAngularVelocity(ToBt(w) * r.getAngularFactor());
    b.force = Vector3(0);
    b.torque = Vector3(0);
    b.angularAcceleration = Vector3(0);
    return true;
}

void PhysicsWorld::Step(float dt) {
    // Written this way round so that NaN is refused along with zero and negative times.
    if (!(dt > 0)) return;
    for (BodyProxy* b : bodies_)
        BeforeStep(*b, dt);
    // With zero substeps Bullet advances exactly once by dt and keeps no leftover time.
    world_->stepSimulation(dt, 0, dt);
    for (BodyProxy* b : bodies_) {
        if (!b->satellites.empty()) PlaceSatellites(*b);
    }
}

ColliderProxy* PhysicsWorld::Resolve(const btCollisionObject* object, int childIndex) const {
    if (ColliderProxy* c = AsCollider(object)) return c;
    if (BodyProxy* b = AsBody(object)) {
        // Contacts on a compound carry the child's index. A plain shape has no such index, and
        // then the only child is the answer.
        if (childIndex >= 0 && childIndex < int(b->children.size())) return b->children[childIndex];
        if (b->children.size() == 1) return b->children.front();
    }
    return nullptr;
}

// Reads the manifolds left by the last step and groups their points into one entry per collider
// pair, ordered by id.
void PhysicsWorld::GatherContacts(ContactSet& out) const {
    out.Clear();
    struct Sample {
        ColliderProxy* a;
        ColliderProxy* b;
        bool trigger;
        ContactPointData point;
        Vector3 impulse;
    };
    std::vector<Sample> samples;
    btDispatcher* dispatcher = world_->getDispatcher();
    int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        int n = m->getNumContacts();
        if (n == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        bool trigger = !o0->hasContactResponse() || !o1->hasContactResponse();
        // Bullet keeps points that are close but not touching. A gap of 0.003 counts for solid
        // colliders, but a trigger needs a distance of zero or less.
        float threshold = trigger ? 0.0f : kContactOffset;
        for (int j = 0; j < n; ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            if (p.getDistance() > threshold) continue;
            ColliderProxy* a = Resolve(o0, p.m_index0);
            ColliderProxy* b = Resolve(o1, p.m_index1);
            if (!a || !b || a == b) continue;
            Sample s{a, b, trigger, {}, {}};
            s.point.point = FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
            s.point.normal = FromBt(p.m_normalWorldOnB);
            s.point.separation = p.getDistance();
            s.impulse = s.point.normal * p.getAppliedImpulse();
            // The lower id always becomes `a`. Bullet's normal points from its second object
            // towards its first, so it is flipped with the swap and runs from b to a in each pair.
            if (a->id > b->id) {
                std::swap(s.a, s.b);
                s.point.normal = -s.point.normal;
                s.impulse = -s.impulse;
            }
            samples.push_back(s);
        }
    }
    // One collider pair may come from several manifolds, so sorting brings its points together;
    // manifolds for 7-3 and 3-5 give the pairs 3-5 and 3-7. A stable sort keeps the points of a
    // pair in the order they were gathered.
    std::stable_sort(samples.begin(), samples.end(), [](const Sample& x, const Sample& y) {
        if (x.a->id != y.a->id) return x.a->id < y.a->id;
        return x.b->id < y.b->id;
    });
    for (const Sample& s : samples) {
        if (out.pairs.empty() || out.pairs.back().a != s.a || out.pairs.back().b != s.b) {
            ContactPair pair;
            pair.a = s.a;
            pair.b = s.b;
            pair.trigger = s.trigger;
            // The points of a pair lie next to each other in out.points, from here on for
            // pointCount entries. Trigger pairs add none and keep a count of zero.
            pair.firstPoint = int(out.points.size());
            out.pairs.push_back(pair);
        }
        ContactPair& pair = out.pairs.back();
        pair.impulse += s.impulse;
        if (!pair.trigger) {
            out.points.push_back(s.point);
            ++pair.pointCount;
        }
    }
}

}  // namespace engine::detail

// The physics world's records of colliders and rigid bodies: the library objects that stand for
// them plus the state they are rebuilt from. The components own them; the world only points at
// them while they are added.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/physics/PhysicMaterialCombine.h"
#include "engine/physics/ShapeDesc.h"

class btCollisionObject;
class btCompoundShape;
class btRigidBody;

namespace engine::detail {

struct BodyProxy;

struct MaterialData {
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
};

// Bits of the rigid body's frozen axes.
enum FreezeBits : std::uint8_t {
    kFreezePositionX = 1 << 1,
    kFreezePositionY = 1 << 2,
    kFreezePositionZ = 1 << 3,
    kFreezeRotationX = 1 << 4,
    kFreezeRotationY = 1 << 5,
    kFreezeRotationZ = 1 << 6,
};

struct ColliderProxy {
    ColliderProxy();
    ~ColliderProxy();
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;

    std::uint32_t id = 0;   // stable order of pairs and results
    void* owner = nullptr;  // the component
    ShapeDesc desc;
    Vector3 scale{1, 1, 1};  // lossy scale of the collider's transform
    int layer = 0;
    bool isTrigger = false;
    bool isCharacter = false;
    MaterialData material;
    Vector3 position{0, 0, 0};  // world pose of the collider's transform
    Quaternion rotation{1, 0, 0, 0};
    Vector3 localPosition{0, 0, 0};  // the same relative to the attached body's transform
    Quaternion localRotation{1, 0, 0, 0};

    // Set by the world.
    BodyProxy* body = nullptr;  // attached rigid body; set before adding
    int childIndex = -1;        // index in the body's compound when it is a solid child
    bool inWorld = false;
    BuiltShape built;
    std::unique_ptr<btCollisionObject> object;  // when it is its own library object

    // Pairs with the same key never touch: the colliders of one body, a character and itself.
    const void* pairKey() const;
    // A second key it never touches: a character controller's own object's rigid body.
    const void* companionKey = nullptr;
    bool badPose = false;  // its transform holds values that are not finite: left where it was
    bool solidChild() const { return childIndex >= 0; }
    // World pose of the shape (the transform pose moved by the scaled centre).
    Vector3 shapePosition() const;
    // The shape's centre relative to the attached body's transform.
    Vector3 localShapePosition() const;
};

struct BodyProxy {
    BodyProxy();
    ~BodyProxy();
    BodyProxy(const BodyProxy&) = delete;
    BodyProxy& operator=(const BodyProxy&) = delete;

    std::uint32_t id = 0;
    void* owner = nullptr;
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    std::uint8_t constraints = 0;
    int layer = 0;
    Vector3 position{0, 0, 0};  // pose of the body's transform
    Quaternion rotation{1, 0, 0, 0};
    bool badPose = false;
    std::uint32_t syncedChange = 0;  // the transform's change count at the last sync

    // Set by the world.
    bool inWorld = false;
    Vector3 centerOfMass{0, 0, 0};  // in the body's frame
    Vector3 inertia{1, 1, 1};       // principal moments, body frame
    Vector3 force{0, 0, 0};         // world, applied at the next step
    Vector3 torque{0, 0, 0};
    Vector3 angularAcceleration{0, 0, 0};
    Vector3 stepVelocity{0, 0, 0};  // linear velocity before the last step
    bool hasMoveTarget = false;
    bool movedByTarget = false;  // the last step applied a move target
    Vector3 movePosition{0, 0, 0};
    Quaternion moveRotation{1, 0, 0, 0};
    std::vector<ColliderProxy*> children;    // solid convex colliders, in compound order
    std::vector<ColliderProxy*> satellites;  // triggers and meshes that follow the body
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
};

}  // namespace engine::detail

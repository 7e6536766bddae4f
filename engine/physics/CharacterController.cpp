/*
 * Moves an upright capsule through the physics world on request. Move scales the shape, lets
 * CharacterMotor work out where it ends up, then writes the transform and records velocity and
 * collision flags. SimpleMove adds gravity on top and calls Move. Radius and height live in the
 * collider shape and report changes, while the other limits are plain members read at the next
 * Move.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// NaN and infinities become 0, as do negative values, so none of them reaches the motor through
// the setters.
float NonNegative(float v) {
    return std::isfinite(v) ? std::max(v, 0.0f) : 0.0f;
}

}  // namespace

CharacterController::CharacterController() {
    shape().kind = detail::ShapeKind::Capsule;
    shape().radius = 0.5f;
    shape().height = 2.0f;
    shape().direction = 1;
    proxy().isCharacter = true;
}

void CharacterController::SetRadius(float radius) {
    radius = NonNegative(radius);
    if (shape().radius == radius) return;
    shape().radius = radius;
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    height = NonNegative(height);
    if (shape().height == height) return;
    shape().height = height;
    ShapeChanged();
}

void CharacterController::SetStepOffset(float stepOffset) {
    stepOffset_ = NonNegative(stepOffset);
}

void CharacterController::SetSlopeLimit(float degrees) {
    slopeLimit_ = std::clamp(NonNegative(degrees), 0.0f, 180.0f);
}

void CharacterController::SetSkinWidth(float skinWidth) {
    skinWidth_ = NonNegative(skinWidth);
}

void CharacterController::SetMinMoveDistance(float distance) {
    minMoveDistance_ = NonNegative(distance);
}

// Lists center itself and does not call Collider::Reflect, unlike the box and capsule colliders.
void CharacterController::Reflect(Fields& f) {
    f.Property(
        "center", [this] { return center(); }, [this](const Vector3& v) { SetCenter(v); });
    f.Property(
        "radius", [this] { return radius(); }, [this](float v) { SetRadius(v); });
    f.Property(
        "height", [this] { return height(); }, [this](float v) { SetHeight(v); });
    f.Property(
        "slopeLimit", [this] { return slopeLimit(); }, [this](float v) { SetSlopeLimit(v); });
    f.Property(
        "stepOffset", [this] { return stepOffset(); }, [this](float v) { SetStepOffset(v); });
    f.Property(
        "skinWidth", [this] { return skinWidth(); }, [this](float v) { SetSkinWidth(v); });
    f.Property(
        "minMoveDistance", [this] { return minMoveDistance(); },
        [this](float v) { SetMinMoveDistance(v); });
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    PhysicsSystem* physics = system();
    Transform* t = transform();
    if (!physics || !t) {
        Log::Warning("CharacterController.Move on '" + name() + "': the controller is not active");
        return CollisionFlags::None;
    }
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) {
        Log::Warning("CharacterController.Move on '" + name() + "': motion is not finite");
        return CollisionFlags::None;
    }
    float dt = Time::deltaTime();
    // Too short a motion leaves the transform alone and returns the flags of the last real move,
    // while velocity drops to zero.
    if (glm::length(motion) < minMoveDistance_) {
        velocity_ = Vector3(0);
        return collisionFlags_;
    }
    Vector3 scale = glm::abs(t->lossyScale());
    detail::MotorShape motor;
    // The wider of the two horizontal scales counts, since a capsule has to stay round: radius 0.5
    // at scale (2, 1, 3) becomes 1.5. Skin, step and slope are not scaled.
    motor.radius = shape().radius * std::max(scale.x, scale.z);
    motor.height = shape().height * scale.y;
    motor.skinWidth = skinWidth_;
    motor.stepOffset = stepOffset_;
    motor.slopeLimit = slopeLimit_;

    detail::QueryFilter filter;
    filter.hitTriggers = false;
    // Keeps the capsule from hitting itself or the Rigidbody on its own object.
    filter.ignorePairKey = proxy().pairKey();
    if (Rigidbody* own = GetComponent<Rigidbody>()) filter.ignorePairKey2 = &own->proxy();
    filter.collidesWithLayer = gameObject()->layer();

    const Vector3 offset = center() * t->lossyScale();
    const Vector3 before = t->position();
    // The motor works with the capsule's centre, so the offset is added going in and taken off the
    // result. isGrounded() is read before this move's flags are stored.
    detail::MotorResult result = detail::CharacterMotor::Move(
        physics->world(), filter, motor, before + offset, motion, isGrounded());
    const Vector3 after = result.center - offset;
    t->SetPosition(after);
    physics->CharacterMoved(*this);
    // Taken from the distance really covered, so a blocked move gives less than was asked for. A
    // zero time step gives zero instead of a division by zero.
    velocity_ = dt > 0 ? (after - before) / dt : Vector3(0);
    collisionFlags_ = CollisionFlags(result.flags);
    return collisionFlags_;
}

bool CharacterController::SimpleMove(const Vector3& speed) {
    float dt = Time::deltaTime();
    float g = system() ? system()->world().gravity().y : -9.81f;
    // On the ground the fall speed restarts at one step of gravity, not zero, so the character is
    // still pressed down. With g -9.81 and dt 0.02 that is -0.196, and a following step in the air
    // makes it -0.392. speed.y is ignored.
    fallSpeed_ = isGrounded() ? g * dt : fallSpeed_ + g * dt;
    Move(Vector3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
    return isGrounded();
}

LUMORA_REGISTER_COMPONENT(engine::CharacterController);

}  // namespace engine

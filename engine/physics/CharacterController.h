// An upright capsule moved by code: Move slides it along what it meets, climbs steps up to
// `stepOffset` and slopes up to `slopeLimit`, and keeps `skinWidth` between it and the ground.
// It is a collider of its own: rigid bodies bump into it and triggers report it.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"

namespace engine {

class CharacterController : public Collider {
public:
    CharacterController();

    float radius() const { return shape().radius; }
    void SetRadius(float radius);
    float height() const { return shape().height; }
    void SetHeight(float height);
    float stepOffset() const { return stepOffset_; }
    void SetStepOffset(float stepOffset);
    float slopeLimit() const { return slopeLimit_; }  // degrees
    void SetSlopeLimit(float degrees);
    float skinWidth() const { return skinWidth_; }
    void SetSkinWidth(float skinWidth);
    // Moves shorter than this are skipped.
    float minMoveDistance() const { return minMoveDistance_; }
    void SetMinMoveDistance(float distance);

    // Moves by `motion` (world units, not per second) and reports what it touched. A controller
    // out of the physics world does not move and logs a warning.
    CollisionFlags Move(const Vector3& motion);
    // Moves at `speed` (units per second) over the frame, ignoring its vertical part, with gravity
    // building up while in the air. Returns whether it is grounded.
    bool SimpleMove(const Vector3& speed);

    void Reflect(Fields& f) override;

    bool isGrounded() const { return Any(collisionFlags_ & CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return collisionFlags_; }
    // The speed of the last move (its displacement over the frame time).
    const Vector3& velocity() const { return velocity_; }

protected:
    bool upright() const override { return true; }

private:
    float stepOffset_ = 0.3f;
    float slopeLimit_ = 45.0f;
    float skinWidth_ = 0.08f;
    float minMoveDistance_ = 0.001f;
    CollisionFlags collisionFlags_ = CollisionFlags::None;
    Vector3 velocity_{0, 0, 0};
    float fallSpeed_ = 0;
};

}  // namespace engine

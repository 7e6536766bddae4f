// Collide-and-slide movement of an upright capsule through the physics world: the motion of a
// character controller. The capsule climbs steps up to a height, walks slopes up to a limit and
// slides along everything else.
#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::detail {

// Sides 1, Above 2, Below 4, as the controller reports them.
enum MotorFlags : std::uint8_t { kMotorSides = 1, kMotorAbove = 2, kMotorBelow = 4 };

struct MotorShape {
    float radius = 0.5f;
    float height = 2.0f;  // end to end
    float skinWidth = 0.08f;
    float stepOffset = 0.3f;
    float slopeLimit = 45.0f;  // degrees
};

struct MotorResult {
    Vector3 center{0, 0, 0};  // the capsule's centre after the move
    std::uint8_t flags = 0;
};

class CharacterMotor {
public:
    // Moves a capsule centred at `center` by `motion`. `wasGrounded` allows climbing steps.
    static MotorResult Move(const PhysicsWorld& world, const QueryFilter& filter,
                            const MotorShape& shape, const Vector3& center, const Vector3& motion,
                            bool wasGrounded);

    // Pushes a capsule out of what it overlaps; returns the freed centre.
    static Vector3 Depenetrate(const PhysicsWorld& world, const QueryFilter& filter,
                               const MotorShape& shape, const Vector3& center);
};

}  // namespace engine::detail

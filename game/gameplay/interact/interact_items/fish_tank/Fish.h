// A fish of the aquarium: it swims to a point along a curve, turning its heading a little each
// frame, then turns level and rests.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

namespace game {

class Fish : public engine::Behaviour {
public:
    static constexpr float kLevelTurnTime = 0.3f;

    float swimSpeed = 0.3f;
    // The speed while it turns back toward a target at or behind its side.
    float rotateSwimSpeed = 0.1f;
    // How fast the heading turns toward the target (a share a second).
    float rotateSpeed = 4;
    float stopDistance = 0.05f;

    bool IsMoving() const { return _isMoving; }
    // Stops any swim, then swims to the point (or where the target stands now).
    void MoveTo(const engine::Vector3& position);
    void MoveTo(const engine::Transform* target);
    void StopMoving();
    void SetPosition(const engine::Vector3& position);

    void Reflect(engine::Fields& f) override;

private:
    engine::Routine Swim(engine::Vector3 target);
    // One frame of the swim toward `target`.
    void Step(const engine::Vector3& target, float dt);

    bool _isMoving = false;
    engine::RoutineHandle _moveCoroutine;
};

}  // namespace game

// A billiard ball, played without a cue: focused, an aiming line runs from it away from the
// player; interacting pushes it that way. A ball that drops into a pocket, or off the table,
// has fallen: it tells the controller, and the cue ball comes back at once.
//
// The ball's object sits under its rack position, so its local origin is its starting place.
#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace engine {
class LineRenderer;
class Rigidbody;
}  // namespace engine

namespace game {

class Sfx3D;

class BilliardBall : public engine::Behaviour, public IInteractable {
public:
    static constexpr const char* kTag = "BilliardBall";
    static constexpr const char* kHoleTag = "BilliardHole";
    // Impulse of a push.
    static constexpr float Force = 6;
    // Speed from which a knock on another ball clicks.
    static constexpr float MinHitSoundSpeed = 0.5f;
    // Below this local height the ball has left the table.
    static constexpr float kFallHeight = -0.5f;
    static constexpr float kAimRayStart = 0.06f;
    static constexpr float kAimRayLength = 100;
    static constexpr float kShrinkTime = 0.2f;
    static constexpr float kGrowTime = 0.3f;

    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Outline> highlight;
    // Two points: the ball's centre and where the push would send it.
    engine::Ref<engine::LineRenderer> aimingLine;
    engine::Ref<game::Sfx3D> Sfx;
    bool IsCueBall = false;
    bool IsFallen = false;

    bool IsAiming() const { return _isAiming; }

    // Remembers the record; always true.
    bool CanInteract(InteractData* interactData) override;
    // Outline, aiming and the aiming line together.
    void Highlight(bool highlighted) override;
    // A level push away from the player.
    void Interact(InteractData* interactData) override;
    engine::GameObject* Context() override { return gameObject(); }

    // The fall callback, then back to the rack.
    void Init(std::function<void()> onFall);
    // Shown, frozen and cleared of motion at its rack place, grown from nothing in 0.3 s; it
    // rolls again once grown.
    void ResetPosition();

    void Update() override;
    // The off-table test runs every physics step: a ball knocked off the edge may touch nothing
    // on its way down.
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Reflect(engine::Fields& f) override;

private:
    // Once until reset: fallen, the callback told, and the cue ball straight back.
    void HandleFall();
    void StopMotion();
    // The level direction from the player to the ball, or zero without a player.
    engine::Vector3 AwayFromPlayer() const;
    void UpdateAimingLine();

    std::function<void()> _onFall;
    bool _isAiming = false;
    InteractData* _interactData = nullptr;  // assets live as long as the world
};

}  // namespace game

// The ride-on toy motorbike: the player sits on it and rides it around the house. While she
// rides, the toy keeps its seat under her and faces where she faces, its engine sounds while it
// goes at least `soundSpeedThreshold` metres a second, and the eject action gets her off. The
// toy's collider and her interaction are off from her use until she gets off.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class Collider;
class InputActionReference;
class Transform;
}  // namespace engine

namespace game {

class InteractSoundBase;
class PlayerAnimation;
class PlayerInteract;
class PlayerMovement;

class ToyMoto : public LMBehaviour, public IInteractable, public IEjectable {
public:
    engine::Ref<engine::Transform> seatPoint;
    engine::Ref<engine::Collider> mainCollider;
    engine::AssetRef<engine::InputActionReference> ejectInput;
    engine::Ref<InteractSoundBase> movingSound;
    float soundSpeedThreshold = 0.5f;
    engine::Ref<engine::Outline> highlight;

    bool IsRiding() const { return _isRiding; }

    // How fast the toy went from `from` to `to` in `deltaTime` seconds; 0 when no time passed
    // (a paused frame is standing still, not infinitely fast).
    static float Speed(const engine::Vector3& from, const engine::Vector3& to, float deltaTime);

    // Gets her off: cameras, collider, interaction and the ride pose back, the engine silent,
    // OnRideOn(false). Nothing while she is not riding.
    void EndRide();

    // IInteractable: nothing carried.
    bool CanInteract(InteractData* interactData) override;
    // She walks to the seat and the ride starts.
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Reflect(engine::Fields& f) override;

private:
    void StartRide();
    void OnEject(const engine::InputAction::CallbackContext& context);
    engine::InputAction* EjectAction() const;

    engine::Ref<PlayerMovement> _movement;
    engine::Ref<PlayerInteract> _interact;
    engine::Ref<PlayerAnimation> _animation;
    bool _isRiding = false;
    engine::Vector3 _lastPosition{0, 0, 0};
};

}  // namespace game

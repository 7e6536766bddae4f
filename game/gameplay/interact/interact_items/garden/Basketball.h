// The garden basketball: carried in the two-handed hold and thrown at the hoop. It is silent
// until its first throw; from then on every knock plays its bounce.
#pragma once

#include "engine/core/Ref.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"

namespace game {

class InteractSoundBase;
class InteractableCollider;

class Basketball : public BasePickableItem, public IObjectTargeting {
public:
    game::CarryType carryType = game::CarryType::HoldBasketball;
    engine::Ref<InteractSoundBase> bounceSound;

    // The child collider that stands for the ball (the father's throw hides it).
    game::InteractableCollider* InteractableCollider() const { return _interactableCollider.get(); }
    bool CanSound() const { return _canSound; }

    game::CarryType CarryType() override { return carryType; }
    bool IsCanThrow() override { return true; }
    // Serves both the carry and the aimed throw.
    void Throw(engine::Transform* forwardTrans) override;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void Reflect(engine::Fields& f) override;

private:
    engine::Ref<game::InteractableCollider> _interactableCollider;
    bool _canSound = false;
};

}  // namespace game

// The player facade: other code reaches the player's parts through it.
#pragma once

#include "engine/core/Ref.h"
#include "game/utilities/LMSingletonDestroy.h"

namespace game {

class PlayerMovement;
class PlayerInteract;
class PlayerAnimation;
class PlayerModelController;

class Player : public LMSingletonDestroy<Player> {
public:
    // Setters live in the .cpp: a handle needs the complete type.
    game::PlayerMovement* Movement() const { return _movement.get(); }
    void SetMovement(game::PlayerMovement* value);
    game::PlayerInteract* Interact() const { return _interact.get(); }
    void SetInteract(game::PlayerInteract* value);
    game::PlayerAnimation* Animation() const { return _animation.get(); }
    void SetAnimation(game::PlayerAnimation* value);
    game::PlayerModelController* ModelController() const { return _modelController.get(); }
    void SetModelController(game::PlayerModelController* value);

    void Reflect(engine::Fields& f) override;

private:
    engine::Ref<game::PlayerMovement> _movement;
    engine::Ref<game::PlayerInteract> _interact;
    engine::Ref<game::PlayerAnimation> _animation;
    engine::Ref<game::PlayerModelController> _modelController;
};

}  // namespace game

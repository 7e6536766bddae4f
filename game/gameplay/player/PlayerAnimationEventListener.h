// Sits on the player's animated model: the clips call these by name at their authored moments
// (the grab of a pick, the pull of a harvest, the end of a drink, the liquid and lid moments).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Player;

class PlayerAnimationEventListener : public engine::Behaviour {
public:
    engine::Ref<game::Player> player;

    void PickCurrentItem();
    void Harvest();
    void CompleteDrink();
    void ReadyGetLiquid();
    void DoneGetLiquid();
    void OpenObject();
    void CloseObject();

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

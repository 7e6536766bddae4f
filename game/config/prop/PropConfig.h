// A household prop (the coffee machine, the coffee cup) granted as a reward: claiming unlocks
// it in the saved game.
#pragma once

#include "engine/core/Asset.h"
#include "game/config/reward/IReward.h"
#include "game/data/PropId.h"

namespace game {

class PropConfig : public IReward {
public:
    PropId id = PropId::CoffeeMachine;
    engine::AssetRef<engine::SpriteAsset> icon;

    engine::AssetRef<engine::SpriteAsset> Icon() const override { return icon; }
    // While the prop is still locked.
    bool CanClaim() const override;
    // Unlocks the prop; the quantity does not matter.
    void OnClaimReward(int quantity) override;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

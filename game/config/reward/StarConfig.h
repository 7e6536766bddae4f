// Stars as a reward: claiming credits them to the player.
#pragma once

#include "engine/core/Asset.h"
#include "game/config/reward/IReward.h"

namespace game {

class StarConfig : public IReward {
public:
    engine::AssetRef<engine::SpriteAsset> icon;

    engine::AssetRef<engine::SpriteAsset> Icon() const override { return icon; }
    bool CanClaim() const override { return true; }
    void OnClaimReward(int quantity) override;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

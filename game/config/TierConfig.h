// A leaderboard tier: the score it takes and what reaching it pays.
#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "game/config/reward/RewardType.h"

namespace engine {
class SpriteAsset;
}

namespace game {

class TierConfig : public engine::Asset {
public:
    std::string tierName;
    int scoreRequire = 0;
    engine::AssetRef<engine::SpriteAsset> icon;
    RewardType rewardType = RewardType::Coin;
    int coinRewardValue = 0;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

// A reward asset with how many of it to grant, stored inside configuration assets.
#pragma once

#include "engine/core/Asset.h"
#include "game/config/reward/IReward.h"

namespace engine {
class Fields;
}

namespace game {

struct RewardData {
    engine::AssetRef<IReward> reward;
    int quantity = 0;

    // Hands the quantity to the reward asset; an empty record grants nothing.
    void OnClaimReward() const;

    void Reflect(engine::Fields& f);
};

}  // namespace game

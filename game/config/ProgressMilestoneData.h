// One milestone of the baby's growth: the stars it takes and what it hands out.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "game/config/reward/RewardData.h"

namespace engine {
class SpriteAsset;
}

namespace game {

struct ProgressMilestoneData {
    // Stars needed to pass this milestone, counted from the previous one.
    int collectibleAmount = 0;
    std::vector<RewardData> rewards;
    engine::AssetRef<engine::SpriteAsset> icon;
    std::string title;

    void Reflect(engine::Fields& f);
};

}  // namespace game

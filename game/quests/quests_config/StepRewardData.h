// The rewards granted for one quest step.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "game/config/reward/RewardData.h"

namespace game {

class QuestStepConfig;

struct StepRewardData {
    engine::AssetRef<QuestStepConfig> step;
    std::vector<RewardData> rewards;

    void Reflect(engine::Fields& f);
};

}  // namespace game

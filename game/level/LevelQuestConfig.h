// A quest as one level plays it: its saved id, its analytics id and the level quests it waits
// for.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "game/config/reward/RewardData.h"

namespace game {

class QuestConfig;

class LevelQuestConfig : public engine::Asset {
public:
    // Names the level quest in the saved "{id}_{level}" keys.
    int levelQuestId = 0;
    // Names the quest to analytics.
    int trackId = 0;
    engine::AssetRef<QuestConfig> mainQuest;
    // All of these must be done in this level before this one is offered.
    std::vector<engine::AssetRef<LevelQuestConfig>> requiredQuests;
    // Read only by the quest-step reward popup.
    std::vector<RewardData> rewards;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

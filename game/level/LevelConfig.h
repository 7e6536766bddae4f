// One authored level: its quests, the family's set-up for the day and the time of day.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "game/level/LevelNPCData.h"
#include "game/level/TimeOfDay.h"

namespace game {

class LevelQuestConfig;
class QuestConfig;
struct UserLevelData;

class LevelConfig : public engine::Asset {
public:
    std::vector<engine::AssetRef<LevelQuestConfig>> quests;
    // Authored, read by nothing.
    std::vector<engine::AssetRef<LevelQuestConfig>> randomEvents;
    LevelNPCData npcData;
    TimeOfDay timeOfDay = TimeOfDay::Morning;

    // The quests to offer at level number `level`: open level quests whose required level quests
    // are all done. Each lookup records a missing key as not done. Reads the game manager's tree.
    std::vector<engine::AssetRef<QuestConfig>> GetCurrentMainQuests(int level);
    std::vector<engine::AssetRef<QuestConfig>> GetCurrentMainQuests(UserLevelData& data, int level);
    // The first level quest playing `quest`.
    bool TryGetLevelQuest(const QuestConfig* quest, LevelQuestConfig*& levelQuest) const;
    bool IsLevelComplete(int level);
    bool IsLevelComplete(UserLevelData& data, int level);

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

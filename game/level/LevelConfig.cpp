/*
 * Works out from saved progress which of a level's quests are open and whether the level is
 * finished. Progress is looked up by level quest id together with the level number, so the same
 * config played again at a higher number is judged by that number's own records. The overloads
 * without data fetch the game manager's tree and offer nothing, or report not complete, when there
 * is none.
 */
#include "game/level/LevelConfig.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/data/GameData.h"
#include "game/data/IGameDataOwner.h"
#include "game/data/UserLevelData.h"
#include "game/level/LevelQuestConfig.h"
#include "game/quests/quests_config/QuestConfig.h"

namespace game {

namespace {

UserLevelData* SavedLevelData() {
    IGameDataOwner* gm = IGameDataOwner::Current();
    return gm ? &gm->Data().userLevelData : nullptr;
}

}  // namespace

std::vector<engine::AssetRef<QuestConfig>> LevelConfig::GetCurrentMainQuests(int level) {
    UserLevelData* data = SavedLevelData();
    if (!data) return {};
    return GetCurrentMainQuests(*data, level);
}

std::vector<engine::AssetRef<QuestConfig>> LevelConfig::GetCurrentMainQuests(UserLevelData& data,
                                                                             int level) {
    std::vector<engine::AssetRef<QuestConfig>> offered;
    for (const auto& levelQuest : quests) {
        if (!levelQuest) continue;
        if (data.IsLevelQuestComplete(levelQuest->levelQuestId, level)) continue;
        // With A done, B requiring A and C requiring B, only B is offered: A is skipped as
        // complete and C waits. An empty requirement list counts as unlocked, and an empty
        // reference in it does not block.
        const bool unlocked = std::all_of(
            levelQuest->requiredQuests.begin(), levelQuest->requiredQuests.end(),
            [&](const engine::AssetRef<LevelQuestConfig>& required) {
                return !required || data.IsLevelQuestComplete(required->levelQuestId, level);
            });
        if (!unlocked || !levelQuest->mainQuest) continue;
        // Two open level quests may share a main quest; it is offered once, at the place of the
        // first.
        if (std::find(offered.begin(), offered.end(), levelQuest->mainQuest) == offered.end()) {
            offered.push_back(levelQuest->mainQuest);
        }
    }
    return offered;
}

bool LevelConfig::TryGetLevelQuest(const QuestConfig* quest, LevelQuestConfig*& levelQuest) const {
    levelQuest = nullptr;
    if (!quest) return false;
    for (const auto& candidate : quests) {
        if (candidate && candidate->mainQuest.get() == quest) {
            levelQuest = candidate.get();
            return true;
        }
    }
    return false;
}

bool LevelConfig::IsLevelComplete(int level) {
    UserLevelData* data = SavedLevelData();
    return data && IsLevelComplete(*data, level);
}

bool LevelConfig::IsLevelComplete(UserLevelData& data, int level) {
    // A level with no quests counts as complete, since all_of is true for an empty list, and empty
    // entries do not hold a level back.
    return std::all_of(
        quests.begin(), quests.end(), [&](const engine::AssetRef<LevelQuestConfig>& levelQuest) {
            return !levelQuest || data.IsLevelQuestComplete(levelQuest->levelQuestId, level);
        });
}

void LevelConfig::Reflect(engine::Fields& f) {
    engine::Asset::Reflect(f);
    f("quests", quests)("randomEvents", randomEvents)("npcData", npcData)("timeOfDay", timeOfDay);
}

LUMORA_REGISTER_ASSET(LevelConfig);

}  // namespace game

/*
 * Passes the base asset's fields first, then its own five under fixed string names, and registers
 * the type with the engine.
 */
#include "game/level/LevelQuestConfig.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/quests/quests_config/QuestConfig.h"

namespace game {

void LevelQuestConfig::Reflect(engine::Fields& f) {
    engine::Asset::Reflect(f);
    f("levelQuestId", levelQuestId)("trackId", trackId)("mainQuest", mainQuest);
    f("requiredQuests", requiredQuests)("rewards", rewards);
}

LUMORA_REGISTER_ASSET(LevelQuestConfig);

}  // namespace game

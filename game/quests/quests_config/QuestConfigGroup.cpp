/*
 * Exposes the quest list as the one reflected field beyond the base asset's own and registers the
 * asset type.
 */
#include "game/quests/quests_config/QuestConfigGroup.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/quests/quests_config/QuestConfig.h"

namespace game {

void QuestConfigGroup::Reflect(engine::Fields& f) {
    engine::Asset::Reflect(f);
    f("allQuests", allQuests);
}

LUMORA_REGISTER_ASSET(QuestConfigGroup);

}  // namespace game

/*
 * Lists a quest category's name and icon as reflected fields, after the base asset's own, and
 * registers the type.
 */
#include "game/quests/quests_config/QuestCategoryConfig.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void QuestCategoryConfig::Reflect(engine::Fields& f) {
    engine::Asset::Reflect(f);
    f("Name", _name)("Icon", _icon);
}

LUMORA_REGISTER_ASSET(QuestCategoryConfig);

}  // namespace game

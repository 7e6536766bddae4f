/*
 * Reflects the offline reminder time and registers the configuration as an asset type.
 */
#include "game/config/GameConfig.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void GameConfig::Reflect(engine::Fields& f) {
    f("maxOfflineRemindMinute", maxOfflineRemindMinute);
}

LUMORA_REGISTER_ASSET(GameConfig);

}  // namespace game

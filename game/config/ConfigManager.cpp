/*
 * Reflects the references to the sound, game and UI configuration assets and registers the manager
 * as a component.
 */
#include "game/config/ConfigManager.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/config/SoundConfig.h"
#include "game/config/UiConfig.h"

namespace game {

void ConfigManager::Reflect(engine::Fields& f) {
    f("audioCfg", audioCfg)("gameCfg", gameCfg)("uiConfig", uiConfig);
}

LUMORA_REGISTER_COMPONENT(ConfigManager);

}  // namespace game

#include "game/config/ConfigManager.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void ConfigManager::Reflect(engine::Fields& f) {
    f("gameCfg", gameCfg);
}

LUMORA_REGISTER_COMPONENT(ConfigManager);

}  // namespace game

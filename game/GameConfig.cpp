/*
 * Hands the central configuration's asset references and its one plain number to the engine's
 * field reflection, and registers the asset type. GameManager also builds a bare GameConfig to
 * read the reminder's default minutes when no asset is set.
 */
#include "game/GameConfig.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/config/ExtraFeatureConfig.h"
#include "game/config/pet/PetConfigGroup.h"
#include "game/config/plants/PlantConfigGroup.h"
#include "game/config/sand_digging/SandDiggingConfig.h"
#include "game/config/shop/ShopConfigGroup.h"
#include "game/level/LevelConfigGroup.h"

namespace game {

void GameConfig::Reflect(engine::Fields& f) {
    f("levelConfigGroup", levelConfigGroup)("gameplayConfig", gameplayConfig);
    f("petConfigGroup", petConfigGroup)("sandDiggingConfig", sandDiggingConfig);
    f("shopConfigGroup", shopConfigGroup)("plantConfigGroup", plantConfigGroup);
    f("extraFeatureConfig", extraFeatureConfig)("maxOfflineRemindMinute", maxOfflineRemindMinute);
}

LUMORA_REGISTER_ASSET(GameConfig);

}  // namespace game

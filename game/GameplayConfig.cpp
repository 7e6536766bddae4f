/*
 * Binds the gameplay settings asset to its serialized field names and registers the type so that
 * it can be created by name.
 */
#include "game/GameplayConfig.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/config/ProgressMilestonesConfig.h"
#include "game/config/skin/BabySkinConfig.h"
#include "game/quests/quests_config/QuestConfigGroup.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

// The strings are the keys of the authored data: renaming one here without changing the assets
// leaves that member at its default.
void GameplayConfig::Reflect(engine::Fields& f) {
    f("questConfigGroup", questConfigGroup)("onlyShowIndicatorFocusQuest",
                                            onlyShowIndicatorFocusQuest);
    f("canTapObjectToInteract", canTapObjectToInteract);
    f("questStepsNeedResetOnStartLevel", questStepsNeedResetOnStartLevel);
    f("progressConfig", progressConfig)("babySkins", babySkins);
}

LUMORA_REGISTER_ASSET(GameplayConfig);

}  // namespace game

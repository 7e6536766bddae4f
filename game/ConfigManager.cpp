/*
 * Answers configuration lookups by following the asset references from `gameCfg` at the time of
 * the call. Nothing is cached, so a reference that is set later is seen by the next call. A
 * missing link gives null, or default limits for sand digging, so callers of the pointer getters
 * must test the result.
 */
#include "game/ConfigManager.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameplayConfig.h"
#include "game/config/ExtraFeatureConfig.h"
#include "game/config/SoundConfig.h"
#include "game/config/plants/PlantConfigGroup.h"
#include "game/config/sand_digging/SandDiggingConfig.h"
#include "game/level/LevelConfigGroup.h"
#include "game/ui/UiConfig.h"

namespace game {

SoundConfig* ConfigManager::AudioConfig() const {
    return audioCfg.get();
}

ExtraFeatureConfig* ConfigManager::ExtraFeatures() const {
    return gameCfg ? gameCfg->extraFeatureConfig.get() : nullptr;
}

PlantConfigGroup* ConfigManager::PlantGroup() const {
    return gameCfg ? gameCfg->plantConfigGroup.get() : nullptr;
}

SandDiggingLimits ConfigManager::SandDigging() const {
    const SandDiggingConfig* digging = gameCfg ? gameCfg->sandDiggingConfig.get() : nullptr;
    // Returns the limits by value, so a missing asset yields a default SandDiggingLimits instead
    // of a null to test.
    if (!digging) return {};
    return {digging->maxEnergy, digging->energyChargeInterval};
}

LevelConfigGroup* ConfigManager::Levels() const {
    return gameCfg ? gameCfg->levelConfigGroup.get() : nullptr;
}

const std::vector<engine::AssetRef<QuestStepConfig>>*
ConfigManager::QuestStepsNeedResetOnStartLevel() const {
    const GameplayConfig* gameplay = gameCfg ? gameCfg->gameplayConfig.get() : nullptr;
    // Points into the asset's own list, not a copy.
    return gameplay ? &gameplay->questStepsNeedResetOnStartLevel : nullptr;
}

void ConfigManager::Reflect(engine::Fields& f) {
    f("audioCfg", audioCfg)("gameCfg", gameCfg)("uiConfig", uiConfig);
}

LUMORA_REGISTER_COMPONENT(ConfigManager);

}  // namespace game

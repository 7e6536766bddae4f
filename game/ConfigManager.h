// The entry to the central configuration assets, placed in the start scene and kept for the
// whole run. The ranks below it read its feature tables through IConfigTables.
#pragma once

#include "engine/core/Asset.h"
#include "game/GameConfig.h"
#include "game/data/IConfigTables.h"
#include "game/utilities/Singleton.h"

namespace game {

class SoundConfig;
class UiConfig;

class ConfigManager : public Singleton<ConfigManager>, public IConfigTables {
public:
    engine::AssetRef<SoundConfig> audioCfg;
    engine::AssetRef<GameConfig> gameCfg;
    engine::AssetRef<UiConfig> uiConfig;

    SoundConfig* AudioConfig() const override;
    ExtraFeatureConfig* ExtraFeatures() const override;
    PlantConfigGroup* PlantGroup() const override;
    SandDiggingLimits SandDigging() const override;
    LevelConfigGroup* Levels() const override;
    const std::vector<engine::AssetRef<QuestStepConfig>>* QuestStepsNeedResetOnStartLevel()
        const override;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

// The central configuration (ConfigManager and its GameConfig) as the ranks below it read it:
// the feature tables they need, found without including the manager. Null (or no limits) while
// there is no configuration manager or the table is not configured; none is ever made.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "game/data/Provider.h"

namespace game {

class ExtraFeatureConfig;
class LevelConfigGroup;
class PlantConfigGroup;
class QuestStepConfig;
class SoundConfig;

// The sand-digging configuration's limits, in the terms of the saved record.
struct SandDiggingLimits {
    int maxEnergy = 0;
    // Seconds to charge one energy point.
    int energyChargeInterval = 0;
};

class IConfigTables {
public:
    virtual SoundConfig* AudioConfig() const = 0;
    virtual ExtraFeatureConfig* ExtraFeatures() const = 0;
    virtual PlantConfigGroup* PlantGroup() const = 0;
    virtual SandDiggingLimits SandDigging() const = 0;
    virtual LevelConfigGroup* Levels() const = 0;
    // The gameplay configuration's steps reset at each level start; null without one.
    virtual const std::vector<engine::AssetRef<QuestStepConfig>>* QuestStepsNeedResetOnStartLevel()
        const = 0;

    // The configuration manager of the current world while it has its instance; null otherwise.
    static IConfigTables* Current() { return Provider<IConfigTables>::Find(); }

protected:
    ~IConfigTables() = default;
};

}  // namespace game

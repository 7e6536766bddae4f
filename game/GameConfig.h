// The game's central configuration: levels, gameplay, pets, sand digging, the shop, plants and
// the side features.
#pragma once

#include "engine/core/Asset.h"
#include "game/GameplayConfig.h"

namespace game {

class ExtraFeatureConfig;
class LevelConfigGroup;
class PetConfigGroup;
class PlantConfigGroup;
class SandDiggingConfig;
class ShopConfigGroup;

class GameConfig : public engine::Asset {
public:
    engine::AssetRef<LevelConfigGroup> levelConfigGroup;
    engine::AssetRef<GameplayConfig> gameplayConfig;
    engine::AssetRef<PetConfigGroup> petConfigGroup;
    engine::AssetRef<SandDiggingConfig> sandDiggingConfig;
    engine::AssetRef<ShopConfigGroup> shopConfigGroup;
    engine::AssetRef<PlantConfigGroup> plantConfigGroup;
    engine::AssetRef<ExtraFeatureConfig> extraFeatureConfig;
    // Minutes offline before the comeback reminder, not counting its extra half hour.
    int maxOfflineRemindMinute = 720;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

// The entry to the central configuration assets, placed in the start scene and kept for the
// whole run.
#pragma once

#include "engine/core/Asset.h"
#include "game/config/GameConfig.h"
#include "game/utilities/Singleton.h"

namespace game {

class SoundConfig;
class UiConfig;

class ConfigManager : public Singleton<ConfigManager> {
public:
    engine::AssetRef<SoundConfig> audioCfg;
    engine::AssetRef<GameConfig> gameCfg;
    engine::AssetRef<UiConfig> uiConfig;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

// The entry to the central configuration assets.
#pragma once

#include "engine/core/Asset.h"
#include "game/config/GameConfig.h"
#include "game/utilities/Singleton.h"

namespace game {

class ConfigManager : public Singleton<ConfigManager> {
public:
    engine::AssetRef<GameConfig> gameCfg;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

// A television channel as the channel list shows it.
#pragma once

#include <string>

#include "engine/core/Asset.h"

namespace engine {
class SpriteAsset;
}

namespace game {

class TVChannelConfig : public engine::Asset {
public:
    int channelId = 0;
    engine::AssetRef<engine::SpriteAsset> channelSprite;
    std::string channelName;
    float runTime = 0;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

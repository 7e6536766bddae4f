// A family member the player may choose to play, possibly behind a rewarded ad.
#pragma once

#include "engine/core/Asset.h"
#include "game/data/CharacterId.h"

namespace engine {
class SpriteAsset;
}

namespace game {

class RoleConfig : public engine::Asset {
public:
    CharacterId roleId = CharacterId::Mother;
    engine::AssetRef<engine::SpriteAsset> roleIcon;
    bool isAds = false;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

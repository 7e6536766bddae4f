// An icon on its way from a shop shelf into the drawn cart.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Asset.h"

namespace engine {
class SpriteAsset;
}

namespace game {

struct ShopItemFlight {
    // World position of the shelf.
    engine::Vector3 origin{0, 0, 0};
    engine::AssetRef<engine::SpriteAsset> icon;
};

}  // namespace game

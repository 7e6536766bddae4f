// The two seams between the shop's pieces: the shelves' holder sends chosen icons to the cart,
// and a shelf group hears which of its shelves was chosen.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Asset.h"

namespace engine {
class SpriteAsset;
}

namespace game {

class UIShopItemBase;
class UIShopShelf;

namespace shop_detail {

class ICanContainShelves {
public:
    virtual ~ICanContainShelves() = default;
    virtual void AddItemToCart(const engine::Vector3& shelfPosition,
                               const engine::AssetRef<engine::SpriteAsset>& icon) = 0;
};

class ICanGroupShelf {
public:
    virtual ~ICanGroupShelf() = default;
    virtual void HandleSelectItem(UIShopShelf* shelf, UIShopItemBase* item) = 0;
};

}  // namespace shop_detail
}  // namespace game

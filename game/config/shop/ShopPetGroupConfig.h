// The pets of the shop.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "game/config/shop/ShopShelfGroupConfigBase.h"

namespace game {

class ShopPetItemConfig;

struct ShopPetGroupConfig : ShopShelfGroupConfigBase {
    const std::vector<engine::AssetRef<ShopPetItemConfig>>& Items() const { return _items; }
    // Replaces the whole list; the vector is moved in, so passing a temporary costs no copy.
    void SetItems(std::vector<engine::AssetRef<ShopPetItemConfig>> items) {
        _items = std::move(items);
    }

    // Hides the base's non-virtual version, so a call through a base reference would leave out the
    // items.
    void Reflect(engine::Fields& f);

private:
    std::vector<engine::AssetRef<ShopPetItemConfig>> _items;
};

}  // namespace game

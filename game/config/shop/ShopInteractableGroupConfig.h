// The household items of the shop, in shelf order.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "game/config/shop/ShopShelfGroupConfigBase.h"

namespace game {

// Declared only, as the list holds asset references; the .cpp includes the full type before it
// lists them.
class ShopInteractableItemConfig;

struct ShopInteractableGroupConfig : ShopShelfGroupConfigBase {
    const std::vector<engine::AssetRef<ShopInteractableItemConfig>>& Items() const {
        return _items;
    }
    void SetItems(std::vector<engine::AssetRef<ShopInteractableItemConfig>> items) {
        _items = std::move(items);
    }

    // Not virtual: it hides the base's version, which lists nothing, so it must be called on this
    // type itself.
    void Reflect(engine::Fields& f);

private:
    std::vector<engine::AssetRef<ShopInteractableItemConfig>> _items;
};

}  // namespace game

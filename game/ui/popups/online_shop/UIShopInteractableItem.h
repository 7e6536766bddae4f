// A household item on a shop shelf.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/popups/online_shop/UIShopItemBase.h"

namespace engine {
class Image;
}

namespace game {

class InteractableItemConfig;
class ShopInteractableItemConfig;

class UIShopInteractableItem : public UIShopItemBase {
public:
    // Every image here shows the item's icon.
    std::vector<engine::Ref<engine::Image>> icons;

    InteractableItemConfig* ItemConfig() const { return _itemConfig.get(); }
    std::string ID() const;

    void Show(const ShopInteractableItemConfig& entry);
    // Always taken into the cart; the shelf empties.
    bool TryGetSelected(bool& shouldClear) override;

    void Reflect(engine::Fields& f) override;

private:
    engine::AssetRef<InteractableItemConfig> _itemConfig;
};

}  // namespace game

// A household item on sale; buying it orders a delivery of `ItemConfig`.
#pragma once

#include "game/config/shop/ShopItemConfigBase.h"

namespace game {

class InteractableItemConfig;

class ShopInteractableItemConfig : public ShopItemConfigBase {
public:
    const engine::AssetRef<InteractableItemConfig>& ItemConfig() const { return _itemConfig; }
    void SetItemConfig(engine::AssetRef<InteractableItemConfig> config) { _itemConfig = config; }

    void Reflect(engine::Fields& f) override;

private:
    engine::AssetRef<InteractableItemConfig> _itemConfig;
};

}  // namespace game

// What sits on a shop shelf: a household item or a pet, with its price and icon.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace engine {
class SpriteAsset;
}

namespace game {

class UIShopItemBase : public engine::Behaviour {
public:
    int Price() const { return _price; }
    const engine::AssetRef<engine::SpriteAsset>& Icon() const { return _icon; }

    // Puts the item in the cart when it can; `shouldClear` tells whether its shelf empties.
    virtual bool TryGetSelected(bool& shouldClear) = 0;

protected:
    int _price = 0;
    engine::AssetRef<engine::SpriteAsset> _icon;
};

}  // namespace game

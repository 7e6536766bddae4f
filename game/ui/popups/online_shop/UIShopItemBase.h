// What sits on a shop shelf: a household item or a pet, with its price, icon and name.
#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteAsset;
class Text;
}  // namespace engine

namespace game {

class UIShopItemBase : public engine::Behaviour {
public:
    // The label under the icon that names the item.
    engine::Ref<engine::Text> textName;

    int Price() const { return _price; }
    const engine::AssetRef<engine::SpriteAsset>& Icon() const { return _icon; }
    const std::string& Name() const { return _name; }

    // Puts the item in the cart when it can; `shouldClear` tells whether its shelf empties.
    virtual bool TryGetSelected(bool& shouldClear) = 0;

protected:
    // Shows the name, its font made smaller (down to a floor) until it fits on one line.
    void SetName(std::string name);

    int _price = 0;
    engine::AssetRef<engine::SpriteAsset> _icon;
    std::string _name;
};

}  // namespace game

// The identity of a household item: the id saved lists and analytics know it by, and its icon.
#pragma once

#include <string>

#include "engine/core/Asset.h"

namespace engine {
class SpriteAsset;
}

namespace game {

class InteractableItemConfig : public engine::Asset {
public:
    std::string itemId;

    const engine::AssetRef<engine::SpriteAsset>& Icon() const { return _icon; }
    void SetIcon(engine::AssetRef<engine::SpriteAsset> icon) { _icon = icon; }

    void Reflect(engine::Fields& f) override;

private:
    engine::AssetRef<engine::SpriteAsset> _icon;
};

}  // namespace game

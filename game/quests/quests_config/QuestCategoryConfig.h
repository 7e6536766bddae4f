// A group of quests with its name and icon, shown by the quest panel.
#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "engine/rendering/RenderAssets.h"

namespace game {

class QuestCategoryConfig : public engine::Asset {
public:
    const std::string& Name() const { return _name; }
    void SetName(std::string value) override { _name = std::move(value); }
    const engine::AssetRef<engine::SpriteAsset>& Icon() const { return _icon; }
    void SetIcon(engine::AssetRef<engine::SpriteAsset> value) { _icon = value; }

    void Reflect(engine::Fields& f) override;

private:
    std::string _name;
    engine::AssetRef<engine::SpriteAsset> _icon;
};

}  // namespace game

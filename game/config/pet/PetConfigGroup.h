// What each kind of pet looks like: its name, icon and model template.
#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/config/pet/PetType.h"
#include "game/data/SerializedDictionary.h"

namespace engine {
class Fields;
class GameObject;
class SpriteAsset;
}  // namespace engine

namespace game {

class PetConfigGroup : public engine::Asset {
public:
    struct PetAssetConfig {
        const std::string& DisplayName() const { return _displayName; }
        void SetDisplayName(std::string name) { _displayName = std::move(name); }
        const engine::AssetRef<engine::SpriteAsset>& Icon() const { return _icon; }
        void SetIcon(engine::AssetRef<engine::SpriteAsset> icon) { _icon = icon; }
        const engine::Ref<engine::GameObject>& Model() const { return _model; }
        void SetModel(engine::Ref<engine::GameObject> model) { _model = model; }

        void Reflect(engine::Fields& f);

    private:
        std::string _displayName;
        engine::AssetRef<engine::SpriteAsset> _icon;
        engine::Ref<engine::GameObject> _model;
    };

    // A pet's shop price; no shelf reads it.
    struct PetShopConfig {
        int MoneyPrice() const { return _moneyPrice; }
        void SetMoneyPrice(int price) { _moneyPrice = price; }

        void Reflect(engine::Fields& f);

    private:
        int _moneyPrice = 0;
    };

    // False (and `assetConfig` untouched) when the kind has no entry.
    bool TryGetPetAssetConfig(PetType petType, PetAssetConfig& assetConfig) const;

    void Reflect(engine::Fields& f) override;

private:
    SerializedDictionary<PetType, PetAssetConfig> petAssetMap;
};

}  // namespace game

/*
 * Looks up a pet's name, icon and model by its kind in a map loaded with the asset, and ties these
 * records to their stored keys.
 */
#include "game/config/pet/PetConfigGroup.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderAssets.h"

namespace game {

void PetConfigGroup::PetAssetConfig::Reflect(engine::Fields& f) {
    f("DisplayName", _displayName)("Icon", _icon)("Model", _model);
}

void PetConfigGroup::PetShopConfig::Reflect(engine::Fields& f) {
    f("MoneyPrice", _moneyPrice);
}

// The caller's own record is filled in, so setting a new name on it leaves petAssetMap unchanged.
bool PetConfigGroup::TryGetPetAssetConfig(PetType petType, PetAssetConfig& assetConfig) const {
    return petAssetMap.TryGetValue(petType, assetConfig);
}

void PetConfigGroup::Reflect(engine::Fields& f) {
    f("petAssetMap", petAssetMap);
}

LUMORA_REGISTER_ASSET(PetConfigGroup);

}  // namespace game

// What the shop's cart holds: a pet or a household item, each with the price it was chosen at.
// Made with their values and never changed.
#pragma once

#include "engine/core/Asset.h"
#include "game/config/interactable_items/InteractableItemConfig.h"
#include "game/config/pet/PetType.h"

namespace game {

struct ShopCartItemBase {
    int price = 0;
};

struct ShopCartPetItem : ShopCartItemBase {
    game::PetType petType = game::PetType::None;
};

struct ShopCartInteractableItem : ShopCartItemBase {
    engine::AssetRef<InteractableItemConfig> itemConfig;
};

}  // namespace game

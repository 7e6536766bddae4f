// What an ingredient is: the cooker it goes in and the dish it starts in an empty pot or pan.
#pragma once

#include "engine/core/Asset.h"
#include "game/gameplay/interact/interact_items/kitchen/CookerType.h"
#include "game/gameplay/interact/interact_items/kitchen/DishConfig.h"

namespace game {

class CookingIngredient : public engine::Asset {
public:
    game::CookerType cookerType = game::CookerType::Pan;
    engine::AssetRef<DishConfig> dish;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

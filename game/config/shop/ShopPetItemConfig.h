// A pet on sale.
#pragma once

#include "game/config/pet/PetType.h"
#include "game/config/shop/ShopItemConfigBase.h"

namespace game {

class ShopPetItemConfig : public ShopItemConfigBase {
public:
    // The getter has the same name as the enumeration, so inside this class the type has to be
    // written game::PetType.
    game::PetType PetType() const { return _petType; }
    void SetPetType(game::PetType type) { _petType = type; }

    void Reflect(engine::Fields& f) override;

private:
    game::PetType _petType = game::PetType::None;
};

}  // namespace game

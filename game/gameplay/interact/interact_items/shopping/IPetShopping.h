// What the shop asks of the pet side: buying a pet and the pet-purchase quest. The pets' own
// controller implements it; a scene without one sells no pets.
#pragma once

#include "game/config/pet/PetType.h"

namespace game {

class IPetShopping {
public:
    virtual ~IPetShopping() = default;
    // Spends the money and starts the delivery, or refuses.
    virtual bool TryPurchasePet(PetType petType, int price) = 0;
    virtual bool CheckPetTypeOwned(PetType petType) = 0;
    virtual bool CheckIsPurchaseQuestTarget(PetType petType) = 0;
    virtual bool CheckPurchaseQuestTargetClaimed() = 0;
};

}  // namespace game

// Where the player hands the sister breakfast.
#pragma once

#include "game/gameplay/interact/human/FamilyEatingInteractable.h"
#include "game/gameplay/interact/human/sister/SisterEatingController.h"

namespace game {

class SisterEatingInteractable
    : public FamilyEatingInteractable<SisterEatingController, DishServeTarget::Sister> {};

}  // namespace game

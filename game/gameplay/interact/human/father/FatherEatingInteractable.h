// Where the player hands the father breakfast.
#pragma once

#include "game/gameplay/interact/human/FamilyEatingInteractable.h"
#include "game/gameplay/interact/human/father/FatherEatingController.h"

namespace game {

class FatherEatingInteractable
    : public FamilyEatingInteractable<FatherEatingController, DishServeTarget::Father> {};

}  // namespace game

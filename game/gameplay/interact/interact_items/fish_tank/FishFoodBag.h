// The bag of fish food: carried to the unlocked aquarium to feed its fish; it can be thrown.
#pragma once

#include "game/gameplay/interact/interact_items/BasePickableItem.h"

namespace game {

class FishFoodBag : public BasePickableItem {
public:
    bool IsCanThrow() override { return true; }
};

}  // namespace game

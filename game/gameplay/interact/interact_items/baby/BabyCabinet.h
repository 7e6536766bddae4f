// The cabinet where the baby is dressed: putting the baby in opens its wardrobe through the
// dressing camera; closing the wardrobe brings the player's own view back.
#pragma once

#include "game/gameplay/interact/interact_items/baby/BabyPlace.h"

namespace game {

class BabyCabinet : public BabyPlace {
public:
    void Interact(InteractData* interactData) override;
    void OnBabyGetIn() override;
    void ChangeBabyClothesComplete();

private:
    InteractData* _interactData = nullptr;  // assets live as long as the world
};

}  // namespace game

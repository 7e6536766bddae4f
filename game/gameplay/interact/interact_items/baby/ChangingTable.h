// The changing table: the baby on it can have its diaper changed.
#pragma once

#include "game/gameplay/interact/interact_items/baby/BabyPlace.h"

namespace game {

class ChangingTable : public BabyPlace {
public:
    void OnBabyGetIn() override;
    void OnBabyGetOut() override;
};

}  // namespace game

// The plain carryable item: an authored carry type, always throwable.
#pragma once

#include "game/gameplay/interact/interact_items/BasePickableItem.h"

namespace game {

class BasicPickableItem : public BasePickableItem {
public:
    game::CarryType carryType = game::CarryType::RightHandLoose;

    game::CarryType CarryType() override { return carryType; }
    bool IsCanThrow() override { return true; }

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

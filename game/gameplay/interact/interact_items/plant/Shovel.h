// The garden's digging tool: carried and thrown like any item; beds and soil dig with it.
#pragma once

#include "game/gameplay/interact/interact_items/BasePickableItem.h"

namespace game {

class Shovel : public BasePickableItem, public ICanDig {
public:
    bool IsCanThrow() override { return true; }
};

}  // namespace game

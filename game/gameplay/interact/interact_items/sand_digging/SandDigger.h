// The sand shovel: carried and thrown like any item; picking it up catches the energy up first.
#pragma once

#include "game/gameplay/interact/interact_items/BasePickableItem.h"

namespace game {

class SandDigger : public BasePickableItem {
public:
    bool IsCanThrow() override { return true; }
    void Pick(engine::Transform* parent) override;
};

}  // namespace game

// A carryable kind of item. Every item sharing this configuration raises the same two events
// when it is picked up or put down.
#pragma once

#include "engine/core/Event.h"
#include "game/config/interactable_items/InteractableItemConfig.h"

namespace game {

class PickableItemConfig : public InteractableItemConfig {
public:
    engine::Event<> onItemPicked;
    engine::Event<> onItemUnpicked;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

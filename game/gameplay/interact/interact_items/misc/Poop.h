// Rubbish the pets leave: carried like any plain item and removed in the trash bin.
#pragma once

#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/interact_items/BasicPickableItem.h"

namespace game {

class Poop : public BasicPickableItem, public IRemovable, public IMicrowaveCookable {
public:
    // IRemovable
    void OnStartRemoved() override {}
    // Destroyed at the end of the frame.
    void GetRemoved() override;

    // Shared by IPickable and IMicrowaveCookable.
    engine::Event<>* PickedEvent() override { return BasePickableItem::PickedEvent(); }
    engine::GameObject* Context() override { return gameObject(); }
};

}  // namespace game

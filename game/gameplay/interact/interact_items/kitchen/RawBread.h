// A slice of bread from the loaf, carried in both hands: the toaster toasts it, the microwave
// warms it.
#pragma once

#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"

namespace game {

class RawBread : public BasePickableItem, public ICanToast, public IMicrowaveCookable {
public:
    // IPickable
    game::CarryType CarryType() override { return game::CarryType::TwoHandHold; }
    bool IsCanThrow() override { return true; }
    // Shared by IPickable and IMicrowaveCookable.
    engine::Event<>* PickedEvent() override { return BasePickableItem::PickedEvent(); }
    engine::GameObject* Context() override { return gameObject(); }

    // ICanToast: the slice leaves the hand and is gone (the toaster shows its own).
    void GetToasted(InteractData* interactData) override;
};

}  // namespace game

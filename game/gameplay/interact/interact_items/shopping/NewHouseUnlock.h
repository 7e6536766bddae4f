// The sign of a house for sale: always usable, it only says the money is not enough.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

class NewHouseUnlock : public engine::Behaviour, public IInteractable {
public:
    static constexpr const char* kNotEnoughMoney = "Not enough money!";

    engine::Ref<engine::Outline> highlight;

    bool CanInteract(InteractData*) override { return true; }
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

// A touch area of the baby (one per posture): passes the player's taps to the baby, lights the
// diaper instead of the baby while a change waits for its take-off, and opens the baby's
// wardrobe once the player has been through the first diaper change.
#pragma once

#include "engine/core/Ref.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/human/BasicInteractable.h"

namespace game {

class Baby;

class BabyInteractable : public BasicInteractable, public IChangeClothesContext {
public:
    engine::Ref<game::Baby> baby;

    void Interact(InteractData* interactData) override;
    bool CanInteract(InteractData* interactData) override;
    void Highlight(bool highlighted) override;

    // IChangeClothesContext
    bool CanChangeClothes() override;
    void TriggerChangeClothes() override;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

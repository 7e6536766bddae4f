// A fixed object the player taps with something in hand: its authored event takes the shared
// interaction record. Activity controllers show it while they wait for a hand-in.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

class BasicInteractable : public engine::Behaviour, public IInteractable {
public:
    engine::Slot<InteractData*> onInteract;
    engine::Ref<engine::Outline> highlight;
    engine::Ref<engine::Collider> col;
    bool canInteract = true;

    void Interact(InteractData* interactData) override;
    bool CanInteract(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

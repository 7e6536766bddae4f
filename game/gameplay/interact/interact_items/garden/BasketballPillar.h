// The basketball hoop's pillar: focused with the ball in hand, the interact button throws the
// ball along the view, as the throw button would.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

class BasketballPillar : public engine::Behaviour, public IInteractable {
public:
    engine::Ref<engine::Outline> highlightEffect;

    // The carried item is an aimed one (the basketball).
    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

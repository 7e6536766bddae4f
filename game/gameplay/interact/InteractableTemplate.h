// An interactable whose behaviour is wired entirely in its template: focus, loss of focus and
// use run authored slots, and whether it can be used is asked of an authored check.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Slot.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

class InteractableTemplate : public engine::Behaviour, public IInteractable {
public:
    // What a check hands its answer to; an operation wired to the check takes
    // `const InteractableTemplate::CheckAnswer&`.
    using CheckAnswer = std::function<void(bool)>;

    engine::Slot<> onFocus;
    engine::Slot<> onLoseFocus;
    engine::Slot<> onInteract;
    engine::Slot<CheckAnswer> onCheckInteractable;

    void Interact(InteractData* interactData) override;
    // The last answer the wired checks gave during the call; true when none answered.
    bool CanInteract(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

// A child collider that stands for its parent object: the player's gaze and taps resolve a hit
// on it to the parent interactable.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

class InteractableCollider : public engine::Behaviour {
public:
    IInteractable* ParentInteractable() const { return _parentInteractable.get(); }
    void SetParentInteractable(IInteractable* value) { _parentInteractable = value; }

    // Unless one is authored, takes the first interactable of its own object or its parents.
    void Awake() override;
    void Reflect(engine::Fields& f) override;

private:
    engine::Ref<IInteractable> _parentInteractable;
};

}  // namespace game

// A generic on/off switch: each use flips it and runs the authored on or off slot (a lamp's
// light, a tap's water). It reports the off state once when the scene starts.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

class BasicToggleable : public engine::Behaviour, public IInteractable, public IToggleable {
public:
    engine::Ref<engine::Outline> highlight;
    engine::Slot<> onTurnOn;
    engine::Slot<> onTurnOff;

    bool IsActive() override { return _isActive; }
    void SetIsActive(bool value) override { _isActive = value; }
    void Toggle() override;
    // Set the state and run its slot, even when the state does not change.
    void TurnOn();
    void TurnOff();

    void Interact(InteractData* interactData) override;
    bool CanInteract(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Start() override;
    void Reflect(engine::Fields& f) override;

private:
    bool _isActive = false;
};

}  // namespace game

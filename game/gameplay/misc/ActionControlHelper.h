// Runs a check on the player's hands whenever she acts through a button, and once when enabled.
// Subclasses say what to check.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class PlayerInteract;
class IPickable;

class ActionControlHelper : public engine::Behaviour {
public:
    virtual void HandleActionControl() {}

    void OnEnable() override;
    void OnDisable() override;

protected:
    // What the player carries now, or null (no player, no record, empty hands).
    static IPickable* CarryingItem();

private:
    // The interaction listened to, so the listener comes off it even when the player's single
    // instance has moved on.
    engine::Ref<PlayerInteract> _listened;
};

}  // namespace game

// The keyboard, when one is present (Keyboard::current() is null otherwise).
#pragma once

#include <array>

#include "engine/input/ButtonControl.h"
#include "engine/input/Key.h"

namespace engine {

class Keyboard {
public:
    // The current world's keyboard, or null.
    static Keyboard* current();

    const ButtonControl& key(Key key) const;
    bool IsPressed(Key k) const { return key(k).isPressed(); }
    bool WasPressedThisFrame(Key k) const { return key(k).wasPressedThisFrame(); }
    bool WasReleasedThisFrame(Key k) const { return key(k).wasReleasedThisFrame(); }
    // Any key held now / pressed during this frame.
    bool anyKeyPressed() const;
    bool anyKeyWasPressedThisFrame() const;

    // Input system side.
    ButtonControl* mutableKey(Key key);
    void BeginFrame();

private:
    std::array<ButtonControl, kKeyCount> keys_{};
};

}  // namespace engine

// A button's state as of this frame's input update: held now, pressed or released during it.
#pragma once

namespace engine {

class ButtonControl {
public:
    bool isPressed() const { return held_; }
    // A press and a release within one frame make both true (and isPressed false).
    bool wasPressedThisFrame() const { return pressedThisFrame_; }
    bool wasReleasedThisFrame() const { return releasedThisFrame_; }

    // Device side. A press of a held button (key repeat) or a release of a free one changes
    // nothing.
    bool Press() {
        if (held_) return false;
        held_ = pressedThisFrame_ = true;
        return true;
    }
    bool Release() {
        if (!held_) return false;
        held_ = false;
        releasedThisFrame_ = true;
        return true;
    }
    void BeginFrame() { pressedThisFrame_ = releasedThisFrame_ = false; }
    // Let go without counting a release (a value that starts each frame from zero).
    void Clear() { held_ = pressedThisFrame_ = releasedThisFrame_ = false; }

private:
    bool held_ = false;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
};

}  // namespace engine

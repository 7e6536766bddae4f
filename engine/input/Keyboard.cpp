/*
 * Keeps one button state per key in an array indexed by the key's value. Reads of an invalid key
 * fall back to a shared idle button, while mutableKey gives null, which its caller must check.
 */
#include "engine/input/Keyboard.h"

#include "engine/input/InputSystem.h"

namespace engine {

namespace {
bool Valid(Key key) {
    // None owns slot 0, which stays unused; the range check keeps Count and stray casts out of the
    // array.
    return key != Key::None && static_cast<int>(key) > 0 && static_cast<int>(key) < kKeyCount;
}
const ButtonControl kIdle{};
}  // namespace

Keyboard* Keyboard::current() {
    InputSystem* input = InputSystem::Find();
    return input ? input->keyboard() : nullptr;
}

const ButtonControl& Keyboard::key(Key key) const {
    return Valid(key) ? keys_[static_cast<int>(key)] : kIdle;
}

ButtonControl* Keyboard::mutableKey(Key key) {
    return Valid(key) ? &keys_[static_cast<int>(key)] : nullptr;
}

bool Keyboard::anyKeyPressed() const {
    for (const auto& k : keys_) {
        if (k.isPressed()) return true;
    }
    return false;
}

bool Keyboard::anyKeyWasPressedThisFrame() const {
    for (const auto& k : keys_) {
        if (k.wasPressedThisFrame()) return true;
    }
    return false;
}

void Keyboard::BeginFrame() {
    for (auto& k : keys_)
        k.BeginFrame();
}

}  // namespace engine

/*
 * Maps SDL scancodes to engine keys, by arithmetic for letters, digits 1 to 9 and function keys,
 * and by a switch for the rest. The function keeps no state, and a scancode matched by neither
 * gives Key::None, which DesktopInput takes as a key to ignore.
 */
#include "frontend/input/KeyMap.h"

namespace frontend {

engine::Key KeyFromScancode(SDL_Scancode s) {
    using engine::Key;
    // The offset from A carries over, so SDL_SCANCODE_D, 3 after A, gives Key::A + 3. This holds
    // only while the engine's enum lists its letters in the same unbroken order; the two ranges
    // below need the same of Digit1 to Digit9 and F1 to F12.
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (s - SDL_SCANCODE_A));
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (s - SDL_SCANCODE_1));
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (s - SDL_SCANCODE_F1));
    switch (s) {
        // SDL places 0 after 9 rather than before 1, so it falls outside the digit range above and
        // needs its own case.
        case SDL_SCANCODE_0:
            return Key::Digit0;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
        // Both Enter keys become one engine key, so code after this point cannot tell them apart.
        // DesktopInput also tracks them as one held key: releasing either lets go of it.
        case SDL_SCANCODE_KP_ENTER:
            return Key::Enter;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_GRAVE:
            return Key::Backquote;
        case SDL_SCANCODE_APOSTROPHE:
            return Key::Quote;
        case SDL_SCANCODE_SEMICOLON:
            return Key::Semicolon;
        case SDL_SCANCODE_COMMA:
            return Key::Comma;
        case SDL_SCANCODE_PERIOD:
            return Key::Period;
        case SDL_SCANCODE_SLASH:
            return Key::Slash;
        case SDL_SCANCODE_BACKSLASH:
            return Key::Backslash;
        case SDL_SCANCODE_LEFTBRACKET:
            return Key::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET:
            return Key::RightBracket;
        case SDL_SCANCODE_MINUS:
            return Key::Minus;
        case SDL_SCANCODE_EQUALS:
            return Key::Equals;
        // Left and right modifiers stay separate keys, so code that wants either one has to test
        // both.
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightCtrl;
        case SDL_SCANCODE_LGUI:
            return Key::LeftMeta;
        case SDL_SCANCODE_RGUI:
            return Key::RightMeta;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_LEFT:
            return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return Key::RightArrow;
        case SDL_SCANCODE_UP:
            return Key::UpArrow;
        case SDL_SCANCODE_DOWN:
            return Key::DownArrow;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_PAGEDOWN:
            return Key::PageDown;
        case SDL_SCANCODE_PAGEUP:
            return Key::PageUp;
        case SDL_SCANCODE_HOME:
            return Key::Home;
        case SDL_SCANCODE_END:
            return Key::End;
        case SDL_SCANCODE_INSERT:
            return Key::Insert;
        case SDL_SCANCODE_DELETE:
            return Key::Delete;
        case SDL_SCANCODE_CAPSLOCK:
            return Key::CapsLock;
        // Keypad keys other than Enter, among others, end here.
        default:
            return Key::None;
    }
}

}  // namespace frontend

// Keyboard keys. In control paths a key is named by its enumerator with a lower-case first letter
// ("<Keyboard>/space", "<Keyboard>/leftShift", "<Keyboard>/w"); names match in any case, and a
// digit may be written alone ("<Keyboard>/1").
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/EnumNames.h"

namespace engine {

enum class Key {
    None,
    Space,
    Enter,
    Tab,
    Backquote,
    Quote,
    Semicolon,
    Comma,
    Period,
    Slash,
    Backslash,
    LeftBracket,
    RightBracket,
    Minus,
    Equals,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    LeftShift,
    RightShift,
    LeftAlt,
    RightAlt,
    LeftCtrl,
    RightCtrl,
    LeftMeta,
    RightMeta,
    Escape,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Backspace,
    PageDown,
    PageUp,
    Home,
    End,
    Insert,
    Delete,
    CapsLock,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count  // not a key: the number of values
};
// clang-format off
LUMORA_ENUM(Key, None,
    Space, Enter, Tab, Backquote, Quote, Semicolon, Comma, Period, Slash, Backslash,
    LeftBracket, RightBracket, Minus, Equals,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    LeftShift, RightShift, LeftAlt, RightAlt, LeftCtrl, RightCtrl, LeftMeta, RightMeta,
    Escape, LeftArrow, RightArrow, UpArrow, DownArrow, Backspace, PageDown, PageUp, Home, End,
    Insert, Delete, CapsLock,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12)
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// The control name of a key ("space", "leftShift"); empty for None and Count.
std::string KeyControlName(Key key);
// The key a control name names, in any case; "1" names Digit1. None is never returned.
std::optional<Key> KeyFromControlName(std::string_view name);

}  // namespace engine

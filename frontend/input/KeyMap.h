// The engine key of a physical key. Keys are matched by position (scancodes), so WASD stays
// where it is on any keyboard layout.
#pragma once

#include <SDL_scancode.h>

#include "engine/input/Key.h"

namespace frontend {

// Key::None for keys the engine has no name for.
engine::Key KeyFromScancode(SDL_Scancode scancode);

}  // namespace frontend

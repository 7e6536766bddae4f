// Shared wait objects for timed routines: `co_await Yielders::Get(0.5f);`.
#pragma once

#include "engine/core/Routine.h"

namespace game {

struct Yielders {
    // The shared game-time wait for `seconds` rounded to two decimals (a midpoint goes to the even
    // digit). Waits stretch and stop with the time scale.
    static const engine::WaitForSeconds& Get(float seconds);
    // The duration Get waits for.
    static float Round(float seconds);

    static inline const engine::EndOfFrame EndOffFrame{};
};

}  // namespace game

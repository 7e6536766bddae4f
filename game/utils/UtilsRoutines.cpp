/*
 * Waits frame by frame until a condition has held without a break for longer than the delay; one
 * false frame restarts the count, and an empty condition never completes.
 */
#include "game/utils/Utils.h"

#include "engine/core/Time.h"

namespace game {

// Routines --------------------------------------------------------------------------------------

engine::Routine Utils::WaitFor(std::function<bool()> condition, float delay) {
    float held = 0.0f;
    while (true) {
        if (condition && condition()) {
            held += engine::Time::deltaTime();
            if (held > delay) co_return;
        } else {
            held = 0.0f;
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace game

/*
 * Passes requests on to the engine's random generator, fixing the bounds at 0 and `count` for
 * indexes and 0 and 100 for percentages.
 */
#include "game/utils/Utils.h"

#include "engine/core/Random.h"

namespace game {

// Random picks ----------------------------------------------------------------------------------

int Utils::RandomIndex(int count) {
    return engine::Random::Range(0, count);
}

float Utils::RandomValue() {
    return engine::Random::value();
}

float Utils::GetRandomPercent() {
    return engine::Random::Range(0.0f, 100.0f);
}

}  // namespace game

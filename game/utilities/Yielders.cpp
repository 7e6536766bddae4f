#include "game/utilities/Yielders.h"

#include <cmath>
#include <map>

namespace game {

float Yielders::Round(float seconds) {
    if (std::isnan(seconds)) return 0.0f;
    if (std::isinf(seconds)) return seconds;
    // A float times 100 is exact in double, so the midpoint test sees the float's true value.
    return static_cast<float>(std::nearbyint(static_cast<double>(seconds) * 100.0) / 100.0);
}

const engine::WaitForSeconds& Yielders::Get(float seconds) {
    // Interned: an entry depends only on its key and never changes, and entries never move.
    static std::map<float, engine::WaitForSeconds> cache;
    const float rounded = Round(seconds);
    auto [it, added] = cache.try_emplace(rounded, engine::WaitForSeconds{rounded});
    return it->second;
}

}  // namespace game

// Per-level play statistics; kept in the save so older documents keep their form.
#pragma once

#include "engine/core/Fields.h"

namespace game {

struct LevelWinRateData {
    int playCount = 0;
    bool winRateTracked = false;

    void Reflect(engine::Fields& f) {
        f("playCount", playCount);
        f("winRateTracked", winRateTracked);
    }
};

}  // namespace game

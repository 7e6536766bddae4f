// The game's central configuration. Only what start-up reads is here yet; the level, gameplay,
// pet, digging, shop, plant and extra-feature tables join it with their features.
#pragma once

#include "engine/core/Asset.h"

namespace game {

class GameConfig : public engine::Asset {
public:
    // Minutes offline before the comeback reminder, not counting its extra half hour.
    int maxOfflineRemindMinute = 720;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

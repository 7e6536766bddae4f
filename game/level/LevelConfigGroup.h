// The authored levels, played in a cycle: level numbers grow without end.
#pragma once

#include <vector>

#include "engine/core/Asset.h"

namespace game {

class LevelConfig;

class LevelConfigGroup : public engine::Asset {
public:
    std::vector<engine::AssetRef<LevelConfig>> levels;

    // False when no level is authored; otherwise levels[max(level, 0) mod count].
    bool TryGetLevel(int level, LevelConfig*& config) const;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

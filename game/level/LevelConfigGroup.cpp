/*
 * Maps an ever-growing level number onto the authored list by remainder.
 */
#include "game/level/LevelConfigGroup.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/level/LevelConfig.h"

namespace game {

bool LevelConfigGroup::TryGetLevel(int level, LevelConfig*& config) const {
    config = nullptr;
    if (levels.empty()) return false;
    // With 3 levels, number 7 gives index 1, and a negative number gives index 0. The result may
    // still be an empty entry, so callers check config even on true.
    const auto index = static_cast<std::size_t>(std::max(level, 0)) % levels.size();
    config = levels[index].get();
    return true;
}

void LevelConfigGroup::Reflect(engine::Fields& f) {
    engine::Asset::Reflect(f);
    f("levels", levels);
}

LUMORA_REGISTER_ASSET(LevelConfigGroup);

}  // namespace game

/*
 * Ties a tier's name, required score, icon and reward to their stored keys and registers the asset
 * type.
 */
#include "game/config/TierConfig.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderAssets.h"

namespace game {

void TierConfig::Reflect(engine::Fields& f) {
    f("tierName", tierName)("scoreRequire", scoreRequire)("icon", icon);
    f("rewardType", rewardType)("coinRewardValue", coinRewardValue);
}

LUMORA_REGISTER_ASSET(TierConfig);

}  // namespace game

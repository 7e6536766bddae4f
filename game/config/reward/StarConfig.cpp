#include "game/config/reward/StarConfig.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderAssets.h"
#include "game/data/IBabyGrowth.h"
#include "game/data/IGameDataOwner.h"
#include "game/data/IStarRewards.h"

namespace game {

void StarConfig::OnClaimReward(int quantity) {
    // The growth tracker hears of the stars before they are credited.
    if (IBabyGrowth* growth = IBabyGrowth::Current()) growth->StarsAboutToCome(quantity);
    if (IStarRewards* rewards = IStarRewards::Current()) {
        rewards->ClaimStars(quantity);
        return;
    }
    IGameDataOwner* gm = IGameDataOwner::Current();
    if (!gm) {
        engine::Log::Warning("StarConfig: no game manager to credit " + std::to_string(quantity) +
                             " stars");
        return;
    }
    // Without the star flight the stars are credited at once.
    gm->AddStar(quantity, "Quest");
}

void StarConfig::Reflect(engine::Fields& f) {
    f("Icon", icon);
}

LUMORA_REGISTER_ASSET(StarConfig);
// A quest's completion hook grants its stars through it.
LUMORA_REGISTER_OPERATION(StarConfig, OnClaimReward);

}  // namespace game

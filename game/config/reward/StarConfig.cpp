#include "game/config/reward/StarConfig.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderAssets.h"
#include "game/data/IGameDataOwner.h"

namespace game {

void StarConfig::OnClaimReward(int quantity) {
    IGameDataOwner* gm = IGameDataOwner::Current();
    if (!gm) {
        engine::Log::Warning("StarConfig: no game manager to credit " + std::to_string(quantity) +
                             " stars");
        return;
    }
    // The stars are credited at once: the growth tracker and the star fly-in are not part of
    // the game yet.
    gm->AddStar(quantity, "Quest");
}

void StarConfig::Reflect(engine::Fields& f) {
    f("Icon", icon);
}

LUMORA_REGISTER_ASSET(StarConfig);

}  // namespace game

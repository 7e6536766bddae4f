/*
 * Grants a prop by setting its flag in the player's unlock map, and offers it for claiming until
 * that flag is true. Both steps reach the map through the current game data owner.
 */
#include "game/config/prop/PropConfig.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderAssets.h"
#include "game/data/GameData.h"
#include "game/data/IGameDataOwner.h"

namespace game {

bool PropConfig::CanClaim() const {
    IGameDataOwner* gm = IGameDataOwner::Current();
    // Without an owner there is nowhere to record the unlock, so the prop is not claimable.
    if (!gm) return false;
    const auto& unlocked = gm->Data().user.inventoryData.propUnlockedMap;
    const bool* isUnlocked = unlocked.Find(id);
    // A prop missing from the map counts as locked, just like one stored as false.
    return !(isUnlocked && *isUnlocked);
}

void PropConfig::OnClaimReward(int) {
    IGameDataOwner* gm = IGameDataOwner::Current();
    if (!gm) {
        engine::Log::Warning("PropConfig: no game manager to unlock the prop " +
                             std::string(engine::NameOf(id)));
        return;
    }
    gm->Data().user.inventoryData.propUnlockedMap[id] = true;
}

void PropConfig::Reflect(engine::Fields& f) {
    f("id", id)("Icon", icon);
}

LUMORA_REGISTER_ASSET(PropConfig);

}  // namespace game

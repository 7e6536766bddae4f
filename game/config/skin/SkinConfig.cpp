/*
 * Decides whether an outfit can be claimed and carries the claim out on the player's saved
 * inventory, reached through the current game data owner. Without an owner nothing is claimable,
 * and a claim only logs a warning.
 */
#include "game/config/skin/SkinConfig.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderAssets.h"
#include "game/data/GameData.h"
#include "game/data/IGameDataOwner.h"
#include "game/data/IRecordNotices.h"

namespace game {

bool SkinConfig::CanClaim() const {
    if (!needUnlock) return false;
    IGameDataOwner* gm = IGameDataOwner::Current();
    if (!gm) return false;
    return !gm->Data().user.inventoryData.IsSkinUnlocked(skinId);
}

// Does not consult CanClaim itself, so a claim of an outfit that is already unlocked still goes on
// to wear and announce it.
void SkinConfig::OnClaimReward(int) {
    IGameDataOwner* gm = IGameDataOwner::Current();
    if (!gm) {
        engine::Log::Warning("SkinConfig: no game manager to unlock the skin '" + skinId + "'");
        return;
    }
    InventoryData& inventory = gm->Data().user.inventoryData;
    inventory.UnlockSkin(skinId);
    inventory.SetCurrentSkin(*this);
    // Comes last, so that listeners reading the inventory find the change made; without a hub the
    // saved change still stands.
    if (IRecordNotices* hub = IRecordNotices::Current()) hub->ChangeSkin(this);
}

void SkinConfig::Reflect(engine::Fields& f) {
    f("skinType", skinType)("skinId", skinId)("characterId", characterId)("skinIcon", skinIcon);
    f("needUnlock", needUnlock)("unlockType", unlockType)("offerArt", offerArt);
}

LUMORA_REGISTER_ASSET(SkinConfig);

}  // namespace game

#include "game/config/skin/SkinConfig.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderAssets.h"
#include "game/GameManager.h"
#include "game/events/core/EventGlobalManager.h"

namespace game {

bool SkinConfig::CanClaim() const {
    if (!needUnlock) return false;
    if (!GameManager::HasInstance()) return false;
    return !GameManager::Instance()->data.user.inventoryData.IsSkinUnlocked(skinId);
}

void SkinConfig::OnClaimReward(int) {
    if (!GameManager::HasInstance()) {
        engine::Log::Warning("SkinConfig: no game manager to unlock the skin '" + skinId + "'");
        return;
    }
    InventoryData& inventory = GameManager::Instance()->data.user.inventoryData;
    inventory.UnlockSkin(skinId);
    inventory.SetCurrentSkin(*this);
    if (EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->onChangeSkin.Invoke(this);
}

void SkinConfig::Reflect(engine::Fields& f) {
    f("skinType", skinType)("skinId", skinId)("characterId", characterId)("skinIcon", skinIcon);
    f("needUnlock", needUnlock)("unlockType", unlockType)("offerArt", offerArt);
}

LUMORA_REGISTER_ASSET(SkinConfig);

}  // namespace game

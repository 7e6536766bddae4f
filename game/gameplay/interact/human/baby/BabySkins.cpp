/*
 * Resolves what the baby wears in two steps: the inventory gives the skin id for a slot, and the
 * gameplay configuration turns that id into a look. A missing manager or configuration ends either
 * step with false or null.
 */
#include "game/gameplay/interact/human/baby/BabySkins.h"

#include "game/ConfigManager.h"
#include "game/GameConfig.h"
#include "game/GameManager.h"
#include "game/GameplayConfig.h"
#include "game/config/skin/BabySkinConfig.h"

namespace game {

bool TryGetBabySkinId(SkinType type, std::string& id) {
    if (!GameManager::HasInstance()) return false;
    return GameManager::Instance()->data.user.inventoryData.TryGetCurrentSkinOfCharacter(
        CharacterId::Baby, type, id);
}

const BabySkinConfig* FindBabySkin(const std::string& skinId) {
    if (!ConfigManager::HasInstance()) return nullptr;
    ConfigManager* cfg = ConfigManager::Instance();
    if (!cfg->gameCfg || !cfg->gameCfg->gameplayConfig) return nullptr;
    // The configuration keeps ownership of the look; callers only borrow the pointer and must not
    // delete it.
    for (const auto& skin : cfg->gameCfg->gameplayConfig->babySkins)
        if (skin && skin->skinId == skinId) return skin.get();
    return nullptr;
}

const BabySkinConfig* CurrentBabyShirt() {
    std::string id;
    return TryGetBabySkinId(SkinType::Shirt, id) ? FindBabySkin(id) : nullptr;
}

}  // namespace game

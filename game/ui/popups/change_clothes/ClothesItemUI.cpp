/*
 * Takes one outfit cell from its config to a worn piece. Init works out the lock from the config
 * and the saved inventory. OnClick wears an unlocked piece directly; for a locked one it first
 * goes through a rewarded ad, unlocks the piece and runs Init again. ChangeClothes must store the
 * choice before it tells the event hub and the list, because SetInUse reads the worn piece back
 * from the inventory.
 */
#include "game/ui/popups/change_clothes/ClothesItemUI.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderAssets.h"
#include "engine/ui/Image.h"
#include "game/GameManager.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdTypes.h"
#include "game/config/TypeSound.h"
#include "game/config/skin/SkinConfig.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/ui/indicators/UIIndicatorBasic.h"
#include "game/utils/AudioAssistant.h"

namespace game {

namespace {

InventoryData* Inventory() {
    return GameManager::HasInstance() ? &GameManager::Instance()->data.user.inventoryData : nullptr;
}

const char* UnlockPlacement(CharacterId character) {
    switch (character) {
        case CharacterId::Father:
            return AdPlacement::HusbandClothes;
        case CharacterId::Sister:
            return AdPlacement::SisterClothes;
        case CharacterId::Baby:
            return AdPlacement::BabyClothes;
        case CharacterId::Mother:
            break;
    }
    // The mother, and any value outside the cases above, ends up here.
    return AdPlacement::LivestreamMomClothes;
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void ClothesItemUI::Init(SkinConfig* config) {
    _skinConfig = config;
    // Cleared first, so that a null config leaves both the lock and the ad badge hidden.
    _needUnlock = false;
    if (config) {
        if (!config->skinId.empty()) gameObject()->SetName(config->skinId);
        if (clothesIcon && config->skinIcon) clothesIcon->SetSpriteAsset(config->skinIcon);
        const InventoryData* inventory = Inventory();
        // Locked only if the config asks for unlocking and the inventory does not list the piece.
        // With no inventory to ask, such a piece counts as locked.
        _needUnlock =
            config->needUnlock && !(inventory && inventory->IsSkinUnlocked(config->skinId));
    }
    SetShown(lockIcon.get(), _needUnlock);
    SetShown(ads.get(), _needUnlock && config && config->unlockType == SkinUnlockType::RewardAds);
}

void ClothesItemUI::OnClick() {
    SkinConfig* config = _skinConfig.get();
    if (!config) return;
    if (!_needUnlock) {
        ChangeClothes();
        return;
    }
    // A locked piece with any other unlock type ignores the tap.
    if (config->unlockType != SkinUnlockType::RewardAds) return;
    // The callback can run after the cell is destroyed, so it holds a Ref it can test. The skin is
    // held separately because the unlock must work without the cell.
    engine::Ref<ClothesItemUI> self(this);
    engine::AssetRef<SkinConfig> skin(config);
    auto granted = [self, skin] {
        if (InventoryData* inventory = Inventory()) inventory->UnlockSkin(skin->skinId);
        // The popup may have closed while the ad played; the piece is still unlocked.
        if (!self) return;
        // Works the lock out again from the inventory just changed, so the lock disappears and the
        // next tap wears the piece directly.
        self->Init(skin.get());
        self->ChangeClothes();
    };
    // With no ad manager there is no ad to wait for, and the piece is granted at once.
    if (!AdManager::HasInstance()) {
        granted();
        return;
    }
    AdManager::Instance()->ShowRewardedAds(UnlockPlacement(config->characterId), granted);
}

void ClothesItemUI::ChangeClothes() {
    SkinConfig* config = _skinConfig.get();
    if (!config) return;
    if (InventoryData* inventory = Inventory()) inventory->SetCurrentSkin(*config);
    if (EventGlobalManager* hub = Evm()) hub->onChangeSkin.Invoke(config);
    if (onChangeSkin) onChangeSkin();
    AudioAssistant::Shot(TypeSound::ChangeClothes);
    if (indicator) indicator->HideIndicator();
}

void ClothesItemUI::SetInUse() {
    if (!inUse) return;
    const SkinConfig* config = _skinConfig.get();
    const InventoryData* inventory = Inventory();
    std::string worn;
    // The inventory keeps one worn id per character and slot, so the marker shows only when that
    // id is this piece's. A missing config, inventory or entry hides it.
    const bool wearing =
        config && inventory &&
        inventory->TryGetCurrentSkinOfCharacter(config->characterId, config->skinType, worn) &&
        worn == config->skinId;
    inUse->SetActive(wearing);
}

void ClothesItemUI::ShowIndicator() {
    if (indicator) indicator->ShowIndicator();
}

void ClothesItemUI::Reflect(engine::Fields& f) {
    f("clothesIcon", clothesIcon)("inUse", inUse)("lockIcon", lockIcon)("ads", ads);
    f("indicator", indicator);
}

LUMORA_REGISTER_COMPONENT(game::ClothesItemUI);
LUMORA_REGISTER_OPERATION(game::ClothesItemUI, OnClick);

}  // namespace game

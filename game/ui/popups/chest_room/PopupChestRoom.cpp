/*
 * Runs the chest room around one shared number, the key count in the user data. OnAppear deals the
 * rewards, then UpdateKey picks the look with or without keys from that count. Each chest's
 * callback spends a key, pays any coins and calls UpdateKey again; GrantKeys, the ad's reward,
 * adds keys, saves and refreshes the same way. Code that changes the count has to call UpdateKey
 * itself, since SetKeyCount does not.
 */
#include "game/ui/popups/chest_room/PopupChestRoom.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "game/ConfigManager.h"
#include "game/Database.h"
#include "game/GameManager.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdTypes.h"
#include "game/config/ExtraFeatureConfig.h"
#include "game/ui/panels/PanelInstance.h"
#include "game/ui/popups/chest_room/ChestItem.h"
#include "game/ui/widgets/LMButton.h"

namespace game {

// Without a GameManager the count reads as zero, so Show refuses to open the room.
int PopupChestRoom::KeyCount() {
    return GameManager::HasInstance() ? GameManager::Instance()->data.user.KeyCount() : 0;
}

void PopupChestRoom::SetKeyCount(int value) {
    if (GameManager::HasInstance()) GameManager::Instance()->data.user.SetKeyCount(value);
}

PopupChestRoom* PopupChestRoom::Instance() {
    return PanelInstance<PopupChestRoom>::Get();
}

bool PopupChestRoom::Show() {
    if (KeyCount() < kKeysToOpen) return false;
    auto* panel = PanelInstance<PopupChestRoom>::New(UiPanelType::PopupChestRoom);
    if (!panel) return false;
    panel->OnAppear();
    return true;
}

void PopupChestRoom::OnAppear() {
    UIPanel::OnAppear();
    PanelInstance<PopupChestRoom>::Set(this);
    // Dealt before UpdateKey, which may peek at the chests and needs their rewards and claimed
    // flags in place.
    SetUpChests();
    UpdateKey();
}

void PopupChestRoom::OnDisappear() {
    UIPanel::OnDisappear();
    PanelInstance<PopupChestRoom>::Clear(this);
}

void PopupChestRoom::SetUpChests() {
    std::vector<int> values;
    // The list is copied, so erasing drawn values below leaves the configuration untouched.
    if (ConfigManager::HasInstance())
        if (const ExtraFeatureConfig* extra = ConfigManager::Instance()->ExtraFeatures())
            values = extra->chestRoomCoinRewardValues;
    const int gift = engine::Random::Range(0, static_cast<int>(chestItems.size()));
    // The callbacks hold a Ref and test it only for the refresh: the key is spent and the coins
    // are paid even if the room is gone by then.
    engine::Ref<PopupChestRoom> self(this);
    for (int i = 0; i < static_cast<int>(chestItems.size()); ++i) {
        ChestItem* chest = chestItems[i].get();
        if (!chest) continue;
        if (i == gift) {
            chest->InitGift([self] {
                SetKeyCount(KeyCount() - 1);
                if (self) self->UpdateKey();
            });
            continue;
        }
        // Too few configured values leave the rest of the chests empty-handed.
        int value = 0;
        if (!values.empty()) {
            // Draws without putting back, so each configured entry fills at most one chest. From
            // 10, 20, 20, drawing index 1 gives this chest 20 and leaves 10, 20 for the next ones.
            const int drawn = engine::Random::Range(0, static_cast<int>(values.size()));
            value = values[drawn];
            values.erase(values.begin() + drawn);
        }
        chest->InitCoin(value, [self, value] {
            SetKeyCount(KeyCount() - 1);
            if (GameManager::HasInstance())
                GameManager::Instance()->AddMoney(value, kMoneyPlacement, false);
            if (self) self->UpdateKey();
        });
    }
}

bool PopupChestRoom::HasUnclaimedChest() const {
    return std::any_of(
        chestItems.begin(), chestItems.end(),
        [](const engine::Ref<ChestItem>& chest) { return chest && !chest->Claimed(); });
}

void PopupChestRoom::UpdateKey() {
    const int keyCount = KeyCount();
    if (keyCount > 0) {
        // The container's active state doubles as the memory of the last look. Going from no keys
        // to some closes the peeked chests again and hides the button; going from 3 keys to 2
        // skips this and only updates the icons.
        if (keyContainer && !keyContainer->activeSelf()) {
            keyContainer->SetActive(true);
            for (const auto& chest : chestItems)
                if (chest && !chest->Claimed()) chest->HideReward();
            if (getKeyButton) getKeyButton->Hide(true);
        }
        // With 2 keys, icons 0 and 1 show and icon 2 is hidden. A count above the number of icons
        // shows them all.
        for (int i = 0; i < static_cast<int>(keys.size()); ++i)
            if (keys[i]) keys[i]->SetActive(i < keyCount);
        return;
    }
    if (keyContainer && keyContainer->activeSelf()) keyContainer->SetActive(false);
    // Once every chest is claimed there is nothing left to open, so the button is not offered.
    if (HasUnclaimedChest() && getKeyButton) getKeyButton->Show(false);
    for (const auto& chest : chestItems)
        if (chest && !chest->Claimed()) chest->PeekReward();
}

void PopupChestRoom::GetKey() {
    // Keys only for a room that has run out of them with chests still closed, and never for
    // free: each three cost a rewarded ad.
    if (KeyCount() > 0 || !HasUnclaimedChest()) return;
    if (!AdManager::HasInstance()) return;
    AdManager* ads = AdManager::Instance();
    if (ads->IsWatchingFullscreenAds()) return;
    // The callback captures nothing: GrantKeys is static and looks the room up afterwards, so the
    // keys are granted even if the room has closed during the ad.
    ads->ShowRewardedAds(AdPlacement::ChestRoomKeys, [] { GrantKeys(); });
}

void PopupChestRoom::GrantKeys() {
    if (!GameManager::HasInstance()) return;
    SetKeyCount(KeyCount() + kKeysToOpen);
    // Paid for with an ad: kept even if the game ends before its next save point.
    Database::SaveData();
    if (PopupChestRoom* room = Instance()) room->UpdateKey();
}

void PopupChestRoom::Reflect(engine::Fields& f) {
    UIPanel::Reflect(f);
    f("chestItems", chestItems)("keyContainer", keyContainer)("keys", keys)("getKeyButton",
                                                                            getKeyButton);
}

LUMORA_REGISTER_COMPONENT(game::PopupChestRoom);
LUMORA_REGISTER_OPERATION(game::PopupChestRoom, GetKey);
LUMORA_REGISTER_OPERATION(game::PopupChestRoom, Close);

}  // namespace game

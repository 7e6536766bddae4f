/*
 * Shows a popup that trades a rewarded ad for the caller's callback. Show creates the panel
 * through PanelInstance and stores the callback on it; Unlock asks AdManager for the ad, and the
 * reward handler runs the callback and closes the popup. OnAppear and OnDisappear keep
 * PanelInstance in step, which is what Instance() reads.
 */
#include "game/ui/popups/unlock_pet/PopupUnlockPet.h"

#include <utility>

#include "engine/core/TypeRegistry.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdTypes.h"
#include "game/ui/panels/PanelInstance.h"

namespace game {

PopupUnlockPet* PopupUnlockPet::Instance() {
    return PanelInstance<PopupUnlockPet>::Get();
}

void PopupUnlockPet::Show(Callback onUnlock) {
    if (auto* panel = PanelInstance<PopupUnlockPet>::New(UiPanelType::PopupUnlockPet)) {
        panel->OnAppear();
        panel->_onUnlock = std::move(onUnlock);
    }
}

void PopupUnlockPet::Unlock() {
    if (!AdManager::HasInstance()) return;
    AdManager* ads = AdManager::Instance();
    if (ads->IsWatchingFullscreenAds()) return;
    // The ad can outlast the popup, so the handler holds a Ref and does nothing once that reads
    // null.
    engine::Ref<PopupUnlockPet> self(this);
    ads->ShowRewardedAds(AdPlacement::UnlockPet, [self] {
        PopupUnlockPet* popup = self.get();
        if (!popup) return;
        // Taken out first: the grant runs the caller's unlock once, however often it is told.
        Callback onUnlock = std::exchange(popup->_onUnlock, {});
        if (onUnlock) onUnlock();
        // The callback may have closed or replaced the popup, so only the one still registered is
        // closed.
        if (Instance() == popup) popup->Close();
    });
}

void PopupUnlockPet::OnAppear() {
    UIPanel::OnAppear();
    PanelInstance<PopupUnlockPet>::Set(this);
}

void PopupUnlockPet::OnDisappear() {
    UIPanel::OnDisappear();
    PanelInstance<PopupUnlockPet>::Clear(this);
}

LUMORA_REGISTER_COMPONENT(game::PopupUnlockPet);
LUMORA_REGISTER_OPERATION(game::PopupUnlockPet, Unlock);
LUMORA_REGISTER_OPERATION(game::PopupUnlockPet, Close);

}  // namespace game

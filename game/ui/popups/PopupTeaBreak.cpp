/*
 * Shows the card, then asks for the interstitial and closes the card when the delay ends. Show
 * runs OnAppear before Init, which resets the interstitial cooldown and replaces any call still
 * pending under kTimerId.
 */
#include "game/ui/popups/PopupTeaBreak.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdTypes.h"
#include "game/ui/panels/PanelInstance.h"

namespace game {

PopupTeaBreak* PopupTeaBreak::Instance() {
    return PanelInstance<PopupTeaBreak>::Get();
}

void PopupTeaBreak::Show() {
    auto* panel = PanelInstance<PopupTeaBreak>::New(UiPanelType::PopupTeaBreak);
    if (!panel) return;
    panel->OnAppear();
    panel->Init();
}

void PopupTeaBreak::Init() {
    if (AdManager::HasInstance()) AdManager::Instance()->ResetInterCooldown();
    engine::Tweens::KillById(kTimerId);
    engine::Tweens::DelayedCall(kSeconds, [p = engine::Ref<PopupTeaBreak>(this)] {
        // The ad does not depend on the panel: it is requested even if the card has gone by now,
        // and only the closing tests p.
        if (AdManager::HasInstance()) {
            AdManager::Instance()->ShowInterstitialAd(AdPlacement::BreakAds, false, {}, [] {
                if (AdManager::HasInstance()) AdManager::Instance()->ResetInterCooldown();
            });
        }
        if (p) p->Close();
    }).Id(kTimerId);
}

void PopupTeaBreak::OnDisappear() {
    UIPanel::OnDisappear();
    PanelInstance<PopupTeaBreak>::Clear(this);
}

LUMORA_REGISTER_COMPONENT(game::PopupTeaBreak);

}  // namespace game

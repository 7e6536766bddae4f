/*
 * Shows a fixed reward and pays it by one of two routes. Claim pays at once and ClaimAds pays the
 * larger sum after an ad, but both go through Pay, where _claimed lets only the first succeed.
 * OnAppear clears that flag, so each showing can pay again.
 */
#include "game/ui/popups/online_reward/PopupOfflineReward.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdTypes.h"
#include "game/ui/panels/PanelInstance.h"
#include "game/utils/Utils.h"

namespace game {

PopupOfflineReward* PopupOfflineReward::Instance() {
    return PanelInstance<PopupOfflineReward>::Get();
}

void PopupOfflineReward::Show() {
    if (auto* panel = PanelInstance<PopupOfflineReward>::New(UiPanelType::PopupOfflineReward))
        panel->OnAppear();
}

void PopupOfflineReward::OnAppear() {
    UIPanel::OnAppear();
    PanelInstance<PopupOfflineReward>::Set(this);
    _reward = kReward;
    _claimed = false;
    if (rewardTxt) rewardTxt->SetText(Utils::ToFormatString(_reward));
}

void PopupOfflineReward::OnDisappear() {
    UIPanel::OnDisappear();
    PanelInstance<PopupOfflineReward>::Clear(this);
}

void PopupOfflineReward::Pay(int value, const char* placement) {
    if (_claimed) return;
    // Set before the money is added and the panel closes, so a second call during either step is
    // ignored.
    _claimed = true;
    if (GameManager::HasInstance()) GameManager::Instance()->AddMoney(value, placement, false);
    Close();
}

void PopupOfflineReward::Claim() {
    Pay(_reward, kMoneyPlacement);
}

void PopupOfflineReward::ClaimAds() {
    // A panel that has already paid starts no ad. Pay checks again, since the plain Claim may be
    // pressed before the ad's reward arrives.
    if (_claimed || !AdManager::HasInstance()) return;
    engine::Ref<PopupOfflineReward> self(this);
    AdManager::Instance()->ShowRewardedAds(AdPlacement::ClaimOfflineRewardAds, [self] {
        // The reference is checked because the panel may no longer exist when the ad ends.
        if (self) self->Pay(kAdsReward, kAdsMoneyPlacement);
    });
}

void PopupOfflineReward::Reflect(engine::Fields& f) {
    UIPanel::Reflect(f);
    f("rewardTxt", rewardTxt);
}

LUMORA_REGISTER_COMPONENT(game::PopupOfflineReward);
LUMORA_REGISTER_OPERATION(game::PopupOfflineReward, Claim);
LUMORA_REGISTER_OPERATION(game::PopupOfflineReward, ClaimAds);
LUMORA_REGISTER_OPERATION(game::PopupOfflineReward, Close);

}  // namespace game

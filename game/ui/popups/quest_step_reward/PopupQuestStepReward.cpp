/*
 * Grants a list of rewards as soon as the popup opens, through cards when they can be made and
 * directly otherwise. Show creates the panel, registers it through OnAppear and then calls Open,
 * which does the granting. The interstitial choice is stored in Open and read only in OnDisappear.
 */
#include "game/ui/popups/quest_step_reward/PopupQuestStepReward.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdTypes.h"
#include "game/ui/panels/PanelInstance.h"
#include "game/ui/rewards/BaseRewardUI.h"
#include "game/utils/Utils.h"

namespace game {

PopupQuestStepReward* PopupQuestStepReward::Instance() {
    return PanelInstance<PopupQuestStepReward>::Get();
}

void PopupQuestStepReward::Show(const std::vector<RewardData>& rewards, bool showInterOnClose) {
    if (auto* panel = PanelInstance<PopupQuestStepReward>::New(UiPanelType::PopupQuestStepReward)) {
        // OnAppear comes first so that Instance() already finds the popup while Open is claiming
        // rewards.
        panel->OnAppear();
        panel->Open(rewards, showInterOnClose);
    }
}

void PopupQuestStepReward::Open(const std::vector<RewardData>& rewards, bool showInterOnClose) {
    _showInterOnClose = showInterOnClose;
    Utils::DestroyChildrenImmediate(rewardContainer.get());
    const bool canShowCards = rewardUIPrefab && rewardContainer;
    // Both the template and the container are needed. With three rewards and no template, one
    // error is logged and three rewards are claimed without cards; an empty list logs nothing.
    if (!canShowCards && !rewards.empty()) engine::Log::Error(kMissingCard);
    for (const RewardData& reward : rewards) {
        if (!canShowCards) {
            // A popup that cannot show its cards still hands the rewards over.
            reward.OnClaimReward();
            continue;
        }
        BaseRewardUI* card = engine::Instantiate(rewardUIPrefab.get(), rewardContainer.get());
        card->Init(reward);
        // Init must come first, since it gives the card the reward that is claimed here. Calling
        // Open again with the same list claims it again.
        card->OnClaim();
    }
}

void PopupQuestStepReward::OnAppear() {
    UIPanel::OnAppear();
    PanelInstance<PopupQuestStepReward>::Set(this);
}

void PopupQuestStepReward::OnDisappear() {
    UIPanel::OnDisappear();
    PanelInstance<PopupQuestStepReward>::Clear(this);
    if (_showInterOnClose && AdManager::HasInstance())
        AdManager::Instance()->TryShowInterstitialAd(AdPlacement::BreakAds, false);
}

void PopupQuestStepReward::Reflect(engine::Fields& f) {
    UIPanel::Reflect(f);
    f("rewardUIPrefab", rewardUIPrefab)("rewardContainer", rewardContainer);
}

LUMORA_REGISTER_COMPONENT(game::PopupQuestStepReward);
LUMORA_REGISTER_OPERATION(game::PopupQuestStepReward, Close);

}  // namespace game

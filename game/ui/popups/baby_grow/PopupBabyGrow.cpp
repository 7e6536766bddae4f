/*
 * Fills one of the two views of the growth panel. Show gets the panel, runs OnAppear and then
 * Open, which switches one view on and the other off and fills the visible one. The progress view
 * is worked out from the saved star count and the milestone configuration, while the complete view
 * takes the milestone it is handed and also pays out its rewards. The set of granted milestone
 * indices belongs to the panel object and is not written to the saved data here.
 */
#include "game/ui/popups/baby_grow/PopupBabyGrow.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ConfigManager.h"
#include "game/GameConfig.h"
#include "game/GameManager.h"
#include "game/GameplayConfig.h"
#include "game/config/ProgressMilestonesConfig.h"
#include "game/gameplay/interact/human/baby/BabyGrowController.h"
#include "game/ui/panels/PanelInstance.h"
#include "game/ui/rewards/BaseRewardUI.h"
#include "game/utils/AudioAssistant.h"
#include "game/utils/Utils.h"

namespace game {

namespace {

// Null when the config manager, the game config or the gameplay config is missing. The last link
// may be null as well, so callers test the result.
const ProgressMilestonesConfig* Milestones() {
    if (!ConfigManager::HasInstance()) return nullptr;
    ConfigManager* cfg = ConfigManager::Instance();
    if (!cfg->gameCfg || !cfg->gameCfg->gameplayConfig) return nullptr;
    return cfg->gameCfg->gameplayConfig->progressConfig.get();
}

int SavedStars() {
    return GameManager::HasInstance() ? GameManager::Instance()->data.user.progressCollectible : 0;
}

void ShowMilestone(engine::Text* title, engine::Image* icon, const ProgressMilestoneData& m) {
    if (title) title->SetText(m.title);
    if (icon) icon->SetSpriteAsset(m.icon);
}

}  // namespace

PopupBabyGrow* PopupBabyGrow::Instance() {
    return PanelInstance<PopupBabyGrow>::Get();
}

void PopupBabyGrow::Show(bool isProgress, const ProgressMilestoneData* milestone) {
    if (auto* panel = PanelInstance<PopupBabyGrow>::New(UiPanelType::PopupBabyGrow)) {
        panel->OnAppear();
        panel->Open(isProgress, milestone);
    }
}

void PopupBabyGrow::Open(bool isProgress, const ProgressMilestoneData* milestone) {
    if (progress) progress->SetActive(isProgress);
    if (complete) complete->SetActive(!isProgress);
    if (isProgress)
        DisplayProgress();
    else
        DisplayComplete(milestone);
}

// Null when the template or the container is not set, so callers test the card before filling it.
BaseRewardUI* PopupBabyGrow::MakeCard(engine::Transform* parent) {
    if (!rewardPrefab || !parent) return nullptr;
    return engine::Instantiate(rewardPrefab.get(), parent);
}

void PopupBabyGrow::DisplayProgress() {
    // The cards of an earlier opening go at once, before new ones are made under the same
    // container; otherwise they would pile up.
    Utils::DestroyChildrenImmediate(rewardsContainer.get());
    const ProgressMilestonesConfig* config = Milestones();
    const int stars = SavedStars();
    int current = 0;
    const ProgressMilestoneData* milestone =
        config ? config->GetCurrentMilestone(stars, current) : nullptr;
    if (milestone) {
        ShowMilestone(currentMilestoneTitle.get(), currentMilestoneStageIcon.get(), *milestone);
        for (const RewardData& reward : milestone->rewards)
            if (BaseRewardUI* card = MakeCard(rewardsContainer.get())) card->Init(reward);
        // GetCurrentMilestone has filled in `current`, the stars counted towards this milestone: 3
        // of 12 sets the slider to 0.25. An amount of 0 shows an empty bar instead of dividing by
        // zero.
        if (slider)
            slider->SetValueWithoutNotify(milestone->collectibleAmount > 0
                                              ? static_cast<float>(current) /
                                                    static_cast<float>(milestone->collectibleAmount)
                                              : 0.0f);
    } else if (slider) {
        // With no current milestone, which includes a missing configuration, the bar is full and
        // the title and icon keep their earlier content.
        slider->SetValueWithoutNotify(1);
    }
    const ProgressMilestoneData* previous = nullptr;
    // All three conditions are needed, because `previous` is dereferenced below when this holds.
    const bool hasPrevious = config && config->TryPreviousMilestone(stars, previous) && previous;
    if (previousStage) previousStage->SetActive(hasPrevious);
    if (hasPrevious)
        ShowMilestone(prevMilestoneTitle.get(), preMilestoneStageIcon.get(), *previous);
}

void PopupBabyGrow::DisplayComplete(const ProgressMilestoneData* milestone) {
    Utils::DestroyChildrenImmediate(completeRewardContainer.get());
    // Without a milestone the view stays empty of cards: the old ones are already gone, nothing is
    // granted and no sound plays.
    if (!milestone) {
        engine::Log::Error(kMissingMilestone);
        return;
    }
    if (newTitle) newTitle->SetText(milestone->title);
    const ProgressMilestonesConfig* config = Milestones();
    // insert().second is true only if the index was not in the set yet: the first showing of index
    // 2 grants its rewards, and a second on the same panel object only shows the cards. A negative
    // index, as when there is no configuration, is not recorded and always grants.
    const int index = config ? config->GetMilestoneIndex(milestone) : -1;
    // Seeing the rewards grants them, once per milestone.
    const bool grant = index < 0 || _granted.insert(index).second;
    for (const RewardData& reward : milestone->rewards) {
        // The grant does not depend on the card, so a reward is still paid when no card could be
        // made.
        if (BaseRewardUI* card = MakeCard(completeRewardContainer.get())) card->Init(reward);
        if (grant) reward.OnClaimReward();
    }
    AudioAssistant::Shot(TypeSound::BabyGrow);
}

void PopupBabyGrow::OnAppear() {
    UIPanel::OnAppear();
    PanelInstance<PopupBabyGrow>::Set(this);
}

void PopupBabyGrow::OnDisappear() {
    UIPanel::OnDisappear();
    PanelInstance<PopupBabyGrow>::Clear(this);
    // Done for both views, since the panel does not keep which one was open. The check covers a
    // controller that is already gone when the panel closes.
    if (BabyGrowController::HasInstance())
        BabyGrowController::Instance()->SetProcessLevelIncrease(false);
}

void PopupBabyGrow::Reflect(engine::Fields& f) {
    UIPanel::Reflect(f);
    f("progress", progress)("complete", complete)("previousStage", previousStage)(
        "prevMilestoneTitle", prevMilestoneTitle)("preMilestoneStageIcon", preMilestoneStageIcon)(
        "currentMilestoneTitle", currentMilestoneTitle)(
        "currentMilestoneStageIcon", currentMilestoneStageIcon)("rewardsContainer",
                                                                rewardsContainer)("slider", slider)(
        "completeRewardContainer", completeRewardContainer)("newTitle", newTitle)("rewardPrefab",
                                                                                  rewardPrefab);
}

LUMORA_REGISTER_COMPONENT(game::PopupBabyGrow);
LUMORA_REGISTER_OPERATION(game::PopupBabyGrow, Close);

}  // namespace game

/*
 * Keeps the star bar, its "progress/goal" text and the milestone number in step with the saved
 * star total. Init sets the bar directly on enabling, and later star events animate it from where
 * it stands. When milestones are passed they are queued, the bar fills, Celebrate opens their
 * popups, and the bar refills from empty. Every path that starts or ends an animation goes through
 * KillTweens first, which also opens the popups a cut-off animation still owed.
 */
#include "game/ui/hud/currency/StarProgress.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ConfigManager.h"
#include "game/GameConfig.h"
#include "game/GameManager.h"
#include "game/GameplayConfig.h"
#include "game/config/ProgressMilestonesConfig.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/ui/popups/baby_grow/PopupBabyGrow.h"
#include "game/utils/AudioAssistant.h"

namespace game {

namespace {

// Null as soon as one link of the config chain is missing; callers treat that as having no
// milestones at all.
const ProgressMilestonesConfig* Milestones() {
    if (!ConfigManager::HasInstance()) return nullptr;
    ConfigManager* cfg = ConfigManager::Instance();
    if (!cfg->gameCfg || !cfg->gameCfg->gameplayConfig) return nullptr;
    return cfg->gameCfg->gameplayConfig->progressConfig.get();
}

int StarTotal() {
    return GameManager::HasInstance() ? GameManager::Instance()->data.user.progressCollectible : 0;
}

// The bar's fill inside a milestone; full past the last one, empty for one of no length.
float Fraction(const ProgressMilestoneData* milestone, int progress) {
    if (!milestone) return 1;
    if (milestone->collectibleAmount <= 0) return 0;
    // The casts keep the fraction: 15 of 60 gives 0.25. The clamp holds the bar at full if the
    // progress exceeds the goal.
    return std::clamp(
        static_cast<float>(progress) / static_cast<float>(milestone->collectibleAmount), 0.0f,
        1.0f);
}

}  // namespace

void StarProgress::OnEnable() {
    // Stars credited while the bar was disabled raised no event here, so it catches up with the
    // total before listening again.
    Init();
    if (EventGlobalManager* hub = EventGlobalManager::Instance())
        hub->onStarCollected.Add(this, &StarProgress::OnStarCollected);
}

void StarProgress::OnDisable() {
    KillTweens();
    if (EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->onStarCollected.Remove(this,
                                                               &StarProgress::OnStarCollected);
}

void StarProgress::Init() {
    // Runs before _config is replaced, because queued milestones point into the config used so far
    // and are looked up in it.
    KillTweens();
    _config = Milestones();
    int progress = 0;
    _currentMilestone = _config ? _config->GetCurrentMilestone(StarTotal(), progress) : nullptr;
    // A null milestone means a full bar only when there is a config; without one the bar is empty.
    SetSlider(_config ? Fraction(_currentMilestone, progress) : 0.0f);
    SetProgressText(_currentMilestone, progress);
    ShowMilestoneNumber();
}

void StarProgress::OnStarCollected() {
    KillTweens();
    _config = Milestones();
    if (!_config) return;
    int progress = 0;
    const ProgressMilestoneData* next = _config->GetCurrentMilestone(StarTotal(), progress);
    const float fraction = Fraction(next, progress);
    SetProgressText(next, progress);
    // Still inside the same milestone: the bar slides from its current value, even one left
    // halfway by a killed tween, while the text has already jumped to the new numbers.
    if (next == _currentMilestone) {
        engine::Tweens::To<float>([this] { return SliderValue(); },
                                  [this](const float& v) { SetSlider(v); }, fraction, 1.0f)
            .Target(this);
        return;
    }
    // Every milestone from the one on display up to the new one was passed.
    const auto& all = _config->milestones;
    // With the first milestone on display and the third now current, indices 0 and 1 are queued.
    // When the last one has been passed, next is null and the queue runs to the end of the list.
    // The lower bound of 0 keeps a milestone that is not found from giving a negative index.
    const int from = std::max(0, _config->GetMilestoneIndex(_currentMilestone));
    const int to = next ? _config->GetMilestoneIndex(next) : static_cast<int>(all.size());
    for (int i = from; i < to && i < static_cast<int>(all.size()); ++i)
        _pendingCelebrations.push_back(&all[static_cast<std::size_t>(i)]);
    // Set before the roll plays, so another star event during it compares with the new milestone
    // and does not queue the same ones again. The number on screen changes only in Celebrate, once
    // the bar is full.
    _currentMilestone = next;
    engine::Sequence roll = engine::Tweens::NewSequence();
    // Fills in 0.6 s, celebrates, then grows from 0 to the leftover in 0.5 s. The target is what
    // lets KillTweens find the sequence.
    roll.Then(engine::Tweens::To<float>([this] { return SliderValue(); },
                                        [this](const float& v) { SetSlider(v); }, 1.0f, 0.6f))
        .Call([this] { Celebrate(); })
        .Then(engine::Tweens::FromTo<float>([this](const float& v) { SetSlider(v); }, 0.0f,
                                            fraction, 0.5f))
        .Target(this);
}

void StarProgress::Celebrate() {
    ShowMilestoneNumber();
    // Taken out first: a celebration may bring more stars.
    std::vector<const ProgressMilestoneData*> passed = std::move(_pendingCelebrations);
    _pendingCelebrations.clear();
    for (const ProgressMilestoneData* milestone : passed)
        OpenBabyGrowPopup(false, milestone);
}

void StarProgress::KillTweens() {
    // Killed before celebrating, so the sequence's own callback cannot run as well; that callback
    // is lost with it, hence the call below.
    engine::Tweens::KillTweensOf(this);
    if (!_pendingCelebrations.empty()) Celebrate();
}

void StarProgress::ShowBabyProgress() {
    OpenBabyGrowPopup(true, nullptr);
    AudioAssistant::Shot(TypeSound::ClosePopup);
}

void StarProgress::OpenBabyGrowPopup(bool isProgress, const ProgressMilestoneData* milestone) {
    if (isProgress || !milestone) {
        engine::Log::Info("StarProgress: the baby's growth progress is asked for");
    } else {
        // Turned into a count from 1 for the log; without a config it reads 0.
        const int index = _config ? _config->GetMilestoneIndex(milestone) : -1;
        engine::Log::Info("StarProgress: baby growth milestone " + std::to_string(index + 1) +
                          " reached (" + milestone->title + ")");
    }
    PopupBabyGrow::Show(isProgress || !milestone, milestone);
}

void StarProgress::ShowMilestoneNumber() {
    if (!milestoneIndexText) return;
    if (!_config || _config->milestones.empty()) {
        milestoneIndexText->SetText("");
        return;
    }
    milestoneIndexText->SetText(std::to_string(_config->GetMilestoneIndex(_currentMilestone) + 1));
}

void StarProgress::SetProgressText(const ProgressMilestoneData* milestone, int progress) {
    if (!progressText) return;
    progressText->SetText(milestone ? std::to_string(progress) + "/" +
                                          std::to_string(milestone->collectibleAmount)
                                    : "");
}

void StarProgress::SetSlider(float value) {
    if (slider) slider->SetValueWithoutNotify(value);
}

float StarProgress::SliderValue() const {
    // With no slider the tweens still run on 0, so a passed milestone still reaches its
    // celebration.
    return slider ? slider->value() : 0.0f;
}

void StarProgress::Reflect(engine::Fields& f) {
    f("slider", slider)("milestoneIndexText", milestoneIndexText)("progressText", progressText);
}

LUMORA_REGISTER_COMPONENT(StarProgress);
LUMORA_REGISTER_OPERATION(StarProgress, ShowBabyProgress);

}  // namespace game

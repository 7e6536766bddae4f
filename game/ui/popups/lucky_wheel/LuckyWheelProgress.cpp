/*
 * Shows the saved spin count as a bar, a text and milestone marks. The count itself is changed
 * elsewhere; here it is only read, so it must be updated before UpdateProgress is called. Init
 * sets everything at once and raises no claim, while UpdateProgress animates the bar and lets the
 * milestone at the count claim when the fill ends.
 */
#include "game/ui/popups/lucky_wheel/LuckyWheelProgress.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/ui/popups/lucky_wheel/LuckyWheelProgressReward.h"

namespace game {

int LuckyWheelProgress::Progress() {
    return GameManager::HasInstance() ? GameManager::Instance()->data.user.luckyWheelProgress : 0;
}

void LuckyWheelProgress::Init() {
    const int progress = Progress();
    if (progressSlider) {
        // A fill still running from an earlier update would go on overwriting the value set here.
        engine::Tweens::KillTweensOf(progressSlider.get());
        progressSlider->SetValue(static_cast<float>(progress));
    }
    MarkMilestones(progress, false);
}

// With milestones at 3, 5 and 10 and a count of 5, 3 is marked, 5 claims if asked and is otherwise
// just marked, and 10 is unmarked. A count that has wrapped to 1 clears all three.
void LuckyWheelProgress::MarkMilestones(int progress, bool claimAtProgress) {
    for (auto& [key, reward] : rewardMap) {
        if (!reward) continue;
        if (claimAtProgress && key == progress) {
            reward->Claim();
        } else {
            reward->SetClaimed(progress >= key);
        }
    }
}

void LuckyWheelProgress::UpdateProgress() {
    const int progress = Progress();
    const int length = progressSlider ? static_cast<int>(progressSlider->maxValue()) : 0;
    if (progressTxt)
        progressTxt->SetText("Progress: " + std::to_string(progress) + "/" +
                             std::to_string(length));
    // The fill can outlast this component, so its completion checks this reference before touching
    // the milestones.
    engine::Ref<LuckyWheelProgress> self(this);
    if (!progressSlider) {
        // With no bar to wait for, the milestones are settled at once.
        MarkMilestones(progress, true);
        return;
    }
    engine::Slider* slider = progressSlider.get();
    engine::Tweens::KillTweensOf(slider);
    engine::Tweens::To<float>([slider] { return slider->value(); },
                              [slider](const float& v) { slider->SetValue(v); },
                              static_cast<float>(progress), kFillTime)
        .Target(slider)
        .OnCompleted([self, progress] {
            // The count captured at the start is used, so the claim matches the value this fill
            // ran to.
            if (self) self->MarkMilestones(progress, true);
        });
}

void LuckyWheelProgress::Reflect(engine::Fields& f) {
    f("progressSlider", progressSlider)("progressTxt", progressTxt)("rewardMap", rewardMap);
}

LUMORA_REGISTER_COMPONENT(game::LuckyWheelProgress);
LUMORA_REGISTER_OPERATION(game::LuckyWheelProgress, ClaimReward1);
LUMORA_REGISTER_OPERATION(game::LuckyWheelProgress, ClaimReward2);
LUMORA_REGISTER_OPERATION(game::LuckyWheelProgress, ClaimReward3);

}  // namespace game

// The star bar toward the baby's next growth milestone. When the stars pass one or more
// milestones the bar fills, each milestone passed is celebrated in order, and the bar starts
// again with what is left over.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

struct ProgressMilestoneData;
class ProgressMilestonesConfig;

class StarProgress : public LMBehaviour {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> milestoneIndexText;
    engine::Ref<engine::Text> progressText;

    // The bar at once from the saved star total.
    void Init();
    // After stars were credited: the bar moves to the new total.
    void OnStarCollected();
    // The bar's button: the growth popup as a progress view.
    void ShowBabyProgress();

    // The milestone on display, null past the last one.
    const ProgressMilestoneData* currentMilestone() const { return _currentMilestone; }

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;

private:
    // The baby-growth popup: its progress view when asked for (or with no milestone), its
    // complete view for a milestone reached (both logged).
    void OpenBabyGrowPopup(bool isProgress, const ProgressMilestoneData* milestone);
    void ShowMilestoneNumber();
    void SetProgressText(const ProgressMilestoneData* milestone, int progress);
    void SetSlider(float value);
    float SliderValue() const;
    // Kills the bar's tweens; milestones passed but not yet celebrated are celebrated now.
    void KillTweens();
    void Celebrate();

    const ProgressMilestonesConfig* _config = nullptr;
    const ProgressMilestoneData* _currentMilestone = nullptr;
    std::vector<const ProgressMilestoneData*> _pendingCelebrations;
};

}  // namespace game

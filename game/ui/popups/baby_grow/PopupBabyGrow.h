// The baby's growth: the progress view (the stage the stars are filling, its rewards and the
// stage before it) and the complete view (the new stage, whose rewards are granted as they are
// shown). A milestone's rewards are granted once, however often its complete view is shown.
#pragma once

#include <set>

#include "engine/core/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace game {

class BaseRewardUI;
struct ProgressMilestoneData;

class PopupBabyGrow : public UIPanel {
public:
    static inline const char* kMissingMilestone = "Missing milestone data";

    engine::Ref<engine::GameObject> progress;
    engine::Ref<engine::GameObject> complete;
    engine::Ref<engine::GameObject> previousStage;
    engine::Ref<engine::Text> prevMilestoneTitle;
    engine::Ref<engine::Image> preMilestoneStageIcon;
    engine::Ref<engine::Text> currentMilestoneTitle;
    engine::Ref<engine::Image> currentMilestoneStageIcon;
    engine::Ref<engine::Transform> rewardsContainer;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Transform> completeRewardContainer;
    engine::Ref<engine::Text> newTitle;
    engine::Ref<BaseRewardUI> rewardPrefab;

    static PopupBabyGrow* Instance();
    static void Show(bool isProgress, const ProgressMilestoneData* milestone);

    UiPanelType GetId() const override { return UiPanelType::PopupBabyGrow; }
    void DisplayProgress();
    void DisplayComplete(const ProgressMilestoneData* milestone);
    bool WasGranted(int milestoneIndex) const { return _granted.contains(milestoneIndex); }

    void OnAppear() override;
    // Clears the growth controller's level-increase flag.
    void OnDisappear() override;
    void Reflect(engine::Fields& f) override;

private:
    void Open(bool isProgress, const ProgressMilestoneData* milestone);
    BaseRewardUI* MakeCard(engine::Transform* parent);

    std::set<int> _granted;
};

}  // namespace game

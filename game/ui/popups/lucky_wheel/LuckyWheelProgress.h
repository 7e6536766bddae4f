// The lucky wheel's bar of ten spins with its milestones.
#pragma once

#include "engine/core/Ref.h"
#include "game/data/SerializedDictionary.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

class LuckyWheelProgressReward;

class LuckyWheelProgress : public LMBehaviour {
public:
    static constexpr float kFillTime = 0.5f;

    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::Text> progressTxt;
    // Spin count -> milestone.
    SerializedDictionary<int, engine::Ref<LuckyWheelProgressReward>> rewardMap;

    // The bar at the saved count at once, the milestones reached marked.
    void Init();
    // The text, the bar filling to the count, then the milestone at the count plays its claim.
    void UpdateProgress();
    // For the milestones' authored events: nothing yet.
    void ClaimReward1() {}
    void ClaimReward2() {}
    void ClaimReward3() {}

    void Reflect(engine::Fields& f) override;

private:
    static int Progress();
    void MarkMilestones(int progress, bool claimAtProgress);
};

}  // namespace game

// Hands out a list of rewards (a quest step's or a level quest's): one card per reward, each
// granted as its card is shown, before any button is pressed. Closing may ask for the
// "BreakAds" interstitial.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/config/reward/RewardData.h"
#include "game/ui/UIPanel.h"

namespace engine {
class Transform;
}

namespace game {

class BaseRewardUI;

class PopupQuestStepReward : public UIPanel {
public:
    static inline const char* kMissingCard = "PopupQuestStepReward: no reward card template";

    engine::Ref<BaseRewardUI> rewardUIPrefab;
    engine::Ref<engine::Transform> rewardContainer;

    // The popup while it shows, else null.
    static PopupQuestStepReward* Instance();
    static void Show(const std::vector<RewardData>& rewards, bool showInterOnClose);

    UiPanelType GetId() const override { return UiPanelType::PopupQuestStepReward; }
    bool ShowInterOnClose() const { return _showInterOnClose; }
    // Replaces the cards with one per reward and grants each.
    void Open(const std::vector<RewardData>& rewards, bool showInterOnClose);

    void OnAppear() override;
    // Asks for the "BreakAds" interstitial (within its cooldown, without a notice) when set to.
    void OnDisappear() override;
    void Reflect(engine::Fields& f) override;

private:
    bool _showInterOnClose = false;
};

}  // namespace game

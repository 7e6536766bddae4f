// A welcome-back panel with a fixed reward, doubled through an ad; paid once per showing.
// Nothing in play opens it: the cheat panel does.
#pragma once

#include "engine/core/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine {
class Text;
}

namespace game {

class PopupOfflineReward : public UIPanel {
public:
    static constexpr int kReward = 1000;
    static constexpr int kAdsReward = 2000;
    static constexpr const char* kMoneyPlacement = "Claim Offline Reward";
    static constexpr const char* kAdsMoneyPlacement = "Claim Offline Reward Ads";

    engine::Ref<engine::Text> rewardTxt;

    static PopupOfflineReward* Instance();
    static void Show();

    UiPanelType GetId() const override { return UiPanelType::PopupOfflineReward; }
    void OnAppear() override;
    void OnDisappear() override;

    void Claim();
    void ClaimAds();

    bool Claimed() const { return _claimed; }

    void Reflect(engine::Fields& f) override;

private:
    void Pay(int value, const char* placement);

    int _reward = 0;
    bool _claimed = false;
};

}  // namespace game

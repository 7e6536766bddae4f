// The online gift: money each time the running game has spent the configured seconds since
// start-up or the last claim; a rewarded ad triples it. The wait starts over with every run.
#pragma once

#include "engine/core/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class PopupOnlineReward : public UIPanel {
public:
    static constexpr float kFaceTime = 0.3f;
    static constexpr int kAdsMultiplier = 3;
    static constexpr const char* kMoneyPlacement = "Claim Online Reward";
    static constexpr const char* kAdsMoneyPlacement = "Claim Online Reward Ads";

    engine::Ref<engine::GameObject> claimableRoot;
    engine::Ref<engine::GameObject> notClaimableRoot;
    engine::Ref<engine::Text> timer;
    engine::Ref<engine::Text> rewardValueTxt;

    static PopupOnlineReward* Instance();
    static void Show();

    // Whole seconds until the gift is due, rounded half to even; negative once due.
    static int GetRemainTime();
    static int GetRemainTime(float lastClaim, float now, int interval);

    UiPanelType GetId() const override { return UiPanelType::PopupOnlineReward; }
    void OnAppear() override;
    void OnDisappear() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

    // The claim and the ad buttons of the claimable face; only a due gift pays.
    void Claim();
    void ClaimAds();
    // The countdown; when the gift falls due the faces switch with their animation.
    void UpdateTimer();
    void ShowGift(bool isInit);
    void HideGift(bool isInit);
    // The wait starts again from now.
    static void ResetGiftTimer();

    bool Claimable() const { return _claimable; }
    int RewardValue() const { return _rewardValue; }

    void Reflect(engine::Fields& f) override;

private:
    static void Pay(int value, const char* placement);

    int _rewardValue = 0;
    bool _claimable = false;
};

}  // namespace game

// The seven-day reward row: six coin cells and a closing gift, one claim a calendar day, and a
// countdown to midnight while the next claim waits. A rewarded ad skips the wait.
#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "engine/core/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class DailyRewardItem;

class PopupDailyReward : public UIPanel {
public:
    static constexpr int kDays = 7;

    std::vector<engine::Ref<DailyRewardItem>> dailyRewardItems;
    engine::Ref<engine::GameObject> claimable;
    engine::Ref<engine::GameObject> notClaimable;
    engine::Ref<engine::Text> timer;

    static PopupDailyReward* Instance();
    static void Show();

    // Whether a claim waits today: the last claim's calendar day is before today's. A clock
    // turned back never makes a day claimable twice.
    static bool IsClaimable();
    static bool IsClaimable(engine::DateTime lastClaim, engine::DateTime now);
    // Whole seconds from now to the next local midnight.
    static int GetRemainTime();
    static int GetRemainTime(engine::DateTime now);

    UiPanelType GetId() const override { return UiPanelType::PopupDailyReward; }
    void OnAppear() override;
    void OnDisappear() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

    // The row's statuses, the claimable face or the countdown.
    void UpdateTimer();
    // The skip button: a rewarded ad, whose reward makes the next cell claimable at once.
    void SkipDay();

    void Reflect(engine::Fields& f) override;

private:
    void InitItems();
};

}  // namespace game

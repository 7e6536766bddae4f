/*
 * Runs the daily-reward row from two saved values in the user data: the time of the last claim,
 * which decides whether a claim waits today, and the count of claims, which decides how far along
 * the row the player is. Opening the popup fills the cells, then UpdateTimer paints their statuses
 * and the countdown. The same repaint runs after a claim, after a skipped day and on every second
 * tick, so an open row turns claimable at midnight by itself.
 */
#include "game/ui/popups/daily_reward/PopupDailyReward.h"

#include "engine/base/TimeSpan.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/ConfigManager.h"
#include "game/GameManager.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdTypes.h"
#include "game/config/ExtraFeatureConfig.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/ui/panels/PanelInstance.h"
#include "game/ui/popups/daily_reward/DailyRewardItem.h"
#include "game/utils/Utils.h"

namespace game {

PopupDailyReward* PopupDailyReward::Instance() {
    return PanelInstance<PopupDailyReward>::Get();
}

void PopupDailyReward::Show() {
    if (auto* panel = PanelInstance<PopupDailyReward>::New(UiPanelType::PopupDailyReward))
        panel->OnAppear();
}

bool PopupDailyReward::IsClaimable(engine::DateTime lastClaim, engine::DateTime now) {
    // Whole calendar days, not day, month and year one at a time: the 5th of March is not
    // "before" the 10th of February.
    return lastClaim.Date() < now.Date();
}

bool PopupDailyReward::IsClaimable() {
    if (!GameManager::HasInstance()) return false;
    return IsClaimable(GameManager::Instance()->data.user.lastDailyRewardClaimTime,
                       engine::DateTime::Now());
}

// At 23:59:30 the next midnight is 30 seconds off and the result is 30; at exactly 00:00:00 it is
// 86400. Part seconds are dropped, so the last second of the day gives 0.
int PopupDailyReward::GetRemainTime(engine::DateTime now) {
    const engine::TimeSpan left = now.Date().AddDays(1) - now;
    return static_cast<int>(left.Ticks() / engine::TimeSpan::TicksPerSecond);
}

int PopupDailyReward::GetRemainTime() {
    return GetRemainTime(engine::DateTime::Now());
}

void PopupDailyReward::OnAppear() {
    UIPanel::OnAppear();
    PanelInstance<PopupDailyReward>::Set(this);
    InitItems();
    UpdateTimer();
}

void PopupDailyReward::OnDisappear() {
    UIPanel::OnDisappear();
    PanelInstance<PopupDailyReward>::Clear(this);
}

void PopupDailyReward::RegisterEvent() {
    UIPanel::RegisterEvent();
    if (EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->OnEverySecondTick.Add(this, &PopupDailyReward::UpdateTimer);
}

void PopupDailyReward::UnregisterEvent() {
    UIPanel::UnregisterEvent();
    if (EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->OnEverySecondTick.Remove(this,
                                                                 &PopupDailyReward::UpdateTimer);
}

void PopupDailyReward::InitItems() {
    std::vector<int> values;
    if (ConfigManager::HasInstance())
        if (const ExtraFeatureConfig* extra = ConfigManager::Instance()->ExtraFeatures())
            values = extra->dailyRewardCoinRewardValues;
    engine::Ref<PopupDailyReward> self(this);
    auto onClaim = [self] {
        if (self) self->UpdateTimer();
    };
    const int count = static_cast<int>(dailyRewardItems.size());
    for (int i = 0; i < count; ++i) {
        DailyRewardItem* item = dailyRewardItems[i].get();
        if (!item) continue;
        // The gift goes by position, not by config: with seven cells, indexes 0 to 5 are coins and
        // 6 is the gift. An empty slot is skipped but still counts towards the position.
        if (i == count - 1) {
            item->InitGift(onClaim);
        } else {
            // A table shorter than the row leaves the rest of the coin cells at 0.
            item->InitCoin(i < static_cast<int>(values.size()) ? values[i] : 0, onClaim);
        }
    }
}

void PopupDailyReward::UpdateTimer() {
    if (!GameManager::HasInstance()) return;
    const int claimedCount = GameManager::Instance()->data.user.dailyRewardClaimedCount;
    const bool waiting = IsClaimable();
    if (claimable) claimable->SetActive(waiting);
    if (notClaimable) notClaimable->SetActive(!waiting);
    if (!waiting && timer) timer->SetText(Utils::ToTimeFormat(GetRemainTime()));
    // The count is folded into the row, so 9 claims give 2: cells 0 and 1 are claimed and cell 2
    // is the current one. Adding kDays before the second remainder keeps a negative count in
    // range, since -1 % 7 is -1 in C++ and becomes 6. A count of 7 gives 0, and the row starts
    // over.
    const int current = ((claimedCount % kDays) + kDays) % kDays;
    for (int i = 0; i < static_cast<int>(dailyRewardItems.size()); ++i) {
        DailyRewardItem* item = dailyRewardItems[i].get();
        if (!item) continue;
        if (i < current) {
            item->SetStatus(DailyRewardItem::Status::Claimed);
        } else if (i == current && waiting) {
            item->SetStatus(DailyRewardItem::Status::Claimable);
        } else {
            item->SetStatus(DailyRewardItem::Status::NotClaimable);
        }
    }
}

void PopupDailyReward::SkipDay() {
    if (!AdManager::HasInstance()) return;
    AdManager::Instance()->ShowRewardedAds(AdPlacement::SkipDailyRewardDay, [] {
        if (!GameManager::HasInstance()) return;
        // The earliest date lies before today, so IsClaimable turns true at once. The claimed
        // count is left alone, so the skip opens the next cell rather than passing over one.
        GameManager::Instance()->data.user.lastDailyRewardClaimTime = engine::DateTime::MinValue();
        // The popup is looked up afresh because it may have closed during the ad; the skipped day
        // is kept either way.
        if (PopupDailyReward* popup = Instance()) popup->UpdateTimer();
    });
}

void PopupDailyReward::Reflect(engine::Fields& f) {
    UIPanel::Reflect(f);
    f("dailyRewardItems", dailyRewardItems)("claimable", claimable)("notClaimable", notClaimable)(
        "timer", timer);
}

LUMORA_REGISTER_COMPONENT(game::PopupDailyReward);
LUMORA_REGISTER_OPERATION(game::PopupDailyReward, SkipDay);
LUMORA_REGISTER_OPERATION(game::PopupDailyReward, Close);

}  // namespace game

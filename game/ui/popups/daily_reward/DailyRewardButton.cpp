/*
 * Keeps the marker in step with PopupDailyReward::IsClaimable by asking on enable and on each
 * one-second tick; a press opens the popup.
 */
#include "game/ui/popups/daily_reward/DailyRewardButton.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/ui/popups/daily_reward/PopupDailyReward.h"

namespace game {

void DailyRewardButton::OnEnable() {
    if (EventGlobalManager* hub = EventGlobalManager::Instance())
        hub->OnEverySecondTick.Add(this, &DailyRewardButton::UpdateNotif);
    // Refreshed at once, so the marker is not out of date until the first tick.
    UpdateNotif();
}

void DailyRewardButton::OnDisable() {
    // Removes the same object and method pair that OnEnable added, so a disabled button gets no
    // more ticks.
    if (EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->OnEverySecondTick.Remove(this,
                                                                 &DailyRewardButton::UpdateNotif);
}

void DailyRewardButton::UpdateNotif() {
    if (notif) notif->SetActive(PopupDailyReward::IsClaimable());
}

void DailyRewardButton::OpenPopup() {
    PopupDailyReward::Show();
}

void DailyRewardButton::Reflect(engine::Fields& f) {
    f("notif", notif);
}

LUMORA_REGISTER_COMPONENT(game::DailyRewardButton);
LUMORA_REGISTER_OPERATION(game::DailyRewardButton, OpenPopup);

}  // namespace game

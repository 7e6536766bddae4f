#include "game/ui/popups/online_reward/OnlineRewardButton.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/ui/popups/online_reward/PopupOnlineReward.h"
#include "game/utils/Utils.h"

namespace game {

void OnlineRewardButton::OnEnable() {
    if (EventGlobalManager* hub = EventGlobalManager::Instance())
        hub->OnEverySecondTick.Add(this, &OnlineRewardButton::UpdateTimer);
    UpdateTimer();
}

void OnlineRewardButton::OnDisable() {
    if (EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->OnEverySecondTick.Remove(this,
                                                                 &OnlineRewardButton::UpdateTimer);
}

void OnlineRewardButton::UpdateTimer() {
    const int remain = PopupOnlineReward::GetRemainTime();
    if (notif) notif->SetActive(remain < 0);
    if (timer) timer->SetText(remain < 0 ? "Claim" : Utils::ToTimeFormatCompact(remain));
}

void OnlineRewardButton::OpenPopup() {
    PopupOnlineReward::Show();
}

void OnlineRewardButton::Reflect(engine::Fields& f) {
    f("timer", timer)("notif", notif);
}

LUMORA_REGISTER_COMPONENT(game::OnlineRewardButton);
LUMORA_REGISTER_OPERATION(game::OnlineRewardButton, OpenPopup);

}  // namespace game

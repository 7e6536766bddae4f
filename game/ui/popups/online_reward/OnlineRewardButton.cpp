/*
 * Ties the base class's countdown to the online gift: the seconds come from PopupOnlineReward's
 * static GetRemainTime, and OpenPopup shows that popup.
 */
#include "game/ui/popups/online_reward/OnlineRewardButton.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/popups/online_reward/PopupOnlineReward.h"

namespace game {

int OnlineRewardButton::RemainTime() const {
    return PopupOnlineReward::GetRemainTime();
}

void OnlineRewardButton::OpenPopup() {
    PopupOnlineReward::Show();
}

LUMORA_REGISTER_COMPONENT(game::OnlineRewardButton);
LUMORA_REGISTER_OPERATION(game::OnlineRewardButton, OpenPopup);

}  // namespace game

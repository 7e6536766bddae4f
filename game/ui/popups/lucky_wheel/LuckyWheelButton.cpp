#include "game/ui/popups/lucky_wheel/LuckyWheelButton.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/ui/popups/lucky_wheel/PopupLuckyWheel.h"
#include "game/utils/Utils.h"

namespace game {

void LuckyWheelButton::OnEnable() {
    if (EventGlobalManager* hub = EventGlobalManager::Instance())
        hub->OnEverySecondTick.Add(this, &LuckyWheelButton::UpdateTimer);
    UpdateTimer();
}

void LuckyWheelButton::OnDisable() {
    if (EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->OnEverySecondTick.Remove(this,
                                                                 &LuckyWheelButton::UpdateTimer);
}

void LuckyWheelButton::UpdateTimer() {
    const int remain = PopupLuckyWheel::GetRemainTime();
    if (notif) notif->SetActive(remain < 0);
    if (timer) timer->SetText(remain < 0 ? "Spin" : Utils::ToTimeFormatCompact(remain));
}

void LuckyWheelButton::OpenPopup() {
    PopupLuckyWheel::Show();
}

void LuckyWheelButton::Reflect(engine::Fields& f) {
    f("timer", timer)("notif", notif);
}

LUMORA_REGISTER_COMPONENT(game::LuckyWheelButton);
LUMORA_REGISTER_OPERATION(game::LuckyWheelButton, OpenPopup);

}  // namespace game

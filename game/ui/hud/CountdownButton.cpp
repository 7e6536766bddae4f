/*
 * Refreshes a reward button on the hub's second tick while enabled. Derived classes supply the
 * remaining time and the ready word, and both must be usable by the time OnEnable runs.
 */
#include "game/ui/hud/CountdownButton.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/utils/Utils.h"

namespace game {

void CountdownButton::OnEnable() {
    if (EventGlobalManager* hub = EventGlobalManager::Instance())
        hub->OnEverySecondTick.Add(this, &CountdownButton::UpdateTimer);
    // Fills the label now instead of leaving old text until the next tick.
    UpdateTimer();
}

void CountdownButton::OnDisable() {
    if (EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->OnEverySecondTick.Remove(this,
                                                                 &CountdownButton::UpdateTimer);
}

void CountdownButton::UpdateTimer() {
    const int remain = RemainTime();
    // Zero still counts as waiting: 0 shows as a time without the mark, and -1 shows the ready
    // word with it.
    if (notif) notif->SetActive(remain < 0);
    if (timer) timer->SetText(remain < 0 ? ReadyText() : Utils::ToTimeFormatCompact(remain));
}

void CountdownButton::Reflect(engine::Fields& f) {
    f("timer", timer)("notif", notif);
}

}  // namespace game

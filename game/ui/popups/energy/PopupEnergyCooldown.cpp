/*
 * Counts down to the next energy point from the saved time at which charging began, so the label
 * follows the clock and not a counter of its own. Show starts a chain of one-second delayed calls,
 * each of which refreshes the label and books the next. The chain ends by updating the energy and
 * closing the popup, and it shares one tween id so that Show and OnDisappear can stop it.
 */
#include "game/ui/popups/energy/PopupEnergyCooldown.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/ConfigManager.h"
#include "game/GameManager.h"
#include "game/ads/AdManager.h"
#include "game/ui/panels/PanelInstance.h"
#include "game/utils/Utils.h"

namespace game {

namespace {

// Points at the live saved data, or is null without a game manager, so callers test it before use.
SandDiggingData* Digging() {
    return GameManager::HasInstance() ? &GameManager::Instance()->data.sandDiggingData : nullptr;
}

int Interval() {
    return ConfigManager::HasInstance()
               ? ConfigManager::Instance()->SandDigging().energyChargeInterval
               : 0;
}

}  // namespace

PopupEnergyCooldown* PopupEnergyCooldown::Instance() {
    return PanelInstance<PopupEnergyCooldown>::Get();
}

void PopupEnergyCooldown::Show() {
    auto* panel = PanelInstance<PopupEnergyCooldown>::New(UiPanelType::PopupEnergyCooldown);
    if (!panel) return;
    panel->OnAppear();
    // A countdown left from an earlier showing is stopped first; otherwise two chains would run
    // side by side.
    engine::Tweens::KillById(kTimerId);
    panel->Tick();
}

int PopupEnergyCooldown::UpdateTimer() {
    SandDiggingData* digging = Digging();
    const double since =
        digging ? (engine::DateTime::Now() - digging->lastTimeStartChargingEnergy).TotalSeconds()
                : 0;
    // With an interval of 300 and 12.6 seconds gone, the elapsed time rounds to 13 and 287 remain.
    const int remaining = Interval() - static_cast<int>(std::nearbyint(since));
    if (rechargeTimer) rechargeTimer->SetText(Utils::ToTimeFormatCompact(remaining));
    return remaining;
}

// One step of the countdown: the label now, a look again a second later.
void PopupEnergyCooldown::Tick() {
    const int remaining = UpdateTimer();
    engine::Tweens::DelayedCall(1, [p = engine::Ref<PopupEnergyCooldown>(this), remaining] {
        if (!p) return;
        // This is the value shown a second ago, so a label at 0 stays up for one second before the
        // energy is updated and the popup closes.
        if (remaining <= 0) {
            if (SandDiggingData* digging = Digging()) digging->UpdateEnergy();
            p->Close();
            return;
        }
        p->Tick();
    }).Id(kTimerId);
}

void PopupEnergyCooldown::RechargeFull() {
    if (!AdManager::HasInstance()) return;
    engine::Ref<PopupEnergyCooldown> self(this);
    AdManager::Instance()->ShowRewardedAds(kPlacement, [self] {
        // The recharge does not depend on the popup, which may have gone by the time the reward
        // comes.
        if (SandDiggingData* digging = Digging()) digging->RechargeFullEnergy();
        if (self) self->Close();
    });
}

void PopupEnergyCooldown::OnDisappear() {
    engine::Tweens::KillById(kTimerId);
    UIPanel::OnDisappear();
    PanelInstance<PopupEnergyCooldown>::Clear(this);
}

void PopupEnergyCooldown::Reflect(engine::Fields& f) {
    UIPanel::Reflect(f);
    f("rechargeTimer", rechargeTimer);
}

LUMORA_REGISTER_COMPONENT(game::PopupEnergyCooldown);
LUMORA_REGISTER_OPERATION(game::PopupEnergyCooldown, RechargeFull);
LUMORA_REGISTER_OPERATION(game::PopupEnergyCooldown, Close);

}  // namespace game

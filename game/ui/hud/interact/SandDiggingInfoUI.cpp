/*
 * Draws the digging energy once when enabled, then redraws on each energy event until disabled.
 * Every redraw reads the current energy and its maximum afresh, so the event needs to carry no
 * value.
 */
#include "game/ui/hud/interact/SandDiggingInfoUI.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/data/IConfigTables.h"
#include "game/events/core/EventGlobalManager.h"

namespace game {

void SandDiggingInfoUI::OnEnable() {
    // Drawn before listening, since changes made while this was disabled went unheard.
    UpdateEnergy();
    if (EventGlobalManager* hub = EventGlobalManager::Instance())
        hub->onDiggingEnergyUpdate.Add(this, &SandDiggingInfoUI::UpdateEnergy);
}

void SandDiggingInfoUI::OnDisable() {
    if (EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->onDiggingEnergyUpdate.Remove(
            this, &SandDiggingInfoUI::UpdateEnergy);
}

void SandDiggingInfoUI::UpdateEnergy() {
    if (!energyText) return;
    const int energy =
        GameManager::HasInstance() ? GameManager::Instance()->data.sandDiggingData.energy : 0;
    // Energy and maximum fall back separately: with no manager and no tables the text is "0/0".
    const IConfigTables* tables = IConfigTables::Current();
    const int maxEnergy = tables ? tables->SandDigging().maxEnergy : 0;
    energyText->SetText(std::to_string(energy) + "/" + std::to_string(maxEnergy));
}

void SandDiggingInfoUI::Reflect(engine::Fields& f) {
    f("energyText", energyText);
}

LUMORA_REGISTER_COMPONENT(SandDiggingInfoUI);

}  // namespace game

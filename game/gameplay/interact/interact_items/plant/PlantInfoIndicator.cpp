/*
 * Holds two UTC deadlines and rewrites their countdown texts each frame against the current time.
 * Show only stores the deadlines and fires onShow; Update decides whether root stays up, so
 * showing a plant with a passed deadline hides root at the next Update.
 */
#include "game/gameplay/interact/interact_items/plant/PlantInfoIndicator.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/utils/Utils.h"

namespace game {

void PlantInfoIndicator::Show(const std::string& name, engine::DateTime finishGrowTime,
                              engine::DateTime waterCdTime) {
    if (textName) textName->SetText(name);
    _finishGrowTime = finishGrowTime;
    _waterCdTime = waterCdTime;
    onShow.Invoke();
}

void PlantInfoIndicator::Update() {
    const engine::DateTime now = engine::DateTime::UtcNow();
    // Truncation drops the fraction, so 59.9 seconds left is formatted as 59.
    if (textGrowTime)
        textGrowTime->SetText(
            Utils::ToTimeFormatCompact(std::trunc((_finishGrowTime - now).TotalSeconds())));
    const bool cooling = _waterCdTime > now;
    if (textWaterCdTime) {
        textWaterCdTime->gameObject()->SetActive(cooling);
        if (cooling)
            textWaterCdTime->SetText(
                Utils::ToTimeFormatCompact(std::trunc((_waterCdTime - now).TotalSeconds())));
    }
    if (!root) return;
    // With growth ten minutes away but the watering time already passed, up is false and root goes
    // down. Acting only on a change keeps onShow from firing every frame.
    const bool up = now < _finishGrowTime && now < _waterCdTime;
    if (root->activeSelf() && !up) {
        root->SetActive(false);
    } else if (!root->activeSelf() && up) {
        root->SetActive(true);
        onShow.Invoke();
    }
}

void PlantInfoIndicator::Reflect(engine::Fields& f) {
    f("root", root)("textName", textName)("textGrowTime", textGrowTime);
    f("textWaterCdTime", textWaterCdTime)("onShow", onShow);
}

LUMORA_REGISTER_COMPONENT(PlantInfoIndicator);

}  // namespace game

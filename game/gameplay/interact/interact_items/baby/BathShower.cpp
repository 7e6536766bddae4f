/*
 * Switches the shower's effect and sound and, while it runs, rinses the baby in the linked tub a
 * little each frame. Toggle is the player's path and also moves the quest step; TurnOn and TurnOff
 * leave the step alone.
 */
#include "game/gameplay/interact/interact_items/baby/BathShower.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/human/baby/Baby.h"
#include "game/gameplay/interact/interact_items/baby/Bathtub.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

void BathShower::Toggle() {
    if (_isActive) {
        TurnOff();
        if (turnOnShower) turnOnShower->ResetStep();
    } else {
        TurnOn();
        if (turnOnShower) turnOnShower->Done();
    }
}

void BathShower::TurnOn() {
    _isActive = true;
    if (showeringEffect) showeringEffect->SetActive(true);
    if (showerSound) showerSound->Play();
}

void BathShower::TurnOff() {
    _isActive = false;
    if (showeringEffect) showeringEffect->SetActive(false);
    if (showerSound) showerSound->Stop();
}

void BathShower::Update() {
    if (!_isActive || !bathTub) return;
    Bathtub* tub = bathTub.get();
    // IsBabyInside is asked first because BabyInside can still return the last baby after it got
    // out.
    Baby* baby = tub->IsBabyInside() ? tub->BabyInside() : nullptr;
    // Scaled by frame time to keep the rate steady: at 36 a second, a 0.02 s frame rinses 0.72.
    if (baby) baby->GetShowered(showerSpeed * engine::Time::deltaTime());
}

void BathShower::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void BathShower::Reflect(engine::Fields& f) {
    f("showeringEffect", showeringEffect)("highlight", highlight)("bathTub", bathTub)(
        "showerSpeed", showerSpeed)("showerSound", showerSound)("turnOnShower", turnOnShower);
}

LUMORA_REGISTER_COMPONENT(BathShower);
LUMORA_REGISTER_OPERATION(BathShower, TurnOn);
LUMORA_REGISTER_OPERATION(BathShower, TurnOff);

}  // namespace game

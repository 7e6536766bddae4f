// The good-bye wave: a quest stands the father at the front gate, he waves back when the player
// waves, and he leaves the house when the quest is done.
#pragma once

#include "engine/core/Slot.h"
#include "game/gameplay/interact/human/father/FatherInteractController.h"

namespace game {

class FatherWavingController : public FatherInteractController {
public:
    engine::Slot<> onStartWave;

    NpcActionPoint* InteractPoint() override;

    // Quest hooks.
    // Graph off, stood at the waving point, the action layer fading out.
    void GetToInteractPoint();
    void ResponseWaving();
    // His whole object goes: every handle to him reads empty from then on.
    void OnQuestDone();

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

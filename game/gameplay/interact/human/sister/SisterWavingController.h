// The good-bye wave: a quest stands the sister at the front gate with her backpack on, she waves
// back when the player waves, and she leaves for school when the quest is done.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Slot.h"
#include "game/gameplay/interact/human/sister/SisterInteractController.h"

namespace game {

class SisterWavingController : public SisterInteractController {
public:
    engine::Ref<engine::GameObject> backPack;
    engine::Slot<> onStartWave;

    NpcActionPoint* InteractPoint() override;

    // Quest hooks.
    // The backpack on; graph off, stood at the waving point, the action layer fading out.
    void GetToInteractPoint();
    void ResponseWaving();
    // Her whole object goes: every handle to her reads empty from then on.
    void OnQuestDone();

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

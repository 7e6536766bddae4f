// Sleeping: the sister lies asleep in bed (she never walks there: she is put there at once) until
// a quest wakes her.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Slot.h"
#include "game/gameplay/interact/human/sister/SisterInteractController.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

class SisterSleepController : public SisterInteractController {
public:
    engine::AssetRef<QuestStepConfig> wakeUpQuestStep;
    engine::Slot<> onWokeUp;
    engine::Ref<engine::GameObject> sleepEffect;

    SisterAction ActionKind() const override { return SisterAction::Sleep; }
    NpcActionPoint* InteractPoint() override;
    void OnStartAction() override;
    // Asleep in bed at once.
    void SetSleep();

    // Quest hooks.
    void OnQuestStart();
    void WakeUp();
    void AwakeInstant();
    // This level no longer starts with her asleep.
    void LogSisterSleepStatusAtThisLevel();

    void Reflect(engine::Fields& f) override;

protected:
    void PerformInstant() override;
};

}  // namespace game

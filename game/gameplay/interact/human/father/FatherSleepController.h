// Sleeping: the father lies in bed for `sleepTime` seconds, then gets up beside it.
#pragma once

#include "engine/core/Slot.h"
#include "game/gameplay/interact/human/father/FatherInteractController.h"

namespace game {

class FatherSleepController : public FatherInteractController {
public:
    engine::Slot<> onSleep;
    float sleepTime = 15;

    FatherAction ActionKind() const override { return FatherAction::Sleep; }
    NpcActionPoint* InteractPoint() override;
    void OnStartAction() override;
    void OnCancelAction() override;

    void Reflect(engine::Fields& f) override;

protected:
    void PerformInstant() override;

private:
    engine::Routine Sleeping();
    void GetUp();

    engine::RoutineHandle _sleepCrt;
};

}  // namespace game

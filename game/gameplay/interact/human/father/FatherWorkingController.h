// Working: the father works at his desk for 30 s.
#pragma once

#include "game/gameplay/interact/human/father/FatherInteractController.h"

namespace game {

// A timed activity whose single routine either runs out and finishes the action or is stopped by a
// cancel.
class FatherWorkingController : public FatherInteractController {
public:
    static constexpr float kWorkingSeconds = 30;

    FatherAction ActionKind() const override { return FatherAction::Working; }
    NpcActionPoint* InteractPoint() override;
    void OnStartAction() override;
    void OnCancelAction() override;

protected:
    void PerformInstant() override;

private:
    engine::Routine Working();

    // Set while the timer runs; emptied before the action is reported done.
    engine::RoutineHandle _workingCrt;
};

}  // namespace game

// Studying: the sister sits at her desk; while the mother teaches her (the teaching quest) she
// stays, then studies `studyTime` seconds more.
#pragma once

#include "game/gameplay/interact/human/sister/SisterInteractController.h"

namespace game {

class SisterStudyController : public SisterInteractController {
public:
    float studyTime = 15;

    SisterAction ActionKind() const override { return SisterAction::Study; }
    NpcActionPoint* InteractPoint() override;
    void OnStartAction() override;
    void OnCancelAction() override;

    // Quest hooks: the teaching begins and ends.
    void OnQuestStart();
    void OnQuestComplete();
    bool IsStudying() const { return static_cast<bool>(_studyCrt); }

    void Reflect(engine::Fields& f) override;

protected:
    void PerformInstant() override;

private:
    engine::Routine Studying();

    engine::RoutineHandle _studyCrt;
    bool _waitMotherTeaching = false;
};

}  // namespace game

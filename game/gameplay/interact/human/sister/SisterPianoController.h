// Playing the piano together: the sister waits at the piano with its bubble; when the player
// starts playing she stays while it plays, and when the player stops she thanks her and goes.
// No one playing within 20 s ends it. She listens to the piano only while the activity runs:
// a cancelled activity stops listening too.
#pragma once

#include "engine/core/Slot.h"
#include "game/gameplay/interact/InteractSoundBase.h"
#include "game/gameplay/interact/human/sister/SisterInteractController.h"

namespace game {

class SisterPianoController : public SisterInteractController {
public:
    static constexpr float kWaitSeconds = 20;

    engine::Ref<InteractSoundBase> thanksSound;
    engine::Slot<> onFinishPlay;

    SisterAction ActionKind() const override { return SisterAction::Piano; }
    NpcActionPoint* InteractPoint() override;
    void OnStartAction() override;
    void OnCancelAction() override;
    void OnDoneAction() override;
    bool IsListening() const { return _eventRegistered; }
    bool IsWaiting() const { return static_cast<bool>(_waitingCrt); }

    void OnDestroy() override;
    void Reflect(engine::Fields& f) override;

protected:
    void PerformInstant() override;

private:
    engine::Routine Waiting();
    void HandlePlayPiano(bool playing);
    void StopListening();

    engine::RoutineHandle _waitingCrt;
    bool _eventRegistered = false;
};

}  // namespace game

// The sister's activities that perform in place and end after a time: the clip (or just
// standing there), then `OnDoneAction` once the time is up. Cancelling stops the timer.
#pragma once

#include "game/gameplay/interact/human/sister/SisterInteractController.h"

namespace game {

class SisterTimedController : public SisterInteractController {
public:
    void OnStartAction() override;
    void OnCancelAction() override;
    bool IsTiming() const { return static_cast<bool>(_timerCrt); }

protected:
    // Seconds until done; 0 or below never ends by itself.
    virtual float Duration() const = 0;
    // The clip of the activity.
    virtual void PlayClip() {}
    void PerformInstant() override;

private:
    engine::Routine Timer(float seconds);

    engine::RoutineHandle _timerCrt;
};

}  // namespace game

// Switches the music between its normal and closed level, and pauses or resumes it; for
// authored calls. The closed mode is lifted when the component starts.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class BgmHelper : public engine::Behaviour {
public:
    // Lift or set the closed mode, then raise OnUpdateSetting so every listener re-applies.
    void DisableClosed();
    void EnableClosed();
    // Resume or pause the live assistant's music; nothing when there is none.
    void TurnOnBgm();
    void TurnOffBgm();

    void Start() override { DisableClosed(); }
};

}  // namespace game

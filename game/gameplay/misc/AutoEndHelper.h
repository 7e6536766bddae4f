// A short-lived mark (a dug hole) that ends by itself after a while, or on demand: its spawn and
// completion are authored slots, and its owner hears of the end through a callback.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Slot.h"

namespace game {

class AutoEndHelper : public engine::Behaviour {
public:
    bool manualEnd = false;
    float completeDuration = 2;
    engine::Slot<> onSpawn;
    engine::Slot<> onComplete;

    // Raises onSpawn and keeps onEnd; unless manualEnd, ends after completeDuration seconds.
    void Init(std::function<void(AutoEndHelper*)> onEnd);
    // Ends now (stopping the wait). A helper that already ended since its Init does nothing.
    void ForceEnd();
    bool IsEnded() const { return _ended; }

    void Reflect(engine::Fields& f) override;

private:
    engine::Routine WaitAndEnd();
    void End();

    std::function<void(AutoEndHelper*)> _onEnd;
    engine::RoutineHandle _wait;
    bool _ended = true;
};

}  // namespace game

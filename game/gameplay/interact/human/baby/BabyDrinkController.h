// The baby drinking its milk: the bottle in its hands for 6 s.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Slot.h"

namespace engine {
class GameObject;
}

namespace game {

class BabyDrinkController : public engine::Behaviour {
public:
    static constexpr float kDrinkTime = 6;

    engine::Ref<engine::GameObject> bottle;
    engine::Slot<> onStopDrinking;

    bool IsDrinkingMilk() const { return _isDrinkingMilk; }

    void StartDrinking();
    // Ends without the event.
    void StopDrinking();
    void ToggleBottle(bool active);

    void Reflect(engine::Fields& f) override;

private:
    engine::Routine StopLater();

    engine::RoutineHandle _stopDrinkingCrt;
    bool _isDrinkingMilk = false;
};

}  // namespace game

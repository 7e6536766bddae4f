// The delivery countdown: a radial fill that runs once over the announced delivery time, then
// hides.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

class DeliverySign : public engine::Behaviour {
public:
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    // Restarts the countdown from an empty fill; a time of 0 or less has nothing to count.
    void DisplayDelivery(float time);
    bool running() const { return _running; }

    // Hears the scene shop's delivery announcements while enabled.
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;

private:
    engine::Routine Countdown(float time);
    void SetShown(bool shown);

    engine::RoutineHandle _deliveryCoroutine;
    bool _running = false;
};

}  // namespace game

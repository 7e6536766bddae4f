// The capybara's pond: filling raises its water while a delay runs, after which the water
// evaporates down to the empty height. Only the surface's height changes.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

class CapyPond : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> waterSurfacePoint;
    // The surface's lowest and highest heights.
    engine::Ref<engine::Transform> emptyPoint;
    engine::Ref<engine::Transform> maxPoint;
    // The share of the way to the target height the surface moves a second while filling.
    float fillSpeed = 1;
    // Metres a second the surface sinks once the delay is over.
    float evaporateSpeed = 0.01f;
    float evaporateDelay = 3;

    // Adds to the rise and restarts the evaporation delay; fills during one delay add up.
    void Fill(float amount);
    float Offset() const { return _offset; }
    float EvaporateDelayTimer() const { return _evaporateDelayTimer; }

    void Start() override;
    void Update() override;
    void Reflect(engine::Fields& f) override;

private:
    float _offset = 0;
    float _evaporateDelayTimer = 0;
};

}  // namespace game

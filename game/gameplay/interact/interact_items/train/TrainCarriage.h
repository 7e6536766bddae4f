// A carriage of the toy train (or the engine's own model): it stands on the track a fixed share
// of a lap ahead of the engine (behind it for a negative share), facing along the track.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SplineContainer;
}

namespace game {

class TrainEngine;

class TrainCarriage : public engine::Behaviour {
public:
    engine::Ref<TrainEngine> engine;
    engine::Ref<engine::SplineContainer> spline;
    float offsetValue = 0;

    // Where on the track it stands, 0..1: the engine's share plus the offset, round the lap.
    float RailValue() const;
    // Onto the track, also while the train stands.
    void Place();

    void Start() override;
    // After the engine's clock has moved this frame.
    void LateUpdate() override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game

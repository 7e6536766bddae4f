// A pooled effect that tells its spawner when it goes out: the stop callback runs once, the first
// time the object is disabled after Init.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace game {

class BasicParticle : public engine::Behaviour {
public:
    void Init(std::function<void(BasicParticle*)> onStop) { _onStop = std::move(onStop); }
    bool HasStopCallback() const { return static_cast<bool>(_onStop); }

    void OnDisable() override;

private:
    std::function<void(BasicParticle*)> _onStop;
};

}  // namespace game

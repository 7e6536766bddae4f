// A thrown dart. Its first knock decides it: on the board's scoring layer it sticks there, clicks
// and reports how far from the board's centre it landed; whatever it hit, it is gone 1 s later.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class DartArrowSkin;
class PhysicAgent;

class Dart : public engine::Behaviour {
public:
    static constexpr float kLifeAfterHit = 1;

    engine::Ref<game::PhysicAgent> PhysicAgent;
    engine::Ref<DartArrowSkin> Skin;
    // Receives the distance from the board's centre.
    std::function<void(float)> onHit;

    bool HasHit() const { return _hasHit; }

    void OnCollisionEnter(const engine::Collision& collision) override;
    void Reflect(engine::Fields& f) override;

private:
    bool _hasHit = false;
};

}  // namespace game

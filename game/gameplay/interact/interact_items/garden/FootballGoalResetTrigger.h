// The goal's reset trigger, in front of its mouth: a football passing it is forgotten by the
// goal (TryReset), so it may score again.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class FootballGoal;

class FootballGoalResetTrigger : public engine::Behaviour {
public:
    engine::Ref<FootballGoal> goal;

    void OnTriggerEnter(engine::Collider& other) override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game

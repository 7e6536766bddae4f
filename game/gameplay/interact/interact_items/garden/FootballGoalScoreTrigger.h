// The goal's score trigger, inside it: a football entering it scores (TryScore).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class FootballGoal;

class FootballGoalScoreTrigger : public engine::Behaviour {
public:
    engine::Ref<FootballGoal> goal;

    void OnTriggerEnter(engine::Collider& other) override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game

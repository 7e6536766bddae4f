/*
 * Reports entering footballs to FootballGoal::TryScore, which ignores a ball already recorded, so
 * several entries by one ball before its reset count as one score.
 */
#include "game/gameplay/interact/interact_items/garden/FootballGoalScoreTrigger.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/interact_items/garden/FootballGoal.h"

namespace game {

void FootballGoalScoreTrigger::OnTriggerEnter(engine::Collider& other) {
    Football* ball = FootballOf(other);
    if (ball && goal) goal->TryScore(ball);
}

void FootballGoalScoreTrigger::Reflect(engine::Fields& f) {
    f("goal", goal);
}

LUMORA_REGISTER_COMPONENT(FootballGoalScoreTrigger);

}  // namespace game

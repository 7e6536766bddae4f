/*
 * Turns a collider's entry into a FootballGoal::TryReset call for the ball FootballOf finds behind
 * it; other visitors, or a trigger without a goal, change nothing.
 */
#include "game/gameplay/interact/interact_items/garden/FootballGoalResetTrigger.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/interact_items/garden/FootballGoal.h"

namespace game {

void FootballGoalResetTrigger::OnTriggerEnter(engine::Collider& other) {
    Football* ball = FootballOf(other);
    if (ball && goal) goal->TryReset(ball);
}

void FootballGoalResetTrigger::Reflect(engine::Fields& f) {
    f("goal", goal);
}

LUMORA_REGISTER_COMPONENT(FootballGoalResetTrigger);

}  // namespace game

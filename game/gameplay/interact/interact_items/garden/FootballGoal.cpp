/*
 * Keeps a list of the balls that have scored, each with a timer, and sends each back out when its
 * time is up. TryScore adds a ball once, Update ages the entry and kicks the ball, and TryReset
 * removes the entry so the ball can score again. The kick itself does not remove it.
 */
#include "game/gameplay/interact/interact_items/garden/FootballGoal.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/interact/InteractableCollider.h"
#include "game/gameplay/interact/interact_items/garden/Football.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

Football* FootballOf(engine::Collider& other) {
    auto* stands = other.GetComponent<InteractableCollider>();
    // A collider that stands for no interactable, or for something other than a football, gives
    // null, which TryScore ignores.
    return stands ? dynamic_cast<Football*>(stands->ParentInteractable()) : nullptr;
}

bool FootballGoal::IsRecorded(const Football* ball) const {
    return std::any_of(_scoredBallMap.begin(), _scoredBallMap.end(),
                       [ball](const Entry& entry) { return entry.ball.get() == ball; });
}

void FootballGoal::TryScore(Football* ball) {
    if (!ball || IsRecorded(ball)) return;
    // Recorded before the event, so a listener that reports the same ball again cannot score
    // twice.
    _scoredBallMap.push_back({ball, {}});
    onScore.Invoke();
    if (scoreStep) scoreStep->Done();
}

void FootballGoal::TryReset(Football* ball) {
    std::erase_if(_scoredBallMap, [ball](const Entry& entry) { return entry.ball.get() == ball; });
}

void FootballGoal::Update() {
    // A ball destroyed while recorded is forgotten.
    std::erase_if(_scoredBallMap, [](const Entry& entry) { return !entry.ball; });
    const float dt = engine::Time::deltaTime();
    // A kick may reach a trigger of this goal at once, so the list is walked by index.
    for (std::size_t i = 0; i < _scoredBallMap.size(); ++i) {
        ScoredBallData& data = _scoredBallMap[i].data;
        if (data.isReset) continue;
        // The timer is tested before it grows: with resetTime 2 and frames of 0.5 s, four updates
        // fill it and the fifth kicks.
        if (data.resetTimer >= resetTime) {
            // Marked before the kick, which happens once per entry. The kick may change the list
            // and leave this reference dangling, so the data is not touched after it.
            data.isReset = true;
            Football* ball = _scoredBallMap[i].ball.get();
            if (ball && resetPoint) ball->GetKickedTo(resetPoint->position(), resetStrength);
        } else {
            data.resetTimer += dt;
        }
    }
}

void FootballGoal::Reflect(engine::Fields& f) {
    f("resetTime", resetTime)("resetPoint", resetPoint)("resetStrength", resetStrength)(
        "onScore", onScore)("scoreStep", scoreStep);
}

LUMORA_REGISTER_COMPONENT(FootballGoal);

}  // namespace game

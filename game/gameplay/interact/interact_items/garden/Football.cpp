/*
 * Turns each kind of kick into a direction and sends it through GetKickedAlong, which pushes the
 * body, completes the quest step and raises the event, in that order. Interact supplies the
 * player's position as the source.
 */
#include "game/gameplay/interact/interact_items/garden/Football.h"

#include <glm/geometric.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/player/Player.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

engine::Vector3 Football::SafeNormalized(const engine::Vector3& v) {
    const float length = glm::length(v);
    // Dividing by a length near zero would give huge or invalid components, which must not reach
    // the physics body.
    return length > kMinDirection ? v / length : engine::Vector3(0, 0, 0);
}

void Football::Interact(InteractData* interactData) {
    Player* player = interactData ? interactData->Player() : nullptr;
    if (!player && Player::HasInstance()) player = Player::Instance();
    if (!player) return;
    GetKickedFrom(player->transform()->position(), defaultStrength);
}

void Football::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void Football::GetKickedFrom(const engine::Vector3& sourcePosition, float strength) {
    engine::Vector3 ball = transform()->position();
    // Sharing the source's height makes the push level: from (0, 1, 0), a ball at (3, 0.2, 4)
    // gives (3, 0, 4), normalised to (0.6, 0, 0.8).
    ball.y = sourcePosition.y;
    GetKickedAlong(SafeNormalized(ball - sourcePosition), strength);
}

void Football::GetKickedTo(const engine::Vector3& targetPosition, float strength) {
    engine::Vector3 ball = transform()->position();
    ball.y = targetPosition.y;
    GetKickedAlong(SafeNormalized(targetPosition - ball), strength);
}

// The direction is used as given, neither normalised nor levelled, so its length scales the push.
// A zero direction gives no push but still counts as a kick.
void Football::GetKickedAlong(const engine::Vector3& direction, float strength) {
    if (rb) rb->AddForce(direction * strength, engine::ForceMode::Impulse);
    if (kickStep) kickStep->Done();
    onGetKicked.Invoke();
}

void Football::Reflect(engine::Fields& f) {
    f("rb", rb)("defaultStrength", defaultStrength)("highlight", highlight)("kickStep", kickStep)(
        "onGetKicked", onGetKicked);
}

LUMORA_REGISTER_COMPONENT(Football);

}  // namespace game

/*
 * Registers the tier reward with the engine as a component.
 */
#include "game/ui/popups/leaderboard/TierReward.h"

#include "engine/core/TypeRegistry.h"

namespace game {

LUMORA_REGISTER_COMPONENT(game::TierReward);

}  // namespace game

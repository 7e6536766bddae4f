/*
 * Binds and registers the quest check, whose comparison sits in the header; None equals None, so a
 * cleared quest can be tested for.
 */
#include "game/behaviors/condition/CheckPetQuestTypeCondition.h"

#include "engine/behavior/NodeBinder.h"
#include "engine/behavior/NodeRegistry.h"

namespace game {

void CheckPetQuestTypeCondition::Bind(engine::NodeBinder& b) {
    b("Quest", Quest)("Type", Type);
}

LUMORA_REGISTER_CONDITION(game::CheckPetQuestTypeCondition, "Check Pet Quest Type",
                          "Check [Quest] is [Type]", "Conditions/Pet");

}  // namespace game

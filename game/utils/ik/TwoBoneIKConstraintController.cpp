/*
 * Hands the inherited weight, 0 or 1, to a single constraint whenever the base asks; an unset
 * reference is skipped.
 */
#include "game/utils/ik/TwoBoneIKConstraintController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void TwoBoneIKConstraintController::ApplyWeight() {
    if (constraint) constraint->SetWeight(_weight);
}

void TwoBoneIKConstraintController::Reflect(engine::Fields& f) {
    f("constraint", constraint);
}

LUMORA_REGISTER_COMPONENT(game::TwoBoneIKConstraintController);

}  // namespace game

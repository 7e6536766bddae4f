/*
 * Gives each set constraint in the list the same inherited weight, so they switch together; unset
 * entries are skipped and an empty list does nothing.
 */
#include "game/utils/ik/TwoBoneIKConstraintGroupController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void TwoBoneIKConstraintGroupController::ApplyWeight() {
    for (const auto& constraint : constraints)
        if (constraint) constraint->SetWeight(_weight);
}

void TwoBoneIKConstraintGroupController::Reflect(engine::Fields& f) {
    f("constraints", constraints);
}

LUMORA_REGISTER_COMPONENT(game::TwoBoneIKConstraintGroupController);

}  // namespace game

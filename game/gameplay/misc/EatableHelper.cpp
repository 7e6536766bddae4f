/*
 * Asks the carried item whether it can be eaten and passes the answer on to the change filter.
 */
#include "game/gameplay/misc/EatableHelper.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

void EatableHelper::HandleActionControl() {
    // Empty hands or an item that is not eatable give a null cast, and the last reported state
    // stands.
    if (auto* eatable = dynamic_cast<IEatable*>(CarryingItem())) Report(eatable->CanEat());
}

LUMORA_REGISTER_COMPONENT(game::EatableHelper);
LUMORA_REGISTER_OPERATION(game::EatableHelper, HandleActionControl);

}  // namespace game

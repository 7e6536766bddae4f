/*
 * Reads the active state of the carried item and passes it to Report; a null item, or one that is
 * not IToggleable, reports nothing.
 */
#include "game/gameplay/misc/ToggleableCarryingHelper.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

void ToggleableCarryingHelper::HandleActionControl() {
    if (auto* toggleable = dynamic_cast<IToggleable*>(CarryingItem()))
        Report(toggleable->IsActive());
}

LUMORA_REGISTER_COMPONENT(game::ToggleableCarryingHelper);
LUMORA_REGISTER_OPERATION(game::ToggleableCarryingHelper, HandleActionControl);

}  // namespace game

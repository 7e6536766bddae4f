/*
 * Answers each use with a popup saying the money is not enough, without looking at any balance,
 * and switches its outline if one is assigned.
 */
#include "game/gameplay/interact/interact_items/shopping/NewHouseUnlock.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/popups/PopupNotification.h"

namespace game {

void NewHouseUnlock::Interact(InteractData*) {
    PopupNotification::Show(kNotEnoughMoney, 2);
}

void NewHouseUnlock::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void NewHouseUnlock::Reflect(engine::Fields& f) {
    f("highlight", highlight);
}

LUMORA_REGISTER_COMPONENT(game::NewHouseUnlock);

}  // namespace game

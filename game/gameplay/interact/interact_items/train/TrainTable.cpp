/*
 * Passes a player's use of the table on to the engine's ToggleMoving, so the table keeps no moving
 * state of its own.
 */
#include "game/gameplay/interact/interact_items/train/TrainTable.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/interact/interact_items/train/TrainEngine.h"

namespace game {

void TrainTable::Interact(InteractData*) {
    // The same use starts or stops the train, depending on the engine's state; without an engine
    // nothing happens.
    if (trainEngine) trainEngine->ToggleMoving();
}

void TrainTable::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void TrainTable::Reflect(engine::Fields& f) {
    f("highlight", highlight)("trainEngine", trainEngine)("interactableCollider",
                                                          interactableCollider);
}

LUMORA_REGISTER_COMPONENT(TrainTable);

}  // namespace game

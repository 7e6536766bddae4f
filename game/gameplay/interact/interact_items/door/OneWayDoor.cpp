/*
 * Supplies the door motion as turns of one pivot between two fixed rotations. The opener's
 * position is ignored, and TurnPivot handles interrupted turns and the obstacle's carving.
 */
#include "game/gameplay/interact/interact_items/door/OneWayDoor.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void OneWayDoor::OpenInternal(const engine::Vector3&) {
    TurnPivot(pivot.get(), openLocalRotation, true);
}

void OneWayDoor::CloseInternal() {
    TurnPivot(pivot.get(), closeLocalRotation, false);
}

void OneWayDoor::Reflect(engine::Fields& f) {
    BaseDoor::Reflect(f);
    f("pivot", pivot)("openLocalRotation", openLocalRotation)("closeLocalRotation",
                                                              closeLocalRotation);
}

LUMORA_REGISTER_COMPONENT(OneWayDoor);

}  // namespace game

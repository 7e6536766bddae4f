/*
 * Sets both wings of a gate to stored angles in one step, with no tween. The two methods are
 * registered as operations besides being callable from code.
 */
#include "game/gameplay/interact/interact_items/misc/GateArea.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void GateArea::OpenGate() {
    // Each wing is checked separately, so a gate with a single door still works. The angles are
    // absolute, so opening twice gives the same pose.
    if (leftDoor) leftDoor->SetLocalEulerAngles(leftDoorOpen);
    if (rightDoor) rightDoor->SetLocalEulerAngles(rightDoorOpen);
}

void GateArea::CloseGate() {
    if (leftDoor) leftDoor->SetLocalEulerAngles(leftDoorClose);
    if (rightDoor) rightDoor->SetLocalEulerAngles(rightDoorClose);
}

void GateArea::Reflect(engine::Fields& f) {
    f("leftDoor", leftDoor)("rightDoor", rightDoor)("leftDoorOpen", leftDoorOpen)(
        "leftDoorClose", leftDoorClose)("rightDoorOpen", rightDoorOpen)("rightDoorClose",
                                                                        rightDoorClose);
}

LUMORA_REGISTER_COMPONENT(GateArea);
LUMORA_REGISTER_OPERATION(GateArea, OpenGate);
LUMORA_REGISTER_OPERATION(GateArea, CloseGate);

}  // namespace game

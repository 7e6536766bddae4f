/*
 * Adds up its own angle each frame and writes it over one local Euler angle.
 */
#include "game/utils/AutoRotate.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace game {

LUMORA_REGISTER_COMPONENT(AutoRotate);

void AutoRotate::Update() {
    engine::Transform* own = Transform();
    if (!own) return;
    // The sum starts at 0, so the authored angle on this axis is replaced on the first update.
    _newValue += engine::Time::deltaTime() * speed;
    // The other two local angles stay as they are.
    engine::Vector3 angles = own->localEulerAngles();
    // The enum values double as component indices.
    angles[static_cast<int>(axis)] = _newValue;
    own->SetLocalEulerAngles(angles);
}

void AutoRotate::Reflect(engine::Fields& f) {
    f("axis", axis)("speed", speed);
}

}  // namespace game

/*
 * Moves one height between two markers, with a timer choosing the direction. Fill leaves an offset
 * and a running timer, and Update spends them frame by frame. Once the timer is out, Update
 * overwrites the offset with a small negative one. Reaching the top does not end the delay.
 */
#include "game/gameplay/interact/interact_items/fish_tank/CapyPond.h"

#include "engine/base/Mathf.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void CapyPond::Fill(float amount) {
    _offset += amount;
    _evaporateDelayTimer = evaporateDelay;
}

// The pond begins full, and with the timer at zero it starts to evaporate on the first Update.
void CapyPond::Start() {
    if (!waterSurfacePoint || !maxPoint) return;
    engine::Vector3 surface = waterSurfacePoint->position();
    surface.y = maxPoint->position().y;
    waterSurfacePoint->SetPosition(surface);
}

void CapyPond::Update() {
    if (!waterSurfacePoint || !emptyPoint || !maxPoint) return;
    const float dt = engine::Time::deltaTime();
    const bool filling = _evaporateDelayTimer > 0;
    if (filling) {
        _evaporateDelayTimer -= dt;
    } else {
        // The fill amount is spent: from now on the offset is one frame's evaporation.
        _offset = -evaporateSpeed * dt;
    }
    // The target is taken from the present height each frame, so the offset acts as a rate: 0.3 at
    // fillSpeed 1 lifts the water about 0.3 a second.
    engine::Vector3 surface = waterSurfacePoint->position();
    const float target =
        engine::Mathf::Clamp(surface.y + _offset, emptyPoint->position().y, maxPoint->position().y);
    surface.y = filling
                    ? engine::Mathf::Lerp(surface.y, target, engine::Mathf::Clamp01(fillSpeed * dt))
                    : target;
    waterSurfacePoint->SetPosition(surface);
}

void CapyPond::Reflect(engine::Fields& f) {
    f("waterSurfacePoint", waterSurfacePoint)("emptyPoint", emptyPoint)("maxPoint", maxPoint)(
        "fillSpeed", fillSpeed)("evaporateSpeed", evaporateSpeed)("evaporateDelay", evaporateDelay);
}

LUMORA_REGISTER_COMPONENT(CapyPond);
LUMORA_REGISTER_OPERATION(CapyPond, Fill);

}  // namespace game

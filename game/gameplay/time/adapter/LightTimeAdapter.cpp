/*
 * Copies colour, intensity and rotation from the look stored for the given time onto the adapted
 * light. TimeAdapterBase calls Adapt on each broadcast and when catching up on enable.
 */
#include "game/gameplay/time/adapter/LightTimeAdapter.h"

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void LightTimeAdapter::Adapt(TimeOfDay timeOfDay) {
    engine::Light* light = adaptComponent.get();
    if (!light) {
        engine::Log::Warning("LightTimeAdapter '" + name() + "' has no light");
        return;
    }
    const LightLook* look = lookMap.Find(timeOfDay);
    if (!look) return;
    light->color = look->color;
    light->intensity = look->intensity;
    // The angles are local, so a rotated parent turns the light further.
    light->transform()->SetLocalEulerAngles(look->eulerAngles);
}

void LightTimeAdapter::Reflect(engine::Fields& f) {
    TimeAdapterBase::Reflect(f);
    f("lookMap", lookMap);
}

LUMORA_REGISTER_COMPONENT(game::LightTimeAdapter);

}  // namespace game

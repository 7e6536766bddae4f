/*
 * Copies a component's authored ambient strength and fog into its world's render settings. Awake
 * calls Apply, so the fields must hold their values by then; a later change to a field reaches the
 * world only when Apply runs again.
 */
#include "engine/rendering/SceneRenderSettings.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

void SceneRenderSettings::Apply() const {
    World* w = gameObject()->world();
    // An object outside a world has no settings to write to.
    if (!w) return;
    RenderSettingsState& s = RenderWorld::Of(*w).settings();
    s.ambientIntensity = ambientIntensity;
    s.fog = fog;
    s.fogMode = fogMode;
    s.fogColor = fogColor;
    s.fogColorFromSky = fogColorFromSky;
    s.fogDensity = fogDensity;
    s.fogStartDistance = fogStartDistance;
    s.fogEndDistance = fogEndDistance;
}

void SceneRenderSettings::Reflect(Fields& f) {
    f("ambientIntensity", ambientIntensity)("fog", fog)("fogMode", fogMode)("fogColor", fogColor)(
        "fogColorFromSky", fogColorFromSky)("fogDensity", fogDensity)(
        "fogStartDistance", fogStartDistance)("fogEndDistance", fogEndDistance);
}

LUMORA_REGISTER_COMPONENT(SceneRenderSettings);

}  // namespace engine

/*
 * Forwards static getters and setters to the settings kept by the current world's RenderWorld.
 * Each call looks them up afresh through state(), so nothing is cached here and a change of world
 * takes effect at once. Without a current world a getter returns its fallback and a setter drops
 * the value.
 */
#include "engine/rendering/RenderSettings.h"

namespace engine {

RenderSettingsState* RenderSettings::state() {
    RenderWorld* rw = RenderWorld::Current();
    return rw ? &rw->settings() : nullptr;
}

#define LUMORA_SETTING(Type, Getter, Setter, Field, Fallback)              \
    Type RenderSettings::Getter() {                                        \
        const RenderSettingsState* s = state();                            \
        return s ? s->Field : Fallback;                                    \
    }                                                                      \
    void RenderSettings::Setter(Type value) {                              \
        if (RenderSettingsState* s = state()) s->Field = std::move(value); \
    }
// The fallback serves only when there is no world, and may differ from a fresh state's default:
// fogDensity falls back to 0 but starts at 0.01.
LUMORA_SETTING(std::shared_ptr<Material>, skybox, SetSkybox, skybox, nullptr)
LUMORA_SETTING(bool, fog, SetFog, fog, false)
LUMORA_SETTING(float, fogDensity, SetFogDensity, fogDensity, 0.0f)
LUMORA_SETTING(FogMode, fogMode, SetFogMode, fogMode, FogMode::ExponentialSquared)
#undef LUMORA_SETTING

Color RenderSettings::ambientLight() {
    const RenderSettingsState* s = state();
    return s ? s->ambientLight : Color();
}
void RenderSettings::SetAmbientLight(const Color& c) {
    if (RenderSettingsState* s = state()) s->ambientLight = c;
}
Color RenderSettings::fogColor() {
    const RenderSettingsState* s = state();
    return s ? s->fogColor : Color();
}
void RenderSettings::SetFogColor(const Color& c) {
    if (RenderSettingsState* s = state()) s->fogColor = c;
}

}  // namespace engine

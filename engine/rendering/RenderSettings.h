// The current world's scene render settings: sky, ambient light and fog.
#pragma once

#include <memory>

#include "engine/rendering/RenderWorld.h"

namespace engine {

class RenderSettings {
public:
    static std::shared_ptr<Material> skybox();
    static void SetSkybox(std::shared_ptr<Material> material);
    static Color ambientLight();
    static void SetAmbientLight(const Color& c);
    static bool fog();
    static void SetFog(bool on);
    static Color fogColor();
    static void SetFogColor(const Color& c);
    static float fogDensity();
    static void SetFogDensity(float d);
    static FogMode fogMode();
    static void SetFogMode(FogMode mode);

    // The whole state, for the front-end and for settings not listed above. Null without a
    // world.
    static RenderSettingsState* state();
};

}  // namespace engine

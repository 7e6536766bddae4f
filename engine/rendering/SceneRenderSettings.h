// A scene's authored render settings: the ambient strength and the fog, applied to the world's
// render settings when the component wakes.
//   {"type": "SceneRenderSettings", "fog": true, "fogMode": "Linear", "fogStartDistance": 30,
//    "fogEndDistance": 140, "fogColorFromSky": true}
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/rendering/RenderWorld.h"

namespace engine {

class SceneRenderSettings : public Behaviour {
public:
    float ambientIntensity = 1;
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    bool fogColorFromSky = false;
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;

    // Writes these values into the world's settings (the sky and the sun stay as they are).
    void Apply() const;

    void Awake() override { Apply(); }
    void Reflect(Fields& f) override;
};

}  // namespace engine

// A light source as rendering state.
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Holds the settings of a light source as plain public fields, and overrides the enable, disable
// and destroy hooks that keep it registered with its world's RenderWorld.
enum class LightType { Spot, Directional, Point };
LUMORA_ENUM(LightType, Spot, Directional, Point)
enum class LightShadows { None, Hard, Soft };
LUMORA_ENUM(LightShadows, None, Hard, Soft)

class Light : public Behaviour {
public:
    LightType type = LightType::Point;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;
    LightShadows shadows = LightShadows::None;
    // -1 has every bit set, so by default the mask excludes nothing.
    int cullingMask = -1;

    void Reflect(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }
};

}  // namespace engine

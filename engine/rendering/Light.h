// A light source as rendering state.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

enum class LightType { Spot, Directional, Point };
enum class LightShadows { None, Hard, Soft };

class Light : public Behaviour {
public:
    LightType type = LightType::Point;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;
    LightShadows shadows = LightShadows::None;
    int cullingMask = -1;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }
};

}  // namespace engine

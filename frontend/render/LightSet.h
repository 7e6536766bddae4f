// The lights a frame is drawn with, in the form the surface shader takes them.
#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {
class RenderWorld;
}

namespace frontend {

struct GpuLight {
    engine::Vector4 position{0, 1, 0, 0};  // w 0: direction towards the light; w 1: position
    engine::Vector4 color{1, 1, 1, 10};    // rgb x intensity; a: range
    engine::Vector4 spot{0, 0, 1, -2};     // spot direction and cos of half the angle; w -2: none
};

struct LightSet {
    engine::Vector3 ambient{0.2f, 0.2f, 0.2f};
    std::vector<GpuLight> lights;
};

// The scene's sun first (the render settings' sun, else the first directional light), then the
// other enabled lights in the order they were enabled, at most `maxLights`. A scene without any
// light gets one soft light from above and behind the viewer so shapes still read.
LightSet GatherLights(const engine::RenderWorld& world, int maxLights);

}  // namespace frontend

// The lights a frame is drawn with, in the form the surface shader takes them.
#pragma once

#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/Math.h"

namespace engine {
class Light;
class RenderWorld;
}  // namespace engine

namespace frontend {

struct GpuLight {
    engine::Vector4 position{0, 1, 0, 0};  // w 0: direction towards the light; w 1: position
    engine::Vector4 color{1, 1, 1, 10};    // rgb x intensity; a: range
    engine::Vector4 spot{0, 0, 1, -2};     // spot direction and cos of half the angle; w -2: none
};

struct LightSet {
    // The ambient light on faces turned up and on faces turned down (in between, a blend).
    engine::Vector3 ambientSky{0.2f, 0.2f, 0.2f};
    engine::Vector3 ambientGround{0.2f, 0.2f, 0.2f};
    std::vector<GpuLight> lights;
};

// How strongly a gradient sky lights the scene around it, times the ambient intensity.
inline constexpr float kSkyAmbient = 0.55f;

// The frame's lights for a camera at `viewer`.
// - Ambient: under a gradient sky, the sky's colour (between its top and its horizon) from above
//   and its ground colour from below, kSkyAmbient strong; without one (or under a textured
//   panorama), the render settings' flat ambient light. Both scale with the ambient intensity.
// - The scene's sun first (the render settings' sun, else the first directional light), then
//   the other enabled lights, at most `maxLights`. When more are on than fit, those whose reach
//   comes nearest the viewer win (a house has a lamp in every room, and the rooms around the
//   viewer are the ones seen), kept in the order they were enabled.
// - A scene without any light gets one soft light from above and behind the viewer so shapes
//   still read.
LightSet GatherLights(const engine::RenderWorld& world, int maxLights, engine::Vector3 viewer);
// Whether a light can reach anything inside `box`: directional lights always, the others when
// the box comes within their range.
bool Reaches(const GpuLight& light, const engine::Bounds& box);
// The indices of `lights` that reach `box`, at most `capacity` of them, in order; how many.
int LightsReaching(const std::vector<GpuLight>& lights, const engine::Bounds& box, int* out,
                   int capacity);
// The sun as GatherLights picks it, or null.
const engine::Light* SunOf(const engine::RenderWorld& world);

}  // namespace frontend

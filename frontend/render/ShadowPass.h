// The sun's shadow map: the depth of everything that casts a shadow, seen along the sun's
// direction over a square around the viewer. The surface shader compares each lit point with
// it, so rooms under a roof are lit by their lamps and by what comes in through the windows.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/Math.h"
#include "frontend/gl/GlProgram.h"

namespace engine {
class Light;
}

namespace frontend {

class GpuMesh;

struct ShadowMap {
    bool active = false;
    bool soft = false;
    // World space to the map: xy its texture coordinates, z the depth it stores (both 0..1).
    engine::Matrix4x4 worldToShadow{1.0f};
    float texelWorld = 0;  // the width one texel covers, in world units
    GLuint texture = 0;
};

struct ShadowCaster {
    const GpuMesh* mesh = nullptr;
    engine::Matrix4x4 model{1.0f};
    engine::Bounds bounds;  // in the world: casters outside the map's square are left out
};

class ShadowPass {
public:
    // The map's side in texels and the half width of the square it covers, in world units.
    static constexpr int kSize = 2048;
    static constexpr float kHalfExtent = 24.0f;

    ShadowPass() = default;
    ~ShadowPass();
    ShadowPass(const ShadowPass&) = delete;
    ShadowPass& operator=(const ShadowPass&) = delete;

    bool Build(std::string* error);

    // Draws the casters' depth as `sun` sees them around `focus`; leaves the framebuffer
    // unbound and the depth state as the scene passes expect it.
    const ShadowMap& Draw(const engine::Light& sun, engine::Vector3 focus,
                          const std::vector<ShadowCaster>& casters);
    void Disable() { map_.active = false; }
    const ShadowMap& map() const { return map_; }

    // The map's matrix for a sun turned by `sunRotation` around `focus` (snapped to whole
    // texels so the shadows' edges stand still while the viewer walks).
    static engine::Matrix4x4 WorldToShadow(engine::Quaternion sunRotation, engine::Vector3 focus);

private:
    GlProgram program_;
    GLuint framebuffer_ = 0;
    GLuint depth_ = 0;
    ShadowMap map_;
};

}  // namespace frontend

// Draws geometry with the surface shader: one camera's view, the frame's lights and fog, and per
// draw a model matrix and a surface.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "frontend/gl/GlProgram.h"
#include "frontend/gl/TextureCache.h"
#include "frontend/render/LightSet.h"
#include "frontend/render/ShadowPass.h"
#include "frontend/render/Surface.h"

namespace engine {
struct RenderSettingsState;
}

namespace frontend {

class GpuMesh;

struct ViewSetup {
    engine::Matrix4x4 viewProjection{1.0f};
    engine::Vector3 cameraPosition{0, 0, 0};
    engine::Quaternion cameraRotation{1, 0, 0, 0};
    engine::Vector2 viewportSize{1, 1};
};

class SurfacePainter {
public:
    explicit SurfacePainter(TextureCache& textures);
    bool Build(std::string* error);

    // Once per camera: view, lights, the sun's shadow map (null or inactive: none) and fog.
    void Begin(const ViewSetup& view, const LightSet& lights,
               const engine::RenderSettingsState* settings, const ShadowMap* shadow = nullptr);
    // `reach`, the drawn shape's world bounds, leaves out the lights that cannot reach it (null:
    // every light of the frame).
    void Draw(const GpuMesh& mesh, const engine::Matrix4x4& model, const Surface& surface,
              const engine::Bounds* reach = nullptr);
    // `lit` false and a colour override make the flat fills of the outline pass.
    void DrawFlat(const GpuMesh& mesh, const engine::Matrix4x4& model, engine::Color color,
                  engine::Vector2 pixelOffset);
    // A texture already resolved (the particles' spot).
    void DrawWith(const GpuMesh& mesh, const engine::Matrix4x4& model, const Surface& surface,
                  const TextureInfo& texture, const engine::Bounds* reach = nullptr);

private:
    void SetModel(const engine::Matrix4x4& model);
    void SetLightsReaching(const engine::Bounds* reach);

    TextureCache& textures_;
    GlProgram program_;
    ViewSetup view_;
    std::vector<GpuLight> lights_;
    int fogMode_ = 0;
};

}  // namespace frontend

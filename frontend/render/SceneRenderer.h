// Draws a world's rendering state with OpenGL: the sun's shadow map once a frame (when the sun
// casts shadows), then every enabled camera in depth order (those with a target texture into
// it), each clearing as it asks, then the sky, opaque meshes, blended meshes, sprites, lines and
// particles back to front, and the outline highlights.
//
// The engine is left-handed, Y up, Z forward, with triangles clockwise from the front. Its view
// and projection already map onto the graphics card's clip space (x right, y up, depth -1..1
// into the screen), so only the winding is turned: clockwise faces are the front faces here.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/rendering/RenderStatus.h"
#include "frontend/gl/GpuMesh.h"
#include "frontend/gl/MeshCache.h"
#include "frontend/gl/RenderTargets.h"
#include "frontend/gl/TextureCache.h"
#include "frontend/render/ShadowPass.h"
#include "frontend/render/SkyPass.h"
#include "frontend/render/SurfacePainter.h"

namespace engine {
class Camera;
class RenderTexture;
class RenderWorld;
}  // namespace engine

namespace frontend {

struct FrameCounters {
    int cameras = 0;
    int drawCalls = 0;
    int particles = 0;
};

class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Compiles the shaders; false with the reason when the driver refuses them.
    bool Init(std::string* error);

    TextureCache& textures() { return textures_; }
    RenderTargets& targets() { return targets_; }
    MeshCache& meshes() { return meshes_; }

    // The whole frame onto the default framebuffer of `screenSize` pixels.
    void DrawFrame(engine::RenderWorld& world, engine::Vector2 screenSize);
    // One camera into a texture, whose pixels are then read back into it.
    engine::RenderStatus RenderToTexture(engine::RenderWorld& world, engine::Camera& camera,
                                         engine::RenderTexture& target);

    const FrameCounters& counters() const { return counters_; }
    // Drops every cached GPU copy (a new world is attached).
    void Forget();

private:
    struct Item;
    void DrawCamera(engine::RenderWorld& world, engine::Camera& camera, GLuint framebuffer,
                    engine::Vector2 targetSize);
    // `pixelsPerMetre`: how many pixels a metre across covers one metre from the camera (0 for
    // an orthographic one), which picks the detail of round primitives.
    void CollectItems(engine::RenderWorld& world, const engine::Camera& camera,
                      engine::Vector3 cameraPosition, float pixelsPerMetre);
    void DrawItem(const Item& item, const ViewSetup& view);
    void DrawOutlines(engine::RenderWorld& world, const engine::Camera& camera);
    // The shadow map around the first camera drawn on the screen, from what it sees.
    void DrawShadows(engine::RenderWorld& world, const std::vector<engine::Camera*>& cameras);

    TextureCache textures_;
    MeshCache meshes_;
    RenderTargets targets_;
    SurfacePainter painter_;
    SkyPass sky_;
    ShadowPass shadows_;
    bool shadowsReady_ = false;
    std::unique_ptr<GpuMesh> stream_;
    std::vector<Item> items_;
    FrameCounters counters_;
    bool ready_ = false;
};

}  // namespace frontend

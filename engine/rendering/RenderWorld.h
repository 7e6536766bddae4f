// The rendering state of one world, kept for the front-end to walk cheaply: the live cameras,
// virtual cameras, renderers, lights and particle systems, plus the scene's render settings.
// As a world system it moves particles and blends cameras after LateUpdate.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/base/PointerList.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshShapes.h"
#include "engine/rendering/ParticleSystem.h"

namespace engine {

class Camera;
class CameraBrain;
class Light;
class Material;
class Outline;
class RenderBackend;
class Renderer;
class VirtualCamera;

enum class FogMode { Linear, Exponential, ExponentialSquared };
LUMORA_ENUM(FogMode, Linear, Exponential, ExponentialSquared)

struct RenderSettingsState {
    std::shared_ptr<Material> skybox;
    Color ambientLight{0.212f, 0.227f, 0.259f, 1};
    float ambientIntensity = 1;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    // The fog takes the sky's horizon colour, so it follows the sky as the time of day changes.
    bool fogColorFromSky = false;
    Ref<Light> sun;
};

class RenderWorld : public System {
public:
    explicit RenderWorld(World& world);

    // The render state of a world (made on first use); of the current world when none given.
    static RenderWorld& Of(World& world);
    static RenderWorld* Current();

    // Enabled components on active objects, in the order they were enabled.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<VirtualCamera*>& virtualCameras() const { return virtualCameras_; }
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    const std::vector<Light*>& lights() const { return lights_; }
    const std::vector<ParticleSystem*>& particleSystems() const { return particles_; }
    const std::vector<Outline*>& outlines() const { return outlines_; }

    // Cameras in drawing order: by depth, then in the order they were enabled.
    std::vector<Camera*> CamerasInDrawOrder() const;
    // Enabled renderers on a layer the camera draws.
    std::vector<Renderer*> VisibleRenderers(const Camera& camera) const;

    RenderSettingsState& settings() { return settings_; }
    const RenderSettingsState& settings() const { return settings_; }

    // The front-end installs itself here; headless it stays empty.
    RenderBackend* backend() const { return backend_; }
    void SetBackend(RenderBackend* backend) { backend_ = backend; }

    // The screen the cameras draw on, in pixels, when they have no target texture: the world's
    // Screen size.
    Vector2 screenSize() const;

    // The world's shared copy of a primitive mesh, made on first use.
    std::shared_ptr<Mesh> Primitive(PrimitiveType type);
    // The world's shared mesh of a generated shape, made on first use: equal shapes share one.
    // A shape with bad parameters gets the unit cube.
    std::shared_ptr<Mesh> Shape(const MeshShape& shape);
    std::size_t shapeCount() const { return shapes_.size(); }

    // Raised when a virtual camera is enabled: the most recent one wins a priority tie.
    int NextActivationSerial() { return ++activationSerial_; }

    // How particles with collision find what they hit: the physics world's colliders unless
    // set (an empty query hits nothing).
    const ParticleCollisionQuery& particleCollisionQuery() const { return particleCollisionQuery_; }
    void SetParticleCollisionQuery(ParticleCollisionQuery query) {
        particleCollisionQuery_ = std::move(query);
    }

    static constexpr SystemSlot kSlot = SystemSlot::Cameras;

    void OnStage(FrameStage stage, World& world) override;

    // Registration, from the components' enable and disable hooks.
    void Add(Camera* c) { AddOnce(cameras_, c); }
    void Remove(Camera* c) { RemoveOnce(cameras_, c); }
    void Add(VirtualCamera* c) { AddOnce(virtualCameras_, c); }
    void Remove(VirtualCamera* c) { RemoveOnce(virtualCameras_, c); }
    void Add(CameraBrain* b) { AddOnce(brains_, b); }
    void Remove(CameraBrain* b) { RemoveOnce(brains_, b); }
    void Add(Renderer* r) { AddOnce(renderers_, r); }
    void Remove(Renderer* r) { RemoveOnce(renderers_, r); }
    void Add(Light* l) { AddOnce(lights_, l); }
    void Remove(Light* l) { RemoveOnce(lights_, l); }
    void Add(ParticleSystem* p) { AddOnce(particles_, p); }
    void Remove(ParticleSystem* p) { RemoveOnce(particles_, p); }
    void Add(Outline* o) { AddOnce(outlines_, o); }
    void Remove(Outline* o) { RemoveOnce(outlines_, o); }

private:
    World* world_;
    std::vector<Camera*> cameras_;
    std::vector<VirtualCamera*> virtualCameras_;
    std::vector<CameraBrain*> brains_;
    std::vector<Renderer*> renderers_;
    std::vector<Light*> lights_;
    std::vector<ParticleSystem*> particles_;
    std::vector<Outline*> outlines_;
    RenderSettingsState settings_;
    RenderBackend* backend_ = nullptr;
    int activationSerial_ = 0;
    std::shared_ptr<Mesh> primitives_[6];
    std::map<std::string, std::shared_ptr<Mesh>> shapes_;
    ParticleCollisionQuery particleCollisionQuery_;
    // Reused each frame: callbacks may enable, disable or destroy while we walk.
    std::vector<Ref<ParticleSystem>> particleWalk_;
    std::vector<Ref<CameraBrain>> brainWalk_;
};

}  // namespace engine

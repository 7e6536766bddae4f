/*
 * Keeps one world's lists of live rendering components and moves two of them on each frame. After
 * LateUpdate, OnStage simulates the particle systems first and then updates the camera brains,
 * handing them the list of virtual cameras. The remaining methods answer queries from the same
 * lists or hand out meshes that are cached after the first request.
 */
#include "engine/rendering/RenderWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/CameraBrain.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/VirtualCamera.h"

namespace engine {

RenderWorld& RenderWorld::Of(World& world) {
    return world.GetSystem<RenderWorld>();
}

RenderWorld* RenderWorld::Current() {
    World* w = World::Current();
    return w ? &Of(*w) : nullptr;
}

std::vector<Camera*> RenderWorld::CamerasInDrawOrder() const {
    std::vector<Camera*> out = cameras_;
    // The sort must be stable: cameras of equal depth keep the order in which they were enabled.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return out;
}

std::vector<Renderer*> RenderWorld::VisibleRenderers(const Camera& camera) const {
    std::vector<Renderer*> out;
    for (Renderer* r : renderers_)
        if (camera.DrawsLayer(r->gameObject()->layer())) out.push_back(r);
    return out;
}

Vector2 RenderWorld::screenSize() const {
    const PlatformState& p = world_->platform();
    // Clamped to at least 1 x 1, so a caller that divides by the size does not divide by zero.
    return {static_cast<float>(std::max(1, p.screenWidth)),
            static_cast<float>(std::max(1, p.screenHeight))};
}

std::shared_ptr<Mesh> RenderWorld::Primitive(PrimitiveType type) {
    // The enum value is the array index, and primitives_ has six slots, so values must stay within
    // 0 to 5.
    auto& slot = primitives_[static_cast<int>(type)];
    if (!slot) slot = std::make_shared<Mesh>(Mesh::CreatePrimitive(type));
    return slot;
}

std::shared_ptr<Mesh> RenderWorld::Shape(const MeshShape& shape) {
    // Returns before shapes_ is touched, so a bad shape leaves no cache entry and shapeCount()
    // does not change.
    if (!shape.Problem().empty()) return Primitive(PrimitiveType::Cube);
    auto& slot = shapes_[shape.Key()];
    if (!slot) slot = std::make_shared<Mesh>(CreateShapeMesh(shape));
    return slot;
}

namespace {

// Particles hit the physics world's colliders (not triggers) by default.
bool PhysicsParticleQuery(const Vector3& from, const Vector3& to, int layerMask, ParticleHit& out) {
    const Vector3 delta = to - from;
    const float distance = glm::length(delta);
    // A particle that has not moved has no direction, and the division below would be by zero.
    if (distance <= 0) return false;
    RaycastHit hit;
    if (!Physics::Raycast(from, delta / distance, hit, distance, layerMask,
                          QueryTriggerInteraction::Ignore))
        return false;
    out.point = hit.point;
    out.normal = hit.normal;
    out.object = hit.collider() ? hit.collider()->gameObject() : nullptr;
    return true;
}

}  // namespace

RenderWorld::RenderWorld(World& world)
    : world_(&world), particleCollisionQuery_(PhysicsParticleQuery) {}

void RenderWorld::OnStage(FrameStage stage, World& world) {
    if (stage != FrameStage::AfterLateUpdate) return;
    const TimeState& t = world.time();

    // Walks a copy because Simulate may change particles_. Each entry is tested again when its
    // turn comes, and a system enabled during the walk waits for the next frame.
    particleWalk_.assign(particles_.begin(), particles_.end());
    for (const Ref<ParticleSystem>& p : particleWalk_)
        if (p && p->isActiveAndEnabled())
            p->Simulate(p->useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime,
                        particleCollisionQuery_);
    particleWalk_.clear();

    brainWalk_.assign(brains_.begin(), brains_.end());
    for (const Ref<CameraBrain>& b : brainWalk_)
        if (b && b->isActiveAndEnabled())
            b->ManualUpdate(b->ignoreTimeScale ? t.unscaledDeltaTime : t.deltaTime,
                            virtualCameras_);
    brainWalk_.clear();
}

}  // namespace engine

/*
 * Keeps a list of the rigid bodies inside the trigger and changes their vertical velocity on each
 * physics step. The enter and exit callbacks maintain the list; FixedUpdate takes the surface
 * height less floatDepth as the resting height, then applies lift, spring and damping.
 */
#include "game/gameplay/misc/pool/WaterVolume.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

float WaterVolume::SurfaceHeight() const {
    const engine::BoxCollider* box = volume.get();
    if (!box) return transform()->position().y;
    const engine::Transform* t = box->transform();
    // Centre and size are in the box's local units, hence the scale: at y = 0 with centre 0, size
    // 4 and scale 0.5 the top is at 1.
    return t->position().y + (box->center().y + box->size().y / 2) * t->lossyScale().y;
}

void WaterVolume::OnTriggerEnter(engine::Collider& other) {
    engine::Rigidbody* body = other.attachedRigidbody();
    if (!body) return;
    // A body with several colliders can enter more than once; a second entry would push it twice
    // per step.
    for (const auto& b : _bodies)
        if (b.get() == body) return;
    _bodies.push_back(body);
}

void WaterVolume::OnTriggerExit(engine::Collider& other) {
    engine::Rigidbody* body = other.attachedRigidbody();
    std::erase_if(_bodies, [body](const auto& b) { return !b || b.get() == body; });
}

void WaterVolume::FixedUpdate() {
    const float surface = SurfaceHeight() - floatDepth;
    const float dt = engine::Time::fixedDeltaTime();
    for (const auto& ref : _bodies) {
        engine::Rigidbody* body = ref.get();
        if (!body || body->isKinematic()) continue;
        const float under = surface - body->position().y;
        if (under <= -0.5f) continue;
        // At the resting height the lift is 9.81 and the spring 0; 0.2 lower, the default buoyancy
        // adds 25 * 0.2 = 5.
        engine::Vector3 v = body->velocity();
        // Against gravity where submerged, plus a spring toward the resting depth.
        v.y += (9.81f * std::clamp(under + 1, 0.0f, 1.0f) + buoyancy * under) * dt;
        // The cap at 1 keeps strong damping from reversing the motion; 4 at 0.02 s removes 8
        // percent.
        v.y -= v.y * std::min(1.0f, damping * dt);
        body->SetVelocity(v);
    }
}

void WaterVolume::Reflect(engine::Fields& f) {
    f("volume", volume)("buoyancy", buoyancy)("damping", damping)("floatDepth", floatDepth);
}

LUMORA_REGISTER_COMPONENT(WaterVolume);

}  // namespace game

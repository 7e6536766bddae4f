#include "game/gameplay/interact/interact_items/door/OpenDoorTrigger.h"

#include <array>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerNamesField.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/gameplay/interact/interact_items/door/BaseDoor.h"

namespace game {

void OpenDoorTrigger::Awake() {
    if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider>();
}

void OpenDoorTrigger::Update() {
    engine::BoxCollider* box = boxCollider.get();
    if (!box) return;
    // The box where the collider stands: its centre is a point of its own (turned, scaled) space.
    engine::Transform* space = box->transform();
    const engine::Vector3 center = space->TransformPoint(box->center());
    const engine::Vector3 halfExtents = glm::abs(box->size() * 0.5f * space->lossyScale());
    // Each doorway counts into a buffer of its own.
    std::array<engine::Collider*, kHitCapacity> hits{};
    _occupants = engine::Physics::OverlapBoxNonAlloc(center, halfExtents, hits, space->rotation(),
                                                     targetLayer);
    if (BaseDoor* d = door.get()) d->SetHasActiveTriggerers(_occupants > 1);
}

void OpenDoorTrigger::Reflect(engine::Fields& f) {
    f("door", door)("boxCollider", boxCollider)("targetLayer", targetLayer);
    // Authoring may name the layers instead of giving bits.
    engine::LayerNamesField(f, "targetLayers", targetLayer);
}

LUMORA_REGISTER_COMPONENT(OpenDoorTrigger);

}  // namespace game

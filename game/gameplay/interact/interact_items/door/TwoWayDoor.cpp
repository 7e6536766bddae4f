#include "game/gameplay/interact/interact_items/door/TwoWayDoor.h"

#include "engine/base/QuaternionMath.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

using engine::QuaternionMath;

void TwoWayDoor::Start() {
    // Opened already (by a volume it met before its first frame): that motion stands.
    if (!isOpenOnStart || IsOpen()) return;
    SetIsOpen(true);
    if (pivot) pivot->SetLocalRotation(QuaternionMath::Euler(openFrontLocalRotation));
    // Standing open, it carves as a door that finished opening does.
    SetObstacleCarving(true);
}

bool TwoWayDoor::InFront(const engine::Vector3& point) const {
    const engine::Transform* hinge = pivot.get();
    if (!hinge) return true;
    // The pivot's space as it is when closed, whatever angle the leaf has now.
    const engine::Transform* parent = hinge->parent();
    engine::Vector3 local = parent ? parent->InverseTransformPoint(point) : point;
    local = QuaternionMath::Inverse(QuaternionMath::Euler(closeLocalRotation)) *
            (local - hinge->localPosition());
    return local.z > 0;
}

void TwoWayDoor::OpenInternal(const engine::Vector3& openPos) {
    TurnPivot(pivot.get(), InFront(openPos) ? openFrontLocalRotation : openBackLocalRotation, true);
}

void TwoWayDoor::CloseInternal() {
    TurnPivot(pivot.get(), closeLocalRotation, false);
}

void TwoWayDoor::Reflect(engine::Fields& f) {
    BaseDoor::Reflect(f);
    f("pivot", pivot)("openFrontLocalRotation", openFrontLocalRotation)(
        "openBackLocalRotation", openBackLocalRotation)("closeLocalRotation", closeLocalRotation)(
        "isOpenOnStart", isOpenOnStart);
}

LUMORA_REGISTER_COMPONENT(TwoWayDoor);

}  // namespace game

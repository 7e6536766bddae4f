/*
 * Removes a transform's children, makes curve tangents linear and tests layers against a bit mask.
 */
#include "game/utils/Utils.h"

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/AnimationCurve.h"

namespace game {

// Scene chores ---------------------------------------------------------------------------------

void Utils::DestroyChildren(engine::Transform* parent) {
    if (!parent) return;
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        if (engine::Transform* child = parent->GetChild(i)) {
            engine::Object::Destroy(child->gameObject());
        }
    }
}

void Utils::DestroyChildrenImmediate(engine::Transform* parent) {
    if (!parent) return;
    // Runs backwards because a child destroyed at once leaves the list and shifts the later ones
    // down; a forward loop would skip some.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        if (engine::Transform* child = parent->GetChild(i)) {
            engine::Object::DestroyImmediate(child->gameObject());
        }
    }
}

void Utils::SetCurveLinear(engine::AnimationCurve& curve) {
    curve.SetTangentsLinear();
}

bool Utils::CheckLayerInLayerMask(int mask, int layer) {
    // Shifting 32 bits by a negative amount or by 32 or more is undefined.
    if (layer < 0 || layer >= 32) return false;
    return (static_cast<std::uint32_t>(mask) >> layer & 1u) != 0;
}

}  // namespace game

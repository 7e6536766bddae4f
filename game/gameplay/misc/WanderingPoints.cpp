/*
 * Picks a random entry from a configured list of transforms.
 */
#include "game/gameplay/misc/WanderingPoints.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"

namespace game {

engine::Transform* WanderingPoints::GetRandomPoint() {
    if (points.empty()) return nullptr;
    // The upper bound is exclusive: three points give index 0, 1 or 2. A picked entry whose
    // transform is gone yields null.
    return points[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(points.size())))]
        .get();
}

void WanderingPoints::Reflect(engine::Fields& f) {
    f("points", points);
}

LUMORA_REGISTER_COMPONENT(WanderingPoints);

}  // namespace game

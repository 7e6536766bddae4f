// Leaves dug holes: a random pooled hole template placed under a parent, turned at random about
// the ground's normal, ending through its AutoEndHelper.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"

namespace game {

class DigHoleHelper : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> holePool;
    engine::Slot<engine::Vector3> onDig;            // the hole's world position
    engine::Slot<engine::GameObject*> onDig2;       // the hole
    engine::Slot<engine::GameObject*> onDiggedEnd;  // the hole, when it ends

    // `position` is local to `parent` (the scene root when none). Returns the hole, or null
    // when there is no template.
    engine::GameObject* Dig(const engine::Vector3& position, const engine::Vector3& normal,
                            engine::Transform* parent);
    void TryForceClearHole(engine::GameObject* hole);

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

// A collider that others switch on and off (the coffee machine's while it pours).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace game {

class ConditionalCollider : public engine::Behaviour {
public:
    // Left empty, the object's own collider.
    engine::Ref<engine::Collider> col;

    void SetColliderActive(bool active);

    void Awake() override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game

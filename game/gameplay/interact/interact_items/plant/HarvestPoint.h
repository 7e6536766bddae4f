// A place on a last-stage model where one product grows.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class HarvestPoint : public engine::Behaviour {
public:
    engine::GameObject* ProductPrefab() const { return productPrefab.get(); }

    engine::Ref<engine::GameObject> productPrefab;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

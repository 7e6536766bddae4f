// A group of renderers that change material together (the time-of-day adapter drives one).
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Renderer.h"

namespace engine {
class MaterialAsset;
}

namespace game {

class Renderers : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Renderer>> renderers;

    // Every renderer of the group draws this material (none clears them); empty entries are
    // skipped.
    void SetMaterial(engine::MaterialAsset* material);

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

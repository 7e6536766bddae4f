// A pooled icon on the minimap.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace game {

class MinimapIcon : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> RectTrans;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

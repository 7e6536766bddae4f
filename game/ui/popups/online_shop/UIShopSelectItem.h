// An icon in the drawn cart.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class UIShopSelectItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imageIcon;

    engine::RectTransform* RectTransform();

    void Reflect(engine::Fields& f) override;
};

}  // namespace game

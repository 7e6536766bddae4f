// The centre mark: coloured after the focused object's highlight, swapped for the aiming sign
// while an aimed item is carried.
#pragma once

#include <map>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class Crosshair : public engine::Behaviour {
public:
    std::map<HighlightInteract, engine::Color> colorMap;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::GameObject> targeting;

    // A highlight without a colour in the map keeps the image's colour.
    void Init(HighlightInteract highlightType, bool isTargeting);
    HighlightInteract highlightType() const { return _highlightType; }
    bool isTargeting() const { return _isTargeting; }

    void Reflect(engine::Fields& f) override;

private:
    HighlightInteract _highlightType = HighlightInteract::None;
    bool _isTargeting = false;
};

}  // namespace game

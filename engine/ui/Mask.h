// Clips the elements below it to the shape of the graphic on its object: the front-end draws
// them only inside it and pointers hit them only inside it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

class Mask : public Behaviour, public ICanvasRaycastFilter {
public:
    // Off: the mask's own graphic is not drawn, only used to clip.
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }

    RectTransform* rectTransform() const;
    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const override;
    void Reflect(Fields& f) override;

private:
    bool showMaskGraphic_ = true;
};

// Clips the elements below it to its rectangle, without a graphic.
class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
public:
    RectTransform* rectTransform() const;
    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const override;
};

}  // namespace engine

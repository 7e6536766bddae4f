/*
 * Gives both kinds of mask their pointer filter: a screen point is let through only where it falls
 * inside the object's rectangle. The test uses the rectangle alone and does not ask the graphic.
 */
#include "engine/ui/Mask.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Mask::rectTransform() const {
    return GetComponent<RectTransform>();
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const {
    RectTransform* rt = rectTransform();
    // With no RectTransform there are no bounds to test, so the point passes, and the pointer is
    // not dereferenced.
    return !rt || RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera);
}

RectTransform* RectMask2D::rectTransform() const {
    return GetComponent<RectTransform>();
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const {
    RectTransform* rt = rectTransform();
    return !rt || RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera);
}

void Mask::Reflect(Fields& f) {
    f("showMaskGraphic", showMaskGraphic_);
}

LUMORA_REGISTER_COMPONENT(engine::Mask);
LUMORA_REGISTER_COMPONENT(engine::RectMask2D);

}  // namespace engine

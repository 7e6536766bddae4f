#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Mask::rectTransform() const {
    return GetComponent<RectTransform>();
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const {
    RectTransform* rt = rectTransform();
    return !rt || RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera);
}

RectTransform* RectMask2D::rectTransform() const {
    return GetComponent<RectTransform>();
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const {
    RectTransform* rt = rectTransform();
    return !rt || RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera);
}

}  // namespace engine

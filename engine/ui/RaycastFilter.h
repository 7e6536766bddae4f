// A component that decides whether a pointer at a screen point may hit the elements at and
// below its object (masks clip hits to their rectangle).
#pragma once

#include "engine/base/Math.h"

namespace engine {

class Camera;

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const = 0;
};

}  // namespace engine

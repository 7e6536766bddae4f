// Finds the UI elements under a screen point: every graphic that is a raycast target, on every
// enabled canvas, inside the masks above it and not in a canvas group that lets pointers through.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/EventData.h"

namespace engine {

class Canvas;
class UISystem;

struct UIRaycast {
    // Front-most first: overlays before camera and world canvases, then higher sorting order,
    // later-drawn canvas, later sibling (deeper in draw order), nearer.
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results,
                           UISystem* ui = nullptr);
    static bool InFrontOf(const RaycastResult& a, const RaycastResult& b);
};

}  // namespace engine

// What the front-end draws of the UI, back to front: every graphic that shows (active, enabled,
// under an enabled canvas, not a mask's hidden graphic), with its corners on the screen, its
// colour after tints and canvas groups, and the screen rectangle masks clip it to.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class UISystem;

struct UIDrawItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the canvas it sorts with
    Camera* camera = nullptr;  // none for an overlay
    // Bottom-left, top-left, top-right, bottom-right, in screen pixels from the bottom-left.
    std::array<Vector2, 4> corners{};
    Color color{1, 1, 1, 1};
    std::optional<Rect> clip;  // screen pixels; none when no mask is above
    int sortingOrder = 0;
    int renderOrder = 0;
    int depth = 0;
};

struct UIDrawList {
    // Items of every canvas of the world's UI (the current world's by default), back to front.
    static std::vector<UIDrawItem> Build(UISystem* ui = nullptr);
};

}  // namespace engine

// What the canvases draw this frame, in the order they draw: the same order the event system
// hits them in reverse (overlays over camera and world canvases, then sorting order, then root
// canvas order, then place in the hierarchy), with each element's clip rectangle from the masks
// above it.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine {
class Camera;
class Canvas;
class Graphic;
class UISystem;
}  // namespace engine

namespace frontend {

struct UiDrawItem {
    const engine::Graphic* graphic = nullptr;
    const engine::Canvas* sortingCanvas = nullptr;
    // The camera that puts the element on the screen; null for an overlay, whose world space is
    // the screen in pixels.
    const engine::Camera* camera = nullptr;
    // Screen pixels (origin bottom-left); none when no mask is above it.
    std::optional<engine::Rect> clip;
    bool overlay = true;
    int sortingOrder = 0;
    int rootIndex = 0;
    int depth = 0;
};

// Elements that are active, enabled and visible (alpha above zero) under an enabled canvas.
// A world-space canvas without its own camera is seen through the main camera.
std::vector<UiDrawItem> CollectUiDrawItems(engine::UISystem& ui);

// Where a point of an element's world space lands on the screen (pixels, bottom-left origin);
// false when it lies behind the camera.
bool UiWorldToScreen(const engine::Camera* camera, const engine::Vector3& world,
                     engine::Vector2& screen);

}  // namespace frontend

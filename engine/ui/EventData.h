// What the event system hands to UI handlers: which element a pointer is over, where it went
// down, how far it moved.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class Canvas;
class EventSystem;

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// One UI element under a screen point.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Canvas* canvas = nullptr;  // the canvas the element sorts with
    int sortingOrder = 0;
    int depth = 0;        // draw order within the canvas: higher is in front
    int renderOrder = 0;  // draw order of the element's root canvas among root canvases
    int layer = 0;        // the element's object layer
    float distance = 0;   // from the event camera along the ray; 0 for overlays
    Vector2 screenPosition{0, 0};
    Vector3 worldPosition{0, 0, 0};
    Camera* eventCamera = nullptr;

    bool isValid() const { return gameObject != nullptr; }
};

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system = nullptr) : eventSystem_(system) {}
    virtual ~BaseEventData() = default;

    EventSystem* eventSystem() const { return eventSystem_; }
    // A handler that consumed the event says so; the sender may stop there.
    void Use() { used_ = true; }
    bool used() const { return used_; }
    void Reset() { used_ = false; }

private:
    EventSystem* eventSystem_;
    bool used_ = false;
};

// One pointer (the mouse with one button, or one touch) from press to release. Positions are
// screen pixels from the bottom-left corner.
class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vector2 position{0, 0};
    Vector2 delta{0, 0};  // movement since the previous event of this pointer
    Vector2 pressPosition{0, 0};
    Vector2 scrollDelta{0, 0};
    int clickCount = 0;
    float clickTime = 0;  // unscaled time of the last press
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    Ref<GameObject> pointerEnter;     // the element the pointer is over
    Ref<GameObject> pointerPress;     // the handler that took the press
    Ref<GameObject> rawPointerPress;  // the element under the press
    Ref<GameObject> pointerDrag;      // the handler that drags
    Ref<GameObject> lastPress;
    std::vector<Ref<GameObject>> hovered;  // pointerEnter and the objects above it

    Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera; }
    Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera; }
    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    bool IsScrolling() const { return scrollDelta.x != 0 || scrollDelta.y != 0; }
};

}  // namespace engine

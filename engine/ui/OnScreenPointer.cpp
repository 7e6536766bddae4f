/*
 * Passes pointer events on to the on-screen sticks, touch pads and buttons of the same object.
 * Sticks and pads receive a position local to the rectangle along with the pointer id, whereas
 * buttons are simply pressed and released.
 */
#include "engine/ui/OnScreenPointer.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/OnScreenButton.h"
#include "engine/input/OnScreenStick.h"
#include "engine/input/TouchPad.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool OnScreenPointer::ToLocal(const PointerEventData& e, Vector2& local) const {
    auto* rt = GetComponent<RectTransform>();
    // On false, the callers leave the local position unused.
    return rt && RectTransformUtility::ScreenPointToLocalPointInRectangle(
                     *rt, e.position, e.pressEventCamera(), local);
}

void OnScreenPointer::OnPointerDown(PointerEventData& e) {
    Vector2 local;
    // Buttons and the onPointerDown_ slot need no position, so they still react when the point
    // cannot be converted.
    if (ToLocal(e, local)) {
        for (auto* stick : GetComponents<OnScreenStick>())
            stick->PointerDown(local, e.pointerId);
        for (auto* pad : GetComponents<TouchPad>())
            pad->PointerDown(local, e.pointerId);
    }
    for (auto* button : GetComponents<OnScreenButton>())
        if (button->isActiveAndEnabled()) button->Press();
    onPointerDown_.Invoke();
}

void OnScreenPointer::OnInitializePotentialDrag(PointerEventData& e) {
    // Controls follow the finger from the first pixel.
    e.useDragThreshold = false;
}

void OnScreenPointer::OnDrag(PointerEventData& e) {
    Vector2 local;
    // A move that cannot be converted is left out; sticks and pads hear nothing of it.
    if (!ToLocal(e, local)) return;
    for (auto* stick : GetComponents<OnScreenStick>())
        stick->PointerDrag(local, e.pointerId);
    for (auto* pad : GetComponents<TouchPad>())
        pad->PointerDrag(local, e.pointerId);
}

void OnScreenPointer::OnPointerUp(PointerEventData& e) {
    // Release takes only the pointer id, so it gets through even where a position could not be
    // converted.
    for (auto* stick : GetComponents<OnScreenStick>())
        stick->PointerUp(e.pointerId);
    for (auto* pad : GetComponents<TouchPad>())
        pad->PointerUp(e.pointerId);
    for (auto* button : GetComponents<OnScreenButton>())
        if (button->isActiveAndEnabled()) button->Release();
}

LUMORA_REGISTER_COMPONENT(engine::OnScreenPointer);

}  // namespace engine

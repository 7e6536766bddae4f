// Anchor arithmetic of UI rectangles, free of any object: a rectangle is placed inside its
// parent's rectangle by two anchors (fractions of the parent), a pivot (fraction of itself), the
// pivot's offset from the anchor reference point and the size beyond the anchors' span.
#pragma once

#include "engine/base/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

struct RectLayout {
    // Size of a rectangle whose anchors span part of a parent of `parentSize`.
    static Vector2 Size(Vector2 parentSize, Vector2 anchorMin, Vector2 anchorMax,
                        Vector2 sizeDelta) {
        return (anchorMax - anchorMin) * parentSize + sizeDelta;
    }

    // The rectangle in its own space, the pivot at the origin.
    static Rect LocalRect(Vector2 size, Vector2 pivot) { return Rect(-pivot * size, size); }

    // The point of the parent's space from which the anchored position is measured: the anchors'
    // corners blended by the pivot.
    static Vector2 AnchorReference(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax,
                                   Vector2 pivot) {
        Vector2 lo = parentRect.position() + parentRect.size() * anchorMin;
        Vector2 hi = parentRect.position() + parentRect.size() * anchorMax;
        return lo + (hi - lo) * pivot;
    }

    // Offsets of the rectangle's corners from the anchors' corners.
    static Vector2 OffsetMin(Vector2 anchoredPosition, Vector2 sizeDelta, Vector2 pivot) {
        return anchoredPosition - sizeDelta * pivot;
    }
    static Vector2 OffsetMax(Vector2 anchoredPosition, Vector2 sizeDelta, Vector2 pivot) {
        return anchoredPosition + sizeDelta * (Vector2(1, 1) - pivot);
    }

    // Anchored position and size delta from corner offsets.
    static void FromOffsets(Vector2 offsetMin, Vector2 offsetMax, Vector2 pivot,
                            Vector2& anchoredPosition, Vector2& sizeDelta) {
        sizeDelta = offsetMax - offsetMin;
        anchoredPosition = offsetMin + sizeDelta * pivot;
    }
};

}  // namespace engine

// Reads the layout sizes of an element from the layout elements on its object.
#pragma once

#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class GameObject;
class RectTransform;

struct LayoutUtility {
    static float GetMinSize(const RectTransform& rect, int axis);
    // Never below the minimum.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetMinWidth(const RectTransform& r) { return GetMinSize(r, 0); }
    static float GetPreferredWidth(const RectTransform& r) { return GetPreferredSize(r, 0); }
    static float GetFlexibleWidth(const RectTransform& r) { return GetFlexibleSize(r, 0); }
    static float GetMinHeight(const RectTransform& r) { return GetMinSize(r, 1); }
    static float GetPreferredHeight(const RectTransform& r) { return GetPreferredSize(r, 1); }
    static float GetFlexibleHeight(const RectTransform& r) { return GetFlexibleSize(r, 1); }

    // The value of the highest-priority element that has one (the largest among equals), else
    // `fallback`.
    static float GetLayoutProperty(const RectTransform& rect,
                                   float (ILayoutElement::*property)() const, float fallback);
    // An active child that no layout ignorer takes out of layout.
    static bool TakesPartInLayout(const GameObject* go);
};

}  // namespace engine

/*
 * Answers size queries from the live layout elements on one object and decides whether an object
 * is laid out at all. It reads the values as they stand and starts no calculation, so the
 * calculation passes must have run for them to be current.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/EventDispatch.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float LayoutUtility::GetLayoutProperty(const RectTransform& rect,
                                       float (ILayoutElement::*property)() const, float fallback) {
    float value = fallback;
    int best = INT_MIN;
    for (ILayoutElement* e : rect.gameObject()->GetComponents<ILayoutElement>()) {
        if (!EventDispatch::IsLive(dynamic_cast<const Component*>(e))) continue;
        float v = (e->*property)();
        // Skipped before priorities are compared, so an unset size never hides a lower-ranked one.
        // Priority 1 with -1 beside two elements of priority 0 with 120 and 150 gives 150.
        if (v < 0) continue;
        int p = e->layoutPriority();
        if (p > best) {
            value = v;
            best = p;
        } else if (p == best && v > value) {
            value = v;
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return GetLayoutProperty(rect,
                             axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float min = GetMinSize(rect, axis);
    float pref = GetLayoutProperty(
        rect, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight, 0);
    // A minimum of 100 with a preferred size of 60 gives 100; with no preferred size set, the
    // minimum alone decides.
    return std::max(min, pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return GetLayoutProperty(
        rect, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0);
}

bool LayoutUtility::TakesPartInLayout(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    // One live ignorer that says so is enough; a disabled one has no say.
    for (ILayoutIgnorer* ig : go->GetComponents<ILayoutIgnorer>())
        if (EventDispatch::IsLive(dynamic_cast<const Component*>(ig)) && ig->ignoreLayout())
            return false;
    return true;
}

}  // namespace engine

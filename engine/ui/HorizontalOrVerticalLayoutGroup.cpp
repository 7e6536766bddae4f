/*
 * Lines children up in a row or a column, working on one axis at a time. CalcAlongAxis combines
 * the children's minimum, preferred and flexible sizes into totals for the group.
 * SetChildrenAlongAxis reads those totals back to share out the size the group really got, so on
 * each axis the calculation must come before the placement. The row and column classes differ in
 * the isVertical flag they pass.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/base/Mathf.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float s) {
    if (s == spacing_) return;
    spacing_ = s;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetFlag(bool& flag, bool v) {
    if (flag == v) return;
    flag = v;
    SetDirty();
}

// Unless scaling is turned on for the axis, a scaled child is laid out as if its scale were 1.
float HorizontalOrVerticalLayoutGroup::ScaleOf(const RectTransform& child, int axis) const {
    return useScale_[axis] ? child.transform()->localScale()[axis] : 1.0f;
}

// An axis that isn't controlled uses the child's size delta as both minimum and preferred size, so
// there is nothing to squeeze. Forced expansion raises the flexible weight to at least 1: a weight
// of 0 becomes 1, a weight of 3 stays 3.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis,
                                                    float& min, float& preferred,
                                                    float& flexible) const {
    if (!control_[axis]) {
        min = child.sizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float pad = axis == 0 ? padding().horizontal() : padding().vertical();
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    bool across = isVertical != (axis == 1);  // the axis the children are not lined up on
    for (RectTransform* child : rectChildren_) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        float scale = ScaleOf(*child, axis);
        min *= scale;
        preferred *= scale;
        flexible *= scale;
        // Across the line the largest child decides the group's size; along it the children add
        // up.
        if (across) {
            totalMin = std::max(min + pad, totalMin);
            totalPreferred = std::max(preferred + pad, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing after each child, and the last one has no gap behind it. Children
    // of 50 and 70 with spacing 10 and padding 20 give 20 + 60 + 80 - 10 = 150.
    if (!across && !rectChildren_.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Across the line each child is fitted to the group on its own. Along it the children first grow
// together from minimum to preferred size, and room beyond that goes to them by flexible weight.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = rectTransform()->rect().size()[axis];
    float pad = axis == 0 ? padding().horizontal() : padding().vertical();
    float alignment = GetAlignmentOnAxis(axis);
    bool across = isVertical != (axis == 1);
    if (across) {
        float inner = size - pad;
        for (RectTransform* child : rectChildren_) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, min, preferred, flexible);
            float scale = ScaleOf(*child, axis);
            // The child takes the room inside the padding, but no less than its minimum and,
            // unless flexible, no more than its preferred size. With inner 180, minimum 50 and
            // preferred 100 it gets 100; a flexible one gets 180.
            float required = std::clamp(inner, min, flexible > 0 ? size : preferred);
            float start = GetStartOffset(axis, required * scale);
            if (control_[axis]) {
                SetChildAlongAxis(*child, axis, start, required, scale);
            } else {
                // The child keeps its own size and is shifted within its cell: a cell of 100, a
                // child of 60 and alignment 0.5 give an offset of 20.
                float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding().left : padding().top;
    float flexMultiplier = 0;
    // Room beyond the preferred sizes. Without flexible children it moves the whole line by the
    // alignment; otherwise it is split by weight: 100 spare over weights 1 and 3 makes the
    // multiplier 25, so they gain 25 and 75.
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - pad);
        else if (GetTotalFlexibleSize(axis) > 0)
            flexMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float minMaxLerp = 0;
    // Equal totals would divide by zero, and children then stay at their minimum. Otherwise
    // minimum 100, preferred 200 and size 150 give 0.5, putting each child halfway between its two
    // sizes.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (RectTransform* child : rectChildren_) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        float scale = ScaleOf(*child, axis);
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexMultiplier;
        if (control_[axis]) {
            SetChildAlongAxis(*child, axis, pos, childSize, scale);
        } else {
            float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell, scale);
        }
        // Steps by the scaled size, as CalcAlongAxis did when it added up the totals.
        pos += childSize * scale + spacing_;
    }
}

// The base class pass runs before CalcAlongAxis walks the children; the vertical calculation
// doesn't repeat it.
void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, false);
}
void HorizontalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, false);
}
void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, true);
}
void VerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, true);
}
void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, true);
}

void HorizontalOrVerticalLayoutGroup::Reflect(Fields& f) {
    LayoutGroup::Reflect(f);
    f("spacing", spacing_)("childForceExpandWidth", forceExpand_[0])(
        "childForceExpandHeight", forceExpand_[1])("childControlWidth", control_[0])(
        "childControlHeight", control_[1])("childScaleWidth", useScale_[0])("childScaleHeight",
                                                                            useScale_[1]);
}

LUMORA_REGISTER_COMPONENT(engine::HorizontalLayoutGroup);
LUMORA_REGISTER_COMPONENT(engine::VerticalLayoutGroup);

}  // namespace engine

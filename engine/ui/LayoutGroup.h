// Base of the components that place and size the children of their object. A group is also a
// layout element: its sizes are what its children need, so groups nest.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextTypes.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& p);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a);

    RectTransform* rectTransform() const;
    // The active children that take part in layout, in sibling order (as of the last
    // horizontal calculation).
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_.x; }
    float preferredWidth() const override { return totalPreferred_.x; }
    float flexibleWidth() const override { return totalFlexible_.x; }
    float minHeight() const override { return totalMin_.y; }
    float preferredHeight() const override { return totalPreferred_.y; }
    float flexibleHeight() const override { return totalFlexible_.y; }
    int layoutPriority() const override { return 0; }

    // True when the group's size or its children changed since the last layout (children added,
    // removed, shown, hidden or resized), so the layout must run again.
    bool InputsChanged() const;
    void RememberInputs();
    void SetDirty();

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Fields& f) override;

protected:
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // Where children needing `requiredSpaceWithoutPadding` start along the axis (from the left
    // or the top edge), after the padding and the alignment's share of the spare room.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Puts a child `pos` from the left (axis 0) or top (axis 1) edge; with a size, sizes it too.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor = 1);
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size,
                           float scaleFactor);

    std::vector<RectTransform*> rectChildren_;

private:
    struct ChildInputs {
        const RectTransform* rect;
        Vector2 sizeDelta, anchorMin, anchorMax, pivot;
        Vector3 scale;
        friend bool operator==(const ChildInputs&, const ChildInputs&) = default;
    };
    std::vector<ChildInputs> CurrentInputs() const;

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    Vector2 totalMin_{0, 0}, totalPreferred_{0, 0}, totalFlexible_{0, 0};
    std::vector<ChildInputs> lastInputs_;
    Vector2 lastSize_{-1, -1};
    bool inputsKnown_ = false;
};

}  // namespace engine

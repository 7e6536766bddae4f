// Children in one row or one column, with spacing; each axis may control the children's sizes
// (from their layout sizes) and force them to take the spare room.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Holds the settings that a row and a column share, together with the calculation and placement
// both use. The settings come in pairs indexed by axis, 0 for width and 1 for height, so one piece
// of code serves both directions. The setters mark the layout dirty when a value really changes.
// The two subclasses forward each layout pass with their own direction.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s);
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool v) { SetFlag(forceExpand_[0], v); }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool v) { SetFlag(forceExpand_[1], v); }
    bool childControlWidth() const { return control_[0]; }
    void SetChildControlWidth(bool v) { SetFlag(control_[0], v); }
    bool childControlHeight() const { return control_[1]; }
    void SetChildControlHeight(bool v) { SetFlag(control_[1], v); }
    bool childScaleWidth() const { return useScale_[0]; }
    void SetChildScaleWidth(bool v) { SetFlag(useScale_[0], v); }
    bool childScaleHeight() const { return useScale_[1]; }
    void SetChildScaleHeight(bool v) { SetFlag(useScale_[1], v); }

    void Reflect(Fields& f) override;

protected:
    // Stores the totals for the axis that SetChildrenAlongAxis later reads, so it has to run
    // first.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void SetFlag(bool& flag, bool v);
    void GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                       float& flexible) const;
    float ScaleOf(const RectTransform& child, int axis) const;

    float spacing_ = 0;
    // With these defaults children keep their own size, while the spare room widens the cells they
    // are aligned in.
    bool forceExpand_[2] = {true, true};
    bool control_[2] = {false, false};
    bool useScale_[2] = {false, false};
};

// Passes isVertical as false, which makes height the across axis.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

// Passes isVertical as true, which makes width the across axis.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace engine

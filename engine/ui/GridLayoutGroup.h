// Children in a grid of equal cells, filled row by row or column by column from a corner.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Keeps the grid's settings and overrides four layout steps, a calculate and a set step for each
// axis. The setters are declared apart from the inline getters, and cell size and spacing are
// shared by the whole grid, not kept per child.
class GridLayoutGroup : public LayoutGroup {
public:
    // The values work as two bits: value % 2 is 1 on the right and value / 2 is 1 at the bottom,
    // so LowerLeft = 2 gives 0 and 1. Renumbering them breaks that.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner c);
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis a);
    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 s);
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 s);
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint c);
    // At least 1.
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int n);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void Reflect(Fields& f) override;

private:
    void SetCellsAlongAxis(int axis);
    int CellsThatFit(int axis) const;

    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100, 100};
    // Zero makes neighbouring cells touch: three default cells in a row span 3 * 100 + 2 * 0 =
    // 300.
    Vector2 spacing_{0, 0};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine

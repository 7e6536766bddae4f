/*
 * Places children in a grid of equal cells. The input passes turn the child count and the
 * constraint into columns and rows, and from those into the group's width and height. The layout
 * passes then size the children first and position them second. A flexible grid reads the
 * rectangle's current width to count its rows, so the horizontal layout has to be applied before
 * the vertical input pass.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Division rounded up: 7 children in 3 columns give (7 + 3 - 1) / 3 = 3 rows. A divisor of zero or
// less returns the count itself.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}
}  // namespace

void GridLayoutGroup::SetStartCorner(Corner c) {
    startCorner_ = c;
    SetDirty();
}
void GridLayoutGroup::SetStartAxis(Axis a) {
    startAxis_ = a;
    SetDirty();
}
void GridLayoutGroup::SetCellSize(Vector2 s) {
    cellSize_ = s;
    SetDirty();
}
void GridLayoutGroup::SetSpacing(Vector2 s) {
    spacing_ = s;
    SetDirty();
}
void GridLayoutGroup::SetConstraint(Constraint c) {
    constraint_ = c;
    SetDirty();
}
void GridLayoutGroup::SetConstraintCount(int n) {
    // At least one, so a fixed count of rows or columns can't describe a grid without cells.
    constraintCount_ = std::max(1, n);
    SetDirty();
}

// Counts the cells that fit along one axis of the rectangle, at least one. The last cell has no
// gap after it, so one spacing is added before dividing: size 320, no padding, cells of 100 and
// spacing 10 give 330.001 / 110, hence 3. The 0.001 keeps rounding error from losing a cell that
// fits exactly.
int GridLayoutGroup::CellsThatFit(int axis) const {
    float step = cellSize_[axis] + spacing_[axis];
    // Cells that take no room would fit without end; INT_MAX says so, and both callers limit it by
    // the child count.
    if (step <= 0) return INT_MAX;
    float size = rectTransform()->rect().size()[axis];
    float pad = axis == 0 ? padding().horizontal() : padding().vertical();
    return std::max(1, static_cast<int>(std::floor((size - pad + spacing_[axis] + 0.001f) / step)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(rectChildren_.size());
    int minColumns, preferredColumns;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, constraintCount_);
    } else {
        // A flexible grid can shrink to one column but prefers a nearly square shape: 10 children
        // give ceil(3.16) = 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    float pad = padding().horizontal();
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(rectChildren_.size());
    int minRows;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(n, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        int columns = CellsThatFit(0);
        // With no limit on columns a single row holds everything. INT_MAX is kept out of CeilDiv,
        // where adding it to the count would overflow.
        minRows = columns == INT_MAX ? std::min(n, 1) : CeilDiv(n, columns);
    }
    float space = padding().vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}
void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    int n = static_cast<int>(rectChildren_.size());
    if (axis == 0) {
        // Sizes first; positions come with the vertical pass, once both sizes are known.
        for (RectTransform* child : rectChildren_) {
            child->SetGeometry({0, 1}, {0, 1}, child->anchoredPosition(), cellSize_);
        }
        return;
    }
    // The clamps below use the child count as their upper bound, which must not fall under 1.
    if (n == 0) return;
    int cellsX, cellsY;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        cellsY = CeilDiv(n, cellsX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        cellsX = CeilDiv(n, cellsY);
    } else {
        cellsX = CellsThatFit(0);
        cellsY = CellsThatFit(1);
    }
    // Odd corner values mirror the columns; values 2 and 3 mirror the rows.
    int cornerX = static_cast<int>(startCorner_) % 2;
    int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        // Limited to the cells really used, so alignment works on the visible block: 4 children
        // where 10 columns fit give 4 columns and one row.
        perMainAxis = std::clamp(cellsX, 1, n);
        actualX = perMainAxis;
        actualY = std::clamp(cellsY, 1, CeilDiv(n, perMainAxis));
    } else {
        perMainAxis = std::clamp(cellsY, 1, n);
        actualY = perMainAxis;
        actualX = std::clamp(cellsX, 1, CeilDiv(n, perMainAxis));
    }
    Vector2 required{actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                     actualY * cellSize_.y + (actualY - 1) * spacing_.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis_ == Axis::Horizontal) {
            px = i % perMainAxis;
            py = i / perMainAxis;
        } else {
            px = i / perMainAxis;
            py = i % perMainAxis;
        }
        // Counts from the far side: with 3 columns, column 0 becomes 2 and column 2 becomes 0.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        RectTransform& child = *rectChildren_[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * px, cellSize_.x, 1);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * py, cellSize_.y, 1);
    }
}

void GridLayoutGroup::Reflect(Fields& f) {
    LayoutGroup::Reflect(f);
    // The count is written through its setter, which keeps it at one or more.
    f("startCorner", startCorner_)("startAxis", startAxis_)("cellSize", cellSize_)(
        "spacing", spacing_)("constraint", constraint_)
        .Property(
            "constraintCount", [this] { return constraintCount_; },
            [this](int n) { SetConstraintCount(n); });
}

LUMORA_REGISTER_COMPONENT(engine::GridLayoutGroup);

}  // namespace engine

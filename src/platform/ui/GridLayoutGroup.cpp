/*
 * Measures a grid of equal cells and then places the children in it, one axis at a time. The
 * column count is not stored between the calls: SetCells works it out again from the children, the
 * constraint and, for a flexible grid, the current width of the rectangle. The rows of a flexible
 * grid follow from that width, so the width must be settled before the vertical calls run.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace tez::platform {

namespace {
// NaN and infinity become 0 here, so one bad component cannot spread into the totals and
// positions.
float NonNegative(float v) {
    return std::isfinite(v) && v > 0 ? v : 0.0f;
}
float FiniteOrZero(float v) {
    return std::isfinite(v) ? v : 0.0f;
}

// Whole lines needed for `count` cells at `perLine` a line.
int LinesFor(int count, int perLine) {
    // In 64 bits: a huge per-line count must not overflow the rounding up.
    return perLine <= 0 ? 0 : static_cast<int>((int64_t{count} + perLine - 1) / perLine);
}
}  // namespace

void GridLayoutGroup::SetCellSize(Vector2 size) {
    cellSize_ = {NonNegative(size.x), NonNegative(size.y)};
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    // Unlike the cell size, spacing may be negative, which makes cells overlap.
    spacing_ = {FiniteOrZero(spacing.x), FiniteOrZero(spacing.y)};
}

int GridLayoutGroup::CellsAcross(float space, float cell, float spacing) const {
    const float step = cell + spacing;
    // Spacing that cancels the cell size, or cells of no width without spacing, would mean
    // dividing by zero or a negative step.
    if (step <= 0) return INT_MAX;
    // The small addition keeps a row that fits exactly from losing its last cell to rounding.
    const float fit = std::floor((space + spacing + 0.001f) / step);
    // The space gets one extra spacing because the last cell has no gap after it: 320 wide with
    // cells of 100 and spacing 10 gives 330 / 110 = 3. The upper bound is tested first because
    // casting a larger float to int is undefined.
    return fit < 1 ? 1 : fit >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(fit);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    const int count = static_cast<int>(RectChildren().size());
    int minColumns = 1, preferredColumns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = LinesFor(count, constraintCount_);
    } else {
        // Prefers a roughly square grid: 7 children give a root of about 2.65, so 3 columns. The
        // minimum stays at one column.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float padding = GetPadding().Horizontal();
    const auto width = [&](int columns) {
        // Without children a fixed row count gives 0 columns; the formula would then take off a
        // spacing that was never added.
        return columns <= 0 ? padding
                            : padding + (cellSize_.x + spacing_.x) * static_cast<float>(columns) - spacing_.x;
    };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, Axis::Horizontal);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    int rows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        rows = LinesFor(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
    } else {
        // Reads the width the rectangle has now, not the preferred one, so the height fits the
        // wrapping that will really happen.
        const float width = OwnRect().GetRect().width - GetPadding().Horizontal();
        rows = LinesFor(count, CellsAcross(width, cellSize_.x, spacing_.x));
    }
    const float height = rows <= 0 ? GetPadding().Vertical()
                                   : GetPadding().Vertical() +
                                         (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
    SetLayoutInputForAxis(height, height, -1, Axis::Vertical);
}

void GridLayoutGroup::SetCells(Axis axis) {
    const std::vector<RectTransform*> children = RectChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const ::tez::platform::Rect area = OwnRect().GetRect();
    int columns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        columns = LinesFor(count, constraintCount_);
    } else {
        columns = CellsAcross(area.width - GetPadding().Horizontal(), cellSize_.x, spacing_.x);
    }
    // Never more columns than children, so the alignment works on the cells in use: 2 children in
    // a grid of 5 columns are aligned as a block of 2.
    columns = std::clamp(columns, 1, count);
    const int rows = LinesFor(count, columns);
    const float requiredWidth =
        static_cast<float>(columns) * cellSize_.x + static_cast<float>(columns - 1) * spacing_.x;
    const float requiredHeight =
        static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y;
    const bool horizontal = axis == Axis::Horizontal;
    const float start = GetStartOffset(axis, horizontal ? requiredWidth : requiredHeight);
    for (int i = 0; i < count; ++i) {
        // Children fill row by row: with 3 columns, child 4 is in column 1 (4 % 3) and row 1 (4 /
        // 3).
        const int line = horizontal ? i % columns : i / columns;
        const float cell = horizontal ? cellSize_.x : cellSize_.y;
        const float gap = horizontal ? spacing_.x : spacing_.y;
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], axis,
                          start + (cell + gap) * static_cast<float>(line), cell);
    }
}

}  // namespace tez::platform

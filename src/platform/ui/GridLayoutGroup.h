// A layout group that places its children in a grid of equal cells, row by row from the top-left
// corner, `Spacing` apart inside the padding; every child takes the cell's size. A flexible grid
// puts as many cells in a row as the group's width holds (at least one) and wraps to the next
// row; a fixed column (row) count fixes how many cells a row (column) has. The block of cells is
// placed inside the group by the child alignment.
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace tez::platform {

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return cellSize_; }
    // Negative or non-finite components count as 0.
    void SetCellSize(Vector2 size);
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing);
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { constraint_ = constraint; }
    int ConstraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int count) { constraintCount_ = count < 1 ? 1 : count; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCells(Axis::Horizontal); }
    void SetLayoutVertical() override { SetCells(Axis::Vertical); }

  private:
    // How many cells of a row the width holds: at least 1; unbounded for cells of no width.
    int CellsAcross(float space, float cell, float spacing) const;
    void SetCells(Axis axis);

    Vector2 cellSize_{100, 100};
    Vector2 spacing_{};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;

  public:
    // The fields a template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        LayoutGroup::BindJsonFields(t);
        t.Field("cellSize", &GridLayoutGroup::cellSize_)
            .Field("spacing", &GridLayoutGroup::spacing_)
            .Field("constraint", &GridLayoutGroup::constraint_)
            .Field("constraintCount", &GridLayoutGroup::constraintCount_);
    }
};

}  // namespace tez::platform

/*
 * Checks where rows, columns and grids put their children and what sizes they offer. A case builds
 * a box, sets up its group, adds children, forces a layout pass and only then reads the results,
 * as left, top, width and height inside the box. The table-driven tests destroy the box after each
 * case. Rows and columns share one settings struct, and the grid tables share one helper.
 */
#include "platform/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UiTesting.h"

namespace tez::platform {
namespace {

using testing::AddChildren;
using testing::MakeBox;
using testing::Placed;
using testing::PlacedIn;

class LayoutGroupTest : public ::testing::Test {
  protected:
};

// The cases fill this by position, so the order of the fields matters: padding, alignment, control
// of width and height, expansion of width and height. What a case leaves out stays off.
struct RowSettings {
    Padding padding;
    ChildAlignment alignment = ChildAlignment::UpperLeft;
    bool controlWidth = false, controlHeight = false;
    bool expandWidth = false, expandHeight = false;
};

// Sets every switch, also those that are off, so the expected numbers do not hang on the group's
// own defaults.
void Configure(HorizontalOrVerticalLayoutGroup& group, const RowSettings& s, float spacing) {
    group.SetPadding(s.padding);
    group.SetSpacing(spacing);
    group.SetChildAlignment(s.alignment);
    group.SetChildControlWidth(s.controlWidth);
    group.SetChildControlHeight(s.controlHeight);
    group.SetChildForceExpandWidth(s.expandWidth);
    group.SetChildForceExpandHeight(s.expandHeight);
}

// Three children of 200 x 100 (offering min 50 x 20 and preferred 200 x 100 where the group
// controls their sizes) with spacing 20: 640 pixels of row.
TEST_F(LayoutGroupTest, HorizontalRowOfThree) {
    struct Case {
        const char* name;
        float groupWidth;
        RowSettings settings;
        std::vector<Placed> placed;
    };
    // The box is 300 high. Centring leaves (1000 - 640) / 2 = 180 on the left and (300 - 100) / 2
    // = 100 above. Expansion shares the spare 360 as 120 a child: cells are 320 wide and start 340
    // apart, and a child of 200 centred in one sits 60 in. At 400 wide each child gets 50 + 150 *
    // 210 / 450 = 120. Below the minimum the row runs past the box instead of shrinking further.
    const Case cases[] = {
        {"placed from the left", 1000, {}, {{0, 0, 200, 100}, {220, 0, 200, 100}, {440, 0, 200, 100}}},
        {"inside the padding",
         1000,
         {{10, 10, 5, 5}},
         {{10, 5, 200, 100}, {230, 5, 200, 100}, {450, 5, 200, 100}}},
        {"centred",
         1000,
         {{}, ChildAlignment::MiddleCenter},
         {{180, 100, 200, 100}, {400, 100, 200, 100}, {620, 100, 200, 100}}},
        {"lower right",
         1000,
         {{}, ChildAlignment::LowerRight},
         {{360, 200, 200, 100}, {580, 200, 200, 100}, {800, 200, 200, 100}}},
        {"expanded cells, sizes kept",
         1000,
         {{}, ChildAlignment::UpperLeft, false, false, true},
         {{0, 0, 200, 100}, {340, 0, 200, 100}, {680, 0, 200, 100}}},
        {"expanded cells, centred in them",
         1000,
         {{}, ChildAlignment::MiddleCenter, false, false, true},
         {{60, 100, 200, 100}, {400, 100, 200, 100}, {740, 100, 200, 100}}},
        {"sizes controlled: preferred",
         1000,
         {{}, ChildAlignment::UpperLeft, true, true},
         {{0, 0, 200, 100}, {220, 0, 200, 100}, {440, 0, 200, 100}}},
        {"sizes controlled and expanded",
         1000,
         {{}, ChildAlignment::UpperLeft, true, true, true, true},
         {{0, 0, 320, 300}, {340, 0, 320, 300}, {680, 0, 320, 300}}},
        // Between min (190 in all) and preferred (640): (400 - 190) / (640 - 190) of the way.
        {"too narrow for the preferred sizes",
         400,
         {{}, ChildAlignment::UpperLeft, true, false},
         {{0, 0, 120, 100}, {140, 0, 120, 100}, {280, 0, 120, 100}}},
        {"narrower than the minimum: the minimum",
         100,
         {{}, ChildAlignment::UpperLeft, true, false},
         {{0, 0, 50, 100}, {70, 0, 50, 100}, {140, 0, 50, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& box = MakeBox("row", {c.groupWidth, 300});
        auto* group = box.Object()->AddComponent<HorizontalLayoutGroup>();
        Configure(*group, c.settings, 20);
        const auto children = AddChildren(*box.Object(), 3, {200, 100}, {50, 20}, {200, 100});
        // Runs the pass at once, so the places can be read without an engine step.
        LayoutRebuilder::ForceRebuildLayoutImmediate(box);
        for (std::size_t i = 0; i < children.size(); ++i) EXPECT_EQ(PlacedIn(*children[i]), c.placed[i]) << i;
        SceneObject::Destroy(box.Object());
    }
}

TEST_F(LayoutGroupTest, VerticalColumnOfThree) {
    struct Case {
        const char* name;
        RowSettings settings;
        std::vector<Placed> placed;
    };
    // The column needs 3 * 200 + 2 * 20 = 640 of the 1000. Centring starts it at 180. With 20 kept
    // free on the right and 30 at the bottom, lower right gives 300 - 20 - 100 = 180 across and
    // 1000 - 30 - 640 = 330 down. Controlling widths alone leaves the heights at 200.
    const Case cases[] = {
        {"placed from the top", {}, {{0, 0, 100, 200}, {0, 220, 100, 200}, {0, 440, 100, 200}}},
        {"centred",
         {{}, ChildAlignment::MiddleCenter},
         {{100, 180, 100, 200}, {100, 400, 100, 200}, {100, 620, 100, 200}}},
        {"padded, lower right",
         {{0, 20, 0, 30}, ChildAlignment::LowerRight},
         {{180, 330, 100, 200}, {180, 550, 100, 200}, {180, 770, 100, 200}}},
        {"widths controlled and expanded",
         {{}, ChildAlignment::UpperLeft, true, false, true},
         {{0, 0, 300, 200}, {0, 220, 300, 200}, {0, 440, 300, 200}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& box = MakeBox("column", {300, 1000});
        auto* group = box.Object()->AddComponent<VerticalLayoutGroup>();
        Configure(*group, c.settings, 20);
        const auto children = AddChildren(*box.Object(), 3, {100, 200}, {20, 50}, {100, 200});
        LayoutRebuilder::ForceRebuildLayoutImmediate(box);
        for (std::size_t i = 0; i < children.size(); ++i) EXPECT_EQ(PlacedIn(*children[i]), c.placed[i]) << i;
        EXPECT_FLOAT_EQ(group->PreferredHeight(), 640 + c.settings.padding.Vertical());
        // Sizes not controlled: a child's own size is also its minimum.
        EXPECT_FLOAT_EQ(group->MinHeight(), 640 + c.settings.padding.Vertical());
        SceneObject::Destroy(box.Object());
    }
}

TEST_F(LayoutGroupTest, GroupsPassOverInactiveAndIgnoringChildren) {
    RectTransform& box = MakeBox("row", {1000, 100});
    auto* group = box.Object()->AddComponent<HorizontalLayoutGroup>();
    Configure(*group, {}, 20);
    const auto children = AddChildren(*box.Object(), 4, {200, 100});
    children[1]->Object()->SetActive(false);
    children[2]->Object()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    // A place the row would not choose, so a pass that moved this child would show.
    children[2]->SetAnchoredPosition({-5, 5});
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    EXPECT_EQ(PlacedIn(*children[0]).left, 0);
    // The two skipped children leave no gap behind: 200 + 20, as if the first and last were
    // neighbours.
    EXPECT_EQ(PlacedIn(*children[3]).left, 220);
    EXPECT_EQ(children[2]->AnchoredPosition(), (Vector2{-5, 5})) << "left where it was";
    EXPECT_FLOAT_EQ(group->PreferredWidth(), 420);
}

// Cells of 100 x 50, spacing 10 x 10, a constraint count of 2.
GridLayoutGroup* AddGrid(RectTransform& box, GridLayoutGroup::Constraint constraint) {
    auto* grid = box.Object()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(constraint);
    // Set for flexible grids too, where it plays no part: they still put three cells in a row.
    grid->SetConstraintCount(2);
    return grid;
}

// Five cells.
TEST_F(LayoutGroupTest, GridWrapsOrKeepsItsCounts) {
    using Constraint = GridLayoutGroup::Constraint;
    struct Case {
        const char* name;
        float width;
        Constraint constraint;
        ChildAlignment alignment;
        Padding padding;
        std::vector<Vector2> cells;  // left and top of each
    };
    // Cells start 100 + 10 apart across and 50 + 10 apart down.
    const std::vector<Vector2> threeAcross{{0, 0}, {110, 0}, {220, 0}, {0, 60}, {110, 60}};
    // Three cells need 3 * 100 + 2 * 10 = 320, so 319 holds two. Padding of 20 on both sides cuts
    // 350 to 310, again two. Five cells in two rows make three columns. The centred block is 320 x
    // 110, which gives (350 - 320) / 2 = 15 and (300 - 110) / 2 = 95; its short last row starts at
    // the block's left edge and is not centred by itself.
    const Case cases[] = {
        {"wraps after three", 350, Constraint::Flexible, ChildAlignment::UpperLeft, {}, threeAcross},
        {"exactly three fit", 320, Constraint::Flexible, ChildAlignment::UpperLeft, {}, threeAcross},
        {"one pixel short: two",
         319,
         Constraint::Flexible,
         ChildAlignment::UpperLeft,
         {},
         {{0, 0}, {110, 0}, {0, 60}, {110, 60}, {0, 120}}},
        {"narrower than a cell: one",
         50,
         Constraint::Flexible,
         ChildAlignment::UpperLeft,
         {},
         {{0, 0}, {0, 60}, {0, 120}, {0, 180}, {0, 240}}},
        {"padding takes room",
         350,
         Constraint::Flexible,
         ChildAlignment::UpperLeft,
         {20, 20, 5, 0},
         {{20, 5}, {130, 5}, {20, 65}, {130, 65}, {20, 125}}},
        {"two columns",
         1000,
         Constraint::FixedColumnCount,
         ChildAlignment::UpperLeft,
         {},
         {{0, 0}, {110, 0}, {0, 60}, {110, 60}, {0, 120}}},
        {"two rows", 1000, Constraint::FixedRowCount, ChildAlignment::UpperLeft, {}, threeAcross},
        {"centred block",
         350,
         Constraint::Flexible,
         ChildAlignment::MiddleCenter,
         {},
         {{15, 95}, {125, 95}, {235, 95}, {15, 155}, {125, 155}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& box = MakeBox("grid", {c.width, 300});
        GridLayoutGroup* grid = AddGrid(box, c.constraint);
        grid->SetChildAlignment(c.alignment);
        grid->SetPadding(c.padding);
        const auto children = AddChildren(*box.Object(), 5, {30, 30});
        LayoutRebuilder::ForceRebuildLayoutImmediate(box);
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Placed p = PlacedIn(*children[i]);
            // The cell size replaces the children's own 30 x 30.
            EXPECT_EQ(p, (Placed{c.cells[i].x, c.cells[i].y, 100, 50})) << i;
        }
        SceneObject::Destroy(box.Object());
    }
}

TEST_F(LayoutGroupTest, GridOffersTheSizeOfItsCells) {
    using Constraint = GridLayoutGroup::Constraint;
    // Flexible grids offer one cell as the minimum width, even when empty. Five cells prefer three
    // across, 320 wide, and fill two rows, 50 + 10 + 50 = 110 high. Two fixed columns are 210 wide
    // and need three rows: 3 * 50 + 2 * 10 = 170.
    struct Case {
        const char* name;
        Constraint constraint;
        int count;
        float minWidth, preferredWidth, height;
    };
    // At 350 wide a flexible grid holds three cells a row.
    const Case cases[] = {
        {"flexible, five: a square-ish preference", Constraint::Flexible, 5, 100, 320, 110},
        {"flexible, none", Constraint::Flexible, 0, 100, 0, 0},
        {"two columns, five", Constraint::FixedColumnCount, 5, 210, 210, 170},
        {"two rows, five", Constraint::FixedRowCount, 5, 320, 320, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& box = MakeBox("grid", {350, 300});
        GridLayoutGroup* grid = AddGrid(box, c.constraint);
        AddChildren(*box.Object(), c.count, {30, 30});
        // The offers are totals stored by the pass, so they are read after it.
        LayoutRebuilder::ForceRebuildLayoutImmediate(box);
        EXPECT_FLOAT_EQ(grid->MinWidth(), c.minWidth);
        EXPECT_FLOAT_EQ(grid->PreferredWidth(), c.preferredWidth);
        EXPECT_FLOAT_EQ(grid->PreferredHeight(), c.height);
        SceneObject::Destroy(box.Object());
    }
}

TEST_F(LayoutGroupTest, DegenerateGroupsGiveDefinedPlaces) {
    // Cells of no size in a group of no size: one row, everything at the corner.
    RectTransform& box = MakeBox("grid", {0, 0});
    auto* grid = box.Object()->AddComponent<GridLayoutGroup>();
    // Cell width plus spacing is 0 here, so the count of cells that fit cannot come from a plain
    // division. The negative height is expected to end up as 0.
    grid->SetCellSize({0, -5});
    grid->SetSpacing({0, 0});
    const auto children = AddChildren(*box.Object(), 3, {30, 30});
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    for (const RectTransform* child : children) EXPECT_EQ(PlacedIn(*child), (Placed{0, 0, 0, 0}));

    // A row squeezed to nothing, with spacing wider than the room.
    RectTransform& row = MakeBox("row", {0, 0});
    auto* group = row.Object()->AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(50);
    // Minimums of 0 let both children shrink to nothing, but the spacing does not shrink: the
    // second one starts at 0 + 50, outside the box.
    const auto squeezed = AddChildren(*row.Object(), 2, {200, 100}, {0, 0}, {200, 100});
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_EQ(PlacedIn(*squeezed[0]), (Placed{0, 0, 0, 0}));
    EXPECT_EQ(PlacedIn(*squeezed[1]), (Placed{50, 0, 0, 0}));
}

}  // namespace
}  // namespace tez::platform

#include "platform/render/BoardPainter.h"

#include <gtest/gtest.h>

namespace tez::platform::render {
namespace {

constexpr int kCell = 40;

// The colour at the middle of cell (column, row) of the picture, counted from its top-left cell.
Color CellColor(const PixelBuffer& p, int column, int row, float dx = 0.5f, float dy = 0.5f) {
    const int margin = kCell / 2;
    const int x = margin + static_cast<int>((column + dx) * kCell);
    const int yFromTop = margin + static_cast<int>((row + dy) * kCell);
    return p.Get(x, p.height() - 1 - yFromTop);
}

TEST(BoardPainter, DrawsCellsMarkersRouteAndGenerals) {
    BoardPlan plan;
    for (int x = -1; x <= 2; ++x)
        for (int y = 0; y <= 2; ++y) plan.cells.push_back({x, y, x == 2 && y == 0});
    plan.markers = {{0, 0, "Prefab/Reach"}, {1, 0, "Prefab/Reach"}, {1, 1, "Prefab/Attack"}};
    plan.route = {{-1, 1}, {-1, 2}, {0, 2}};
    plan.generals = {{-1, 0, 0, "刘备"}, {2, 2, 1, "曹操"}};
    const PixelBuffer p = BoardPainter::Draw(plan, TextPainter(TextMode::Cells), kCell);

    EXPECT_EQ(p.width(), 4 * kCell + kCell);
    EXPECT_EQ(p.height(), 3 * kCell + kCell);
    // Row 0 of the picture is board row y = 2.
    const Color open = CellColor(p, 0, 1, 0.8f, 0.8f);
    const Color blocked = CellColor(p, 3, 2, 0.5f, 0.2f);
    EXPECT_LT(blocked.r, open.r - 0.2f);
    // One colour per marker template.
    EXPECT_EQ(CellColor(p, 1, 2), CellColor(p, 2, 2));
    EXPECT_NE(CellColor(p, 1, 2), CellColor(p, 2, 1));
    // The route's yellow runs from cell (-1, 1) up to (-1, 2).
    const Color route = CellColor(p, 0, 0, 0.5f, 0.9f);
    EXPECT_GT(route.r, 0.9f);
    EXPECT_GT(route.g, 0.75f);
    EXPECT_LT(route.b, 0.4f);
    // Generals are discs in their side's colour.
    const Color ours = CellColor(p, 0, 2, 0.5f, 0.42f), theirs = CellColor(p, 3, 0, 0.5f, 0.42f);
    EXPECT_GT(ours.b, ours.r);
    EXPECT_GT(theirs.r, theirs.b);
}

// Pixels of the caption's light text in columns [x0, x1) above the board's cells.
int CaptionInk(const PixelBuffer& p, int rows, int x0, int x1) {
    const int boardTop = p.height() - kCell / 2 - rows * kCell;
    int n = 0;
    for (int yFromTop = 0; yFromTop < boardTop; ++yFromTop)
        for (int x = x0; x < x1; ++x) n += p.Get(x, p.height() - 1 - yFromTop).r > 0.5f ? 1 : 0;
    return n;
}

TEST(BoardPainter, ALongTitleFitsWithinThePicture) {
    BoardPlan plan;
    for (int x = 0; x <= 1; ++x)
        for (int y = 0; y <= 1; ++y) plan.cells.push_back({x, y, false});
    plan.caption = "root0_s1 after round 2";
    const PixelBuffer oneLine = BoardPainter::Draw(plan, TextPainter(TextMode::Cells), kCell);
    struct Case {
        const char* name;
        TextMode mode;
        std::string caption;
        bool wrapped;
    };
    const Case cases[] = {
        {"scaled down", TextMode::Glyphs, "root0_s1 round 12", false},
        {"wrapped at spaces", TextMode::Glyphs, "a stage with a much longer name after round 12", true},
        {"wrapped between characters", TextMode::Glyphs, "第一章黄巾之乱第二节颍川之战第三回合", true},
        {"wrapped cells", TextMode::Cells, "a stage with a much longer name after round 12", true},
        {"one very long word", TextMode::Cells, std::string(60, 'x'), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plan.caption = c.caption;
        const PixelBuffer p = BoardPainter::Draw(plan, TextPainter(c.mode), kCell);
        EXPECT_EQ(p.width(), oneLine.width());
        if (c.wrapped)
            EXPECT_GT(p.height(), oneLine.height());
        else
            EXPECT_EQ(p.height(), oneLine.height());
        // Drawn, and clear of both edges: nothing of it is cut off.
        EXPECT_GT(CaptionInk(p, 2, 0, p.width()), 50);
        EXPECT_EQ(CaptionInk(p, 2, 0, kCell / 8), 0);
        EXPECT_EQ(CaptionInk(p, 2, p.width() - kCell / 8, p.width()), 0);
    }
}

TEST(BoardPainter, AnEmptyPlanIsOneBlankCell) {
    const PixelBuffer p = BoardPainter::Draw({}, TextPainter(TextMode::Cells), kCell);
    EXPECT_EQ(p.width(), 2 * kCell);
    EXPECT_EQ(p.height(), 2 * kCell);
}

}  // namespace
}  // namespace tez::platform::render

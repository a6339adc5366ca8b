#include "platform/render/TextPainter.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/render/internal/CairoPicture.h"

namespace tez::platform::render {
namespace {

// Pixels with any ink in the picture's rectangle.
int Ink(const PixelBuffer& p, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += p.Get(x, y).a > 0.1f ? 1 : 0;
    return n;
}

PixelBuffer DrawCharacter(const TextPainter& painter, char32_t c, FontStyle style) {
    CairoPicture picture(24, 24);
    cairo_set_source_rgb(picture.cr(), 1, 1, 1);
    painter.DrawCharacter(picture.cr(), c, 2, 0, 20, 24, 20, style);
    PixelBuffer out(24, 24, TextureFormat::RGBA32);
    picture.CopyTo(out);
    return out;
}

PixelBuffer DrawLine(const TextPainter& painter, const char* text) {
    CairoPicture picture(80, 24);
    cairo_set_source_rgb(picture.cr(), 1, 1, 1);
    painter.DrawLine(picture.cr(), text, 40, 0, 20);
    PixelBuffer out(80, 24, TextureFormat::RGBA32);
    picture.CopyTo(out);
    return out;
}

TEST(TextPainter, CellsFillTheirAdvanceAndGlyphsLeaveGaps) {
    // "中 文" centred on 40: wide cells of 20 from x 15, the space between them half a cell and blank.
    const PixelBuffer cells = DrawLine(TextPainter(TextMode::Cells), "中 文");
    EXPECT_GT(Ink(cells, 17, 4, 33, 20), 16 * 14);
    EXPECT_EQ(Ink(cells, 36, 0, 44, 24), 0);
    EXPECT_GT(Ink(cells, 47, 4, 63, 20), 16 * 14);

    std::string error;
    ASSERT_FALSE(TextPainter::FindCjkFont(&error).empty()) << error;
    const PixelBuffer glyphs = DrawLine(TextPainter(TextMode::Glyphs), "中 文");
    const int ink = Ink(glyphs, 0, 0, 39, 24);
    // A glyph inks some of its advance, never all of it.
    EXPECT_GT(ink, 20);
    EXPECT_LT(ink, 20 * 24 * 3 / 4);
    EXPECT_EQ(Ink(glyphs, 39, 0, 41, 24), 0);
    EXPECT_GT(Ink(glyphs, 41, 0, 80, 24), 20);
}

// Lines are spaced as the font sets them: a narrow letter takes less room than a wide one, and
// the ink of a line stays within the width it is measured at.
TEST(TextPainter, LinesAdvanceAsTheFontSetsThem) {
    const TextPainter glyphs(TextMode::Glyphs), cells(TextMode::Cells);
    CairoPicture picture(1, 1);
    cairo_t* cr = picture.cr();
    EXPECT_LT(glyphs.LineWidth(cr, "Wi", 20), glyphs.LineWidth(cr, "WW", 20));
    EXPECT_LT(glyphs.LineWidth(cr, "12", 20), glyphs.LineWidth(cr, "中文", 20));
    EXPECT_NEAR(glyphs.LineWidth(cr, "中", 20), 20, 1);
    // Cells: a Latin letter or digit half a cell, a Chinese character a whole one.
    EXPECT_DOUBLE_EQ(cells.LineWidth(cr, "Wi", 20), 20);
    EXPECT_DOUBLE_EQ(cells.LineWidth(cr, "中文", 20), 40);
    EXPECT_DOUBLE_EQ(cells.LineWidth(cr, "", 20), 0);
    // A broken sequence is measured and drawn as one replacement character.
    EXPECT_GT(glyphs.LineWidth(cr, "a\xff", 20), glyphs.LineWidth(cr, "a", 20));

    for (const TextPainter* painter : {&glyphs, &cells}) {
        SCOPED_TRACE(painter->mode() == TextMode::Glyphs ? "glyphs" : "cells");
        const PixelBuffer line = DrawLine(*painter, "Wide 10");
        const double half = painter->LineWidth(cr, "Wide 10", 20) / 2;
        EXPECT_GT(Ink(line, 0, 0, 80, 24), 40);
        EXPECT_EQ(Ink(line, 0, 0, static_cast<int>(40 - half) - 1, 24), 0);
        EXPECT_EQ(Ink(line, static_cast<int>(40 + half) + 2, 0, 80, 24), 0);
    }
}

TEST(TextPainter, GlyphsLeaveNoPathBehind) {
    // An arc drawn after a glyph starts where the arc does, not with a line from the glyph.
    CairoPicture picture(80, 24);
    cairo_set_source_rgb(picture.cr(), 1, 1, 1);
    TextPainter(TextMode::Glyphs).DrawCharacter(picture.cr(), U'中', 0, 0, 20, 24, 20);
    cairo_arc(picture.cr(), 70, 12, 4, 0, 6.3);
    cairo_stroke(picture.cr());
    PixelBuffer out(80, 24, TextureFormat::RGBA32);
    picture.CopyTo(out);
    EXPECT_EQ(Ink(out, 30, 0, 60, 24), 0);
}

TEST(TextPainter, GlyphsShowBoldAndItalicCellsDoNot) {
    const TextPainter glyphs(TextMode::Glyphs), cells(TextMode::Cells);
    const int normal = Ink(DrawCharacter(glyphs, U'中', FontStyle::Normal), 0, 0, 24, 24);
    EXPECT_GT(Ink(DrawCharacter(glyphs, U'中', FontStyle::Bold), 0, 0, 24, 24), normal);
    const PixelBuffer upright = DrawCharacter(glyphs, U'中', FontStyle::Normal);
    const PixelBuffer slanted = DrawCharacter(glyphs, U'中', FontStyle::Italic);
    EXPECT_NE(std::vector<uint8_t>(upright.bytes().begin(), upright.bytes().end()),
              std::vector<uint8_t>(slanted.bytes().begin(), slanted.bytes().end()));
    EXPECT_EQ(Ink(DrawCharacter(cells, U'中', FontStyle::Bold), 0, 0, 24, 24),
              Ink(DrawCharacter(cells, U'中', FontStyle::Normal), 0, 0, 24, 24));
}

}  // namespace
}  // namespace tez::platform::render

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
    // "中 文" centred on 40: cells of 20 from x 10, the space blank.
    const PixelBuffer cells = DrawLine(TextPainter(TextMode::Cells), "中 文");
    EXPECT_GT(Ink(cells, 12, 4, 28, 20), 16 * 14);
    EXPECT_EQ(Ink(cells, 31, 0, 49, 24), 0);
    EXPECT_GT(Ink(cells, 52, 4, 68, 20), 16 * 14);

    std::string error;
    ASSERT_FALSE(TextPainter::FindCjkFont(&error).empty()) << error;
    const PixelBuffer glyphs = DrawLine(TextPainter(TextMode::Glyphs), "中 文");
    const int ink = Ink(glyphs, 10, 0, 30, 24);
    // A glyph inks some of its cell, never all of it.
    EXPECT_GT(ink, 20);
    EXPECT_LT(ink, 20 * 24 * 3 / 4);
    EXPECT_EQ(Ink(glyphs, 31, 0, 49, 24), 0);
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

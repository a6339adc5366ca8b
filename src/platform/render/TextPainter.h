// How pictures draw characters: with the CJK font's glyphs, for people to read, or as one filled
// cell per character, so that test pictures do not change with the font's version. Cells mode
// needs no font. Lines of their own are spaced by the font's advances (cells: a wide character
// one cell, any other half of one). Characters placed by a text's layout keep its places in cells
// mode; glyphs respace each laid-out line by the font's advances (the layout gives a digit a
// whole cell, which would draw "3600" as "3 6 0 0"). Main thread only.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/text/TextLayout.h"

namespace tez::platform::render {

enum class TextMode { Cells, Glyphs };

class TextPainter {
  public:
    // The CJK font's family and its file where Debian's fonts-wqy-microhei puts it.
    static constexpr std::string_view kCjkFamily = "WenQuanYi Micro Hei";
    static constexpr std::string_view kCjkFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    // The file of the CJK font: fontconfig's match for the family, else the fixed path; empty,
    // with the reason in `error`, when neither is there.
    static std::string FindCjkFont(std::string* error = nullptr);

    // Glyphs mode loads the font; throws std::runtime_error saying what to install when it is
    // missing or does not load.
    explicit TextPainter(TextMode mode);
    TextMode mode() const { return mode_; }

    // One character filling the cell whose top-left corner is (x, top), `width` by `height`, in
    // the context's user space (y down), drawn with the context's source. Glyphs show the style
    // (bold thickened, italic slanted); cells do not.
    void DrawCharacter(cairo_t* cr, char32_t c, double x, double top, double width, double height,
                       double size, FontStyle style = FontStyle::Normal) const;
    // How far one character advances at `size`: the font's advance of its glyph (glyphs), its
    // cell (cells).
    double Advance(cairo_t* cr, char32_t c, double size) const;
    // The width of a one-line text at `size`, as DrawLine spaces it.
    double LineWidth(cairo_t* cr, std::string_view utf8, double size) const;
    // A one-line text centred on `centreX`, its line `size` times the metrics' line height high
    // from `top`.
    void DrawLine(cairo_t* cr, std::string_view utf8, double centreX, double top, double size) const;

    // The characters of UTF-8 text; a broken sequence reads as U+FFFD.
    static std::u32string Decode(std::string_view utf8);

  private:
    void UseFont(cairo_t* cr, double size) const;

    TextMode mode_;
    std::shared_ptr<cairo_font_face_t> face_;
};

}  // namespace tez::platform::render

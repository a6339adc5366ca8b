#include "platform/render/TextPainter.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>

#include "core/Utf16.h"

namespace tez::platform::render {

namespace {

std::string FontconfigMatch() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) return {};
    std::string path;
    FcPattern* pattern =
        FcNameParse(reinterpret_cast<const FcChar8*>(std::string(TextPainter::kCjkFamily).c_str()));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* family = nullptr;
        FcChar8* file = nullptr;
        // fontconfig always answers with some font; only the family asked for will do.
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
            std::string_view(reinterpret_cast<const char*>(family)) == TextPainter::kCjkFamily &&
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return path;
}

// Font faces live as long as the process: cairo keeps them in its caches anyway.
std::shared_ptr<cairo_font_face_t> LoadFace(const std::string& path) {
    static std::mutex mutex;                                                 // kept: a mutex
    static std::map<std::string, std::shared_ptr<cairo_font_face_t>> faces;  // kept: a cache of font files
    static FT_Library library = nullptr;  // kept: FreeType, started once for the process
    std::lock_guard lock(mutex);
    if (auto it = faces.find(path); it != faces.end()) return it->second;
    if (library == nullptr && FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("FreeType does not start");
    FT_Face ft = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &ft) != 0)
        throw std::runtime_error("the CJK font " + path + " does not load (reinstall fonts-wqy-microhei)");
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ft, 0);
    auto held =
        std::shared_ptr<cairo_font_face_t>(face, [](cairo_font_face_t* f) { cairo_font_face_destroy(f); });
    faces.emplace(path, held);
    return held;
}

std::string Encode(char32_t c) {
    std::string out;
    Utf16::AppendUtf8(out, c);
    return out;
}

// East Asian wide and fullwidth characters take a whole cell; Latin letters, digits and the rest
// half of one, as the font draws them.
bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF && c != 0x303F) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

double CellAdvance(char32_t c, double size) {
    return size * TextMetrics::kAdvanceFactor * (IsWide(c) ? 1.0 : 0.5);
}

// The baseline sits where the metrics' line leaves room for descenders.
double Baseline(double top, double height, double size) {
    return top + (height - size) * 0.5 + size * 0.88;
}

// cairo takes valid UTF-8 only: a broken sequence goes in as U+FFFD.
std::string Clean(std::string_view utf8) {
    std::string out;
    for (char32_t c : TextPainter::Decode(utf8)) Utf16::AppendUtf8(out, c);
    return out;
}

}  // namespace

std::string TextPainter::FindCjkFont(std::string* error) {
    std::string path = FontconfigMatch();
    std::error_code ec;
    if (path.empty() && std::filesystem::is_regular_file(std::string(kCjkFontPath), ec)) path = kCjkFontPath;
    if (path.empty() && error != nullptr)
        *error = "no CJK font: install fonts-wqy-microhei (looked for \"" + std::string(kCjkFamily) +
                 "\" through fontconfig and at " + std::string(kCjkFontPath) + ")";
    return path;
}

TextPainter::TextPainter(TextMode mode) : mode_(mode) {
    if (mode_ != TextMode::Glyphs) return;
    std::string error;
    const std::string path = FindCjkFont(&error);
    if (path.empty()) throw std::runtime_error(error);
    face_ = LoadFace(path);
}

void TextPainter::DrawCharacter(cairo_t* cr, char32_t c, double x, double top, double width, double height,
                                double size, FontStyle style) const {
    if (mode_ == TextMode::Cells) {
        // Inset a little so that neighbours read as separate characters.
        const double inset = width * 0.1;
        const double glyphTop = top + (height - size) * 0.5;
        cairo_rectangle(cr, x + inset, glyphTop + size * 0.1, width - 2 * inset, size * 0.8);
        cairo_fill(cr);
        return;
    }
    cairo_save(cr);
    UseFont(cr, size);
    const double baseline = Baseline(top, height, size);
    const std::string text = Encode(c);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    const bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    const bool italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
    if (italic) {
        // The font has no italic face: slant its glyphs about the baseline.
        cairo_matrix_t slant;
        cairo_matrix_init(&slant, size, 0, -0.2 * size, size, 0, 0);
        cairo_set_font_matrix(cr, &slant);
    }
    // Centre the glyph in its advance: the metrics' advance is not the font's.
    cairo_move_to(cr, x + (width - extents.x_advance) * 0.5, baseline);
    if (bold) {
        // Nor a bold one: thicken its outline.
        cairo_text_path(cr, text.c_str());
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, size * 0.05);
        cairo_stroke(cr);
    } else {
        cairo_show_text(cr, text.c_str());
        // Showing text leaves a current point, from which the next arc would draw a line.
        cairo_new_path(cr);
    }
    cairo_restore(cr);
}

void TextPainter::UseFont(cairo_t* cr, double size) const {
    cairo_set_font_face(cr, face_.get());
    cairo_set_font_size(cr, size);
}

double TextPainter::Advance(cairo_t* cr, char32_t c, double size) const {
    if (mode_ == TextMode::Cells) return CellAdvance(c, size);
    cairo_save(cr);
    UseFont(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, Clean(Encode(c)).c_str(), &extents);
    cairo_restore(cr);
    return extents.x_advance;
}

double TextPainter::LineWidth(cairo_t* cr, std::string_view utf8, double size) const {
    if (mode_ == TextMode::Cells) {
        double width = 0;
        for (char32_t c : Decode(utf8)) width += CellAdvance(c, size);
        return width;
    }
    cairo_save(cr);
    UseFont(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, Clean(utf8).c_str(), &extents);
    cairo_restore(cr);
    return extents.x_advance;
}

void TextPainter::DrawLine(cairo_t* cr, std::string_view utf8, double centreX, double top,
                           double size) const {
    const double height = size * TextMetrics::kLineHeightFactor;
    double x = centreX - LineWidth(cr, utf8, size) * 0.5;
    if (mode_ == TextMode::Cells) {
        for (char32_t c : Decode(utf8)) {
            const double advance = CellAdvance(c, size);
            if (c != U' ') DrawCharacter(cr, c, x, top, advance, height, size);
            x += advance;
        }
        return;
    }
    // The whole line at once, so that each glyph advances as the font sets it.
    cairo_save(cr);
    UseFont(cr, size);
    cairo_move_to(cr, x, Baseline(top, height, size));
    cairo_show_text(cr, Clean(utf8).c_str());
    cairo_new_path(cr);
    cairo_restore(cr);
}

std::u32string TextPainter::Decode(std::string_view utf8) {
    std::u32string out;
    for (std::size_t pos = 0; pos < utf8.size();) out += Utf16::DecodeOne(utf8, pos);
    return out;
}

}  // namespace tez::platform::render

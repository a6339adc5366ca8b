/*
 * Turns parsed characters into lines and boxes using sizes alone, with no font data. BreakLines
 * cuts the text into spans that follow each other without gaps, and both Measure and Lay start
 * from it, so a measured size agrees with what is later drawn. Measure stops at the widest line
 * and the total height; Lay also truncates, aligns and places each character. The y axis points
 * up, so lines are placed from the top downwards.
 */
#include "platform/ui/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace tez::platform {

namespace {

// Room for the rounding of sums of advances, so that a line exactly as wide as the rectangle fits.
constexpr float kFitSlack = 0.001f;

bool IsSpace(char32_t c) {
    // U+3000 and U+00A0 count as spaces too, so they hang at a line's end and a line may break
    // after them.
    return c == U' ' || c == U'\t' || c == 0x3000 || c == 0xA0;
}
bool IsBreak(char32_t c) {
    return c == U'\n';
}

// Where lines start and end: [first, last] with the width and height of each.
struct LineSpan {
    int first = 0;
    // An empty line has `last` one below `first`, so loops over it do nothing and its count comes
    // to 0.
    int last = -1;
    float width = 0;
    float height = 0;
};

float WidthOf(const std::vector<LayoutCharacter>& cs, int first, int last) {
    // Trailing spaces hang.
    while (last >= first && (IsSpace(cs[last].character) || IsBreak(cs[last].character))) --last;
    float w = 0;
    for (int i = first; i <= last; ++i) w += TextLayout::Advance(cs[i]);
    return w;
}

float HeightOf(const std::vector<LayoutCharacter>& cs, int first, int last, float baseSize) {
    float size = 0;
    bool any = false;
    for (int i = first; i <= last; ++i) {
        if (IsBreak(cs[i].character)) continue;
        // The tallest character sets the line's height. A line without characters, or with just
        // its break, takes the base size: at 10 it is still 12 high.
        size = any ? std::max(size, cs[i].size) : cs[i].size;
        any = true;
    }
    return (any ? size : baseSize) * TextMetrics::kLineHeightFactor;
}

// With wrapping at width 50 and size 10, "ab cdef" reaches 50 after "d", so "e" does not fit. The
// line closes after the space with width 20, and "cdef" starts the next. An empty text has no
// lines at all, while a single line break gives two.
std::vector<LineSpan> BreakLines(const std::vector<LayoutCharacter>& cs, const TextLayoutSettings& s) {
    std::vector<LineSpan> lines;
    const int n = static_cast<int>(cs.size());
    if (n == 0) return lines;
    const float limit = s.rect.width + kFitSlack;
    auto close = [&](int first, int last) {
        lines.push_back({first, last, WidthOf(cs, first, last), HeightOf(cs, first, last, s.baseSize)});
    };
    int lineStart = 0;
    int lastBreak = -1;  // a line may start here
    float x = 0;
    for (int i = 0; i < n; ++i) {
        const char32_t c = cs[i].character;
        if (IsBreak(c)) {
            close(lineStart, i);
            lineStart = i + 1;
            lastBreak = -1;
            x = 0;
            continue;
        }
        const float advance = TextLayout::Advance(cs[i]);
        // A line may also start at a CJK character that follows Latin text with no space between
        // them.
        if (TextMetrics::IsCjk(c) && i > lineStart) lastBreak = std::max(lastBreak, i);
        // Spaces do not cause a wrap; they hang past the edge. Requiring `i > lineStart` leaves at
        // least one character on each wrapped line, even when the rectangle is narrower than that
        // character.
        if (s.wrap && !IsSpace(c) && i > lineStart && x + advance > limit) {
            // A word longer than the line has no earlier place to break, so it is cut before the
            // character that does not fit.
            const int at = lastBreak > lineStart ? lastBreak : i;
            close(lineStart, at - 1);
            lineStart = at;
            lastBreak = -1;
            x = 0;
            // The characters from the break up to this one move to the new line, so their advances
            // count again: "cd" gives 20 before "e" is added.
            for (int k = at; k < i; ++k) x += TextLayout::Advance(cs[k]);
        }
        x += advance;
        if (IsSpace(c) || TextMetrics::IsCjk(c)) lastBreak = i + 1;
    }
    // A text that ends in a line break has an empty last line.
    close(lineStart, n - 1);
    return lines;
}

float Pitch(const LineSpan& l, const TextLayoutSettings& s) {
    return l.height * s.lineScale;
}

float TotalHeight(const std::vector<LineSpan>& lines, size_t count, const TextLayoutSettings& s) {
    float h = 0;
    for (size_t i = 0; i < count; ++i) h += Pitch(lines[i], s);
    // The gap lies between lines, so n lines have n - 1 of them.
    if (count > 1) h += s.lineGap * static_cast<float>(count - 1);
    return h;
}

}  // namespace

bool TextMetrics::IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF)        // radicals, CJK punctuation, kana, ideographs
           || (c >= 0xAC00 && c <= 0xD7AF)     // hangul
           || (c >= 0xF900 && c <= 0xFAFF)     // compatibility ideographs
           || (c >= 0xFE30 && c <= 0xFE4F)     // compatibility forms
           || (c >= 0xFF00 && c <= 0xFFEF)     // full-width forms
           || (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

float TextMetrics::Clamp(float size) {
    // std::clamp would let NaN through, since every comparison with it is false.
    if (std::isnan(size)) return 0;
    return std::clamp(size, 0.0f, kMaxFontSize);
}

// Line widths and character positions both come from this, which keeps the boxes in step with the
// measured width.
float TextLayout::Advance(const LayoutCharacter& c) {
    if (IsBreak(c.character)) return 0;
    return c.size * (c.spriteIndex >= 0 ? TextMetrics::kSpriteAdvanceFactor : TextMetrics::kAdvanceFactor);
}

// Ignores `truncate`: the result covers all lines, whatever the rectangle's height.
Vector2 TextLayout::Measure(const std::vector<LayoutCharacter>& characters,
                            const TextLayoutSettings& settings) {
    const std::vector<LineSpan> lines = BreakLines(characters, settings);
    float widest = 0;
    for (const LineSpan& l : lines) widest = std::max(widest, l.width);
    return {widest, TotalHeight(lines, lines.size(), settings)};
}

void TextLayout::Lay(const std::vector<LayoutCharacter>& cs, const TextLayoutSettings& s, TextInfo& out) {
    out.characterInfo.clear();
    out.lineInfo.clear();
    const std::vector<LineSpan> lines = BreakLines(cs, s);
    out.widestLine = 0;
    for (const LineSpan& l : lines) out.widestLine = std::max(out.widestLine, l.width);
    // The widest line and the full height describe the whole text, including lines that truncation
    // drops below.
    out.fullHeight = TotalHeight(lines, lines.size(), s);

    size_t kept = lines.size();
    if (s.truncate) {
        kept = 0;
        float height = 0;
        while (kept < lines.size()) {
            const float next = height + (kept > 0 ? s.lineGap : 0) + Pitch(lines[kept], s);
            // Stops at the first line that does not fit, even if a later one is lower. In a height
            // of 20, two lines of 12 leave one; if the first is already too high, none is left.
            if (next > s.rect.height + kFitSlack) break;
            height = next;
            ++kept;
        }
    }
    out.truncated = kept < lines.size();
    const float blockHeight = TotalHeight(lines, kept, s);

    const int anchor = static_cast<int>(s.alignment);
    // Relies on the anchors being numbered row by row from the upper left: 5 gives column 2 and
    // row 1, the right edge at middle height.
    const int column = anchor % 3, row = anchor / 3;
    float top = s.rect.yMax();
    // For a rectangle from -30 to 30 and a block of 24, the top is -30 + (60 + 24) / 2 = 12 and
    // the bottom -12.
    if (row == 1) top = s.rect.y + (s.rect.height + blockHeight) * 0.5f;
    if (row == 2) top = s.rect.yMin() + blockHeight;

    for (size_t li = 0; li < kept; ++li) {
        const LineSpan& l = lines[li];
        const float bottom = top - Pitch(l, s);
        float x = s.rect.xMin();
        if (column == 1) x = s.rect.x + (s.rect.width - l.width) * 0.5f;
        if (column == 2) x = s.rect.xMax() - l.width;
        TextLineInfo line;
        line.firstCharacterIndex = l.first;
        line.lastCharacterIndex = l.last;
        line.characterCount = l.last - l.first + 1;
        line.width = l.width;
        line.lineHeight = Pitch(l, s);
        line.top = top;
        line.bottom = bottom;
        // Characters are added in input order with none skipped, so a position in characterInfo
        // equals the position in `cs`. The links' first indices depend on this.
        for (int i = l.first; i <= l.last; ++i) {
            const LayoutCharacter& c = cs[i];
            TextCharacterInfo info;
            info.character = c.character;
            info.index = c.sourceIndex;
            // Spaces, breaks and control characters get an entry and a place in the line, but are
            // not counted as visible.
            info.isVisible = !IsSpace(c.character) && !IsBreak(c.character) && c.character >= 0x20;
            info.lineNumber = static_cast<int>(li);
            info.pointSize = c.size;
            info.color = info.topLeftColor = info.topRightColor = info.bottomLeftColor =
                info.bottomRightColor = c.color;
            info.style = c.style;
            info.linkIndex = c.linkIndex;
            info.underline = c.underline;
            info.spriteIndex = c.spriteIndex;
            const float advance = Advance(c);
            // The box is as high as the line's whole pitch, whatever the character's own size.
            // Trailing spaces get boxes as well, which may lie beyond the line's width.
            info.bottomLeft = {x, bottom};
            info.topRight = {x + advance, top};
            x += advance;
            if (info.isVisible) ++line.visibleCharacterCount;
            out.characterInfo.push_back(std::move(info));
        }
        out.lineInfo.push_back(line);
        // With a top of 30, a pitch of 12 and a gap of 10, this line ends at 18 and the next
        // starts at 8.
        top = bottom - s.lineGap;
    }
}

}  // namespace tez::platform

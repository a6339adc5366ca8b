/*
 * Runs short texts through the markup parser and then the layout, and compares lines, widths,
 * heights, positions and character indexes with values worked out by hand. The helper Lay joins
 * the two steps and turns the line ranges back into strings, so a case table can state the
 * expected lines as plain text. Size 10 keeps the arithmetic in tens and twelves, and the floats
 * are compared exactly.
 */
#include "platform/ui/text/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Utf16.h"
#include "platform/ui/text/TextMarkup.h"

namespace tez::platform {
namespace {

// At size 10 every character is 10 wide and every line 12 high.
constexpr float kSize = 10;

// lines and widths run in parallel, one entry per laid-out line; info keeps the full result for
// tests that look at single characters.
struct Laid {
    std::vector<std::string> lines;
    std::vector<float> widths;
    TextInfo info;
};

Laid Lay(const std::string& text, float width, float height, bool wrap, bool truncate,
         TextAnchor alignment = TextAnchor::UpperLeft) {
    MarkupSettings markup;
    markup.size = kSize;
    MarkupResult parsed;
    TextMarkup::Parse(text, markup, parsed);
    TextLayoutSettings s;
    // The top left corner sits at the origin and y falls downwards: height 40 gives a rectangle
    // from -40 to 0.
    s.rect = {0, -height, width, height};
    s.wrap = wrap;
    s.truncate = truncate;
    s.alignment = alignment;
    s.baseSize = kSize;
    Laid out;
    TextLayout::Lay(parsed.characters, s, out.info);
    for (const TextLineInfo& line : out.info.lineInfo) {
        std::string shown;
        // The last index is inclusive, so an empty line must have it below the first for this loop
        // to yield an empty string.
        for (int i = line.firstCharacterIndex; i <= line.lastCharacterIndex; ++i)
            Utf16::AppendUtf8(shown, out.info.characterInfo[i].character);
        out.lines.push_back(shown);
        out.widths.push_back(line.width);
    }
    return out;
}

TEST(TextLayout, BreaksLatinCjkAndMixedLinesAtSpacesAndBetweenCjk) {
    struct Case {
        const char* name;
        std::string text;
        float width;
        bool wrap;
        std::vector<std::string> lines;
        std::vector<float> widths;
    };
    // Hanging spaces stay in a line's text but not in its width. With "hi  there" at width 40 the
    // first line counts 20, then "there" would need 50 and splits into "ther" (40) and "e" (10). A
    // "\n" stays at the end of its line and adds no width.
    const Case cases[] = {
        {"fits", "hello world", 1000, true, {"hello world"}, {110}},
        {"breaks after the space, which hangs", "hello world", 60, true, {"hello ", "world"}, {50, 50}},
        {"overflow keeps one line", "hello world", 60, false, {"hello world"}, {110}},
        {"a long word breaks between characters", "abcdefgh", 30, true, {"abc", "def", "gh"}, {30, 30, 20}},
        {"a line exactly as wide as the rectangle", "abc", 30, true, {"abc"}, {30}},
        {"CJK breaks between characters", "你好世界", 25, true, {"你好", "世界"}, {20, 20}},
        {"CJK overflows without wrapping", "你好世界", 25, false, {"你好世界"}, {40}},
        {"mixed: before a CJK character", "ab你好cd", 35, true, {"ab你", "好cd"}, {30, 30}},
        {"mixed: after a CJK character, not inside a word",
         "你abc def",
         45,
         true,
         {"你abc ", "def"},
         {40, 30}},
        {"line breaks always", "a\nb", 1000, false, {"a\n", "b"}, {10, 10}},
        {"a text ending in a break has an empty last line", "a\n", 1000, true, {"a\n", ""}, {10, 0}},
        {"runs of spaces hang", "hi  there", 40, true, {"hi  ", "ther", "e"}, {20, 40, 10}},
        {"a character wider than the line stays", "ab", 5, true, {"a", "b"}, {10, 10}},
        {"a surrogate pair is one character", "𠀀𠀀x", 1000, true, {"𠀀𠀀x"}, {30}},
        {"empty", "", 100, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Height 1000 with truncation off leaves width and wrapping as the only things that shape
        // the lines.
        const Laid laid = Lay(c.text, c.width, 1000, c.wrap, false);
        EXPECT_EQ(laid.lines, c.lines);
        EXPECT_EQ(laid.widths, c.widths);
    }
}

// At height 30 two lines take 24 and a third would need 36, so "aaa bbb " remains: 8 characters,
// the hanging spaces included.
TEST(TextLayout, HeightsAndTruncationKeepWholeLines) {
    struct Case {
        const char* name;
        float height;
        bool truncate;
        int lines;
        int characters;
    };
    // "aaa bbb ccc" at width 30: three lines of 12.
    const Case cases[] = {
        {"overflow keeps every line", 20, false, 3, 11},
        {"two whole lines fit", 30, true, 2, 8},
        {"exactly three lines", 36, true, 3, 11},
        {"not even one line", 11, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Laid laid = Lay("aaa bbb ccc", 30, c.height, true, c.truncate);
        EXPECT_EQ(laid.info.LineCount(), c.lines);
        EXPECT_EQ(laid.info.CharacterCount(), c.characters);
        // The full height also counts lines that truncation cut: 3 times 12 is 36 even when not
        // one line fits.
        EXPECT_EQ(laid.info.fullHeight, 36);
        EXPECT_EQ(laid.info.truncated, c.lines < 3);
    }
}

// Right alignment gives x = 100 - 20 = 80 and centring (100 - 20) / 2 = 40. In the middle the free
// height of 28 is halved, so the line spans -14 to -26; at the bottom it rests on -40.
TEST(TextLayout, AlignmentPlacesLinesInTheRectangle) {
    struct Case {
        TextAnchor alignment;
        Vector2 firstBottomLeft;
    };
    // "ab": 20 wide, 12 high, in a rectangle from (0, -40) to (100, 0).
    const Case cases[] = {
        {TextAnchor::UpperLeft, {0, -12}},     {TextAnchor::UpperRight, {80, -12}},
        {TextAnchor::MiddleCenter, {40, -26}}, {TextAnchor::LowerCenter, {40, -40}},
        {TextAnchor::LowerRight, {80, -40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        const Laid laid = Lay("ab", 100, 40, true, false, c.alignment);
        // Stops on a wrong count, since characters 0 and 1 are read below.
        ASSERT_EQ(laid.info.CharacterCount(), 2);
        const TextCharacterInfo& a = laid.info.characterInfo[0];
        EXPECT_EQ(a.bottomLeft.x, c.firstBottomLeft.x);
        EXPECT_EQ(a.bottomLeft.y, c.firstBottomLeft.y);
        EXPECT_EQ(a.topRight.y, c.firstBottomLeft.y + 12);
        EXPECT_EQ(laid.info.characterInfo[1].BottomLeftX(), a.BottomRightX());
    }
}

// The emoji takes the UTF-16 units 2 and 3, so the break after it has index 4 and "b" has index 5,
// though they are entries 3 and 4 of the character list.
TEST(TextLayout, SpacesAndBreaksAreNotVisibleAndIndexesCountUtf16) {
    const Laid laid = Lay("a 😀\nb", 1000, 100, true, false);
    ASSERT_EQ(laid.info.CharacterCount(), 5);
    const bool visible[] = {true, false, true, false, true};
    const int index[] = {0, 1, 2, 4, 5};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(laid.info.characterInfo[i].isVisible, visible[i]);
        EXPECT_EQ(laid.info.characterInfo[i].index, index[i]);
    }
    EXPECT_EQ(laid.info.lineInfo[0].visibleCharacterCount, 2);
    EXPECT_EQ(laid.info.characterInfo[4].lineNumber, 1);
}

}  // namespace
}  // namespace tez::platform

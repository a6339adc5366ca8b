/*
 * Checks the text helpers through their public static methods, mostly with tables of input and
 * expected result run in a loop. SCOPED_TRACE adds the current row to a failure message, so one
 * failing row can be told from its neighbours. Nothing here resets the caches, and two tests
 * depend on them: repeated calls must hand back the same object, compared by address and not by
 * content. The expected values also pin down edge cases such as empty text, unclosed tags,
 * surrogate pairs and broken UTF-8.
 */
#include "core/StringUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/CoreExceptions.h"
#include "core/json/JsonData.h"

namespace tez {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST(StringUtilsTest, ReplacementAppliesKeysInOrder) {
    // A vector of pairs keeps the order in which it is written, which the chained case below
    // needs; an unordered map would leave that order open.
    const Pairs rp{{"lv", "3"}, {"name", "Guard"}};
    EXPECT_EQ(StringUtils::GetReplacedStringBracket("Lv.[lv] [name]", &rp), "Lv.3 Guard");
    EXPECT_EQ(StringUtils::GetReplacedStringBracket("no keys here", &rp), "no keys here");
    EXPECT_EQ(StringUtils::GetReplacedStringBracket("[lv][lv]", &rp), "33");
    // The cast names the map type, which the template could not deduce from a bare nullptr.
    EXPECT_EQ(StringUtils::GetReplacedStringBracket("[lv]", static_cast<const Pairs*>(nullptr)), "[lv]");
    // A value put in by one key is seen by the keys after it.
    const Pairs chained{{"a", "[b]"}, {"b", "曹操"}};
    // Key a turns "[a]!" into "[b]!", and key b then turns that into the final text. With the
    // pairs swapped, "[b]!" would remain.
    EXPECT_EQ(StringUtils::GetReplacedStringBracket("[a]!", &chained), "曹操!");
    // The text first becomes "xxx"; the empty key is skipped; then "xx" matches from the left
    // without overlap, so one "y" and the last "x" remain.
    const Pairs bare{{"{0}", "x"}, {"", "never"}, {"xx", "y"}};
    EXPECT_EQ(StringUtils::GetReplacedString("{0}{0}{0}", &bare), "yx");
    EXPECT_EQ(StringUtils::GetBracketKey("lv"), "[lv]");
    // Equal addresses show that the second call returns the cached string and does not build a new
    // one.
    EXPECT_EQ(&StringUtils::GetBracketKey("lv"), &StringUtils::GetBracketKey("lv"));
}

// All calls run while the table is being filled, so the trace name covers the comparison but not a
// throw from a call. Some rows are subtle: in "nearest end behind" the tag runs from the first
// "<size=" to the first ">", taking the second opening with it; in "strip" the line break inside
// "<i\n>" keeps that tag in the text; "cut tag" also removes "<sprites>", because only the start
// of the name is compared.
TEST(StringUtilsTest, RichTextTrims) {
    struct Case {
        const char* name;
        std::string result;
        const char* expected;
    } cases[] = {
        {"one key", StringUtils::TrimRichTextKey("<color=#ff0000>red</color> ok", "color"), "red ok"},
        {"key with space", StringUtils::TrimRichTextKey("<size 20>big</size>", "size"), "big"},
        {"open tag without end", StringUtils::TrimRichTextKey("a <color x", "color"), "a <color x"},
        {"other keys stay", StringUtils::TrimRichTextKey("<b><color=#1>x</color></b>", "color"), "<b>x</b>"},
        {"first form has no end", StringUtils::TrimRichTextKey("<size 4>a<size=3", "size"), "a<size=3"},
        {"nearest end behind", StringUtils::TrimRichTextKey("<size=3 <size 4>t", "size"), "t"},
        {"all tags", StringUtils::TrimRichTextKey("<b>x</b>"), "x"},
        {"nested opening", StringUtils::TrimRichTextKey("a<b<c<d>e"), "a<be"},
        {"no end", StringUtils::TrimRichTextKey("1 < 2"), "1 < 2"},
        {"CJK between", StringUtils::TrimRichTextKey("<color=#fff>关羽</color>"), "关羽"},
        {"strip", StringUtils::StripHTML("<b>bold</b> <i\n>x</i>"), "bold <i\n>x"},
        {"strip lone", StringUtils::StripHTML("a < b > c <"), "a  c <"},
        {"cut keyword", StringUtils::CutKeyword("x<link a>y</link>z<link b>w</link>", "link", " "), "xz"},
        {"cut keyword open", StringUtils::CutKeyword("x<link a>y", "link", " "), "x<link a>y"},
        {"cut tag", StringUtils::CutTag("<sprite=1>a<sprites>b<sprite", "sprite"), "ab<sprite"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result, c.expected);
    }
}

// In the emoji rows "ab" has width 2 and each surrogate adds 2. Limit 6 is met exactly at the end
// of the pair, while limit 4 is met after its first half, so the whole pair is dropped.
TEST(StringUtilsTest, LimitStringCutsByDisplayWidth) {
    struct Case {
        int limit;
        std::string text;
        std::string expected;
    } cases[] = {
        {4, "abcdef", "abcd"},
        {4, "ab", "ab"},
        {3, "曹操传", "曹操"},                     // width 4 reaches 3 after two characters
        {4, "abcd", "abcd"},                       // the limit is reached on the last character
        {2, "a<color=#f00>bcd", "a<color=#f00>"},  // the tag counts 1 and is kept whole
        {3, "a<b<c>d", "a<b"},                     // a "<" with another "<" before its ">" is one character
        {1, "a<x", "a"},
        {6, "ab😀cd", "ab😀"},  // each surrogate counts 2
        {4, "ab😀cd", "ab"},   // never half of a pair
        {0, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.limit << " '" << c.text << "'");
        // LimitString edits its argument in place, so each row works on a copy and the trace can
        // still show the input.
        std::string s = c.text;
        StringUtils::LimitString(c.limit, s);
        EXPECT_EQ(s, c.expected);
    }
}

TEST(StringUtilsTest, IndexOfCharStopsAtTheSkipCharacter) {
    const std::u16string text = u"ab|cd";
    EXPECT_EQ(StringUtils::IndexOfChar(text, u'b', 0, 5, u'|'), 1);
    EXPECT_EQ(StringUtils::IndexOfChar(text, u'd', 0, 5, u'|'), -1);
    EXPECT_EQ(StringUtils::IndexOfChar(text, u'd', 3, 5, u'|'), 4);
    // The end index is exclusive: "d" stands at 4, and a scan from 3 to 4 reads position 3 alone.
    EXPECT_EQ(StringUtils::IndexOfChar(text, u'd', 3, 4, u'|'), -1);
    // The searched character is compared before the skip character, so a search for the skip
    // character itself succeeds.
    EXPECT_EQ(StringUtils::IndexOfChar(text, u'|', 0, 5, u'|'), 2);
    // Bounds outside the text are tolerated on both sides, and the result still counts from the
    // start of the text.
    EXPECT_EQ(StringUtils::IndexOfChar(text, u'd', -4, 99, u'x'), 4);
}

TEST(StringUtilsTest, SplitKeepsEmptyPiecesAndCachesOnRequest) {
    struct Case {
        const char* text;
        const char* cutter;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a||b", "|", {"a", "", "b"}},    {"", "|", {""}},      {"|", "|", {"", ""}},
        {"a::b::", "::", {"a", "b", ""}}, {"abc", "", {"abc"}}, {"曹|操", "|", {"曹", "操"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.text << "' at '" << c.cutter << "'");
        // The temporary pointer lives until the whole comparison has ended, so it may be
        // dereferenced directly here, unlike in the head of a range-for.
        EXPECT_EQ(*StringUtils::GetSplitArr(c.text, c.cutter, false), c.pieces);
    }
    // Comparing shared pointers compares addresses. Holding this one keeps its array alive, so a
    // new array cannot turn up at the same address and spoil the inequality checks.
    auto once = StringUtils::GetSplitArr("1,2", ",", true);
    EXPECT_EQ(StringUtils::GetSplitArr("1,2", ",", true), once);
    EXPECT_NE(StringUtils::GetSplitArr("1,2", ",", false), once);
    // The cutter is part of the cache key, so the same text with another cutter gets its own
    // array.
    EXPECT_NE(StringUtils::GetSplitArr("1,2", ";", true), once);
}

TEST(StringUtilsTest, BytesAndTexts) {
    EXPECT_EQ(StringUtils::GetBytes("é"), (std::vector<uint8_t>{0xC3, 0xA9}));
    const std::vector<uint8_t> broken{'a', 0xFF, 'b'};
    // The expected literal is split in two because a hexadecimal escape takes every hex digit that
    // follows, and "b" would be read as part of \xBD.
    EXPECT_EQ(StringUtils::GetString(broken),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(StringUtils::GetString(StringUtils::GetBytes("曹操")), "曹操");
    // Only the low 16 bits, 0x2345, are written; the leading 1 is dropped.
    EXPECT_EQ(StringUtils::IntToBytesTwo(0x12345), (std::vector<uint8_t>{0x23, 0x45}));
    EXPECT_EQ(StringUtils::IntToBytes(0x12345678, 2), (std::vector<uint8_t>{0x12, 0x34, 0x56, 0x78}));
    EXPECT_EQ(StringUtils::IntToBytes(-1, 4), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(StringUtils::Md5Str("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(StringUtils::Md5Str(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(StringUtilsTest, EncodeGivesPlainTexts) {
    EXPECT_EQ(StringUtils::Encode(std::any()), "null");
    EXPECT_EQ(StringUtils::Encode(std::string("曹操")), "曹操");
    EXPECT_EQ(StringUtils::Encode(42), "42");
    // This value does not fit in 32 bits, so a narrowing conversion on the way would show.
    EXPECT_EQ(StringUtils::Encode(int64_t{-9000000000}), "-9000000000");
    EXPECT_EQ(StringUtils::Encode(true), "True");
    EXPECT_EQ(StringUtils::Encode(0.1), "0.1");
    EXPECT_THROW(StringUtils::Encode(std::vector<int>{}), ArgumentException);
    TezJson::JsonData obj;
    obj.SetInt("a", 1);
    obj.SetString("b", "x");
    EXPECT_EQ(StringUtils::Encode(obj), R"({"a":1,"b":"x"})");
    // Here the any does hold a value, a JsonData that is null, so this takes another path than the
    // empty any above.
    EXPECT_EQ(StringUtils::Encode(TezJson::JsonData(nullptr)), "null");
}

// The ideographic zero counts because Unicode classes it as a letter number, while the ideograph
// for one is an ordinary letter. The last row is a digit, but it is stored as two surrogates, and
// neither code unit is a number by itself.
TEST(StringUtilsTest, IsNumberCountsUnicodeNumbers) {
    struct Case {
        const char* text;
        bool number;
    } cases[] = {
        {"", true},     {"0123456789", true}, {"²³", true},  {"①⑳", true},   {"Ⅻ", true},
        {"١٢٣", true},  {"１２", true},       {"〇", true},  {"12a", false}, {"-1", false},
        {"1.5", false}, {" 1", false},        {"一", false}, {"𝟏", false},  // outside the basic plane
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringUtils::IsNumber(c.text), c.number);
    }
}

}  // namespace
}  // namespace tez

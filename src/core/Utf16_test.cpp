#include "core/Utf16.h"

#include <gtest/gtest.h>

#include "core/CoreExceptions.h"

namespace tez {
namespace {

// "曹操" is two BMP characters; U+1F600 and U+20BB7 (𠮷) lie outside the basic plane.
const std::string kCjk = "曹操";
const std::string kEmoji = "\xF0\x9F\x98\x80";
const std::string kExtB = "\xF0\xA0\xAE\xB7";

TEST(Utf16, LengthCountsCodeUnits) {
    struct Case {
        std::string text;
        int units;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {kCjk, 2},
        {kEmoji, 2},
        {"a" + kExtB + "b", 4},
        {kCjk + kEmoji + "x", 5},
        // A broken sequence counts one unit, as the replacement character, for its longest
        // valid start; bytes that cannot start or continue one count one each.
        {"\xFF", 1},
        {"a\xE6\x9B", 2},
        {"a\xE6\x9B"
         "b",
         3},
        {"\xC0\x80", 2},
        {"\xED\xA0\x80", 3},
        {"\xF4\x90\x80\x80", 4},
        {"\xF0\x9F\x98", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utf16::Length(c.text), c.units);
    }
}

TEST(Utf16, SubstringCutsInUnits) {
    std::string s = "刘备" + kEmoji + "关羽";
    EXPECT_EQ(Utf16::Substring(s, 0, 2), "刘备");
    EXPECT_EQ(Utf16::Substring(s, 2, 2), kEmoji);
    EXPECT_EQ(Utf16::Substring(s, 4), "关羽");
    EXPECT_EQ(Utf16::Substring(s, 6), "");
    // Half a surrogate pair cannot be kept in UTF-8.
    EXPECT_EQ(Utf16::Substring(s, 2, 1), "\xEF\xBF\xBD");
    EXPECT_THROW(Utf16::Substring(s, 5, 2), ArgumentOutOfRangeException);
    EXPECT_THROW(Utf16::Substring(s, -1, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(Utf16::Substring(s, 7), ArgumentOutOfRangeException);
}

TEST(Utf16, IndexAndOffsets) {
    std::string s = "a" + kExtB + "张飞";
    EXPECT_EQ(Utf16::ByteOffset(s, 0), 0u);
    EXPECT_EQ(Utf16::ByteOffset(s, 1), 1u);
    EXPECT_EQ(Utf16::ByteOffset(s, 3), 5u);
    EXPECT_EQ(Utf16::ByteOffset(s, 5), s.size());
    EXPECT_THROW(Utf16::ByteOffset(s, 6), ArgumentOutOfRangeException);
    EXPECT_EQ(Utf16::CharAt(s, 1), u'\xD842');
    EXPECT_EQ(Utf16::CharAt(s, 2), u'\xDFB7');
    EXPECT_EQ(Utf16::CharAt(s, 3), u'张');
    EXPECT_EQ(Utf16::IndexOf(s, "飞"), 4);
    EXPECT_EQ(Utf16::IndexOf(s, "赵"), -1);
}

TEST(Utf16, RoundTripsBothWays) {
    std::string s = "三国" + kEmoji + kExtB + "end";
    std::u16string u = Utf16::ToUtf16(s);
    EXPECT_EQ(u.size(), 9u);
    EXPECT_EQ(Utf16::ToUtf8(u), s);
    EXPECT_EQ(Utf16::ToUtf8(u"\xD800x"), "\xEF\xBF\xBDx");  // lone surrogate
}

}  // namespace
}  // namespace tez

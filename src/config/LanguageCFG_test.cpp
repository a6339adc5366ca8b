/*
 * Runs LanguageCFG against a small "language" table that the fixture installs before each test.
 * The cases follow a text from its key through variant choice and placeholder filling, then check
 * the markup helpers, whose colour tag comes from that same table. Tests that need another
 * language or no game information change GameInfoBase::gameInfo in their own body. Most
 * expectations sit in case tables whose names are put in the trace, so a failure shows which row
 * broke.
 */
#include "config/LanguageCFG.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameInfoBase.h"
#include "config/TextsTestFixture.h"
#include "core/CoreExceptions.h"

namespace tez {
namespace {

// The colour tag is part of the table because AddColorStr looks it up like any other text.
// "not_text" holds a number to reach the branch for values that are not strings, and "only_base"
// has no "_tw" partner to reach the fallback.
constexpr const char* kLanguage = R"({
  "ver": 3,
  "hello": "你好，[name]！",
  "hello_tw": "妳好，[name]！",
  "only_base": "base [num]",
  "chain": "[a]",
  "two": "[num0]/[num1]",
  "text_rp_color": "<color=#[p0]>[p1]</color>",
  "material_sign_txt": "sign-[id]",
  "not_text": 5
})";

class LanguageCFGTest : public test::TextsTest {
  protected:
    LanguageCFGTest() { SetTable("language", kLanguage); }
    // Installs a fresh game information object rather than changing the current one, so the suffix
    // and the switch are the only values a test sets on it.
    static void UseLanguage(const std::string& suffix, bool variants) {
        auto info = std::make_shared<GameInfoBase>();
        info->LanguageSuffix = suffix;
        info->LanguageCFGSuffix = variants;
        GameInfoBase::gameInfo = info;
    }
};

// The two chain rows hold the same pairs in opposite order. With a first, "[a]" becomes "[b]" and
// then "v"; with b first, there is no "[b]" yet when b is filled, so the later "[b]" stays.
TEST_F(LanguageCFGTest, GetTextFillsPlaceholdersAndFallsBackToTheKey) {
    struct Case {
        const char* name;
        std::string textID;
        Rep* rp;
        std::string expected;
    } cases[] = {
        {"placeholder", "hello", Rep::GetRep(RepKey::name, "赵云"), "你好，赵云！"},
        {"no map: placeholders stay", "hello", nullptr, "你好，[name]！"},
        {"unused key", "hello", Rep::GetRep("other", 1), "你好，[name]！"},
        {"two keys", "two", Rep::GetRep("num0", 3, "num1", 10), "3/10"},
        {"missing key, map not applied", "no_such_[num]", Rep::GetRep("num", 5), "no_such_[num]"},
        {"chain: a value filled by a later key", "chain", Rep::GetRep("a", "[b]", "b", "v"), "v"},
        {"chain runs forward only", "chain", Rep::GetRep("b", "v", "a", "[b]"), "[b]"},
        {"a value that is not text is shown as its key", "not_text", nullptr, "not_text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LanguageCFG::GetText(c.textID, c.rp), c.expected);
    }
    // Only one row asks for "not_text", so exactly one error is expected. The missing key is
    // returned without being counted here.
    EXPECT_EQ(log.Count(platform::LogType::Error, "not_text"), 1);
    // Every occurrence of a placeholder is filled, not just the first.
    EXPECT_EQ(LanguageCFG::GetTextDirect("[x]+[x]", Rep::GetRep("x", 1)), "1+1");
    EXPECT_TRUE(LanguageCFG::CaseKeyExist("hello"));
    EXPECT_FALSE(LanguageCFG::CaseKeyExist("nope"));
}

// Covers the two separate early ways out of GetText: no game information at all, then game
// information present but no table.
TEST_F(LanguageCFGTest, WithoutGameInformationOrTableEveryKeyIsItself) {
    GameInfoBase::gameInfo.reset();
    EXPECT_EQ(LanguageCFG::GetText("hello", Rep::GetRep("name", "x")), "hello");

    // A non-null object is needed here, or GetText would return before it ever reached the missing
    // table.
    GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
    RemoveTable("language");
    EXPECT_EQ(LanguageCFG::GetText("hello", Rep::GetRep("name", "x")), "hello");
    EXPECT_FALSE(LanguageCFG::CaseKeyExist("hello"));
}

TEST_F(LanguageCFGTest, VariantsAreUsedWhenAskedForAndPresent) {
    UseLanguage("_tw", true);
    Rep* rp = Rep::GetRep("name", "甲");
    EXPECT_EQ(LanguageCFG::GetText("hello", rp), "妳好，甲！");
    // "only_base_tw" does not exist, so the base text is used and its placeholder is still filled.
    EXPECT_EQ(LanguageCFG::GetText("only_base", Rep::GetRep("num", 1)), "base 1");
    // Suffix true goes straight to the base text although variants are on, which is the path
    // GetTextSuffix uses for its second step.
    EXPECT_EQ(LanguageCFG::GetText("hello", rp, true), "你好，甲！");
    // With neither "missing_tw" nor "missing" in the table, the result is the plain key without
    // the suffix.
    EXPECT_EQ(LanguageCFG::GetText("missing", rp), "missing");

    UseLanguage("_tw", false);
    EXPECT_EQ(LanguageCFG::GetText("hello", rp), "你好，甲！");
    // The direct call finds the variant although the switch is off, since only GetText looks at
    // the switch.
    EXPECT_EQ(LanguageCFG::GetTextSuffix("hello", rp), "妳好，甲！");
}

TEST_F(LanguageCFGTest, ColourMarkupComesFromTheColourText) {
    struct Case {
        const char* name;
        // The got values are computed while the array is being built, so an exception from a
        // helper ends the test before any row name is in the trace.
        std::string got, expected;
    } cases[] = {
        {"AddColorStr", LanguageCFG::AddColorStr("x", "123456"), "<color=#123456>x</color>"},
        {"Green0", LanguageCFG::Green0("x"), "<color=#35d50a>x</color>"},
        {"AddIndexColor 2", LanguageCFG::AddIndexColor("x", 2), "<color=#e6bd09>x</color>"},
        {"quality 2", LanguageCFG::AddQualityColor("x", 2, 0), "<color=#e63dff>x</color>"},
        {"quality past the end", LanguageCFG::AddQualityColor("x", 9, 0), "<color=#ff3d2e>x</color>"},
        {"equipment quality 0", LanguageCFG::AddQualityColor("x", 0, 1), "<color=#FFFFFF>x</color>"},
        {"equipment quality 7", LanguageCFG::AddQualityColor("x", 7, 1), "<color=#ff3d2e>x</color>"},
        {"negative quality", LanguageCFG::AddQualityColor("x", -1, 1), "x"},
        {"second list", LanguageCFG::AddQualityColor1("x", 1), "<color=#2c62b3>x</color>"},
        {"second list past the end", LanguageCFG::AddQualityColor1("x", 5), "<color=#c1331b>x</color>"},
        {"second list negative", LanguageCFG::AddQualityColor1("x", -3), "x"},
        {"GetQualityColor", LanguageCFG::GetQualityColor(0), "35d50a"},
        {"GetQualityColor past the end", LanguageCFG::GetQualityColor(10), "ff3d2e"},
        {"GetQualityColor negative", LanguageCFG::GetQualityColor(-1), ""},
        {"GetSpecialSignTxt", LanguageCFG::GetSpecialSignTxt(17), "sign-17"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.expected);
    }
    // The list has three colours, so 3 is the first index past the end. These calls throw instead
    // of giving a string and so cannot be rows of the table.
    EXPECT_THROW(LanguageCFG::AddIndexColor("x", 3), ArgumentOutOfRangeException);
    EXPECT_THROW(LanguageCFG::AddIndexColor("x", -1), ArgumentOutOfRangeException);
}

// These helpers build their markup in code and do not read the "language" table. The emoji row
// uses a character of two UTF-16 units, so index 2 falls right after it and before the "z".
TEST_F(LanguageCFGTest, FixedMarkup) {
    struct Case {
        const char* name;
        std::string got, expected;
    } cases[] = {
        {"size 0", LanguageCFG::AddSize("x", 0), "<size=+0>x</size>"},
        {"size 3", LanguageCFG::AddSize("x", 3), "<size=+3>x</size>"},
        {"size -2", LanguageCFG::AddSize("x", -2), "<size=-2>x</size>"},
        {"underline", LanguageCFG::DownLine("城"), "<u>城</u>"},
        {"team name", LanguageCFG::GetDefTeamName("赵云"), "赵云队"},
        {"level", LanguageCFG::Lv(12), "12级"},
        {"break after one", LanguageCFG::insertBr("赵云子龙", 1), "赵<br>云子龙"},
        {"break at 0", LanguageCFG::insertBr("ab", 0), "<br>ab"},
        {"break at the length", LanguageCFG::insertBr("赵云", 2), "赵云"},
        {"break past the length", LanguageCFG::insertBr("ab", 9), "ab"},
        {"break counts UTF-16 units", LanguageCFG::insertBr("\xF0\x9F\x98\x80z", 2), "\xF0\x9F\x98\x80<br>z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.expected);
    }
    EXPECT_THROW(LanguageCFG::insertBr("ab", -1), ArgumentOutOfRangeException);
}

// The "a<<b" row shows that each "<" gets its own zero-width space, even when two stand side by
// side. Closing tags are broken up the same way as opening ones.
TEST_F(LanguageCFGTest, EscapeMarkupLeavesNoTagInAnOutsideText) {
    // A std::string, because "<" + zwsp would not compile if both sides were plain character
    // literals.
    const std::string zwsp = "\xE2\x80\x8B";
    struct Case {
        std::string outside, expected;
    } cases[] = {
        {"Plain 名字", "Plain 名字"},
        {"<color=#ff0000>red</color>", "<" + zwsp + "color=#ff0000>red<" + zwsp + "/color>"},
        {"<link=ShowHelp&x>go</link>", "<" + zwsp + "link=ShowHelp&x>go<" + zwsp + "/link>"},
        {"a<<b", "a<" + zwsp + "<" + zwsp + "b"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outside);
        EXPECT_EQ(LanguageCFG::EscapeMarkup(c.outside), c.expected);
    }
    // Placed into a colour, the only tags left are the colour's own.
    const std::string shown =
        LanguageCFG::AddColorStr(LanguageCFG::EscapeMarkup("</color><link=x>"), "ffffff");
    // Escaping has to come before AddColorStr. Done afterwards, it would also break the colour tag
    // that AddColorStr has just added.
    EXPECT_EQ(shown, "<color=#ffffff><" + zwsp + "/color><" + zwsp + "link=x></color>");
}

}  // namespace
}  // namespace tez

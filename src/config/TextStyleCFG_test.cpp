/*
 * Checks the choice of style rows and variants, the reuse of the shared tuple, and the parsing and
 * caching of colours. The fixture's constructor installs a small "textStyle" table on top of the
 * clean state that TextsTest sets up. Each style object holds one member "s" that names its row
 * and element, so S can tell which one was picked.
 */
#include "config/TextStyleCFG.h"

#include <gtest/gtest.h>

#include <string>

#include "config/TextsTestFixture.h"

namespace tez {
namespace {

// "title" has three elements, so types 0 and 1 pick t1 and t2, while type 2 would need element 3
// and falls back to t0.
constexpr const char* kStyles = R"({
  "Default": [{"s": "d0"}, {"s": "d1"}],
  "title": [{"s": "t0"}, {"s": "t1"}, {"s": "t2"}],
  "empty": []
})";

class TextStyleCFGTest : public test::TextsTest {
  protected:
    TextStyleCFGTest() { SetTable("textStyle", kStyles); }
    static std::string S(const TezJson::JsonData& style) {
        return style.IsNull() ? "none" : style["s"].ToText();
    }
};

TEST_F(TextStyleCFGTest, StyleRowsByIdAndVariant) {
    struct Case {
        std::string id;
        int type;
        std::string def, custom;
    } cases[] = {
        {"title", 0, "t0", "t1"},   {"title", 1, "t0", "t2"},   {"title", 2, "t0", "t0"},
        {"missing", 0, "d0", "d1"}, {"missing", 1, "d0", "d0"}, {"", 0, "d0", "d1"},
        {"Default", 5, "d0", "d0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id + " type " + std::to_string(c.type));
        TextStyleCFGTuple& t = TextStyleCFG::GetStyleCFGTuple(c.id, c.type);
        EXPECT_EQ(S(t.defaultCFG), c.def);
        EXPECT_EQ(S(t.customCFG), c.custom);
    }
}

TEST_F(TextStyleCFGTest, OneSharedTupleAndNoneWithoutTheTable) {
    TextStyleCFGTuple& first = TextStyleCFG::GetStyleCFGTuple("title", 0);
    TextStyleCFGTuple& second = TextStyleCFG::GetStyleCFGTuple("missing", 0);
    EXPECT_EQ(&first, &second);
    // Although read through first, this is the style of the second call, which refilled the same
    // tuple from "Default".
    EXPECT_EQ(S(first.customCFG), "d1");

    // A row that holds nothing gives no style; the default of the last call stays.
    EXPECT_EQ(S(TextStyleCFG::GetStyleCFGTuple("empty", 0).customCFG), "none");
    RemoveTable("textStyle");
    TextStyleCFGTuple& without = TextStyleCFG::GetStyleCFGTuple("title", 0);
    EXPECT_EQ(S(without.customCFG), "none");
    // "d0" comes from the "missing" call: neither the empty row nor the removed table overwrote
    // defaultCFG.
    EXPECT_EQ(S(without.defaultCFG), "d0");
}

struct FakeText {
    TextStyleCFG::Color color;
};

TEST_F(TextStyleCFGTest, ColourSettersAndTheColourParsedOnce) {
    FakeText text;
    TextStyleCFG::Gold1(&text);
    // Exact comparison of floats works here because the parser also divides the byte by 255.0f.
    EXPECT_EQ(text.color, (TextStyleCFG::Color{0xf2 / 255.0f, 0xa6 / 255.0f, 0x3a / 255.0f, 1}));
    TextStyleCFG::Back0(&text);
    EXPECT_EQ(text.color, (TextStyleCFG::Color{0x12 / 255.0f, 0x12 / 255.0f, 0x12 / 255.0f, 1}));
    // The cast gives the template its component type, which a bare nullptr could not.
    TextStyleCFG::White0(static_cast<FakeText*>(nullptr));  // nothing to set

    TextStyleCFG::IndexColorVal val("#ff0000");
    EXPECT_FALSE(val.caseSet);
    EXPECT_EQ(val.color(), (TextStyleCFG::Color{1, 0, 0, 1}));
    // Changing the text after the first read has no effect, as caseSet keeps color() from parsing
    // again.
    val.col = "#00ff00";
    EXPECT_TRUE(val.caseSet);
    EXPECT_EQ(val.color(), (TextStyleCFG::Color{1, 0, 0, 1}));
}

TEST_F(TextStyleCFGTest, HtmlColourForms) {
    struct Case {
        std::string html;
        bool ok;
        TextStyleCFG::Color c;
    } cases[] = {
        {"#f00", true, {1, 0, 0, 1}},
        {"#f008", true, {1, 0, 0, 0x88 / 255.0f}},
        {"#00FF00", true, {0, 1, 0, 1}},
        {"#0000ff80", true, {0, 0, 1, 0x80 / 255.0f}},
        {"ff0000", false, {}},
        {"#ff00", true, {1, 1, 0, 0}},
        {"#ff000", false, {}},
        {"#gg0000", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.html);
        TextStyleCFG::Color got;
        EXPECT_EQ(TextStyleCFG::TryParseHtmlColor(c.html, got), c.ok);
        // A rejected text has no expected colour, so only the return value is checked for it.
        if (c.ok) {
            EXPECT_EQ(got, c.c);
        }
    }
}

}  // namespace
}  // namespace tez

/*
 * Tests the size queries against one table that the fixture installs before each test. Plain
 * sizes, grid sizes and the direct readers have a test each, and another pins down that queries
 * share a single result object. Expected values are pixels worked out by hand from the table, the
 * parent size and the screen size.
 */
#include "config/PrefabSizeCFG.h"

#include <gtest/gtest.h>

#include <string>

#include "config/TextsTestFixture.h"

namespace tez {
namespace {

// Each row isolates a rule: "mixed" keeps a unit that is not converted, "empty" has no members,
// "noRows" lacks the row limits, and "rows" gives numbers without units for the direct readers.
constexpr const char* kSizes = R"({
  "ver": 1,
  "pix":   {"widthUnit": 0, "widthValue": 100, "heightUnit": 0, "heightValue": 50},
  "cm":    {"widthUnit": 1, "widthValue": 2, "heightUnit": 1, "heightValue": 1.5},
  "pct":   {"widthUnit": 2, "widthValue": 50, "heightUnit": 2, "heightValue": 25},
  "keepH": {"widthUnit": 0, "widthValue": 100, "heightUnit": 0, "heightValue": 7, "keepScale": 1, "keepValue": 1.5},
  "keepW": {"widthUnit": 1, "widthValue": 1, "heightUnit": 0, "heightValue": 80, "keepScale": 2, "keepValue": 0.5},
  "mixed": {"widthUnit": 3, "widthValue": 1, "heightUnit": 1, "heightValue": 1, "keepScale": 1, "keepValue": 2},
  "empty": {},
  "grid":  {"widthUnit": 0, "widthValue": 200, "heightUnit": 0, "heightValue": 100, "keepScale": 1,
            "keepValue": 0.5, "minRow": 2, "maxRow": 4},
  "wideItem": {"widthUnit": 0, "widthValue": 600, "heightUnit": 0, "heightValue": 100, "minRow": 3, "maxRow": 4},
  "noRows": {"widthUnit": 0, "widthValue": 100, "heightUnit": 0, "heightValue": 100},
  "rows":  {"widthValue": 12.5, "heightValue": 7, "keepValue": 0.75, "minRow": 3, "maxRow": 6}
})";

class PrefabSizeCFGTest : public test::TextsTest {
  protected:
    PrefabSizeCFGTest() {
        SetTable("prefabSize", kSizes);
        // Portrait is the starting state; the grid test replaces it for each case.
        Screen(1080, 2400);
    }
    static void Screen(int w, int h) {
        TezSceneBase::screenWidth = w;
        TezSceneBase::screenHeight = h;
    }
};

struct Expected {
    float w;
    SetType wu;
    float h;
    SetType hu;
};

// The null check uses ASSERT because the lines after it dereference s. It leaves this helper only,
// so the calling test goes on to its next case. Values are compared with float tolerance, as they
// come from float arithmetic.
void ExpectSize(const SizeValue* s, const Expected& e) {
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->widthValue.val, e.w);
    EXPECT_EQ(s->widthValue.unit, e.wu);
    EXPECT_FLOAT_EQ(s->heightValue.val, e.h);
    EXPECT_EQ(s->heightValue.unit, e.hu);
}

TEST_F(PrefabSizeCFGTest, SizesInPixels) {
    constexpr SetType P = SetType::Pixel;
    // With the 800x600 parent, "pct" gives 50% of 800 = 400 and 25% of 600 = 150. In "keepH" the
    // stored height 7 is replaced by 100 × 1.5 = 150. In "keepW" the width first becomes 120
    // pixels and is then replaced by 80 × 0.5 = 40. In "mixed" the height converts to 120 but the
    // units differ, so keepScale has no effect.
    struct Case {
        std::string key;
        bool withParent;
        Expected e;
    } cases[] = {
        {"pix", true, {100, P, 50, P}},
        {"cm", true, {240, P, 180, P}},  // 120 pixels per centimetre before the screen is measured
        {"pct", true, {400, P, 150, P}},
        {"pct", false, {0, P, 0, P}},
        {"keepH", true, {100, P, 150, P}},
        {"keepW", true, {40, P, 80, P}},  // converted from centimetres, then coupled
        {"mixed", true, {1, SetType::SameScale, 120, P}},
        {"empty", true, {0, P, 0, P}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + (c.withParent ? " in 800x600" : " without parent"));
        ExpectSize(c.withParent ? PrefabSizeCFG::GetPrefabSizeValue(c.key, platform::Vector2{800, 600})
                                : PrefabSizeCFG::GetPrefabSizeValue(c.key),
                   c.e);
    }
    EXPECT_EQ(PrefabSizeCFG::GetPrefabSizeValue("missing", 800, 600), nullptr);

    // A measured density takes the place of the 120 used above: 2 cm gives 200 and 1.5 cm gives
    // 150. It is set last because it would change the centimetre cases.
    UiConfig::measuredDpc = 100;
    ExpectSize(PrefabSizeCFG::GetPrefabSizeValue("cm"), {200, P, 150, P});
}

TEST_F(PrefabSizeCFGTest, EveryQueryRefillsTheSharedInstance) {
    SizeValue* first = PrefabSizeCFG::GetPrefabSizeValue("pix");
    SizeValue* second = PrefabSizeCFG::GetPrefabSizeValue("keepH");
    EXPECT_EQ(first, second);
    ASSERT_EQ(first, &SizeValue::Instance);
    // Read through the first pointer, the height is 100 × 1.5 = 150 from "keepH", no longer the 50
    // of "pix".
    EXPECT_FLOAT_EQ(first->heightValue.val, 150);

    EXPECT_EQ(PrefabSizeCFG::GetWidthValue("pix"), 100);
    // A percentage without a parent is 0, which differs from the 1 returned for a key that is not
    // there.
    EXPECT_EQ(PrefabSizeCFG::GetHeightValue("pct"), 0);
    EXPECT_EQ(PrefabSizeCFG::GetWidthValue("missing"), 1);
    EXPECT_EQ(PrefabSizeCFG::GetHeightValue("missing"), 1);
}

TEST_F(PrefabSizeCFGTest, GridItemsPerRow) {
    // The gap is 10 throughout. For "grid" at 1000 wide, 1000 / 200 = 5 exceeds maxRow 4, so the
    // width is (1000 − 40) / 4 = 240 and the height half of it. With maxRow 6 the same 5 is in
    // range and the width stays 200. "wideItem" fits once, is raised to 3 and gets (1000 − 30) /
    // 3. With maxRow 2, type 1 falls back to the width rule and gives (1000 − 20) / 2 = 490.
    struct Case {
        const char* name;
        std::string key;
        int screenW, screenH, type, maxRow;
        float parentW;
        int colNum;
        float w, h;
    } cases[] = {
        {"too many fit: maxRow", "grid", 1080, 2400, 0, -1, 1000, 4, 240, 120},
        {"fits exactly", "grid", 1080, 2400, 0, -1, 900, 4, 200, 100},
        {"too few fit: minRow", "wideItem", 1080, 2400, 0, -1, 1000, 3, 970.0f / 3, 100},
        {"maxRow from the argument", "grid", 1080, 2400, 0, 6, 1000, 5, 200, 100},
        {"row defaults 2 and 4", "noRows", 1080, 2400, 0, -1, 1000, 4, 240, 100},
        {"zero item width", "empty", 1080, 2400, 0, -1, 1000, 4, 240, 0},
        {"landscape 2400x1080: 10", "grid", 2400, 1080, 1, -1, 1000, 10, 90, 45},
        {"landscape 1280x1080: 5.33 gives 5", "grid", 1280, 1080, 1, -1, 1000, 5, 190, 95},
        {"landscape 1100x1080: at least 5", "grid", 1100, 1080, 1, -1, 1000, 5, 190, 95},
        {"landscape 5400x1080: 22.5 to even", "grid", 5400, 1080, 1, -1, 1000, 22, 780.0f / 22, 390.0f / 22},
        {"type 1 with maxRow 2: by width", "grid", 2400, 1080, 1, 2, 1000, 2, 490, 245},
        {"type 1 in portrait: by width", "grid", 1080, 2400, 1, -1, 1000, 4, 240, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen(c.screenW, c.screenH);
        // No case expects -7, so a query that failed to write colNum would show up.
        int colNum = -7;
        const SizeValue* s = PrefabSizeCFG::GetPrefabSizeValueMinMax(c.key, platform::Vector2{c.parentW, 800},
                                                                     10, colNum, c.type, c.maxRow);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(colNum, c.colNum);
        EXPECT_FLOAT_EQ(s->widthValue.val, c.w);
        EXPECT_FLOAT_EQ(s->heightValue.val, c.h);
    }
    // Starting from 7 shows that the query writes 0 for an absent key instead of leaving the
    // caller's number.
    int colNum = 7;
    EXPECT_EQ(PrefabSizeCFG::GetPrefabSizeValueMinMax("missing", platform::Vector2{1000, 800}, 10, colNum, 0),
              nullptr);
    EXPECT_EQ(colNum, 0);
}

TEST_F(PrefabSizeCFGTest, DirectReadersWithTheirDefaults) {
    // "pix" exists but has no keepValue or row limits, so its defaults are per member; "missing"
    // gets the same defaults for a whole absent row.
    struct Case {
        std::string key;
        double w, h, keep;
        int minRow, maxRow;
    } cases[] = {
        {"rows", 12.5, 7, 0.75, 3, 6},
        {"pix", 100, 50, 0, 2, 4},
        {"missing", 0, 0, 0, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(PrefabSizeCFG::GetWidthDValueirect(c.key), c.w);
        EXPECT_EQ(PrefabSizeCFG::GetHeightValueDirect(c.key), c.h);
        EXPECT_EQ(PrefabSizeCFG::GetKeepValueDirect(c.key), c.keep);
        EXPECT_EQ(PrefabSizeCFG::GetMinRowDirect(c.key), c.minRow);
        EXPECT_EQ(PrefabSizeCFG::GetMaxRowDirect(c.key), c.maxRow);
    }
    // Without the table the direct reader falls back to its default, while the converting query
    // returns null.
    RemoveTable("prefabSize");
    EXPECT_EQ(PrefabSizeCFG::GetMinRowDirect("rows"), 2);
    EXPECT_EQ(PrefabSizeCFG::GetPrefabSizeValue("pix"), nullptr);
}

}  // namespace
}  // namespace tez

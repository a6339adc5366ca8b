/*
 * Checks the number texts through tables of typical and boundary values. Counts around 100000 and
 * 100000000 show where the units change, and values with extra digits show whether a result is cut
 * or rounded.
 */
#include "config/tables/NumTextUtils.h"

#include <gtest/gtest.h>

#include <string>

#include "config/TextsTestFixture.h"

namespace tez {
namespace {

// The texts hold just a placeholder and a unit mark, so an expected string shows directly which
// number was put in and which text was chosen.
class NumTextUtilsTest : public test::TextsTest {
  protected:
    NumTextUtilsTest() {
        SetTable("language", R"({"resorted_num_wan": "[wan]万", "resorted_num_yi": "[yi]亿",
                                 "num_float_to_percent": "[percentVal]%"})");
    }
};

TEST_F(NumTextUtilsTest, ShortForms) {
    // The rows lie on both sides of each threshold. 199999 is 19.9999 units and is cut to 19.9,
    // while the exact form keeps its digits because the remainder by 100 is 99. Negative counts
    // stay below all thresholds, so they remain plain whatever their size.
    struct Case {
        int64_t num;
        std::string plain, exact;  // GetResortedNum, GetResortedNumStyle1 with allShow
    } cases[] = {
        {0, "0", "0"},
        {-500000, "-500000", "-500000"},
        {99999, "99999", "99999"},
        {100000, "10万", "10万"},
        {120000, "12万", "12万"},
        {123400, "12.3万", "12.3万"},
        {150000, "15万", "15万"},
        {199999, "19.9万", "199999"},
        {654321, "65.4万", "654321"},
        {654350, "65.4万", "654350"},
        {99990000, "9999万", "9999万"},
        {99999999, "10000万", "99999999"},  // single precision rounds the count up before the division
        {100000000, "1亿", "1亿"},
        {150000000, "1.5亿", "1.5亿"},
        {150000001, "1.5亿", "150000001"},
        {123456789012, "1234.5亿", "123456789012"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        EXPECT_EQ(NumTextUtils::GetResortedNum(c.num), c.plain);
        EXPECT_EQ(NumTextUtils::GetResortedNumStyle1(c.num, 0, false), c.plain);
        EXPECT_EQ(NumTextUtils::GetResortedNumStyle1(c.num, 0, true), c.exact);
    }
}

TEST_F(NumTextUtilsTest, OneDecimalCutNeverRounded) {
    // -1.25 shows that the cut goes downwards, not towards zero. 3e10 is whole but does not fit a
    // 32-bit integer, so it takes the branch that writes one decimal.
    struct Case {
        double v;
        std::string text;
    } cases[] = {
        {15, "15"},      {0, "0"},      {-3, "-3"},      {65.4321, "65.4"},
        {19.99, "19.9"}, {0.05, "0.0"}, {-1.25, "-1.3"}, {3e10, "30000000000.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(NumTextUtils::GetF1(c.v, 0), c.text);
    }
}

TEST_F(NumTextUtilsTest, PercentsInSinglePrecision) {
    EXPECT_EQ(NumTextUtils::GetPercentFloat(0.24685f), 0.2469f);
    // Scaled by 10000 this is about -0.5, which rounds away from zero to -1.
    EXPECT_EQ(NumTextUtils::GetPercentFloat(-0.00005f), -0.0001f);
    EXPECT_EQ(NumTextUtils::GetPercentFloat(0.5f), 0.5f);

    // Style 0 ignores the format, so those rows leave it empty. With style 1, 0.5 gives "50%" and
    // not "50.0%", because whole percentages skip the format.
    struct Case {
        float val;
        int style;
        std::string format, text;
    } cases[] = {
        {0.24685f, 0, "", "24.69%"}, {0.5f, 0, "", "50%"},   {0, 0, "", "0%"},
        {0.123f, 1, "F1", "12.3%"},  {0.5f, 1, "F1", "50%"}, {0.1256f, 1, "F2", "12.56%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.val << " style " << c.style);
        EXPECT_EQ(NumTextUtils::GetPercentStr(c.val, c.style, c.format), c.text);
    }
}

TEST_F(NumTextUtilsTest, NumbersUnderAFormat) {
    EXPECT_EQ(NumTextUtils::GetNumStrFN(12.345, "F1", false), "12.3");
    EXPECT_EQ(NumTextUtils::GetNumStrFN(12, "F1", false), "12.0");
    EXPECT_EQ(NumTextUtils::GetNumStrFN(12, "F1", true), "12");
    // -0.5 is not whole, so the format still applies although the flag is set.
    EXPECT_EQ(NumTextUtils::GetNumStrFN(-0.5, "F2", true), "-0.50");
}

}  // namespace
}  // namespace tez

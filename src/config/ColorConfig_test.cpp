/*
 * Pins each named colour and the stage array of ColorConfig to literal texts, so an accidental
 * change of a value fails here. Comparison is by exact text, including letter case.
 */
#include "config/ColorConfig.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tez {
namespace {

TEST(ColorConfig, NamedColoursAndStageColours) {
    // The list is kept by hand: a colour added to ColorConfig is covered only once it gets a row
    // here.
    struct Case {
        const char* name;
        std::string_view value;
        std::string_view expected;
    } cases[] = {
        {"red", ColorConfig::red, "FF0000"},
        {"red1", ColorConfig::red1, "c12727"},
        {"green", ColorConfig::green, "00FF00"},
        {"upGreen0", ColorConfig::upGreen0, "0b7700"},
        {"downRed0", ColorConfig::downRed0, "950303"},
        {"upGreen1", ColorConfig::upGreen1, "35d50a"},
        {"addGreen", ColorConfig::addGreen, "4fb135"},
        {"addGreen1", ColorConfig::addGreen1, "7CB143"},
        {"attrColor", ColorConfig::attrColor, "ff8a00"},
        {"skillGreen", ColorConfig::skillGreen, "33E033"},
        {"nameColor", ColorConfig::nameColor, "4FF1FF"},
        {"skillMainColor", ColorConfig::skillMainColor, "f2d08f"},
        {"skillSubColor", ColorConfig::skillSubColor, "9d9689"},
        {"textColor", ColorConfig::textColor, "E3BB19"},
        {"color_ebc171", ColorConfig::color_ebc171, "ebc171"},
        {"color_ff8a00", ColorConfig::color_ff8a00, "ff8a00"},
        {"color_4fb135", ColorConfig::color_4fb135, "4fb135"},
        {"color_world", ColorConfig::color_world, "FFDF00"},
        {"color_private", ColorConfig::color_private, "9370DB"},
        {"color_clan", ColorConfig::color_clan, "32CD32"},
        {"color_tool_red", ColorConfig::color_tool_red, "FF2200"},
    };
    for (const Case& c : cases) {
        // Adds the colour's name to a failure message, as the comparison alone shows only the two
        // values.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value, c.expected);
    }

    // Index 0 without a breakthrough, awakening count + 1 after: every count from 4 on shares
    // the last colour.
    ASSERT_EQ(ColorConfig::genStageColors.size(), 12u);
    // Written out again instead of taken from the array, so that a changed entry is noticed.
    const std::string_view firstFive[] = {"CDBBA1", "63D469", "5BB1EE", "B884D9", "F1DD6C"};
    for (size_t i = 0; i < ColorConfig::genStageColors.size(); ++i) {
        SCOPED_TRACE(i);
        // The bound of 5 keeps the index inside firstFive. Index 5, awakening count 4, is the
        // first to expect "DB8A7F".
        EXPECT_EQ(ColorConfig::genStageColors[i], i < 5 ? firstFive[i] : "DB8A7F");
    }
}

}  // namespace
}  // namespace tez

/*
 * Pins the restraint table cell by cell, and a few settings whose sign, scale or value is easily
 * mistaken for an error, so that a careless edit of the constants fails here.
 */
#include "battle/engine/WarBasicCfg.h"

#include <gtest/gtest.h>

#include "battle/engine/BuffID.h"

namespace tez::test {
namespace {

TEST(WarBasicCfg, RestraintTableRows) {
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            SCOPED_TRACE(row * 10 + col);
            const bool strong = (row == 0 && col == 3) || (row == 1 && col == 0) || (row == 2 && col == 1) ||
                                (row == 3 && col == 2);
            // Ordinary pairs expect 1.0. Of the strong ones, row 0 expects 1.3, row 2 expects 1.4,
            // and rows 1 and 3 share 1.2.
            const float expected = !strong ? 1.0f : row == 0 ? 1.3f : row == 2 ? 1.4f : 1.2f;
            EXPECT_EQ((*WarBasicCfg::adaptRestrainRatio[row])[col], expected);
        }
    }
    EXPECT_EQ(WarBasicCfg::adaptRestrainRatio[2], &WarBasicCfg::adaptRestrainRatio2);
}

TEST(WarBasicCfg, ValuesThatReadOddly) {
    EXPECT_EQ(WarBasicCfg::selfDieScore, 0);
    EXPECT_EQ(WarBasicCfg::decScoreDis_Val, -2);
    EXPECT_EQ(WarBasicCfg::equipOtherRatio, 75.0f);
    EXPECT_EQ(WarBasicCfg::flagHashStartVal, 1000);
    EXPECT_EQ(WarBasicCfg::miniMapTxtAreaVal.at("root1"), 1.48f);
    EXPECT_EQ(BuffID::CFBuffID, "buffB_CF");
}

}  // namespace
}  // namespace tez::test

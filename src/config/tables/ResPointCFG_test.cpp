/*
 * Checks the resource point readers against maps.json: clamping of levels, fallback from kind keys
 * to general ones, texts, city counts, stages and the scaled reward. The expected numbers come
 * from that data file, so a change there must be matched here.
 */
#include "config/tables/ResPointCFG.h"

#include "config/tables/MissionAndMapTablesTestFixture.h"
#include "config/tables/TimeFormatUtils.h"
#include "core/TextFormat.h"

namespace tez::test {
namespace {

class ResPointCFGTest : public MissionAndMapTablesTest {
  protected:
    // GoogleTest builds a new fixture object for each test, so the tables are loaded again before
    // each one.
    ResPointCFGTest() { Load("maps.json"); }
};

TEST_F(ResPointCFGTest, LevelArraysClampTheLevelBothWays) {
    struct Case {
        int lv;
        int occupy;
        // Level -3 must equal level 0, and 99 must equal the last entry; level 1 shows that a
        // level inside the array is left alone.
        int output;
    } cases[] = {{-3, 60, 10}, {0, 60, 10}, {1, 3600, 20}, {99, 7200, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lv);
        EXPECT_EQ(ResPointCFG::GetRpOccupyTime(c.lv), c.occupy);
        EXPECT_EQ(ResPointCFG::GetRpOutputNum("wood", c.lv), c.output);
    }
    // A VIP level of -1 reads entry 0; past the top the last entry.
    EXPECT_EQ(ResPointCFG::GetResPLmt_perCity(-1), 1);
    EXPECT_EQ(ResPointCFG::GetResPLmt_perCity(9), 3);
    // The duration is formatted by the same helper, so this pins the sentence and the 3600
    // seconds, not the wording of the duration.
    EXPECT_EQ(ResPointCFG::GetRpOccupyTimeStr(1),
              TextFormat::Format("战后预计需要{0}完成占领",
                                 TimeFormatUtils::GetDurFormat(3600, "time_dur_cchar_auto")));
}

// In the data "iron" has keys of its own while "wood" takes the general ones. The times are stored
// as 3 and 10 minutes.
TEST_F(ResPointCFGTest, KindKeysFallBackToTheGeneralKey) {
    EXPECT_EQ(ResPointCFG::GetResPointBeginLv("iron"), 3);
    EXPECT_EQ(ResPointCFG::GetResPointBeginLv("wood"), 1);
    EXPECT_EQ(ResPointCFG::GetTtCostTimeSec("iron"), 180);
    EXPECT_EQ(ResPointCFG::GetTtCostTimeSec("wood"), 600);
    EXPECT_EQ(ResPointCFG::GetTtCostArr("iron").ToJson(), R"([{"type":9,"id":"gold","num":2}])");
    EXPECT_EQ(ResPointCFG::GetTtCostArr("wood").ToJson(), R"([{"type":9,"id":"food","num":5}])");
}

TEST_F(ResPointCFGTest, NamesAndTexts) {
    EXPECT_EQ(ResPointCFG::GetIDIndex("iron"), 1);
    // "stone" is not a listed kind, so it gets index 0 and, below, the name of the first kind.
    EXPECT_EQ(ResPointCFG::GetIDIndex("stone"), 0);
    EXPECT_EQ(ResPointCFG::GetIDName("iron"), "铁矿");
    EXPECT_EQ(ResPointCFG::GetIDName("stone"), "林场");
    EXPECT_EQ(ResPointCFG::GetIDActName("iron"), "采矿");
    EXPECT_EQ(ResPointCFG::GetRpLvName("iron", 0), "1级铁矿");
    EXPECT_EQ(ResPointCFG::GetRpLvOutputSpeedStr("wood", 2), "产量<wood>30/时");
    EXPECT_EQ(ResPointCFG::GetRpNoOwnerShowNum(), 5);
}

TEST_F(ResPointCFGTest, PointsAndStagesOfACity) {
    EXPECT_EQ(ResPointCFG::GetRpMaxNumCityIDLv("m2", "c15", "wood", 2), 1);
    // A level that the city does not list counts as no points.
    EXPECT_EQ(ResPointCFG::GetRpMaxNumCityIDLv("m2", "c15", "wood", 1), 0);
    EXPECT_EQ(ResPointCFG::GetRpMaxNumCityIDLv("m2", "c16", "wood", 0), 0);

    // Index 5 wraps round to stage 1 and Index 4 to stage 0, so the index may exceed the number of
    // stages.
    EXPECT_EQ(ResPointCFG::GetRpBarrierID("m2", "c15", "wood", 1, 5), "m2_resPoint_Lv1_1");
    EXPECT_EQ(ResPointCFG::GetRpBarrierID("m2", "c15", "wood", 1, 4), "m2_resPoint_Lv1_0");
    // Stages of a level start at 0: one numbered 1 alone does not count.
    EXPECT_EQ(ResPointCFG::GetRpBarrierID("m2", "c15", "wood", 2, 0), std::nullopt);
    // The failed lookup just before has cleared the ids left by the earlier successful ones.
    EXPECT_TRUE(ResPointCFG::cacheList.empty());
}

TEST_F(ResPointCFGTest, OccupationRewardIsScaled) {
    // The output at level 1 is 20, doubled by the configured multiplier.
    EXPECT_EQ(ResPointCFG::GetRpOccupyRwdDataArr("wood", 1).ToJson(), R"([{"type":9,"num":40,"id":"wood"}])");
    EXPECT_EQ(ResPointCFG::GetRpOccupyRwdDataArr("iron", 1).ToJson(), "[]");
}

}  // namespace
}  // namespace tez::test

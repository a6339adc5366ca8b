/*
 * Checks TrickCFG and a few AtvCFGWorldBoss readers against the fixture's JSON tables. The
 * expected numbers and texts come from that data, so editing it can break these tests without a
 * code change.
 */
#include "config/tables/TrickCFG.h"

#include "config/tables/AtvCFGWorldBoss.h"
#include "config/tables/MissionAndMapTablesTestFixture.h"

namespace tez::test {
namespace {

// Adds the activities table for the world-boss test, which uses this same class through an alias
// and so reports under its own suite name.
class TrickCFGTest : public MissionAndMapTablesTest {
  protected:
    TrickCFGTest() { Load("activities.json"); }
};

using AtvCFGWorldBossTest = TrickCFGTest;

// The checks after the second call read through first on purpose: they show that it is the same
// object and that t2's values, defaults included, have replaced those of t1. A missing name must
// become nullopt, not keep the old text.
TEST_F(TrickCFGTest, SharedValueIsRefilledPerCall) {
    TrickCFG::TrickCFGValue& first = TrickCFG::GetTrickCFGValue("t1");
    EXPECT_EQ(first.winPct, 60);
    EXPECT_EQ(first.name, "火攻");
    EXPECT_EQ(first.eff_vals.ToJson(), "[10]");
    TrickCFG::TrickCFGValue& second = TrickCFG::GetTrickCFGValue("t2");
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.winPct, 0);
    EXPECT_EQ(first.group, 0);
    EXPECT_EQ(first.name, std::nullopt);
    EXPECT_EQ(first.eff_vals.ToJson(), R"({"v":1})");
}

TEST_F(TrickCFGTest, VideosLimitsAndRates) {
    EXPECT_EQ(TrickCFG::GetVideoUrl(7, false), "trick_warn3.mp4");
    EXPECT_EQ(TrickCFG::GetVideoUrl(-2, true), "trick_use_warn0.mp4");
    EXPECT_EQ(TrickCFG::GetVideoUrl(1, true), "trick_use_warn1.mp4");
    EXPECT_EQ(TrickCFG::GetDayTrickTimesLmt(-1), 2);
    EXPECT_EQ(TrickCFG::GetDayTrickTimesLmt(9), 4);
    EXPECT_EQ(TrickCFG::GetCityTimesLmt(), 3);
    EXPECT_EQ(TrickCFG::GetValName(1), "防");
    // Starts the outputs at -1, which none of the expected results equals, so an output left
    // unwritten fails the test.
    int map = -1, warn = -1, eff = -1;
    TrickCFG::CalcTrickPercent(5, 1, map, warn, eff);
    EXPECT_EQ(map, 10);
    EXPECT_EQ(warn, 2);
    EXPECT_EQ(eff, 7);
}

// gp0 covers the empty list, which must give "" before any remainder is taken. The three t1 calls
// share one rand, so the differing texts come from the type alone.
TEST_F(TrickCFGTest, RandomLinesByRemainder) {
    EXPECT_EQ(TrickCFG::GetRandMSG("gp1", 4), "乙");
    EXPECT_EQ(TrickCFG::GetRandMSG("gp0", 4), "");
    EXPECT_EQ(TrickCFG::GetTrickRandMSG("t1", 2, 3), "r01");
    EXPECT_EQ(TrickCFG::GetTrickRandMSG("t1", 1, 3), "r10");
    EXPECT_EQ(TrickCFG::GetTrickRandMSG("t1", 0, 3), "m0");
    // -1 % count stays -1 for a list of two or more entries, and the array throws on that index.
    EXPECT_ANY_THROW(TrickCFG::GetRandMSG("gp1", -1));
}

TEST_F(AtvCFGWorldBossTest, RankRewards) {
    EXPECT_EQ(AtvCFGWorldBoss::GetRankIndexRwdClone(0, false).ToJson(),
              R"([{"type":9,"id":"gold","num":1}])");
    EXPECT_EQ(AtvCFGWorldBoss::GetRankIndexRwdClone(9, false).ToJson(),
              R"([{"type":9,"id":"gold","num":2}])");
    EXPECT_EQ(AtvCFGWorldBoss::GetRankLuckyNum(5), 2);
    EXPECT_EQ(AtvCFGWorldBoss::GetRankSettlementPeriodSec(), 3600);
    EXPECT_EQ(AtvCFGWorldBoss::GetSwitchEnemyCostID(), "sw_cost");
}

}  // namespace
}  // namespace tez::test

/*
 * Checks the YwtCFG accessors against the values of one loaded table. The fixture loads it while
 * it is being constructed, so a test body can call the static accessors straight away. One test
 * walks VIP levels through rows of expected counts, the other checks single prices, costs, rewards
 * and flags.
 */
#include "config/tables/YwtCFG.h"

#include "config/tables/MissionAndMapTablesTestFixture.h"

namespace tez::test {
namespace {

class YwtCFGTest : public MissionAndMapTablesTest {
  protected:
    YwtCFGTest() { Load("activities.json"); }
};

TEST_F(YwtCFGTest, TimesByVipLevel) {
    // The rows for -1 and 0 expect the same numbers: a negative level reads like level 0.
    struct Case {
        int vip;
        int freeRf, freeAtk, extraRf, extraAtk, manual;
    } cases[] = {{-1, 10, 5, 6, 8, 0}, {0, 10, 5, 6, 8, 0}, {1, 11, 6, 6, 9, 1}, {30, 14, 6, 6, 9, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vip);
        EXPECT_EQ(YwtCFG::GetFreeRfTimes(c.vip), c.freeRf);
        EXPECT_EQ(YwtCFG::GetFreeAtkTimes(c.vip), c.freeAtk);
        EXPECT_EQ(YwtCFG::GetRfTimeExtra(c.vip), c.extraRf);
        EXPECT_EQ(YwtCFG::GetAtkTimeExtra(c.vip), c.extraAtk);
        EXPECT_EQ(YwtCFG::GetManualNum(c.vip), c.manual);
    }
}

TEST_F(YwtCFGTest, PricesCostsAndRewards) {
    EXPECT_EQ(YwtCFG::GetAtkTimesPrizes(1), 20);
    EXPECT_EQ(YwtCFG::GetAtkTimesPrizes(8), 40);
    // Compared as text, so member order counts: here "num" precedes "id", while the reward below
    // has them the other way round.
    EXPECT_EQ(YwtCFG::GetRfTimesCost(3).ToJson(), R"([{"type":9,"num":5,"id":"gold"}])");
    for (int type : {0, 1, 2, 3}) {
        SCOPED_TRACE(type);
        const std::string card = type == 2 ? "card_b" : "card_a";
        EXPECT_EQ(YwtCFG::GetCostArrTypeClone(type).ToJson(),
                  R"([{"type":3,"num":1,"id":")" + card + R"("}])");
    }
    EXPECT_EQ(YwtCFG::GetDefRankIndexRwdClone(5).ToJson(), R"([{"type":9,"id":"gold","num":2}])");
    EXPECT_EQ(YwtCFG::GetDefRankLuckyNum(1), 1);
    EXPECT_EQ(YwtCFG::GetDefRankSettlementPeriodSec(), 604800000000);
    EXPECT_EQ(YwtCFG::GetRFAutoDelaySeconds(), 120);
    EXPECT_EQ(YwtCFG::GetAtkRoleCdSec(), 240);
    EXPECT_TRUE(YwtCFG::IsBlockGen("g_wu"));
    EXPECT_FALSE(YwtCFG::IsBlockGen("g_wen"));
}

}  // namespace
}  // namespace tez::test

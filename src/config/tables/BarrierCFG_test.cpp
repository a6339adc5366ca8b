/*
 * Checks that the arena id list is rebuilt by version and not by content, by replacing the
 * "barriers" table under the cache and reading the list again.
 */
#include "config/tables/BarrierCFG.h"

#include "config/tables/MissionAndMapTablesTestFixture.h"

namespace tez::test {
namespace {

class BarrierCFGTest : public MissionAndMapTablesTest {
  protected:
    BarrierCFGTest() { Load("maps.json"); }
};

TEST_F(BarrierCFGTest, ArenaStageIdsAreRebuiltWhenTheVersionChanges) {
    const std::vector<std::string> first{"nor_YWT0", "nor_YWT1"};
    EXPECT_EQ(BarrierCFG::GetYwtIDList(), first);
    // Same version: the list is not rebuilt, even though the table now has nor_YWT2.
    GameCFG::SetConfigForTests("barriers", Js(R"({"ver":5,"nor_YWT0":{},"nor_YWT1":{},"nor_YWT2":{}})"));
    // Equal addresses show that the getter hands out the cached vector itself and not a copy.
    EXPECT_EQ(&BarrierCFG::GetYwtIDList(), &BarrierCFG::instance.idList);
    EXPECT_EQ(BarrierCFG::GetYwtIDList(), first);
    GameCFG::SetConfigForTests("barriers", Js(R"({"ver":6,"nor_YWT0":{},"nor_YWT1":{},"nor_YWT2":{}})"));
    EXPECT_EQ(BarrierCFG::GetYwtIDList(), (std::vector<std::string>{"nor_YWT0", "nor_YWT1", "nor_YWT2"}));
    EXPECT_EQ(BarrierCFG::instance.ver, 6);
    // A newer table without arena stages must empty the list, not leave the three old ids.
    GameCFG::SetConfigForTests("barriers", Js(R"({"ver":7})"));
    EXPECT_TRUE(BarrierCFG::GetYwtIDList().empty());
    EXPECT_TRUE(BarrierCFG::GetBarrierCFG("nor_YWT0").IsNull());
}

}  // namespace
}  // namespace tez::test

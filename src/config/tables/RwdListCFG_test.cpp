/*
 * Checks the reward package readers and their link to the reward rolls, which read the same table
 * through an installed reader.
 */
#include "config/tables/RwdListCFG.h"

#include <gtest/gtest.h>

#include "config/tables/TableAccessorTestFixture.h"
#include "roledata/RwdList.h"

namespace tez {
namespace {

class RwdListCFGTest : public test::TableAccessorTest {
  protected:
    RwdListCFGTest() { Load("items.json"); }
};

TEST_F(RwdListCFGTest, PackagesByRewardId) {
    EXPECT_TRUE(RwdListCFG::IsRwdIDLegal("rw_card"));
    EXPECT_FALSE(RwdListCFG::IsRwdIDLegal("nope"));
    EXPECT_EQ(RwdListCFG::GetPackageName("rw_card"), "专属包");
    // The icon comes back in text form, as the caller expects a string.
    EXPECT_EQ(RwdListCFG::GetPackageIcon("rw_card"), "12");
    EXPECT_EQ(RwdListCFG::GetPackageName("rw_gold"), "");
    EXPECT_EQ(RwdListCFG::GetPackageIcon("nope"), "");
}

TEST_F(RwdListCFGTest, TheRegisteredReaderLetsTheRollsReadTheFacade) {
    EXPECT_EQ(RwdList::GetRealRwdList("rw_gold").ToJson(), R"([{"type":9,"id":"gold","num":20}])");
    // Replaces the entry after it has been read once: the count going from 20 to 5 proves that the
    // rolls read the current table on each call.
    Install("rwdCon_root0",
            test::Js(R"({"rw_gold":{"package":{"packType":1,"type":9,"id":"gold","numA":5}}})"));
    EXPECT_EQ(RwdList::GetRealRwdList("rw_gold").ToJson(), R"([{"type":9,"id":"gold","num":5}])");

    // Without the reader the rolls find no entry, so they give an empty list and log the reward
    // id.
    RwdList::configTable.ResetForTests();
    EXPECT_EQ(RwdList::GetRealRwdList("rw_gold").ToJson(), "[]");
    EXPECT_TRUE(log.Contains("错误的RwdID rw_gold"));
}

}  // namespace
}  // namespace tez

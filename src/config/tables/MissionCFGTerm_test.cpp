/*
 * Checks the key caches, the term lists read from the loaded missions, and the report texts with
 * their guide targets. The tests look at the public caches directly, so their sizes show how far a
 * call has extended them.
 */
#include "config/tables/MissionCFGTerm.h"

#include "config/tables/MissionAndMapTablesTestFixture.h"

namespace tez::test {
namespace {

using KeyList = MissionCFGTerm::KeyList;

class MissionCFGTermTest : public MissionAndMapTablesTest {
  protected:
    MissionCFGTermTest() {
        Load("missions.json");
        OverrideRoleMap(1, "root1");
    }
};

TEST_F(MissionCFGTermTest, KeyListsGrowAsAsked) {
    // The first request fills the indexes 0 to 30, hence 31 keys.
    ASSERT_EQ(MissionCFGTerm::finishTerms().size(), 31u);
    EXPECT_EQ(MissionCFGTerm::finishTerms()[30], "finish_30");
    EXPECT_EQ(MissionCFGTerm::GetFinishKey(40), "finish_40");
    // Asking for index 40 extended the same list to 0 through 40 rather than adding a single key.
    EXPECT_EQ(MissionCFGTerm::PreKeyTermListDict["finish_"].size(), 41u);
    EXPECT_EQ(MissionCFGTerm::GetCloseKey(2), "close_2");
    EXPECT_EQ(MissionCFGTerm::GetStpIndexPreKey(4), "stp_4_finish_");
    // Stage 4 brought the stages 0 to 3 with it.
    EXPECT_EQ(MissionCFGTerm::StpPreKeyList.size(), 5u);
    EXPECT_EQ(MissionCFGTerm::GetStpTermKey(2, 7), "stp_2_finish_7");
    // A negative index is refused by an exception, not by an empty key.
    EXPECT_ANY_THROW(MissionCFGTerm::GetShowKey(-1));
}

TEST_F(MissionCFGTermTest, TermListsEndAtTheFirstGap) {
    struct Case {
        // Type 7 has no prefix of its own, so its row expects bare numbers as keys.
        int type;
        KeyList keys;
    } cases[] = {{0, {"start_0"}}, {1, {"finish_0", "finish_1"}}, {2, {}}, {7, {"0", "1"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(MissionCFGTerm::GetTypeTermList("AREA_P_Pve", "m1", c.type), c.keys);
    }
    // The old entry must be gone after the call, which shows that the list is replaced and not
    // appended to.
    KeyList buffer{"old"};
    EXPECT_EQ(MissionCFGTerm::GetFinishTermList("AREA_P_Pve", "m1", &buffer),
              (KeyList{"finish_0", "finish_1"}));
    EXPECT_EQ(buffer, (KeyList{"finish_0", "finish_1"}));
    // Without the mission the caller's list is left as it is.
    EXPECT_TRUE(MissionCFGTerm::GetFinishTermList("AREA_P_Pve", "nosuch", &buffer).empty());
    EXPECT_EQ(buffer.size(), 2u);
    EXPECT_EQ(MissionCFGTerm::GetIndexStpTermList("AREA_P_Pve", "m1", 0),
              (KeyList{"stp_0_finish_0", "stp_0_finish_1"}));
}

TEST_F(MissionCFGTermTest, ReportTextsAndGuideTargets) {
    EXPECT_EQ(MissionCFGTerm::GetTermMsg("finish_0"), "击败敌军");
    EXPECT_EQ(MissionCFGTerm::GetTermMsg("finish_1"), "");
    // Starts with a leftover value so that the checks below can tell a cleared parameter from an
    // untouched one.
    std::optional<std::string> par = "stale";
    EXPECT_EQ(MissionCFGTerm::GetTermGotoID("finish_0", par), "m12");
    EXPECT_EQ(par, "3");
    // The same target as before but without a parameter, so the "3" of the previous call must
    // disappear.
    EXPECT_EQ(MissionCFGTerm::GetTermGotoID("finish_1", par), "m12");
    EXPECT_EQ(par, std::nullopt);
    EXPECT_EQ(MissionCFGTerm::GetTermGotoID("finish_2", par), std::nullopt);
    EXPECT_EQ(MissionCFGTerm::GetTermGotoID("nosuch"), std::nullopt);
    EXPECT_EQ(MissionCFGTerm::GetRealGotoIDAndRepPmStr(std::nullopt, par), std::nullopt);
    EXPECT_EQ(MissionCFGTerm::GetRealGotoIDAndRepPmStr("a,b,c", par), "a");
    EXPECT_EQ(par, "b");
}

}  // namespace
}  // namespace tez::test

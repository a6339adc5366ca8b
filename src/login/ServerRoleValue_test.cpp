/*
 * Checks the texts, tabs, lists and weights derived from servers and roles that the tests write
 * straight into AccountCls. The tab and list tests expect exact counts, so they need a model that
 * holds no servers when they start. The progress test uses a role of its own and replaces the map
 * configuration instead.
 */
#include "login/ServerRoleValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/GameCFG.h"
#include "core/json/JsonMapper.h"

namespace tez {
namespace {

class ServerRoleTexts : public ::testing::Test {
  protected:
    // Calling it again with the same id rewrites that entry, as the loop over display numbers
    // does. The status is left alone.
    static SrvCls& Add(int id, const std::string& name, int shown = -1) {
        SrvCls& srv = AccountCls::servers[id];
        srv.id = id;
        srv.name = name;
        srv.show_server_id = shown;
        return srv;
    }
};

TEST_F(ServerRoleTexts, ANameWithAnAtSignGivesNumberAndName) {
    // An explicit number, 7 or 1, must not displace the "S1" taken from the name.
    for (int shown : {-1, 7, 1}) {
        SCOPED_TRACE(shown);
        Add(1, "S1@East", shown);
        EXPECT_EQ(ServerRoleValue::GetServerShowIDText(1), "S1");
        EXPECT_EQ(ServerRoleValue::GetServerShowNameText(1), "East");
    }
    Add(2, "A@B@C");
    EXPECT_EQ(ServerRoleValue::GetServerNameR(2), "B") << "up to a second @";
    Add(3, "Plain", 30);
    EXPECT_EQ(ServerRoleValue::GetServerShowNameText(3), "Plain");
    EXPECT_EQ(ServerRoleValue::GetServerShowIDText(99), "") << "unknown server";
    EXPECT_EQ(ServerRoleValue::GetServerName(99), "");
    AccountCls::current_srv_index = 1;
    EXPECT_EQ(ServerRoleValue::GetServerShowFullName(-1), "S1 East") << "-1 is the current server";
}

TEST_F(ServerRoleTexts, SeasonTabsAreLabelledByPosition) {
    // The 42 is a leftover that the call has to remove.
    std::vector<int32_t> tabs{42};
    int32_t len = 0;
    EXPECT_EQ(ServerRoleValue::GetSrvPeriodTabListStr(tabs, len), "一赛季");
    EXPECT_EQ(len, 1) << "no server at all";
    EXPECT_TRUE(tabs.empty());
    // Out of order and with two ids in one season: 5001 / 1000 is 5, while 1001 and 1002 both give
    // 1.
    for (int id : {5001, 1001, 1002}) Add(id, "s");
    EXPECT_EQ(ServerRoleValue::GetSrvPeriodTabListStr(tabs, len), "一赛季,二赛季");
    EXPECT_EQ(tabs, (std::vector<int32_t>{1, 5}));
    EXPECT_EQ(len, 2);
    EXPECT_EQ(ServerRoleValue::GetIndexPeriodStr(10), "十一赛季");
    EXPECT_EQ(ServerRoleValue::GetIndexPeriodStr(11), "") << "beyond the eleventh";
    EXPECT_EQ(ServerRoleValue::GetIndexPeriodStr(-1), "");
}

TEST_F(ServerRoleTexts, StatesListsAndSortWeights) {
    // This reference is used again after more servers are added, so entries have to stay in place
    // as the container grows.
    SrvCls& proposed = Add(2, "p");
    proposed.new_user_default_enter = true;
    SrvCls& big = Add(9000, "b");
    big.status = 4;
    Add(3, "r").status = 3;
    EXPECT_GT(ServerRoleValue::GetSrvSortPow(proposed), ServerRoleValue::GetSrvSortPow(big));
    EXPECT_EQ(ServerRoleValue::GetServerState(9000), 2);
    // The status was never set here, so this also pins the default of SrvCls to 1.
    EXPECT_EQ(ServerRoleValue::GetServerState(2), 1);
    EXPECT_EQ(ServerRoleValue::GetServerState(3), 0);
    EXPECT_EQ(ServerRoleValue::GetServerState(77), 0);
    EXPECT_TRUE(ServerRoleValue::CaseReCmd(3));
    EXPECT_FALSE(ServerRoleValue::CaseNew(77));
    EXPECT_TRUE(ServerRoleValue::CaseServerLegal(3, 0));
    EXPECT_FALSE(ServerRoleValue::CaseServerLegal(3, 1));

    RoleCls& role = AccountCls::roles["r1"];
    role.role_id = "r1";
    role.server_id = 3;
    EXPECT_EQ(ServerRoleValue::GetRoleFromServer(3), "r1");
    EXPECT_EQ(AccountCls::GetSrvCls(3)->GetRoleIDList(), std::vector<std::string>{"r1"});
    // 1000 is the highest level that still gives no text.
    role.level = 1000;
    EXPECT_EQ(ServerRoleValue::GetRoleProcStr(&role), "");

    ServerRoleValue& value = ServerRoleValue::instance();
    value.ResetSrvList(false);
    EXPECT_EQ(value.srvLen, 3);
    // One server fewer between two fills shows that the count follows the model while the buffer
    // keeps its size.
    AccountCls::servers.Erase(9000);
    value.ResetSrvList(true);
    EXPECT_EQ(value.srvLen, 2);
    EXPECT_EQ(value.srvList.size(), 3u) << "the buffer only grows";
    value.ResetRoleList();
    EXPECT_EQ(value.roleLen, 1);
    value.Clear();
    EXPECT_EQ(value.srvLen + value.roleLen, 0);
}

TEST_F(ServerRoleTexts, TheProgressTextNamesTheCampaignMap) {
    GameCFG::ResetForTests();
    GameCFG::SetConfigForTests(
        "mapListConfig",
        TezJson::JsonMapper::ToObject(R"({"pveMapList":[{"name":"a"},{"name":"b"},{"name":"洛阳"}]})"));
    RoleCls role;
    // 1001 / 1000000 is 0, the first map, and the rest reads 1/1. 9000001 asks for index 9, past
    // the three maps, so only the space stands before "0/1".
    struct Case {
        int64_t level;
        const char* text;
    } cases[] = {{2005003, "洛阳 5/3"}, {1001, "a 1/1"}, {1000, ""}, {9000001, " 0/1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        role.level = c.level;
        EXPECT_EQ(ServerRoleValue::GetRoleProcStr(&role), c.text);
    }
    // Drops the three test maps again so that they do not reach later tests.
    GameCFG::ResetForTests();
}

}  // namespace
}  // namespace tez

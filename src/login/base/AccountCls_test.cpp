/*
 * Feeds small account records, written as JSON text, through AccountCls::ResetData and checks what
 * the shared account state holds afterwards. The fixture's helpers write one server or role
 * element each, and the tests join them into whole records. Several tests send a further record
 * without clearing, because that is where pruning, kept values and cached pointers matter. The
 * account is static state, so inside one test a record builds on what the previous one left unless
 * it clears first.
 */
#include "login/base/AccountCls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreExceptions.h"
#include "core/json/JsonMapper.h"
#include "tests/support/LogCapture.h"

namespace tez {
namespace {

using TezJson::JsonData;
using TezJson::JsonMapper;

class AccountModel : public ::testing::Test {
  protected:
    // The hook is static, so a day count installed by one test would otherwise still answer in the
    // tests that run after it.
    ~AccountModel() override { SrvCls::daysSinceOpen.ResetForTests(); }

    // The extra text goes in last and must start with a comma. It may repeat a key already
    // written: with "open_time":300 the element holds open_time twice, 100 and then 300, and the
    // recommendation test counts on the later one.
    static std::string Server(int id, const std::string& extra = "") {
        return R"({"server_id":)" + std::to_string(id) + R"(,"server_name":"s)" + std::to_string(id) +
               R"(","ip":"h","port":9,"close_time":0,"open_time":100,"time_zone":8)" + extra + "}";
    }
    // The member's name is quoted but role_id is a bare number, so the id must be digits. The
    // model is expected to hand it back as text, such as "10".
    static std::string Role(const std::string& id, int server) {
        return "\"" + id + R"(":{"role_id":)" + id + R"(,"server_id":)" + std::to_string(server) +
               R"(,"level":0,"role_name":"n","icon":"i","register_time":1})";
    }
    static void Reset(const std::string& json, bool doClear = true) {
        AccountCls::ResetData(JsonMapper::ToObject(json), doClear);
    }
    static std::vector<int> ServerIds() {
        std::vector<int> ids;
        for (const auto& e : AccountCls::servers) ids.push_back(e.key);
        return ids;
    }
    static std::vector<std::string> RoleIds() {
        std::vector<std::string> ids;
        for (const auto& e : AccountCls::roles) ids.push_back(e.key);
        return ids;
    }

    test::LogCapture log;
};

// Servers arrive as 3, 1, 2 and roles as 20, 10, so a map sorted by key would fail here. The token
// arrives as text and needs more than 32 bits.
TEST_F(AccountModel, TheMapsKeepTheReplysOrderAndRolesNeedAKnownServer) {
    Reset(R"({"uid":"7","token":"123456789012","server_list":{"servers":[)" + Server(3) + "," + Server(1) +
          "," + Server(2) + R"(]},"role_list":{"roles":{)" + Role("20", 2) + "," + Role("10", 1) + "," +
          Role("90", 9) + "}}}");
    EXPECT_EQ(ServerIds(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(AccountCls::GetDefaultSrvIndex(), 3) << "the first server of the reply";
    EXPECT_EQ(RoleIds(), (std::vector<std::string>{"20", "10"})) << "role 90's server is unknown";
    EXPECT_EQ(AccountCls::GetDefaultLastRID(), "20");
    EXPECT_EQ(AccountCls::GetRoleClsFromSrvID(1)->role_id, "10");
    EXPECT_EQ(AccountCls::token, 123456789012);
    EXPECT_FALSE(log.Contains("123456789012")) << "the token is masked in the log line";

    // A record without "server_list" after clearing: no servers, so every role is skipped.
    Reset(R"({"role_list":{"roles":{)" + Role("20", 2) + "}}}");
    EXPECT_TRUE(AccountCls::servers.empty());
    EXPECT_TRUE(AccountCls::roles.empty());
    EXPECT_EQ(AccountCls::GetDefaultSrvIndex(), -1);
    EXPECT_EQ(AccountCls::GetDefaultLastRID(), "");
}

// The second record names roles 10 and 30. Role 20 is not named and goes; role 30 is added; role
// 10 is named with unknown server 5, so it is neither updated nor removed and its name stays "n",
// not "x".
TEST_F(AccountModel, AMergeWithoutClearingPrunesAndRefillsAsTheRecordSays) {
    Reset(R"({"phone":"139","ip":"1.2.3.4","server_list":{"servers":[)" + Server(1) + "," + Server(2) +
          R"(]},"role_list":{"roles":{)" + Role("10", 1) + "," + Role("20", 2) + "}}}");
    // No "server_list": the servers stay; role 10 now on an unknown server keeps its old record.
    Reset(R"({"role_list":{"roles":{"10":{"role_id":10,"server_id":5,"level":0,"role_name":"x","icon":"",)"
          R"("register_time":0},)" +
              Role("30", 2) + "}}}",
          false);
    EXPECT_EQ(ServerIds(), (std::vector<int>{1, 2}));
    EXPECT_EQ(RoleIds(), (std::vector<std::string>{"10", "30"}));
    EXPECT_EQ(AccountCls::GetRoleCls("10")->role_name, "n");
    EXPECT_EQ(AccountCls::phone, "") << "a record without \"phone\" empties it";
    EXPECT_EQ(AccountCls::ip, "1.2.3.4");
    Reset(R"({"role_list":{"roles":null}})", false);
    EXPECT_TRUE(AccountCls::roles.empty());
    // Role 30 is put back first: the map is already empty, and the check on a "role_list" without
    // "roles" would otherwise prove nothing.
    Reset(R"({"role_list":{"roles":{)" + Role("30", 2) + "}}}", false);
    Reset(R"({"role_list":{}})", false);
    EXPECT_TRUE(AccountCls::roles.empty());
    AccountCls::Clear();
    EXPECT_EQ(AccountCls::ip, "1.2.3.4") << "Clear leaves ip";
}

// The cases run one after another on the same account without clearing, so what an earlier case
// stored is still there for the later ones.
TEST_F(AccountModel, AServerOrRoleThatDoesNotReadLeavesOnlyWholeRecords) {
    Reset(R"({"server_list":{"servers":[)" + Server(1) + R"(]},"role_list":{"roles":{)" + Role("10", 1) +
          "}}}");
    struct Case {
        const char* what;
        std::string json;
    } cases[] = {
        {"a server without port",
         R"({"server_list":{"servers":[)" + Server(2) + R"(,{"server_id":3,"server_name":"x","ip":"h"}]}})"},
        {"a server id of the wrong kind", R"({"server_list":{"servers":[{"server_id":[1]}]}})"},
        {"a role without icon",
         R"({"role_list":{"roles":{"11":{"role_id":11,"server_id":1,"level":0,"role_name":"n"}}}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_ANY_THROW(Reset(c.json, false));
        // Server 2 of the first case reads well and may stay; server 3 fails on its missing port.
        // A record entered before it was fully read would show up here with the default port -1.
        for (const auto& e : AccountCls::servers) {
            EXPECT_EQ(e.value.id, e.key);
            EXPECT_EQ(e.value.port, 9) << "no half-read server";
        }
        EXPECT_EQ(AccountCls::GetRoleCls("11"), nullptr);
        // None of the failing lists names server 1, so finding it shows that unlisted servers are
        // not dropped before the whole list has been read.
        ASSERT_NE(AccountCls::GetSrvCls(1), nullptr);
        EXPECT_EQ(AccountCls::GetSrvCls(1)->name, "s1");
        EXPECT_EQ(AccountCls::GetSrvCls(3), nullptr);
    }
}

TEST_F(AccountModel, ServerFieldsFallBackToTheirDefaults) {
    Reset(R"({"server_list":{"servers":[)" + Server(1) + "," +
          Server(2, R"(,"block":-1,"status":3,"new_user_can_enter":0,"new_user_default_enter":1,"tip":"t")") +
          "," + Server(3, R"(,"block":4)") + "]}}");
    const SrvCls& one = *AccountCls::GetSrvCls(1);
    EXPECT_EQ(one.block, 0);
    EXPECT_EQ(one.status, 1);
    EXPECT_EQ(one.show_server_id, -1);
    EXPECT_TRUE(one.new_user_can_enter);
    EXPECT_FALSE(one.CaseReCmd());
    const SrvCls& two = *AccountCls::GetSrvCls(2);
    // A block of -1 was sent, so a negative block reads as 0, the same as an absent one.
    EXPECT_EQ(two.block, 0);
    EXPECT_FALSE(two.new_user_can_enter);
    EXPECT_TRUE(two.CaseReCmd());
    EXPECT_EQ(two.tip, "t");
    EXPECT_EQ(AccountCls::GetSrvCls(3)->block, 4);
    EXPECT_EQ(AccountCls::GetDefaultSrvIndex(), 2) << "the proposed server comes first";
}

// In the first record no server has status 3 or the default-enter flag, so strict mode finds
// nothing. Loose mode passes over server 3, the newest at 900 but under maintenance, and takes 300
// over 50. In the second record both open at 100, so block 5 beats block 1.
TEST_F(AccountModel, TheRecommendedServerInStrictAndLooseMode) {
    Reset(R"({"server_list":{"servers":[)" + Server(1, R"(,"open_time":50)") + "," +
          Server(2, R"(,"open_time":300)") + "," + Server(3, R"(,"open_time":900,"status":4)") + "]}}");
    EXPECT_EQ(AccountCls::GetRecommendSrvCls(true), nullptr)
        << "only non-recommended servers admit new players";
    ASSERT_NE(AccountCls::GetRecommendSrvCls(false), nullptr);
    EXPECT_EQ(AccountCls::GetRecommendSrvCls(false)->id, 2) << "the newest open one";
    Reset(R"({"server_list":{"servers":[)" + Server(1, R"(,"status":3,"block":1)") + "," +
          Server(2, R"(,"status":3,"block":5)") + "]}}");
    EXPECT_EQ(AccountCls::GetRecommendSrvCls(true)->id, 2) << "same opening: the higher block";
}

TEST_F(AccountModel, TheCurrentServerAndRoleFollowTheirIds) {
    Reset(R"({"server_list":{"servers":[)" + Server(1) + "," + Server(2, R"(,"new_user_default_enter":1)") +
          R"(]},"role_list":{"roles":{)" + Role("10", 1) + "," + Role("20", 2) + "," + Role("30", 1) + "}}}");
    EXPECT_EQ(AccountCls::current_srv(), nullptr);
    AccountCls::current_srv_index = 2;
    EXPECT_EQ(AccountCls::current_srv()->id, 2);
    // The server was just looked up for id 2, so this fails if the cached pointer is reused
    // without comparing ids.
    AccountCls::current_srv_index = 1;
    EXPECT_EQ(AccountCls::current_srv()->id, 1);
    AccountCls::current_role_id = "10";
    EXPECT_EQ(AccountCls::current_role()->role_id, "10");
    AccountCls::current_role_id = "";
    EXPECT_EQ(AccountCls::current_role(), nullptr);
    AccountCls::current_role_id = "20";
    // This lookup also fills the cache with role 20, which the next record then removes.
    ASSERT_NE(AccountCls::current_role(), nullptr);
    // The role goes from the map: the cached record is not handed out any more.
    Reset(R"({"role_list":{"roles":{)" + Role("10", 1) + "}}}", false);
    EXPECT_EQ(AccountCls::current_role(), nullptr);
    Reset(R"({"server_list":{"servers":[)" + Server(2) + "]}}", false);
    EXPECT_EQ(AccountCls::current_srv(), nullptr) << "server 1 is gone";

    EXPECT_EQ(AccountCls::GetRecommendRoleCls()->role_id, "10") << "no role on a proposed server: the last";
    EXPECT_EQ(AccountCls::GetSrvCls(2)->GetRoleIDList(), std::vector<std::string>{});
    // Role 10 outlives its server, because the last record had no "role_list". The search by
    // server id goes through the roles and does not need the server to be known.
    EXPECT_EQ(AccountCls::GetRoleClsListFromSrvID(1).size(), 1u);
}

// The content is JSON inside a JSON string and is parsed a second time; the numeric uid 42 comes
// back as text. Text that does not parse must leave null without raising, and the accessors then
// give "".
TEST_F(AccountModel, TheAuthenticationContentAndANewServer) {
    Reset(R"({"qd_auth_content":"{\"content\":{\"uid\":42,\"name\":\"Li\"}}"})");
    EXPECT_EQ(AccountCls::qd_content_uid(), "42");
    EXPECT_EQ(AccountCls::qd_content_name(), "Li");
    Reset(R"({"qd_auth_content":"not json"})");
    EXPECT_TRUE(AccountCls::qd_auth_contentJs.IsNull());
    EXPECT_EQ(AccountCls::qd_content_uid(), "");

    SrvCls srv;
    // 3 and 4 stand on either side of the limit in New(). The installed hook ignores the opening
    // time, so the default-built server is enough.
    for (int days : {0, 3, 4}) {
        SrvCls::daysSinceOpen.ResetForTests();
        SrvCls::daysSinceOpen.Install([days](int64_t) { return days; });
        EXPECT_EQ(srv.New(), days < 4) << days;
    }
}

}  // namespace
}  // namespace tez

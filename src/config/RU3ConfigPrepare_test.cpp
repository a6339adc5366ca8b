/*
 * Tests the choice between debug and released tables, the sync request that follows from it, the
 * server address, and the warming of the stage table. The sync test runs against the fixture's
 * scripted server and reads back the requests it received; the others look at static state and the
 * log.
 */
#include "config/RU3ConfigPrepare.h"

#include <gtest/gtest.h>

#include "app/ApplicationConfigure.h"
#include "config/ConfigTestFixture.h"

namespace tez {
namespace {

// The login flag and the host settings are static and outlive a test, so both are reset before and
// after each one.
class RU3ConfigPrepareTest : public test::ConfigTest {
  protected:
    RU3ConfigPrepareTest() {
        RU3ConfigPrepare::ResetForTests();
        ApplicationConfigure::ResetForTests();
    }
    ~RU3ConfigPrepareTest() override {
        RU3ConfigPrepare::ResetForTests();
        ApplicationConfigure::ResetForTests();
    }
};

TEST_F(RU3ConfigPrepareTest, DebugServerComesFromTheLoginReportElseFromTheServerList) {
    AccountCls::servers[1] = SrvCls{.id = 101, .name = "调试服", .time_zone = 8, .debug_srv = 1};
    AccountCls::servers[2] = SrvCls{.id = 102, .name = "正式服", .time_zone = 8};
    struct Case {
        int32_t current;
        int32_t reported;
        bool debug;
    };
    // The columns are current index, login report and expected result. {2, 1, true} and {1, 0,
    // false} show the report overriding the server's record in both directions; {9, -1, false} has
    // no server at that index.
    const Case cases[] = {{1, -1, true}, {2, -1, false}, {2, 1, true}, {1, 0, false}, {9, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " " << c.reported);
        AccountCls::current_srv_index = c.current;
        RU3ConfigPrepare::caseDebugSrv_from_loginExtra = c.reported;
        EXPECT_EQ(RU3ConfigPrepare::CaseNowLoginDebugSrv(-1), c.debug);
    }
    // The loop ends with index 9 current and no report, so this call reads the record of server 2
    // through the explicit index.
    EXPECT_TRUE(RU3ConfigPrepare::CaseNowLoginDebugSrv(2) == false);
}

TEST_F(RU3ConfigPrepareTest, SyncAsksForLatestTablesOnADebugServer) {
    ApplicationConfigure::cfg_srv_host = server.Url("");
    // The path added to the host begins with a slash, so a trailing one is dropped here to avoid a
    // double slash in the address.
    if (ApplicationConfigure::cfg_srv_host.back() == '/') ApplicationConfigure::cfg_srv_host.pop_back();
    RU3ConfigPrepare::SetCfgSourceStyle();
    EXPECT_EQ(Configures::GET_CFG_TO_CLIENT_PHP,
              ApplicationConfigure::cfg_srv_host + "/req_get_all_cfg_to_client_v1.php");
    Configures::bufferInitComplete = true;
    Script({Reply(R"({"result":1,"returndata":{"updateListCfgs":{},"overrideCfgs":{}}})")});

    AccountCls::servers[1] = SrvCls{.id = 101, .name = "调试服", .time_zone = 8, .debug_srv = 1};
    AccountCls::current_srv_index = 1;
    RU3ConfigPrepare::ReqGameCFGList();
    // Waiting for the first sync to complete before starting the second fixes the order of the
    // recorded requests checked below.
    ASSERT_TRUE(test::PumpFramesUntil([&] { return events.completions == 1; }));
    // The server is still marked debug, but a report of 0 outranks that, so the second request
    // asks for style 1.
    RU3ConfigPrepare::caseDebugSrv_from_loginExtra = 0;
    RU3ConfigPrepare::ReqGameCFGList();
    ASSERT_TRUE(test::PumpFramesUntil([&] { return events.completions == 2; }));
    auto requests = Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]["cfgStyle"].ToJson(), "0");
    EXPECT_EQ(requests[1]["cfgStyle"].ToJson(), "1");
    EXPECT_TRUE(log.Contains("[RU3ConfigPrepare]更新最新配置 "));
    EXPECT_TRUE(log.Contains("[RU3ConfigPrepare]更新正式配置 "));
}

TEST_F(RU3ConfigPrepareTest, StoredServerAddressIsHonouredOnlyInDebugBuilds) {
    ApplicationConfigure::cfg_srv_host = "https://cfg.example";
    CookieUtils::SetBaseVal("gmCfgServerPath", TezJson::JsonData("http://gm.example"));
    RU3ConfigPrepare::SetCfgSourceStyle();
    // The stored address is the same in both branches; the build constant decides whether it
    // replaces the configured host. When it does, the log must name the source of the host, and
    // when it does not, the log must not mention the setting.
    if (ApplicationConfigure::kHostOverrideAllowed) {
        EXPECT_EQ(Configures::GET_CFG_TO_CLIENT_PHP, "http://gm.example/req_get_all_cfg_to_client_v1.php");
        EXPECT_TRUE(log.Contains("host taken from the settings (gmCfgServerPath): http://gm.example"));
    } else {
        EXPECT_EQ(Configures::GET_CFG_TO_CLIENT_PHP, "https://cfg.example/req_get_all_cfg_to_client_v1.php");
        EXPECT_FALSE(log.Contains("gmCfgServerPath"));
    }
}

TEST_F(RU3ConfigPrepareTest, EnterWarmsTheMergedStageTable) {
    Ready();
    // No rule gives "barriers" yet: nothing is cached, so a later call tries again.
    RU3ConfigPrepare::EnterCFGPrepare();
    EXPECT_EQ(GameCFG::configBuff.count("barriers"), 0u);

    // The child table alone is not enough: the rule in "mergeConfig" is what names "barriers" as
    // the merge of its children. With one child the merged table equals it, including ver 2, not
    // the rule table's ver 1.
    GameCFG::SetConfigForTests("barriers_child_nor", test::Js(R"({"ver":2,"nor_YWT0":{}})"));
    GameCFG::SetConfigForTests("mergeConfig",
                               test::Js(R"({"ver":1,"r":{"mergeName":"barriers",)"
                                        R"("cfgs":["barriers_child_nor"],"blacks":[],"whites":[]}})"));
    RU3ConfigPrepare::EnterCFGPrepare();
    ASSERT_EQ(GameCFG::configBuff.count("barriers"), 1u);
    EXPECT_EQ(GameCFG::configBuff.at("barriers").ToJson(), R"({"ver":2,"nor_YWT0":{}})");
    EXPECT_EQ(GameCFG::GetConfig("barriers"), GameCFG::configBuff.at("barriers"));
}

}  // namespace
}  // namespace tez

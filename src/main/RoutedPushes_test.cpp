// Pushes that no handler of the dispatch table takes, sent by the loopback game-server peer and
// routed by the game link to the role-data services that listen for them, as start-up wires
// the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/GameTime.h"
#include "config/GameCFG.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "core/state/ProgramState.h"
#include "login/base/AccountCls.h"
#include "main/Startup.h"
#include "net/LinkTestFixture.h"
#include "net/LongConnectionManager.h"
#include "platform/frame/Engine.h"
#include "roledata/SrvWorld.h"
#include "roledata/listen/RConf.h"
#include "roledata/listen/RGM.h"
#include "roledata/readers/RDataSystem.h"
#include "teams/base/RFightTeams.h"
#include "tests/support/CurrentRole.h"
#include "tests/support/FileText.h"
#include "tests/support/FramePump.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackGamePeer.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/UIClass.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {
namespace {

ProgramState<int> ownerChanges{"RoutedPushes_test.ownerChanges", 0};
void CountOwnerChange(const std::string&, const std::any&) {
    ++ownerChanges;
}

using platform::LogType;
using test::LoopbackGamePeer;
using test::PeerStep;
using test::PumpFramesUntil;

constexpr int64_t kServerNow = 1'700'000'000;  // the push's time stamp, which anchors the clock

// One value for the role that is logged in.
std::string ValueOf(const std::string& value) {
    return R"([{"roleId":1001,"area":1,"key":"","value":)" + value + "}]";
}

class RoutedPushes : public ::testing::Test {
  protected:
    RoutedPushes() : engine(30) {
        ResetSubsystemsForTests();
        RegisterSubsystems();
        test::SetCurrentRole(3, "1001", "tok");
        // The login's data services: the world's dates, the configuration re-sync, the report.
        RDataSystem::Init(false);
        for (int i = 0; i < 60 && !RDataSystem::done; ++i) platform::Engine::Step();
        RDataSystem::Start();
        LongConnectionManager::ConnectServer(peer.Url());
    }
    ~RoutedPushes() override {
        RDataSystem::Dispose();
        ResetSubsystemsForTests();
    }
    void Send(const std::string& cmd, const std::string& value) {
        peer.Play({PeerStep::Text(test::PushText(cmd, ValueOf(value)))});
    }

    test::FreshEngine engine;
    LoopbackGamePeer peer;
};

TEST_F(RoutedPushes, EachPushReachesTheServiceThatListensForIt) {
    test::LogCapture log;  // after start-up, which resets the engine log
    ASSERT_TRUE(RDataSystem::done);
    ASSERT_TRUE(PumpFramesUntil([] { return LongConnectionManager::isConnecting.Get(); }));
    ASSERT_TRUE(RConf::instance().IsStart());
    ASSERT_TRUE(RGM::instance().IsStart());

    // The world's opening times, and the day and week indexes that follow from them.
    Send("s2c_role_id_login_extra",
         R"({"open_time":)" + std::to_string(kServerNow - 9 * GameTime::DAY_SECONDS) + R"(,"debug_srv":0})");
    ASSERT_TRUE(PumpFramesUntil([] { return SrvWorld::GetOpenTime() != 0; }));
    EXPECT_EQ(SrvWorld::GetOpenTime(), kServerNow - 9 * GameTime::DAY_SECONDS);
    EXPECT_EQ(SrvWorld::GetOpenTimeReal(), GameTime::GetTimestamp()) << "without its twin: now";
    EXPECT_EQ(SrvWorld::GetDayIndex(), 9);
    EXPECT_EQ(SrvWorld::GetWeakIndex(), 1);
    EXPECT_EQ(SrvWorld::GetDayIndexReal(), 0);

    // The configuration re-sync: one second's wait for a push that asks for it at once.
    Send("s2c_config_force_refresh", R"({"rightNow":1})");
    ASSERT_TRUE(PumpFramesUntil(
        [&] { return log.Count(LogType::Log, "准备更新客户端配置 IEUpdateLocalConfig 等待时间:1") == 1; }));
    EXPECT_TRUE(RConf::instance().rfCor.IsRunning());

    // The version report: a table the client does not have at the server's version.
    Send("s2c_gm", R"({"verObjs":{"pushOnlyTable":4}})");
    ASSERT_TRUE(PumpFramesUntil([] { return MessageManager::shown.size() == 1; }));
    EXPECT_EQ(MessageManager::shown[0].opener, "RGM");
    EXPECT_EQ(MessageManager::shown[0].msg,
              "客户端与服务器端配置：\npushOnlyTable_S4 C0\n合并配置版本对比：\n");

    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// The server's map node and its confirmation of a chapter change reach the current map.
TEST_F(RoutedPushes, TheCurrentMapFollowsTheServer) {
    test::LogCapture log;
    ASSERT_TRUE(PumpFramesUntil([] { return LongConnectionManager::isConnecting.Get(); }));
    const auto count = NoticeCallback::Of<&CountOwnerChange>();
    NoticeSubscription countSub = Notice::AddListener(RCurMapInfo::CITY_OWNNER_CHANGE, count, 0);
    // The re-entry goes through the scene root, which asks the window manager for the map window.
    const auto mapRequested = [] {
        return std::any_of(UIClass::pendingModList.begin(), UIClass::pendingModList.end(),
                           [](const auto& p) { return p->modName == "WorldMapPVEMod"; });
    };

    peer.Play({PeerStep::Text(test::PushText(
        "s2c_rid_main_dt_override",
        R"([{"roleId":1001,"area":1,"key":"map_info","value":{"valCount":3,"data":)"
        R"({"map_id":"root0","map_index":0,"map_time":1700000000,"cityValues":{"c_julu":{"value":1,"rounds":4}}}}}])"))});
    ASSERT_TRUE(PumpFramesUntil([] { return RCurMapInfo::CaseMyCity("c_julu"); }));
    EXPECT_EQ(RCurMapInfo::GetCityRounds("c_julu"), 4);
    EXPECT_EQ(RCurMapInfo::GetMapTime(), 1700000000);
    EXPECT_TRUE(PumpFramesUntil([] { return ownerChanges > 0; })) << "the map node's listener";

    // A refused change is not checked: the map is entered again all the same.
    Send("s2c_pve_map_to_next_complete", R"({"map_index":1,"map_id":"root1","result":1})");
    ASSERT_TRUE(PumpFramesUntil(mapRequested));
    EXPECT_EQ(RCurMapInfo::GetMapID(), "root0") << "the map node changes by the role data only";

    Notice::RemoveListener(RCurMapInfo::CITY_OWNNER_CHANGE, count);
    // This test's configuration has no template table: the map window's opening is the window
    // manager's logged miss (no template path for it); nothing else may log an error.
    for (const auto& m : log.Messages()) {
        const bool miss = m.message.find("总表数据为空") != std::string::npos ||
                          m.message.find("_modName = WorldMapPVEMod") != std::string::npos;
        if (m.type == LogType::Error && !miss) ADD_FAILURE() << m.message;
    }
}

// A new map node and new role strings from the server change the city count at once.
TEST_F(RoutedPushes, TheCityCountFollowsTheServer) {
    test::LogCapture log;
    ASSERT_TRUE(PumpFramesUntil([] { return LongConnectionManager::isConnecting.Get(); }));
    // The sample chapter and its kings, which the configuration sync would bring.
    for (const char* table : {"allMapInfo", "genCon"})
        GameCFG::SetConfigForTests(table, TezJson::JsonMapper::ToObject(test::ReadFileText(
                                              std::string(TEZ_SAMPLE_TABLE_DIR) + "/" + table + ".json")));
    const auto held = [] {
        int cur = 0, top = 0;
        RCurMapInfo::CalcCityNum(cur, top);
        return cur;
    };
    peer.Play({PeerStep::Text(
        test::PushText("s2c_rid_main_dt_override",
                       R"([{"roleId":1001,"area":1,"key":"map_info","value":{"valCount":3,"data":)"
                       R"({"map_id":"root0","map_index":0,"cityValues":{"c_julu":{"value":1}}}}}])"))});
    ASSERT_TRUE(PumpFramesUntil([] { return RCurMapInfo::CaseMyCity("c_julu"); }));
    const int before = held();
    EXPECT_EQ(before, 3) << "the capital, the \"self\" city and c_julu";

    // One more city held.
    peer.Play({PeerStep::Text(test::PushText(
        "s2c_rid_main_dt_override",
        R"([{"roleId":1001,"area":1,"key":"map_info","value":{"valCount":4,"data":{"map_id":"root0",)"
        R"("map_index":0,"cityValues":{"c_julu":{"value":1},"c_xinye":{"value":1}}}}}])"))});
    ASSERT_TRUE(PumpFramesUntil([] { return RCurMapInfo::CaseMyCity("c_xinye"); }));
    EXPECT_EQ(held(), before + 1);

    // A king set on a held city.
    peer.Play({PeerStep::Text(
        test::PushText("s2c_rid_main_dt_override",
                       R"([{"roleId":1001,"area":1,"key":"strings","value":{"valCount":5,"data":)"
                       R"({"map_kingID_root0_c_julu":{"value":"g_caocao"}}}}])"))});
    ASSERT_TRUE(PumpFramesUntil([] { return !RCurMapInfo::CaseMyCity("c_julu"); }));
    EXPECT_EQ(held(), before);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

}  // namespace
}  // namespace tez

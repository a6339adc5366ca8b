// The services that answer server pushes: the configuration re-sync and the version report.
#include <gtest/gtest.h>

#include <string>

#include "config/GameCFG.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "net/LongCmdDispatchValue.h"
#include "platform/frame/Engine.h"
#include "roledata/listen/RConf.h"
#include "roledata/listen/RGM.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/MessageManager.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::LogType;
using TezJson::JsonMapper;

constexpr const char* kResync = "执行客户端配置更新 RU3ConfigPrepare.ReqGameCFGList()";

class PushServicesTest : public ::testing::Test {
  protected:
    // 10 frames a second: one step is 0.1 s.
    PushServicesTest() : engine(10) { Reset(); }
    ~PushServicesTest() override { Reset(); }
    static void Reset() {
        MessageManager::ResetForTests();
        GameCFG::ResetForTests();
    }
    // As the game link raises a push that no handler takes: the value in its dispatch record.
    static void Push(std::string_view cmd, const char* json) {
        Notice::DispatchEvent(
            cmd, std::any(LongCmdDispatchValue{JsonMapper::ToObject(json), "", "", std::string(cmd)}));
    }

    FreshEngine engine;
};

TEST_F(PushServicesTest, ARightNowRefreshResyncsAfterOneSecondAndASecondPushRestartsTheWait) {
    LogCapture log;
    RConf::instance().Start();
    Push(RConf::CONFIG_FORCE_REFRESH, R"({"rightNow":1})");
    EXPECT_EQ(log.Count(LogType::Log, "准备更新客户端配置 IEUpdateLocalConfig 等待时间:1"), 1);
    Engine::Step(6);
    Push(RConf::CONFIG_FORCE_REFRESH, R"({"rightNow":1})");
    Engine::Step(6);
    EXPECT_EQ(log.Count(LogType::Log, kResync), 0);  // 1.2 s after the first, 0.6 s after the second
    Engine::Step(5);
    EXPECT_EQ(log.Count(LogType::Log, kResync), 1);
    Engine::Step(20);
    EXPECT_EQ(log.Count(LogType::Log, kResync), 1);

    // A bare value (not the game link's record) starts nothing and stops the wait.
    Push(RConf::CONFIG_FORCE_REFRESH, R"({"rightNow":1})");
    Notice::DispatchEvent(RConf::CONFIG_FORCE_REFRESH, JsonMapper::ToObject(R"({"rightNow":1})"));
    EXPECT_FALSE(RConf::instance().rfCor.IsRunning());
    // So does a push whose record carries no value.
    Push(RConf::CONFIG_FORCE_REFRESH, R"({"rightNow":1})");
    Notice::DispatchEvent(RConf::CONFIG_FORCE_REFRESH,
                          std::any(LongCmdDispatchValue{TezJson::JsonData(nullptr), "", "",
                                                        std::string(RConf::CONFIG_FORCE_REFRESH)}));
    EXPECT_FALSE(RConf::instance().rfCor.IsRunning());

    // Without "rightNow" the wait is 10 s or more; stopping the service drops it.
    Push(RConf::CONFIG_FORCE_REFRESH, R"({})");
    Engine::Step(95);
    EXPECT_EQ(log.Count(LogType::Log, kResync), 1);
    RConf::instance().Stop();
    EXPECT_FALSE(RConf::instance().rfCor.IsRunning());
    Push(RConf::CONFIG_FORCE_REFRESH, R"({"rightNow":1})");
    Engine::Step(1400);
    EXPECT_EQ(log.Count(LogType::Log, kResync), 1);
}

TEST_F(PushServicesTest, TheVersionReportListsTablesThatDiffer) {
    LogCapture log;
    GameCFG::SetConfigForTests("audio", JsonMapper::ToObject(R"({"ver":3})"));
    GameCFG::SetConfigForTests("basic", JsonMapper::ToObject(R"({"ver":5})"));
    RGM::instance().Start();
    RGM::instance().Start();  // every login: once
    Push(RGM::GM_PUSH, R"({"verObjs":{"audio":4,"basic":5,"genCon":2,"<b>x</b>":1,"odd":"v"},
                           "mergeObjs":{"audio":3,"m":7}})");
    ASSERT_EQ(MessageManager::shown.size(), 1u);
    const MessageManager::ShownMsg& box = MessageManager::shown[0];
    EXPECT_EQ(box.msg,
              "客户端与服务器端配置：\naudio_S4 C3\ngenCon_S2 C0\n<\u200Bb>x<\u200B/b>_S1 C0\n"
              "合并配置版本对比：\nm_S7 C0\n");
    EXPECT_EQ(box.opener, "RGM");
    EXPECT_EQ(box.title, "");
    EXPECT_EQ(box.confirmBtnName, "");
    EXPECT_EQ(box.type, MessageManager::WindowType::Common);
    EXPECT_FALSE(box.confirmFun);
    EXPECT_EQ(log.Count(LogType::Error, "genCon特殊无法拿到本地ver"), 1);

    Push(RGM::GM_PUSH, R"({"mergeObjs":{"m":7}})");
    Notice::DispatchEvent(RGM::GM_PUSH, std::string("text"));
    // The bare value is not what the game link raises.
    Notice::DispatchEvent(RGM::GM_PUSH, JsonMapper::ToObject(R"({"verObjs":{"audio":9}})"));
    EXPECT_EQ(MessageManager::shown.size(), 1u);
    EXPECT_EQ(RGM::GetVersionReport(JsonMapper::ToObject(R"({"verObjs":{}})")),
              "客户端与服务器端配置：\n合并配置版本对比：\n");
}

}  // namespace
}  // namespace tez::test

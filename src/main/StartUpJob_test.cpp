// The main job end to end on a stepped clock, against the stand-in servers in this process: the
// start-up to the "Login" load, then the game connection.
#include "main/StartUpJob.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/ApplicationEvent.h"
#include "app/ApplicationState.h"
#include "app/LaunchManager.h"
#include "app/TimeTaskManager.h"
#include "config/Configures.h"
#include "config/GameCFG.h"
#include "core/Logger.h"
#include "core/MathUtils.h"
#include "core/Notice.h"
#include "login/base/AccountCls.h"
#include "main/Startup.h"
#include "main/standin/LocalServers.h"
#include "net/LongConnectionManager.h"
#include "net/handlers/CmdRIDLogin.h"
#include "net/handlers/RTime.h"
#include "platform/frame/Engine.h"
#include "platform/io/AppPaths.h"
#include "roledata/RoleDataClass.h"
#include "roledata/readers/RDataSystem.h"
#include "tests/support/FileText.h"
#include "tests/support/FramePump.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempDir.h"
#include "ui/controls/MobileText.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {
namespace {

namespace fs = std::filesystem;
using platform::AppPaths;
using platform::Engine;

// Steps frames until done, bounded in real time: the servers are threads of their own.
bool StepUntil(const std::function<bool()>& done) {
    return test::PumpFramesUntil(done);
}

class StartUpJobRun : public ::testing::Test {
  protected:
    StartUpJobRun() {
        savedData_ = AppPaths::PersistentDataPath();
        savedAssets_ = AppPaths::StreamingAssetsPath();
        AppPaths::SetPersistentDataPath(data.Path());
        // The package: the built-in pack and the sample launch configuration.
        AppPaths::SetStreamingAssetsPath(package.Path());
        for (const char* file : {"Cfgs/simplified/allcfg", "aa/Android/configok.json"}) {
            fs::create_directories((fs::path(package.Path()) / file).parent_path());
            fs::copy_file(std::string(TEZ_SAMPLE_ASSET_DIR) + "/" + file, package / file);
        }
        Restart();
    }
    ~StartUpJobRun() override {
        ResetAll();
        AppPaths::SetPersistentDataPath(savedData_);
        AppPaths::SetStreamingAssetsPath(savedAssets_);
    }
    // The process anew, the data folder kept: quitting writes the settings store.
    void Restart() {
        Engine::Quit();
        ResetAll();
        RegisterSubsystems();
        Engine::UseManualClock();
    }
    static void ResetAll() {
        ResetSubsystemsForTests();
        ApplicationEvent::ResetForTests();
        ApplicationState::ResetForTests();
        MobileText::ResetForTests();
        UIClass::ResetForTests();
        BridgingClass::ResetForTests();
        UiConfig::Dispose();
        Logger::ResetForTests();
    }
    // One start-up to the login load; its stage lines.
    std::vector<std::string> Start(const std::vector<std::string>& initUrls) {
        std::ostringstream out;
        StartUpJob job(out);
        job.Begin(initUrls);
        EXPECT_TRUE(StepUntil([&] { return job.Done(); })) << out.str();
        return job.Lines();
    }

    test::TempDir data;
    test::TempDir package;
    test::LogCapture log;
    standin::LocalServers servers{TEZ_STANDIN_TABLE_DIR, TEZ_STANDIN_ANSWER_DIR};

  private:
    std::string savedData_;
    std::string savedAssets_;
};

// Each line starts with its stage's text, in this order.
void ExpectStages(const std::vector<std::string>& lines, const std::vector<std::string>& stages) {
    ASSERT_EQ(lines.size(), stages.size()) << ::testing::PrintToString(lines);
    for (size_t i = 0; i < stages.size(); ++i) {
        SCOPED_TRACE(stages[i]);
        EXPECT_TRUE(lines[i].starts_with(stages[i])) << lines[i];
    }
}

TEST_F(StartUpJobRun, ReachesTheLoginLoadWithItsStagesInOrder) {
    struct Case {
        const char* name;
        bool configDown;
        bool firstInitDown;
        const char* syncLine;
    };
    const Case cases[] = {
        {"servers up", false, false, "configuration sync: done"},
        {"configuration server down", true, false,
         "configuration sync: failed (GAME_CONFIGS_REFRESHED_ERROR)"},
        {"first init address down", false, true, "configuration sync: done"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data.Path());
        fs::create_directories(data.Path());
        Restart();
        servers.SetConfigDown(c.configDown);
        test::LoopbackHttpServer down([](const test::HttpExchange&) {
            return test::HttpAnswer{503, "down"};
        });
        std::vector<std::string> urls{servers.InitUrl()};
        if (c.firstInitDown) urls.insert(urls.begin(), down.Url("/init"));
        const int initAsked = servers.InitRequests();
        // Every draw 0: the shuffle of the init addresses keeps their order.
        if (c.firstInitDown) MathUtils::random.ScriptForTests(std::vector<double>(2000, 0.0));

        ExpectStages(
            Start(urls),
            {"launch configuration: source config_channel, version 1.0.0, logo type 0",
             "app information: configuration server " + servers.Host(), "logo: slideshow", "settings: ready",
             "configuration cache: rebuilding from the built-in pack", "configuration cache: rebuilt",
             "configuration sync: asking", c.syncLine, "templates: preloaded", StartUpJob::kLoginLine});
        EXPECT_EQ(LaunchManager::config->initPhp0, urls[0])
            << "the program's init addresses replace the three";
        EXPECT_GT(servers.InitRequests(), initAsked);
        EXPECT_EQ(down.Received().empty(), !c.firstInitDown) << "the dead address is tried first";
        EXPECT_TRUE(GameCFG::GetConfig("basic").IsObject());
        MathUtils::random.ResetForTests();
    }
}

TEST_F(StartUpJobRun, ASecondStartReusesTheCache) {
    (void)Start({servers.InitUrl()});
    Restart();
    const std::vector<std::string> lines = Start({servers.InitUrl()});
    ExpectStages(lines, {"launch configuration:", "app information:", "logo:", "settings: ready",
                         "configuration cache: reused from the last start", "configuration sync: asking",
                         "configuration sync: done", "templates: preloaded", StartUpJob::kLoginLine});
    EXPECT_TRUE(GameCFG::GetConfig("basic").IsObject());
}

// A table whose version on the server differs from the pack's comes whole with the sync, and
// the client keeps the server's version and content.
TEST_F(StartUpJobRun, TheSyncBringsATableOfAnotherVersion) {
    test::TempDir tables;
    for (const auto& entry : fs::directory_iterator(TEZ_STANDIN_TABLE_DIR))
        fs::copy_file(entry.path(), tables / entry.path().filename().string());
    std::string versions = test::ReadFileText(tables / "___cfgVers.json");
    versions.replace(versions.find("\"basic\": 1"), 10, "\"basic\": 7");
    test::WriteFileText(tables / "___cfgVers.json", versions);
    std::string basic = test::ReadFileText(tables / "basic.json");
    basic.insert(basic.find('{') + 1, R"("fromServer":"yes",)");
    test::WriteFileText(tables / "basic.json", basic);
    standin::LocalServers newer(tables.Path(), TEZ_STANDIN_ANSWER_DIR);

    (void)Start({newer.InitUrl()});
    const TezJson::JsonData table = GameCFG::GetConfig("basic");
    ASSERT_TRUE(table.IsObject());
    EXPECT_EQ(table["ver"].ToInt(), 7);
    EXPECT_EQ(table["fromServer"].ToText(), "yes");
    EXPECT_EQ(newer.ConfigRequests(), 1);
}

// After the login load: the game link to the stand-in, its role login answer, the role-data
// fetch over the sample role, the data services started and one heartbeat answered.
TEST_F(StartUpJobRun, ThenTheGameConnectionRunsAgainstTheStandIn) {
    (void)Start({servers.InitUrl()});
    std::vector<std::string> events;
    struct Recorder {
        std::vector<std::string>* events;
        void On(const std::string& event, const std::any&) { events->push_back(event); }
    } recorder{&events};
    for (std::string_view e : {CmdRIDLogin::RID_LOGIN_ANSWER, RDataSystem::RID_INIT_MAIN_DATA_COMPLETE,
                               std::string_view("s2c_heart")})
        Notice::AddListener(e, NoticeCallback::Of<&Recorder::On>(&recorder), 0);
    auto saw = [&](std::string_view e) { return std::find(events.begin(), events.end(), e) != events.end(); };

    AccountCls::current_role = {3, "1001", "tok"};
    AccountCls::current_role_id = "1001";
    LongConnectionManager::ConnectServer(servers.GameUrl());
    ASSERT_TRUE(StepUntil([] { return LongConnectionManager::isConnecting; })) << "link OK";
    ASSERT_TRUE(StepUntil([&] { return saw(CmdRIDLogin::RID_LOGIN_ANSWER); }))
        << "the role login answer";

    RDataSystem::Init(false);
    ASSERT_TRUE(StepUntil([] { return RDataSystem::done; }));
    RDataSystem::PrepareRIDInitData();
    ASSERT_TRUE(StepUntil([&] { return saw(RDataSystem::RID_INIT_MAIN_DATA_COMPLETE); }))
        << "the fetch";
    EXPECT_EQ(RoleDataClass::Instance().basic->nick, "刘备") << "the sample role's data";
    RDataSystem::Start();
    // The login scene's root ticks the timers; the bare "Login" of the start-up scenes has none.
    platform::Hook tick = Engine::AddFixedStepHook([] { TimeTaskManager::Tick(); });

    // The heartbeat goes once 15 s have passed since the last one.
    ASSERT_TRUE(StepUntil([&] { return saw("s2c_heart"); })) << "one heartbeat answered";
    bool sent = false;
    for (const std::string& text : servers.GameReceived())
        sent = sent || text.find("\"c2s_heart\"") != std::string::npos;
    EXPECT_TRUE(sent);
    Notice::RemoveListener(CmdRIDLogin::RID_LOGIN_ANSWER, NoticeCallback::Of<&Recorder::On>(&recorder));
    Notice::RemoveListener(RDataSystem::RID_INIT_MAIN_DATA_COMPLETE,
                           NoticeCallback::Of<&Recorder::On>(&recorder));
    Notice::RemoveListener("s2c_heart", NoticeCallback::Of<&Recorder::On>(&recorder));
    RDataSystem::Dispose();
    LongConnectionManager::DisConnectServer();
}

}  // namespace
}  // namespace tez

// The main job end to end on a stepped clock, against the stand-in servers in this process: the
// start-up to the "Login" load, then the game connection.
#include "main/StartUpJob.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/ApplicationEvent.h"
#include "app/ApplicationState.h"
#include "app/ConfigPack.h"
#include "app/CookieUtils.h"
#include "app/GameTime.h"
#include "app/LaunchManager.h"
#include "app/TimeTaskManager.h"
#include "config/Configures.h"
#include "config/GameCFG.h"
#include "config/GameCFGSystem.h"
#include "config/LanguageCFG.h"
#include "core/Logger.h"
#include "core/MathUtils.h"
#include "core/Notice.h"
#include "core/StringUtils.h"
#include "core/json/JsonMapper.h"
#include "login/AccountMod.h"
#include "login/GiftCodeMod.h"
#include "login/IDCheckMod.h"
#include "login/LoginBackAnimationMod.h"
#include "login/LoginEvent.h"
#include "login/LoginMainbtnListMod.h"
#include "login/LoginMobileMod.h"
#include "login/LoginScene.h"
#include "login/LoginServerListMod.h"
#include "login/LoginStartMod.h"
#include "login/ModPar_LoginServerListMod.h"
#include "login/ModifyHeadMod.h"
#include "login/ModifyNickNameMod.h"
#include "login/PhoneBindMod.h"
#include "login/QDSDKClientEditorLoginMod.h"
#include "login/RoleInfoMod.h"
#include "login/ServerRoleValue.h"
#include "login/SrvListPages.h"
#include "login/UserPrivacyControl.h"
#include "login/base/AccountCls.h"
#include "login/base/ChannelSdkManager.h"
#include "login/base/CommonSDK.h"
#include "login/base/LoginManager.h"
#include "login/base/PublisherSdkInfo.h"
#include "login/base/SDKLoginCheck.h"
#include "login/base/SdkApi.h"
#include "main/ClientTestFixture.h"
#include "main/Startup.h"
#include "main/standin/LocalServers.h"
#include "net/HttpNetworkManager.h"
#include "net/LongConnectionManager.h"
#include "net/handlers/CmdRIDLogin.h"
#include "net/handlers/RTime.h"
#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "platform/io/AppPaths.h"
#include "platform/media/SkeletonGraphic.h"
#include "platform/native/Application.h"
#include "platform/native/NativeBridge.h"
#include "platform/net/HttpRequest.h"
#include "platform/scene/Scenes.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/InputField.h"
#include "platform/ui/text/Text.h"
#include "roledata/RoleDataClass.h"
#include "roledata/readers/RBasic.h"
#include "roledata/readers/RDataSystem.h"
#include "roledata/readers/RMaterials.h"
#include "tests/support/CurrentRole.h"
#include "tests/support/FileText.h"
#include "tests/support/FramePump.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiInput.h"
#include "ui/controls/CheckboxBase.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/MobileText.h"
#include "ui/controls/TabListBase.h"
#include "ui/controls/VideoControl.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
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

// The errors a capture holds, one per line, for a failure message.
std::string Errors(const test::LogCapture& log) {
    std::string text;
    for (const auto& m : log.Messages())
        if (m.type == platform::LogType::Error) text += m.message + "\n";
    return text;
}

class StartUpJobRun : public ::testing::Test {
  protected:
    StartUpJobRun() {
        savedData_ = AppPaths::PersistentDataPath();
        savedAssets_ = AppPaths::StreamingAssetsPath();
        AppPaths::SetPersistentDataPath(data.Path());
        // The package as built: the built-in pack, the launch configuration, the templates, the
        // font asset and the built-in resources.
        AppPaths::SetStreamingAssetsPath(package.Path());
        fs::copy(TEZ_SAMPLE_ASSET_DIR, package.Path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        DefaultLoginMode();
        Restart();
    }
    // These start-ups look at the login scene's own screens: the launch configuration's default
    // login mode (no SDK: the test login), not the sample's phone account.
    void DefaultLoginMode() {
        const std::string launchFile = package / "aa/Android/configok.json";
        std::string launch = test::ReadFileText(launchFile);
        if (const size_t at = launch.find(R"(,"loginMode":1)"); at != std::string::npos) {
            launch.erase(at, std::string_view(R"(,"loginMode":1)").size());
            test::WriteFileText(launchFile, launch);
        }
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
        // As in a new process: the tests' reset leaves the configuration store marked read.
        Configures::bufferInitComplete = false;
        RegisterSubsystems();
        Engine::UseManualClock();
        // The reset dropped the engine log's receivers, this fixture's record among them.
        log.Reattach();
    }
    static void ResetAll() { test::ResetClientForTests(); }
    // An empty data folder and the package as built.
    void FreshDataAndPackage() {
        fs::remove_all(data.Path());
        fs::create_directories(data.Path());
        fs::copy(TEZ_SAMPLE_ASSET_DIR, package.Path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        DefaultLoginMode();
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

// Each line starts with its stage's text, in this order. The slideshow's line comes when its
// 2.4 s have passed, which falls anywhere among the lines of the sync and the preload: it is
// looked for apart, when `logo` is given.
void ExpectStages(std::vector<std::string> lines, const std::vector<std::string>& stages,
                  const std::string& logo = "logo: slideshow of 2 pictures") {
    const auto slideshow = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("logo: slideshow");
    });
    if (!logo.empty()) {
        ASSERT_NE(slideshow, lines.end()) << ::testing::PrintToString(lines);
        EXPECT_EQ(*slideshow, logo);
        lines.erase(slideshow);
    }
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
             "app information: configuration server " + servers.Host(), "settings: ready",
             "configuration cache: rebuilding from the built-in pack", "configuration cache: rebuilt",
             "configuration sync: asking", c.syncLine, "templates: preloaded (7)",
             "fonts: 1 loaded (Fonts/SIMLI SDF.asset)", StartUpJob::kLoginLine});
        EXPECT_EQ(LaunchManager::config->initPhp0, urls[0])
            << "the program's init addresses replace the three";
        EXPECT_GT(servers.InitRequests(), initAsked);
        EXPECT_EQ(down.Received().empty(), !c.firstInitDown) << "the dead address is tried first";
        EXPECT_TRUE(GameCFG::GetConfig("basic").IsObject());
        MathUtils::random.ResetForTests();
    }
}

// The Login scene arrives behind the loading screen, which closes itself once the scene
// loader's key is complete: opened once, closed once, and no error on the way.
TEST_F(StartUpJobRun, TheLoginSceneArrivesBehindTheLoadingScreen) {
    struct Windows {
        std::vector<std::string> opened, closed;
        void Opened(const std::string&, const std::any& name) {
            opened.push_back(std::any_cast<std::string>(name));
        }
        void Closed(const std::string&, const std::any& name) {
            closed.push_back(std::any_cast<std::string>(name));
        }
    } windows;
    NoticeSubscription openedSub =
        Notice::AddListener("MOD_OPEN", NoticeCallback::Of<&Windows::Opened>(&windows), 0);
    NoticeSubscription closedSub =
        Notice::AddListener("MOD_CLOSE", NoticeCallback::Of<&Windows::Closed>(&windows), 0);
    const std::vector<std::string> lines = Start({servers.InitUrl()});
    EXPECT_EQ(lines.back(), StartUpJob::kLoginLine);
    EXPECT_TRUE(StepUntil(
        [] { return !UIClass::CaseModOpen("GameLoadingMod") && UIClass::GetPendingModCount() == 0; }));
    Notice::RemoveListener("MOD_OPEN", NoticeCallback::Of<&Windows::Opened>(&windows));
    Notice::RemoveListener("MOD_CLOSE", NoticeCallback::Of<&Windows::Closed>(&windows));
    EXPECT_EQ(std::count(windows.opened.begin(), windows.opened.end(), "GameLoadingMod"), 1);
    EXPECT_EQ(std::count(windows.closed.begin(), windows.closed.end(), "GameLoadingMod"), 1);
    EXPECT_EQ(platform::Scenes::ActiveSceneName(), "Login");
    EXPECT_EQ(log.Count(platform::LogType::Error), 0) << Errors(log);
}

// A launch configuration that names the generic Android SDK: the start waits for the SDK's init
// report (the job's scripted native side answers at once) or, when the SDK never answers, for the
// 5 s time-out, and reaches the login either way.
TEST_F(StartUpJobRun, AStartWithTheGenericSdkReachesTheLogin) {
    for (const bool answers : {true, false}) {
        SCOPED_TRACE(answers ? "the SDK answers" : "the SDK never answers");
        FreshDataAndPackage();
        Restart();
        test::LogCapture startLog;
        // The package's own configuration, naming the SDK.
        const std::string launchFile = package / "aa/Android/configok.json";
        std::string launch = test::ReadFileText(launchFile);
        launch.insert(launch.rfind('}'), R"(,"sdkType":"android_common")");
        test::WriteFileText(launchFile, launch);
        std::ostringstream out;
        StartUpJob job(out);
        job.Begin({servers.InitUrl()});
        if (!answers) {
            platform::NativeBridge::Script(std::string(platform::NativeBridge::kActivity),
                                           std::string(SdkApi::kActivityMethod),
                                           [](const auto&) { return std::string(); });
        }
        ASSERT_TRUE(StepUntil([&] { return job.Done(); })) << out.str();
        EXPECT_EQ(job.Lines().back(), StartUpJob::kLoginLine);
        const auto calls =
            platform::NativeBridge::CallsOf(platform::NativeBridge::kActivity, SdkApi::kActivityMethod);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls[0].args.at(0), "SDKInit");
        EXPECT_EQ(CommonSDK::isInit, answers);
        EXPECT_EQ(startLog.Count(platform::LogType::Warning,
                                 "-------------------InitCor  time out------------------"),
                  answers ? 0 : 1);
        EXPECT_EQ(startLog.Count(platform::LogType::Error, "did not report its init"), answers ? 0 : 1);
    }
}

TEST_F(StartUpJobRun, ASecondStartReusesTheCache) {
    (void)Start({servers.InitUrl()});
    Restart();
    const std::vector<std::string> lines = Start({servers.InitUrl()});
    ExpectStages(lines, {"launch configuration:", "app information:", "settings: ready",
                         "configuration cache: reused from the last start", "configuration sync: asking",
                         "configuration sync: done", "templates: preloaded", "fonts: 1 loaded",
                         StartUpJob::kLoginLine});
    EXPECT_TRUE(GameCFG::GetConfig("basic").IsObject());
    const platform::SceneObject* login = platform::SceneObject::Find("Login");
    ASSERT_NE(login, nullptr);
    EXPECT_NE(login->GetComponent<LoginScene>(), nullptr) << "the Login scene has its root";
}

// A start whose init server answers only with failures says what it waits on: the init server,
// its failed tries and the last error; the lines printed so far stay the launch configuration's.
TEST_F(StartUpJobRun, AStartThatMakesNoProgressNamesWhatItWaitsOn) {
    servers.SetInitDown(true);
    std::ostringstream out;
    StartUpJob job(out);
    job.Begin({servers.InitUrl()});
    ASSERT_TRUE(StepUntil([&] { return job.Waiting().find(" tries failed") != std::string::npos; }))
        << job.Waiting() << out.str();
    const std::string waiting = job.Waiting();
    EXPECT_TRUE(waiting.starts_with("waiting for the init server: ")) << waiting;
    EXPECT_NE(waiting.find(" tries failed, last: "), std::string::npos) << waiting;
    EXPECT_FALSE(job.Done());
    EXPECT_GT(job.SecondsSinceProgress(), 1.0);
    ASSERT_EQ(job.Lines().size(), 1u) << out.str();
    EXPECT_TRUE(job.Lines()[0].starts_with("launch configuration:"));
}

// A sample file missing from the package (or a table from both the pack and the configuration
// server) costs only its stage, which says so and names the file; start-up goes on to the login.
TEST_F(StartUpJobRun, AMissingSampleFileIsReportedByItsStage) {
    struct Case {
        const char* name;
        const char* removed;    // from the package
        const char* table;      // from the pack and the server's tables
        const char* logo;       // the slideshow's line
        const char* templates;  // the preload's line
        const char* fonts;      // the fonts' line
        const char* logged;     // what the log names
    };
    const Case cases[] = {
        {"the logo pictures", "builtin/Logo", nullptr,
         "logo: slideshow of 0 pictures (Logo/gamelogoing_1, Logo/gamelogoing_4 did not load)",
         "templates: preloaded (7)", "fonts: 1 loaded", "builtin/Logo/gamelogoing_1.png"},
        {"the font asset", "Fonts/SIMLI SDF.asset", nullptr, "logo: slideshow of 2 pictures",
         "templates: preloaded (7)",
         "fonts: failed (The asset \"Fonts/SIMLI SDF.asset\" (Font) cannot be loaded: no readable file at ",
         "字体加载失败"},
        {"a preloaded template", "Prefab/Control/Component/MobileText.prefab", nullptr,
         "logo: slideshow of 2 pictures",
         "templates: preloaded 6 of 7 (Prefab/Control/Component/MobileText.prefab did not load), going on",
         "fonts: 1 loaded", "Prefab/Control/Component/MobileText.prefab"},
        {"the preload table", nullptr, "preloadRes", "logo: slideshow of 2 pictures",
         "templates: none to preload (no table preloadRes)", "fonts: 1 loaded",
         "the table preloadRes has no version0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshDataAndPackage();
        if (c.removed != nullptr) ASSERT_TRUE(fs::remove_all(package / c.removed) > 0);
        test::TempDir tables;
        for (const auto& entry : fs::directory_iterator(TEZ_STANDIN_TABLE_DIR)) {
            if (c.table == nullptr || entry.path().stem().string() != c.table)
                fs::copy_file(entry.path(), tables / entry.path().filename().string());
        }
        if (c.table != nullptr) {
            // Nor listed: the table list and the versions name it last.
            for (const char* listing : {"allCfgList.json", "___cfgVers.json"}) {
                std::string text = test::ReadFileText(tables / listing);
                const size_t at = text.find(",\n  \"" + std::string(c.table) + "\"");
                ASSERT_NE(at, std::string::npos) << listing;
                text.erase(at, text.find('\n', at + 2) - at);
                test::WriteFileText(tables / listing, text);
            }
            ASSERT_EQ(std::system((std::string(TEZ_PACK_PATH) + " '" + tables.Path() + "' '" +
                                   (package / "Cfgs/simplified/allcfg") + "' > /dev/null")
                                      .c_str()),
                      0);
        }
        standin::LocalServers without(tables.Path(), TEZ_STANDIN_ANSWER_DIR);
        Restart();
        test::LogCapture logged;  // after the restart, which ends the engine log's receivers
        const std::vector<std::string> lines = Start({without.InitUrl()});
        ExpectStages(lines,
                     {"launch configuration:", "app information:", "settings: ready",
                      "configuration cache: rebuilding from the built-in pack",
                      "configuration cache: rebuilt", "configuration sync: asking",
                      "configuration sync: done", c.templates, c.fonts, StartUpJob::kLoginLine},
                     c.logo);
        EXPECT_TRUE(logged.Contains(c.logged));
    }
}

// The per-table source: the start's cache step reads the catalogue's "Cfgs" assets into the
// cache and the tables read from it; a damaged or missing asset fails the step naming it, with no
// marker and no identity, so nothing later takes the cache for complete.
TEST_F(StartUpJobRun, ThePerTableSourceReadsTheCataloguesTableAssets) {
    struct Case {
        const char* name;
        std::function<void(const std::string& cfgs)> damage;
        const char* logged;  // empty: the start succeeds
    };
    // The whole one last: a restart keeps the settings of the start before.
    const Case cases[] = {
        {"a damaged asset",
         [](const std::string& cfgs) {
             test::WriteFileText(cfgs + "/basic.bytes", std::string("\x04\0\0\0junk", 8));
         },
         "unpacking the configuration asset Cfgs/basic.bytes failed"},
        {"an asset shorter than its length field",
         [](const std::string& cfgs) { test::WriteFileText(cfgs + "/genCon.bytes", "ab"); },
         "Cfgs/genCon.bytes failed: shorter than its length field"},
        {"a missing asset", [](const std::string& cfgs) { fs::remove(cfgs + "/warChessSkill.bytes"); },
         "tables of the versions record without an asset: warChessSkill"},
        {"no versions record", [](const std::string& cfgs) { fs::remove(cfgs + "/___cfgVers.bytes"); },
         "no asset holds the versions record ___cfgVers"},
        {"every asset whole", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshDataAndPackage();
        if (c.damage) c.damage(package / "Cfgs");
        Restart();
        test::LogCapture logged;
        Configures::InitConfigSetting(CfgSourceStyle::AddressableConfig, "simplified", "1.0.0", "1.0.0");
        Configures::bufferInitComplete = false;  // as in a new process; the tests' reset sets it
        bool finished = false, ok = false;
        Configures::InitBuffConfigures([&](bool result) {
            finished = true;
            ok = result;
        });
        ASSERT_TRUE(StepUntil([&] { return finished; }));
        const std::string marker = Configures::GetCfgFullPath(Configures::basicCfgName);
        if (*c.logged != '\0') {
            EXPECT_FALSE(ok);
            EXPECT_FALSE(Configures::bufferInitComplete);
            EXPECT_TRUE(logged.Contains(c.logged));
            EXPECT_FALSE(fs::exists(marker));
            EXPECT_EQ(CookieUtils::basicObj().ContainsKey("CLIENT_CFG_STYLE_1"), false);
            continue;
        }
        ASSERT_TRUE(ok);
        EXPECT_TRUE(Configures::bufferInitComplete);
        GameCFGSystem::Init();
        const TezJson::JsonData skills = GameCFG::GetConfig("warChessSkill");
        ASSERT_TRUE(skills.IsObject());
        EXPECT_TRUE(skills.ContainsKey("skillObj"));
        EXPECT_EQ(
            GameCFG::GetConfig("basic").ToJson(),
            TezJson::JsonMapper::ToObject(test::ReadFileText(TEZ_SAMPLE_TABLE_DIR "/basic.json")).ToJson());
        EXPECT_FALSE(GameCFG::GetConfig("genCon").ContainsKey("ver")) << "kept in the versions record only";
        // The marker is a length-prefixed byte file of length 0.
        EXPECT_EQ(test::ReadFileText(marker), std::string("\0\0\0\0", 4));
        // A start of the file-cache style later rebuilds from its pack.
        EXPECT_FALSE(ConfigPack::OverrideReason("simplified", {"WebPhpConfigure", "1.0.0", "1.0.0"}).empty());
        EXPECT_TRUE(
            ConfigPack::OverrideReason("simplified", {"AddressableConfig", "1.0.0", "1.0.0"}).empty());
        EXPECT_EQ(logged.Count(platform::LogType::Error, ""), 0) << "a normal start logs no error";
    }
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

// The login record of the test login, and a phone record, through the verification against the
// stand-in's login server: the account model ends filled from its servers and role.
struct VerifyOutcome {
    bool done = false;
    bool ok = false;
    std::string msg;
};

VerifyOutcome VerifyAgainstStandIn(const std::string& record) {
    auto outcome = std::make_shared<VerifyOutcome>();
    SDKLoginCheck::Instance().ClientEditorLoginDone(TezJson::JsonMapper::ToObject(record),
                                                    [outcome](bool ok, const TezJson::JsonData& js) {
                                                        outcome->done = true;
                                                        outcome->ok = ok;
                                                        if (!ok) outcome->msg = js["msg"].ToText();
                                                    });
    EXPECT_TRUE(StepUntil([&] { return outcome->done; })) << record;
    return *outcome;
}

// The role token of a role of the verified account, through the login manager.
bool FetchRoleToken(int32_t serverId, const std::string& roleId) {
    AccountCls::current_srv_index = serverId;
    AccountCls::current_role_id = roleId;
    bool answered = false;
    LoginManager::Instance().GetRoleToken([&answered] { answered = true; });
    return StepUntil([&answered] { return answered; });
}

// A phone-account login through the login manager, to its verification's end.
bool PhoneLogin(const std::string& phone, const std::string& password) {
    bool done = false;
    bool ok = false;
    LoginManager::Instance().Login(
        [&](bool success, const TezJson::JsonData&) {
            done = true;
            ok = success;
        },
        true);
    LoginManager::Instance().ProcessMobileLogin(phone, password);
    return StepUntil([&] { return done; }) && ok;
}

// The login events heard, with their text bodies.
struct LoginEvents {
    std::vector<std::string> seen;
    void On(const std::string& event, const std::any& body) {
        const auto* text = std::any_cast<std::string>(&body);
        seen.push_back(event + (text != nullptr ? "|" + *text : ""));
    }
    bool Saw(std::string_view prefix) const {
        return std::any_of(seen.begin(), seen.end(),
                           [prefix](const std::string& e) { return e.starts_with(prefix); });
    }
    void Listen() {
        for (std::string_view e :
             {std::string_view(LoginEvent::NEW_RID_CREATE_COMPLETE),
              std::string_view(LoginEvent::NEW_RID_CREATE_ERROR),
              std::string_view(LoginEvent::RID_GET_TOKEN_COMPLETE),
              std::string_view(LoginEvent::RID_GET_TOKEN_ERROR), CmdRIDLogin::RID_LOGIN_ANSWER,
              CmdRIDLogin::RID_LOGIN_ANSWER_ERROR, std::string_view("s2c_role_id_login_extra")})
            subs.push_back(Notice::AddListener(e, NoticeCallback::Of<&LoginEvents::On>(this), 0));
    }
    std::vector<NoticeSubscription> subs;
};

// Counts the logouts while it lives.
struct LogoutCount {
    int n = 0;
    NoticeSubscription sub;
    LogoutCount() {
        sub = Notice::AddListener(ApplicationEvent::LOGOUT, NoticeCallback::Of<&LogoutCount::On>(this), 0);
    }
    LogoutCount(const LogoutCount&) = delete;
    LogoutCount& operator=(const LogoutCount&) = delete;
    void On(const std::string&, const std::any&) { ++n; }
};

// After the login load and an account login: the role token, the game link to the stand-in, its
// role login answer, the role-data
// fetch over the sample role, the data services started and one heartbeat answered.
TEST_F(StartUpJobRun, ThenTheGameConnectionRunsAgainstTheStandIn) {
    (void)Start({servers.InitUrl()});
    std::vector<std::string> events;
    struct Recorder {
        std::vector<std::string>* events;
        void On(const std::string& event, const std::any&) { events->push_back(event); }
    } recorder{&events};
    std::vector<NoticeSubscription> recorded;
    for (std::string_view e : {CmdRIDLogin::RID_LOGIN_ANSWER, RDataSystem::RID_INIT_MAIN_DATA_COMPLETE,
                               std::string_view("s2c_heart")})
        recorded.push_back(Notice::AddListener(e, NoticeCallback::Of<&Recorder::On>(&recorder), 0));
    auto saw = [&](std::string_view e) { return std::find(events.begin(), events.end(), e) != events.end(); };

    ASSERT_TRUE(VerifyAgainstStandIn(R"({"uid":"standin"})").ok);
    ASSERT_TRUE(FetchRoleToken(1, "1001"));
    LongConnectionManager::ConnectServer(servers.GameUrl());
    ASSERT_TRUE(StepUntil([] { return LongConnectionManager::isConnecting.Get(); })) << "link OK";
    LoginManager::Instance().ReqRoleIDLoginLongNetSrv(0);
    ASSERT_TRUE(StepUntil([&] { return saw(CmdRIDLogin::RID_LOGIN_ANSWER); })) << "the role login answer";

    RDataSystem::Init(false);
    ASSERT_TRUE(StepUntil([] { return RDataSystem::done.Get(); }));
    RDataSystem::PrepareRIDInitData();
    ASSERT_TRUE(StepUntil([&] { return saw(RDataSystem::RID_INIT_MAIN_DATA_COMPLETE); })) << "the fetch";
    EXPECT_EQ(RoleDataClass::Instance().basic->nick, "刘备") << "the sample role's data";
    RDataSystem::Start();
    // The login scene's root ticks the timers; the bare "Login" of the start-up scenes has none.
    platform::Hook tick = Engine::AddFixedStepHook([] { TimeTaskManager::Tick(); });

    // The heartbeat goes once 15 s have passed since the last one: half of the usual bound, so
    // this wait has more (under the sanitizers on a loaded machine it ran past 30 s).
    ASSERT_TRUE(test::PumpFramesUntil([&] { return saw("s2c_heart"); }, std::chrono::seconds(90)))
        << "one heartbeat answered";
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

TEST_F(StartUpJobRun, TheTestLoginVerifiesAgainstTheStandInsLoginServer) {
    (void)Start({servers.InitUrl()});
    const VerifyOutcome outcome = VerifyAgainstStandIn(R"({"uid":"standin"})");
    ASSERT_TRUE(outcome.ok) << outcome.msg;
    EXPECT_EQ(AccountCls::uid, 100001);
    EXPECT_EQ(AccountCls::openid, "standin-100001");
    EXPECT_NE(AccountCls::token, 0);
    ASSERT_EQ(AccountCls::servers.size(), 4u);
    const SrvCls* first = AccountCls::GetSrvCls(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->host, "127.0.0.1");
    EXPECT_EQ("ws://127.0.0.1:" + std::to_string(first->port) + "/", servers.GameUrl());
    EXPECT_TRUE(first->CaseReCmd()) << "the recommended server";
    EXPECT_EQ(AccountCls::GetSrvCls(1001)->status, 4) << "under maintenance";
    ASSERT_EQ(AccountCls::roles.size(), 2u);
    const RoleCls* role = AccountCls::GetRoleCls("1001");
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->server_id, 1);
    EXPECT_EQ(ServerRoleValue::GetRoleFromServer(1002), "1002")
        << "the sample account's role of the second season";
    EXPECT_EQ(SDKLoginCheck::Instance().checkTimes, 0);

    // An unknown uid is a new account without roles, as a test server makes one.
    ASSERT_TRUE(VerifyAgainstStandIn(R"({"uid":"newcomer"})").ok);
    EXPECT_NE(AccountCls::uid, 100001);
    EXPECT_TRUE(AccountCls::roles.empty());
    EXPECT_EQ(AccountCls::servers.size(), 4u);
    EXPECT_EQ(log.Count(platform::LogType::Error), 0) << Errors(log);
}

// An account without roles creates one on the chosen server; its role token opens the game
// link's role login, another token is refused.
TEST_F(StartUpJobRun, ANewAccountCreatesItsRoleAndLogsInWithTheIssuedToken) {
    (void)Start({servers.InitUrl()});
    LoginEvents events;
    events.Listen();
    ASSERT_TRUE(VerifyAgainstStandIn(R"({"uid":"newcomer"})").ok);
    ASSERT_TRUE(AccountCls::roles.empty());
    AccountCls::current_srv_index = 2;
    LoginManager::Instance().CreateRole();
    ASSERT_TRUE(StepUntil([&] { return events.Saw("NEW_RID_CREATE_"); }));
    ASSERT_EQ(events.seen.size(), 1u);
    ASSERT_TRUE(events.seen[0].starts_with("NEW_RID_CREATE_COMPLETE|")) << events.seen[0];
    const std::string roleId = events.seen[0].substr(events.seen[0].find('|') + 1);
    ASSERT_EQ(AccountCls::roles.size(), 1u);
    const RoleCls* role = AccountCls::GetRoleCls(roleId);
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->server_id, 2);
    EXPECT_TRUE(role->role_name.starts_with("DN_"));
    const TezJson::JsonData body = TezJson::JsonMapper::ToObject(servers.LastLoginBody());
    std::vector<std::string> keys;
    for (const auto& member : body.Members()) keys.emplace_back(member.key.View());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"game_id", "platform", "user_id", "openid", "server_id", "block",
                                        "player_id", "token", "name", "gender", "character_id", "career_id"}))
        << "no inner id for a source outside the inner list";

    ASSERT_TRUE(FetchRoleToken(2, roleId));
    EXPECT_TRUE(events.Saw("RID_GET_TOKEN_COMPLETE"));
    const std::string issued = AccountCls::GetRoleCls(roleId)->token;
    ASSERT_FALSE(issued.empty());
    ASSERT_TRUE(FetchRoleToken(2, roleId));
    EXPECT_NE(AccountCls::GetRoleCls(roleId)->token, issued) << "random per request";
    const std::string latest = AccountCls::GetRoleCls(roleId)->token;

    LongConnectionManager::ConnectServer(servers.GameUrl());
    ASSERT_TRUE(StepUntil([] { return LongConnectionManager::isConnecting.Get(); }));
    AccountCls::roles[roleId].token = issued;
    LoginManager::Instance().ReqRoleIDLoginLongNetSrv(0);
    ASSERT_TRUE(StepUntil([&] { return events.Saw("RID_LOGIN_ANSWER"); }));
    EXPECT_TRUE(events.Saw("RID_LOGIN_ANSWER_ERROR")) << "an older token is refused";
    EXPECT_FALSE(events.Saw("s2c_role_id_login_extra"));
    events.seen.clear();
    AccountCls::roles[roleId].token = latest;
    LoginManager::Instance().ReqRoleIDLoginLongNetSrv(1);
    ASSERT_TRUE(StepUntil([&] { return events.Saw("s2c_role_id_login_extra"); }));
    EXPECT_TRUE(events.Saw("RID_LOGIN_ANSWER"));
    EXPECT_FALSE(events.Saw("RID_LOGIN_ANSWER_ERROR"));
    std::string sent;
    for (const std::string& text : servers.GameReceived())
        if (text.find("\"c2s_role_id_login\"") != std::string::npos) sent = text;
    EXPECT_NE(sent.find(R"("qdapi_uid":"newcomer")"), std::string::npos) << sent;
    LongConnectionManager::DisConnectServer();
}

// A whole phone login through the login manager (the publisher's SMS binding, the age check,
// the verification), then the role token and the role login: no password or token in the log.
TEST_F(StartUpJobRun, APhoneLoginToTheRoleLoginLogsNoSecret) {
    (void)Start({servers.InitUrl()});
    LoginEvents events;
    events.Listen();
    const std::string password = "standin-pass-1";
    ASSERT_TRUE(PhoneLogin("13800000001", password));
    EXPECT_EQ(AccountCls::uid, 100001);
    ASSERT_TRUE(FetchRoleToken(1, "1001"));
    ASSERT_TRUE(events.Saw("RID_GET_TOKEN_COMPLETE"));
    const std::string roleToken = AccountCls::GetRoleCls("1001")->token;
    LongConnectionManager::ConnectServer(servers.GameUrl());
    ASSERT_TRUE(StepUntil([] { return LongConnectionManager::isConnecting.Get(); }));
    LoginManager::Instance().ReqRoleIDLoginLongNetSrv(0);
    ASSERT_TRUE(StepUntil([&] { return events.Saw("s2c_role_id_login_extra"); }));
    EXPECT_FALSE(events.Saw("RID_LOGIN_ANSWER_ERROR"));
    for (const auto& m : log.Messages()) {
        SCOPED_TRACE(m.message);
        EXPECT_EQ(m.message.find(password), std::string::npos);
        EXPECT_EQ(m.message.find(roleToken), std::string::npos);
        EXPECT_EQ(m.message.find(std::to_string(AccountCls::token)), std::string::npos);
    }
    LongConnectionManager::DisConnectServer();
}

// The deletion request is signed with the open id and the time; the stand-in refuses a forged
// signature and a stale time, and deletes on the login manager's request, which logs out.
TEST_F(StartUpJobRun, TheSignedDeletionRemovesTheAccountAndAForgedOneIsRefused) {
    (void)Start({servers.InitUrl()});
    ASSERT_TRUE(VerifyAgainstStandIn(R"({"uid":"leaver"})").ok);
    const int accounts = servers.AccountCount();
    const auto post = [this](int64_t time, const std::string& sign) {
        TezJson::JsonData body = TezJson::JsonData::NewObject();
        body.SetInt64("time", time);
        body.SetString("openid", "leaver");
        body.SetString("sign", sign);
        std::string reply;
        bool answered = false;
        HttpNetworkManager::Instance()->PostJson(servers.Host() + "/user?del_openid", body.ToJson(),
                                                 [&](bool, const std::string& text) {
                                                     reply = text;
                                                     answered = true;
                                                 });
        EXPECT_TRUE(StepUntil([&] { return answered; }));
        return reply;
    };
    // The game clock as the game link sets it: the server's (the stand-in's) time.
    const int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    GameTime::ReTimeSyns(now);
    EXPECT_NE(post(now, std::string(32, '0')).find("\"err_code\":1"), std::string::npos);
    const int64_t stale = now - 3600;
    EXPECT_NE(post(stale, StringUtils::Md5Str("leaver" + std::to_string(stale))).find("\"err_code\":1"),
              std::string::npos);
    EXPECT_EQ(servers.AccountCount(), accounts);

    ApplicationState::state = ApplicationState::LOGINED_GAME_SRV;
    LogoutCount logouts;
    LoginManager::Instance().DelAccount();
    ASSERT_TRUE(StepUntil([&] { return servers.AccountCount() == accounts - 1; }));
    EXPECT_TRUE(StepUntil([&] { return logouts.n == 1 && platform::Scenes::ActiveSceneName() == "Login"; }));
}

TEST_F(StartUpJobRun, FiveEmptyRepliesGiveFivePostsThenOneFailure) {
    (void)Start({servers.InitUrl()});
    servers.SetLoginEmptyReplies(5);
    const int before = servers.LoginRequests();
    const VerifyOutcome outcome = VerifyAgainstStandIn(R"({"uid":"standin"})");
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.msg, "[QDSdkManager] VerifyCallback 通信信息为空 oauthStr = ");
    EXPECT_EQ(servers.LoginRequests() - before, 5);

    // A record key that is a body key takes the record's value in place; the body keeps its order.
    servers.SetLoginEmptyReplies(0);
    ASSERT_TRUE(VerifyAgainstStandIn(R"({"uid":"standin","sdkType":"steam"})").ok);
    const TezJson::JsonData body = TezJson::JsonMapper::ToObject(servers.LastLoginBody());
    std::vector<std::string> keys;
    for (const auto& member : body.Members()) keys.emplace_back(member.key.View());
    EXPECT_EQ(keys, (std::vector<std::string>{"qdapi_uid", "qdapi_ext", "qdapi_name", "server_id", "version",
                                              "language", "source", "sdkType", "device_id", "device_type",
                                              "resolution", "os", "ip", "uid"}));
    EXPECT_EQ(body["sdkType"].ToText(), "steam");
    const int afterSuccess = servers.LoginRequests();

    // A server error and a transport failure end the same way, at once.
    servers.SetLoginError("账号已封禁");
    EXPECT_EQ(VerifyAgainstStandIn(R"({"uid":"standin"})").msg, "账号已封禁");
    servers.SetLoginError("");
    servers.SetLoginDown(true);
    EXPECT_TRUE(VerifyAgainstStandIn(R"({"uid":"standin"})")
                    .msg.starts_with("VerifyCallback 网络通讯失败 oauthStr = "));
    EXPECT_EQ(servers.LoginRequests() - afterSuccess, 2);
}

// The phone record is checked against the sample account's salted digest; neither the password
// nor any token reaches the log, through a verification and a token renewal.
TEST_F(StartUpJobRun, ThePhoneLoginAndTheTokenRenewalLogNoSecret) {
    (void)Start({servers.InitUrl()});
    const std::string password = "standin-pass-1";
    EXPECT_EQ(
        VerifyAgainstStandIn(R"({"uid":"13800000001","verifyPwd":1,"phone":"13800000001","pwd":"wrong"})")
            .msg,
        "手机号或密码错误");
    ASSERT_TRUE(VerifyAgainstStandIn(R"({"uid":"13800000001","verifyPwd":1,"phone":"13800000001","pwd":")" +
                                     password + R"("})")
                    .ok);
    EXPECT_EQ(AccountCls::uid, 100001);
    const int64_t firstToken = AccountCls::token;

    bool renewed = false;
    SDKLoginCheck::Instance().ReClientLoginAccGetToken([&](bool isError, const std::string&) {
        EXPECT_FALSE(isError);
        renewed = true;
    });
    ASSERT_TRUE(StepUntil([&] { return renewed; }));
    EXPECT_NE(AccountCls::token, firstToken) << "a new random token";
    for (const auto& m : log.Messages()) {
        SCOPED_TRACE(m.message);
        EXPECT_EQ(m.message.find(password), std::string::npos);
        EXPECT_EQ(m.message.find(std::to_string(firstToken)), std::string::npos);
        EXPECT_EQ(m.message.find(std::to_string(AccountCls::token)), std::string::npos);
    }
}

// The web phone binding's direct request to the stand-in's user store: answered with the phone's
// object id under the configured application id and key (two requests in a row, one after the
// other), refused with another key; the key never reaches the log.
TEST_F(StartUpJobRun, TheUserStoreRequestGetsTheObjectIdOnlyWithTheConfiguredKey) {
    LaunchManager::publisherServerOverride = servers.Host();
    (void)Start({servers.InitUrl()});
    ASSERT_TRUE(LaunchManager::config);
    const std::string key = LaunchManager::config->publisherClientToken;
    ASSERT_FALSE(key.empty());
    std::vector<std::string> answered;
    servers.OnAnswered([&answered](const std::string& line) { answered.push_back(line); });
    std::vector<std::string> done;
    std::vector<std::string> errors;
    const auto onDone = [&done](int32_t age, const std::string& uid, const std::string& msg) {
        done.push_back(std::to_string(age) + " " + uid + msg);
    };
    const auto onError = [&errors](const std::string& msg) { errors.push_back(msg); };
    PublisherSdkInfo::SMSLoginDoneWeb(onDone, onError, "13800000001");
    PublisherSdkInfo::SMSLoginDoneWeb(onDone, onError, "13800000002");
    ASSERT_TRUE(StepUntil([&] { return done.size() + errors.size() == 2; }));
    const std::string second = platform::PublisherSdk::ObjectIdFor("mobileSMS", "13800000002");
    EXPECT_EQ(done,
              (std::vector<std::string>{
                  "18 " + platform::PublisherSdk::ObjectIdFor("mobileSMS", "13800000001"), "18 " + second}));
    EXPECT_EQ(PublisherSdkInfo::userIdentifier, second);
    EXPECT_TRUE(errors.empty());

    LaunchManager::config->publisherClientToken = "not-the-configured-key";
    PublisherSdkInfo::SMSLoginDoneWeb(onDone, onError, "13800000001");
    ASSERT_TRUE(StepUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors, std::vector<std::string>{"链接发生错误"});
    EXPECT_EQ(done.size(), 2u);
    EXPECT_EQ(PublisherSdkInfo::userIdentifier, second);
    EXPECT_EQ(answered, (std::vector<std::string>{"POST /1.1/users 200", "POST /1.1/users 200",
                                                  "POST /1.1/users 401"}));
    for (const auto& m : log.Messages()) EXPECT_EQ(m.message.find(key), std::string::npos) << m.message;
    servers.OnAnswered(nullptr);

    // Without the headers the stand-in refuses.
    const auto bare = platform::HttpRequest::PostRaw(servers.Host() + "/1.1/users",
                                                     R"({"authData":{"self":{"openid":"13800000001"}}})",
                                                     "application/json");
    bare->Send();
    bare->Wait();
    EXPECT_EQ(bare->ResponseCode(), 401);
}

// An account switch in the channel's user centre ends where a logout ends: the login record
// cleared, and the logout back to the account login, through the real registrations.
TEST_F(StartUpJobRun, AChannelAccountSwitchLogsOutToTheAccountLogin) {
    (void)Start({servers.InitUrl()});
    ASSERT_TRUE(StepUntil([] { return platform::Scenes::ActiveSceneName() == "Login"; }));
    ChannelSdkManager* glue = ChannelSdkManager::addComponent();
    glue->initSDK(false, false);
    platform::ChannelLoginListener* channel = platform::ChannelLoginSdk::Instance().listener();
    ASSERT_EQ(channel, glue);
    channel->onLoginSuccess({"standin", "player", "channel-token"});
    ASSERT_FALSE(ChannelSdkManager::sdkLoginJson.IsNull());

    ApplicationState::state = ApplicationState::LOGINED_GAME_SRV;
    LogoutCount logouts;
    channel->onSwitchAccountSuccess({"other", "", ""});
    EXPECT_TRUE(ChannelSdkManager::sdkLoginJson.IsNull());
    EXPECT_EQ(ApplicationState::state, ApplicationState::STATE_CHANGING);
    EXPECT_TRUE(StepUntil([&] { return logouts.n == 1 && platform::Scenes::ActiveSceneName() == "Login"; }));
    EXPECT_TRUE(glue->isInit);
}

// ---- the login scene's first screens

template <class T>
T* OpenWindow(const char* name) {
    return dynamic_cast<T*>(ModManage::GetModBaseByName(name));
}

// The object's path from its scene root, as the injected input names it.
std::string PathOf(const platform::SceneObject& object) {
    std::string path = object.Name();
    for (const platform::SceneObject* p = object.Parent(); p != nullptr; p = p->Parent())
        path = p->Name() + "/" + path;
    return path;
}

const std::string& ShownText(const TezModBase& mod, const std::string& name) {
    static const std::string none = "<no text>";
    const platform::SceneObject* o = mod.GetObjByName(name);
    const auto* text = o != nullptr ? o->GetComponent<platform::Text>() : nullptr;
    return text != nullptr ? text->text() : none;
}

// The account-login outcomes and the login main screen's open requests, counted.
struct AccountOutcomes {
    int success = 0, failed = 0;
    NoticeSubscription successSub, failedSub;
    AccountOutcomes() {
        successSub = Notice::AddListener(LoginEvent::ACCOUNT_LOGIN_SUCCESS,
                                         NoticeCallback::Of<&AccountOutcomes::Success>(this), 0);
        failedSub = Notice::AddListener(LoginEvent::ACCOUNT_LOGIN_FAILED,
                                        NoticeCallback::Of<&AccountOutcomes::Failed>(this), 0);
    }
    AccountOutcomes(const AccountOutcomes&) = delete;
    AccountOutcomes& operator=(const AccountOutcomes&) = delete;
    void Success(const std::string&, const std::any&) { ++success; }
    void Failed(const std::string&, const std::any&) { ++failed; }
    // The main screen's requests from the start window that wait in the queue.
    static int MainScreenRequests() {
        return static_cast<int>(
            std::count_if(UIClass::pendingModList.begin(), UIClass::pendingModList.end(), [](const auto& r) {
                return r->modName == LoginStartMod::kMainScreen && r->opener == LoginStartMod::kModName;
            }));
    }
};

// The test login window placed and started, over the start window and the background.
QDSDKClientEditorLoginMod* TestLoginWindow() {
    const auto placed = [] {
        const auto* editor = OpenWindow<QDSDKClientEditorLoginMod>(QDSDKClientEditorLoginMod::kModName);
        return editor != nullptr && editor->uid_input != nullptr && !UIClass::ModOpening() &&
               UIClass::GetPendingModCount() == 0;
    };
    EXPECT_TRUE(StepUntil(placed)) << "the test login window";
    return OpenWindow<QDSDKClientEditorLoginMod>(QDSDKClientEditorLoginMod::kModName);
}

// A start-up without a platform SDK, in the test-account login mode (3): the login scene shows
// the background (video, intro animation that then loops, logo of logo type 0, licence and
// version texts) and the start window, whose login opens the test login window, empty on a
// fresh device. A typed uid goes through the stand-in's verification to the success and the
// main screen's request.
TEST_F(StartUpJobRun, TheLoginSceneShowsItsFirstScreensAndATypedUidLogsIn) {
    AccountOutcomes outcomes;
    // The test-account login mode of the launch configuration.
    const std::string launchFile = package / "aa/Android/configok.json";
    std::string launch = test::ReadFileText(launchFile);
    launch.insert(launch.rfind('}'), R"(,"loginMode":3)");
    test::WriteFileText(launchFile, launch);
    (void)Start({servers.InitUrl()});
    ASSERT_EQ(LaunchManager::config->loginMode, 3);
    test::LogCapture loginLog;
    QDSDKClientEditorLoginMod* editor = TestLoginWindow();
    ASSERT_NE(editor, nullptr);
    auto* back = OpenWindow<LoginBackAnimationMod>(LoginBackAnimationMod::kModName);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(OpenWindow<LoginStartMod>(LoginStartMod::kModName), nullptr);
    EXPECT_EQ(UIClass::GetTopUIModBase(), editor);

    EXPECT_TRUE(back->GetObjByName("Img_logo0")->ActiveSelf());
    EXPECT_FALSE(back->GetObjByName("Img_logo2")->ActiveSelf());
    EXPECT_FALSE(back->GetObjByName("Img_DownloadLogo")->ActiveSelf());
    EXPECT_EQ(ShownText(*back, "BanhaoText"), LanguageCFG::GetText("banhaoInfo"));
    EXPECT_EQ(ShownText(*back, "Text_Ver"), "Ver:1.0.0(0)");
    const auto* video = back->GetObjByName("VideoCanvas")->GetComponentInChildren<VideoControl>(true);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->nearUrl, "loading.mp4");
    const auto* skeleton = back->Object()->GetComponentInChildren<platform::SkeletonGraphic>(true);
    ASSERT_NE(skeleton, nullptr);
    ASSERT_NE(skeleton->GetCurrent(0), nullptr) << "the intro's skeleton loaded";
    EXPECT_EQ(skeleton->GetCurrent(0)->animation, "start");
    EXPECT_FALSE(skeleton->GetCurrent(0)->loop);
    ASSERT_TRUE(StepUntil([&] { return skeleton->GetCurrent(0)->animation == "default"; }));
    EXPECT_TRUE(skeleton->GetCurrent(0)->loop);

    ASSERT_NE(editor->uid_input, nullptr);
    EXPECT_EQ(editor->uid_input->Text(), "") << "no account on a fresh device";
    EXPECT_TRUE(editor->uid_input->IsFocused());
    EXPECT_EQ(loginLog.Count(platform::LogType::Error), 0) << "the login screens write no error";

    test::TypeInto(PathOf(*editor->uid_input->Object()), "standin\n");
    ASSERT_TRUE(StepUntil([&] { return AccountOutcomes::MainScreenRequests() > 0; }));
    EXPECT_EQ(AccountCls::uid, 100001);
    EXPECT_EQ(AccountCls::openid, "standin-100001");
    EXPECT_GE(outcomes.success, 1);
    EXPECT_EQ(outcomes.failed, 0);
    EXPECT_EQ(AccountOutcomes::MainScreenRequests(), 1);
    EXPECT_EQ(TezJson::JsonMapper::ToObject(servers.LastLoginBody())["uid"].ToText(), "standin")
        << servers.LastLoginBody();
}

// The test login lands on the login main screen with the stand-in's recommended server and the
// sample role on it. A deletion requested there and confirmed once the hour of hesitation has passed
// on the server clock reaches the stand-in, which deletes the account: the next login of that uid
// makes a fresh account without roles.
TEST_F(StartUpJobRun, TheLoginMainScreenDeletesTheAccountAtTheStandIn) {
    const std::string launchFile = package / "aa/Android/configok.json";
    std::string launch = test::ReadFileText(launchFile);
    launch.insert(launch.rfind('}'), R"(,"loginMode":3)");
    test::WriteFileText(launchFile, launch);
    (void)Start({servers.InitUrl()});
    MessageManager::recordShown = true;
    const auto screen = [] { return OpenWindow<LoginMainbtnListMod>(LoginMainbtnListMod::kModName); };
    const auto logIn = [&] {
        QDSDKClientEditorLoginMod* editor = TestLoginWindow();
        if (editor == nullptr) return false;
        test::TypeInto(PathOf(*editor->uid_input->Object()), "standin\n");
        return StepUntil([&] {
            return screen() != nullptr && screen()->Started() && !UIClass::ModOpening() &&
                   UIClass::GetPendingModCount() == 0;
        });
    };
    ASSERT_TRUE(logIn()) << "the login main screen";
    EXPECT_EQ(AccountCls::uid, 100001);
    EXPECT_EQ(AccountCls::current_srv_index, 1);
    EXPECT_EQ(AccountCls::current_role_id, "1001");
    EXPECT_EQ(ShownText(*screen(), "PreText_RoleName"), AccountCls::GetRoleCls("1001")->role_name);

    // The two confirmations of the request: the hesitation starts 4000 s ago by the server clock.
    // The server clock is the stand-in's, the real time (this engine runs on a manual clock).
    const int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const auto serverTimeAt = [](int64_t seconds) {
        GameTime::srv_millisecond_timestamp_last = seconds * 1000;
        GameTime::realtimeSinceStartup_last = static_cast<float>(platform::Engine::RealtimeSinceStartup());
    };
    serverTimeAt(now - 4000);
    MessageManager::shownConfirm.clear();
    ModManage::ObjClick(screen()->MODID, "BtnDelAccount", {}, nullptr);
    ASSERT_EQ(MessageManager::shownConfirm.size(), 1u);
    MessageManager::shownConfirm[0].confirmFun();
    ASSERT_EQ(MessageManager::shownConfirm.size(), 2u);
    // Its second confirmation stores the request and logs out: stored here as it would, the
    // screen opened again as the next login opens it.
    screen()->clickLgoutTime = now - 4000;
    CookieUtils::SetAccountVal("logoutTime", TezJson::JsonData(static_cast<int32_t>(now - 4000)));
    // The boxes of the screen and the notice box of its opening, closed one after the other (one
    // box shows at a time).
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(StepUntil([] { return !UIClass::ModOpening(); }));
        TezModBase* box = ModManage::GetModBaseByName(MessageManager::kModName);
        if (box == nullptr && UIClass::GetPendingModCount() == 0) break;
        if (box != nullptr) box->ReleaseMe(true, true);
        test::PumpFramesFor(std::chrono::milliseconds(100));
    }
    screen()->ReleaseMe(true, true);
    ASSERT_TRUE(StepUntil([&] { return screen() == nullptr && !UIClass::ModOpening(); }));

    // Now: the confirmation window. The opening shows its box, whose confirmation sends.
    serverTimeAt(now);
    MessageManager::shownConfirm.clear();
    UIClass::OpenUIMod(LoginMainbtnListMod::kModName, nullptr, LoginStartMod::kModName);
    ASSERT_TRUE(StepUntil([&] {
        return screen() != nullptr && screen()->Started() && !UIClass::ModOpening() &&
               UIClass::GetPendingModCount() == 0;
    }));
    ASSERT_EQ(MessageManager::shownConfirm.size(), 1u);
    EXPECT_EQ(MessageManager::shownConfirm[0].type, MessageManager::WindowType::Strong);
    const int accounts = servers.AccountCount();
    test::LogCapture deletion;
    MessageManager::shownConfirm[0].confirmFun();
    ASSERT_TRUE(StepUntil([&] { return servers.AccountCount() == accounts - 1; }))
        << "deleted at the stand-in\n"
        << Errors(deletion);
    // The stand-in counts the deletion before its answer reaches the client.
    EXPECT_TRUE(StepUntil([] { return CookieUtils::GetAccountInt("logoutTime", -1) == 0; }))
        << CookieUtils::GetAccountInt("logoutTime", -1);

    // The next verification of that uid makes a fresh account without roles.
    ASSERT_TRUE(VerifyAgainstStandIn(R"({"uid":"standin"})").ok);
    EXPECT_NE(AccountCls::uid, 100001);
    EXPECT_TRUE(AccountCls::roles.empty());
}

// The server list over the test login's account: the stand-in's sample servers (two seasons, one
// recommended, one under maintenance) and its roles on all three pages; a server of the second
// season picked through the event system and handed back once by "Enter", with the account's
// role on it: the login main screen, whose server button opened the list, shows them.
TEST_F(StartUpJobRun, TheServerListShowsTheStandInsServersAndHandsBackAPickOfTheSecondSeason) {
    const std::string launchFile = package / "aa/Android/configok.json";
    std::string launch = test::ReadFileText(launchFile);
    launch.insert(launch.rfind('}'), R"(,"loginMode":3)");
    test::WriteFileText(launchFile, launch);
    (void)Start({servers.InitUrl()});
    QDSDKClientEditorLoginMod* editor = TestLoginWindow();
    ASSERT_NE(editor, nullptr);
    test::TypeInto(PathOf(*editor->uid_input->Object()), "standin\n");
    const auto screen = [] { return OpenWindow<LoginMainbtnListMod>(LoginMainbtnListMod::kModName); };
    ASSERT_TRUE(StepUntil([&] {
        return screen() != nullptr && screen()->Started() && !UIClass::ModOpening() &&
               UIClass::GetPendingModCount() == 0;
    })) << "the login main screen";
    test::LogCapture listLog;

    // The server button of the main screen opens the list with the screen's choice.
    test::Click(PathOf(*screen()->GetObjByName("Btn_SelectServer")));
    const auto list = [] { return OpenWindow<LoginServerListMod>(LoginServerListMod::kModName); };
    // The notice box of the screen's opening may come first (the notices arrive from the stand-in):
    // closed as the player does.
    for (int i = 0; i < 20 && list() == nullptr; ++i) {
        test::PumpFramesFor(std::chrono::milliseconds(100));
        if (UIClass::ModOpening()) continue;
        if (TezModBase* box = ModManage::GetModBaseByName(MessageManager::kModName))
            box->ReleaseMe(true, true);
    }
    ASSERT_TRUE(StepUntil([&] {
        return list() != nullptr && list()->curPar != nullptr && list()->curPar->tabIndex >= 0 &&
               !UIClass::ModOpening();
    }));
    const std::shared_ptr<ModPar_LoginServerListMod> par = list()->curPar;
    EXPECT_EQ(par->GetServerID(), 1) << "the main screen's recommended server";
    LoginServerListMod* mod = list();
    EXPECT_EQ(par->tabIndex, 0) << "the account has roles";
    const auto* roles = mod->GetObjByName("CanvasTab|0")->GetComponent<SrvListRoleListUIControl>();
    ASSERT_EQ(roles->itemParList->size(), 2u);

    // (a tab's or an item's object is named after its template's path: it is clicked at its place)
    const auto tab = [&](TabListBase* strip, int i) {
        platform::SceneObject* t = strip != nullptr ? strip->GetTabGameObject(i) : nullptr;
        ASSERT_NE(t, nullptr);
        test::ClickAt(test::ScreenCentre(*t));
    };
    tab(mod->TabList, 1);
    ASSERT_EQ(par->tabIndex, 1);
    const auto* recommended = mod->GetObjByName("CanvasTab|1")->GetComponent<SrvListReCmdSrvUIControl>();
    ASSERT_EQ(recommended->itemParList->size(), 1u) << "server 1 only";
    EXPECT_EQ(par->GetServerID(), 1);

    tab(mod->TabList, 2);
    ASSERT_EQ(par->tabIndex, 2);
    auto* all = mod->GetObjByName("CanvasTab|2")->GetComponent<SrvListAllSrvUIControl>();
    EXPECT_EQ(SrvListAllSrvUIControl::tabValList, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(all->itemParList->size(), 2u) << "the first season: servers 1 and 2";
    tab(all->GetComponentByObjName<TabListBase>("TabListPeriod"), 1);
    ASSERT_EQ(all->tabIndex, 1);
    ASSERT_EQ(all->itemParList->size(), 2u) << "the second season: servers 1001 and 1002";
    auto* scroll = all->GetComponentByObjName<ScrollViewControl>("AllListScroll");
    ASSERT_TRUE(StepUntil([&] { return scroll->ShownElements().size() == 2; }));
    platform::SceneObject* pick = nullptr;
    for (TezUIBase* item : scroll->ShownElements())
        if (item->objName == "SrvInfoItem|1") pick = item->Object();
    ASSERT_NE(pick, nullptr);
    test::ClickAt(test::ScreenCentre(*pick));
    EXPECT_EQ(par->GetServerID(), 1002);
    EXPECT_EQ(par->GetRoleID(), "1002") << "the account's role of that server";

    test::Click(PathOf(*mod->GetObjByName("EnterBtn")));
    ASSERT_TRUE(StepUntil([&] { return list() == nullptr && !UIClass::ModOpening(); }));
    // The main screen shows the pick: the server and the account's role on it.
    EXPECT_EQ(AccountCls::current_srv_index, 1002);
    EXPECT_EQ(AccountCls::current_role_id, "1002");
    EXPECT_EQ(ShownText(*screen(), "PreText_SrvName"), ServerRoleValue::GetServerShowNameText(1002));
    EXPECT_EQ(ShownText(*screen(), "PreText_RoleName"), AccountCls::GetRoleCls("1002")->role_name);
    EXPECT_EQ(ServerRoleValue::GetServerShowFullName(1002), "1002 官渡");
    EXPECT_EQ(listLog.Count(platform::LogType::Error), 0) << Errors(listLog);
}

// The account-window login mode of the launch configuration: the login scene shows the account
// window with the sample source's buttons (its version has no list of its own), and a click on the
// phone button through the event system asks for the phone-account window and stores the kind.
TEST_F(StartUpJobRun, LoginModeTwoShowsTheAccountWindowWhosePhoneButtonOpensThePhoneLogin) {
    AccountMod::ResetForTests();
    const std::string launchFile = package / "aa/Android/configok.json";
    std::string launch = test::ReadFileText(launchFile);
    launch.insert(launch.rfind('}'), R"(,"loginMode":2)");
    test::WriteFileText(launchFile, launch);
    (void)Start({servers.InitUrl()});
    test::LogCapture loginLog;
    const auto placed = [] {
        const auto* mod = OpenWindow<AccountMod>(AccountMod::kModName);
        return mod != nullptr && mod->Started() && !UIClass::ModOpening() &&
               UIClass::GetPendingModCount() == 0;
    };
    ASSERT_TRUE(StepUntil(placed)) << "the account window";
    auto* mod = OpenWindow<AccountMod>(AccountMod::kModName);
    EXPECT_EQ(UIClass::GetTopUIModBase(), mod);
    EXPECT_EQ(mod->btnCount, 3);
    for (const char* name : {"BtnAccount", "BtnAccount1", "BtnAccount2"})
        EXPECT_TRUE(mod->GetObjByName(name)->ActiveSelf()) << name;
    EXPECT_FALSE(mod->GetObjByName("BtnAccount3")->ActiveSelf());
    EXPECT_TRUE(mod->GetObjByName("CanvasPolicy")->ActiveSelf());
    EXPECT_EQ(loginLog.Count(platform::LogType::Error), 0) << "the account window writes no error";

    // The phone-account window is another issue's: its request is looked at, not placed.
    UIClass::PositiveCloseAllPendingUIMode();
    test::PressAt(test::ScreenCentre(*mod->GetObjByName("BtnAccount1")));
    test::Release();
    bool asked = false;
    for (const auto& request : UIClass::pendingModList)
        asked =
            asked || (request->modName == AccountMod::kMobileMod && request->opener == AccountMod::kModName);
    EXPECT_TRUE(asked);
    UIClass::PositiveCloseAllPendingUIMode();
    EXPECT_EQ(CookieUtils::GetBaseInt(AccountMod::kLoginTypeKey, 0), 1);
    AccountMod::ResetForTests();
}

// Logo type 2 from the package's launch configuration: its own logo element and licence key.
TEST_F(StartUpJobRun, LogoTypeTwoShowsItsLogoAndItsLicenceText) {
    const std::string launchFile = package / "aa/Android/configok.json";
    std::string launch = test::ReadFileText(launchFile);
    const size_t at = launch.find(R"("logoType":0)");
    ASSERT_NE(at, std::string::npos) << launch;
    launch.replace(at, 12, R"("logoType":2)");
    test::WriteFileText(launchFile, launch);
    (void)Start({servers.InitUrl()});
    ASSERT_NE(TestLoginWindow(), nullptr);
    auto* back = OpenWindow<LoginBackAnimationMod>(LoginBackAnimationMod::kModName);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->GetObjByName("Img_logo2")->ActiveSelf());
    EXPECT_FALSE(back->GetObjByName("Img_logo0")->ActiveSelf());
    EXPECT_EQ(ShownText(*back, "BanhaoText"), LanguageCFG::GetText("banhaoInfo2"));
    EXPECT_NE(LanguageCFG::GetText("banhaoInfo2"), LanguageCFG::GetText("banhaoInfo"));
}

// The agreement line in a login window, clicked through the event system: the checkbox's click
// reaches the line's control (the window has no handler of that name), which stores the
// opposite answer at once; the user-agreement link opens the default page.
TEST_F(StartUpJobRun, TheAgreementLineStoresTheAnswerAndOpensTheAgreement) {
    (void)Start({servers.InitUrl()});
    QDSDKClientEditorLoginMod* editor = TestLoginWindow();
    ASSERT_NE(editor, nullptr);
    const std::string path = "Prefab/Main/Login/Comp/UserPrivacyControl.prefab";
    UIClass::PreloadPrefab({path});
    ASSERT_TRUE(StepUntil([&] { return UIClass::PreloadPrefabDone({path}); }));
    platform::SceneObject* line = UIClass::GetUIComp(path, editor->Object());
    ASSERT_NE(line, nullptr);
    Engine::Step(2);
    auto* control = line->GetComponent<UserPrivacyControl>();
    ASSERT_NE(control, nullptr);
    ASSERT_NE(control->checkBox, nullptr);
    EXPECT_FALSE(UserPrivacyControl::GetXieyi()) << "a fresh device has not agreed";
    EXPECT_FALSE(control->checkBox->Value);
    const std::string stored = data / "ShareObject00/ShareObject_basic";
    test::Click(PathOf(*control->checkBox->Object()));
    Engine::Step();
    EXPECT_TRUE(UserPrivacyControl::GetXieyi());
    EXPECT_NE(test::ReadFileText(stored).find("\"xieyi\":1"), std::string::npos) << "written at once";
    test::Click(PathOf(*control->checkBox->Object()));
    Engine::Step();
    EXPECT_FALSE(UserPrivacyControl::GetXieyi());
    EXPECT_NE(test::ReadFileText(stored).find("\"xieyi\":0"), std::string::npos);
    EXPECT_FALSE(UserPrivacyControl::CheckXieyi([] {})) << "the next login click meets the box again";

    platform::Application::ResetForTests();
    test::Click(PathOf(*control->GetObjByName("PreText_Yonghu")));
    Engine::Step();
    EXPECT_EQ(platform::Application::OpenedUrls(),
              std::vector<std::string>{UserPrivacyControl::operatorWebHost + UserPrivacyControl::kUserPath});
}

// A refused login shows the server's text in a confirm box whose confirm and cancel both run the
// login again; the retry that the server accepts opens the main screen.
TEST_F(StartUpJobRun, AFailedLoginRetriesFromEitherButtonOfItsBox) {
    AccountOutcomes outcomes;
    // After the fixture's reset, which drops the listeners of the engine log.
    test::LogCapture startLog;
    MessageManager::recordShown = true;
    servers.SetLoginError("账号暂时无法登录");
    (void)Start({servers.InitUrl()});
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirm" : "cancel");
        QDSDKClientEditorLoginMod* editor = TestLoginWindow();
        ASSERT_NE(editor, nullptr);
        const int failedBefore = outcomes.failed;
        const size_t boxes = MessageManager::shownConfirm.size();
        test::TypeInto(PathOf(*editor->uid_input->Object()), "standin\n");
        ASSERT_TRUE(StepUntil([&] { return outcomes.failed > failedBefore; }));
        EXPECT_EQ(outcomes.failed, failedBefore + 1) << "once per failure";
        ASSERT_EQ(MessageManager::shownConfirm.size(), boxes + 1);
        const MessageManager::ShownConfirmMsg box = MessageManager::shownConfirm.back();
        EXPECT_EQ(box.opener, LoginStartMod::kModName);
        EXPECT_EQ(box.msg, "账号暂时无法登录");
        EXPECT_TRUE(startLog.Contains("账号暂时无法登录")) << "logged";
        if (!confirm) servers.SetLoginError("");
        // Both answers run the login again: the next typed uid is verified anew. The player's
        // press closes the box once it shows; the recorded answer stands for its button.
        ASSERT_TRUE(StepUntil([] { return UIClass::CaseModOpen("CommonWindow") && !UIClass::ModOpening(); }));
        if (TezModBase* shown = UIClass::GetTopUIModBase();
            shown != nullptr && shown->MODNAME == "CommonWindow")
            shown->ReleaseMe(true, true);
        (confirm ? box.confirmFun : box.cancelFun)();
    }
    QDSDKClientEditorLoginMod* editor = TestLoginWindow();
    ASSERT_NE(editor, nullptr);
    test::TypeInto(PathOf(*editor->uid_input->Object()), "standin\n");
    ASSERT_TRUE(StepUntil([&] { return AccountOutcomes::MainScreenRequests() > 0; }));
    EXPECT_EQ(outcomes.failed, 2);
    EXPECT_EQ(servers.LoginRequests(), 3);
}

// Ending the edit on an empty input: the fly-up text, only while the window is on top and was
// opened with a record; a window without a record (the battle's retreat opens it so) stays quiet.
TEST_F(StartUpJobRun, AnEmptyUidGetsTheFlyUpTextOnlyOnTopAndWithARecord) {
    (void)Start({servers.InitUrl()});
    QDSDKClientEditorLoginMod* editor = TestLoginWindow();
    ASSERT_NE(editor, nullptr);
    const auto flyUps = [] {
        int n = 0;
        for (const FlyUpInfo& info : FlyUpText::flyUpInfoList)
            n += info.flyUpStr == QDSDKClientEditorLoginMod::kEmptyUidMsg;
        for (const auto& shown : FlyUpText::flyUpRt) {
            const auto object = shown != nullptr ? shown->object.lock() : nullptr;
            if (object == nullptr) continue;
            for (const platform::TextGraphic* text :
                 object->GetComponentsInChildren<platform::TextGraphic>(true))
                n += text->text() == QDSDKClientEditorLoginMod::kEmptyUidMsg;
        }
        return n;
    };
    const std::string input = PathOf(*editor->uid_input->Object());
    test::TypeInto(input, "\n");
    EXPECT_EQ(flyUps(), 1);
    test::Click(PathOf(*editor->GetObjByName("BtnConfirm")));
    EXPECT_EQ(flyUps(), 2) << "the confirm button on an empty id";
    EXPECT_EQ(servers.LoginRequests(), 0);

    editor->InputEnter("");
    EXPECT_EQ(flyUps(), 3);
    const std::shared_ptr<ModPar> record = editor->modPar;
    editor->modPar = nullptr;
    editor->InputEnter("");
    EXPECT_EQ(flyUps(), 3) << "no record";
    editor->modPar = record;
    editor->Deactive("CommonWindow", "test");
    editor->InputEnter("");
    EXPECT_EQ(flyUps(), 3) << "not on top";
}

// The background takes clicks beneath the start window (it keeps blocking raycasts when covered
// and answers clicks off the top): the age button shows its warning in a common box.
TEST_F(StartUpJobRun, TheBackgroundsAgeButtonAnswersUnderTheStartWindow) {
    MessageManager::recordShown = true;
    (void)Start({servers.InitUrl()});
    QDSDKClientEditorLoginMod* editor = TestLoginWindow();
    ASSERT_NE(editor, nullptr);
    editor->ReleaseMe(true, true);
    ASSERT_TRUE(StepUntil([] {
        return OpenWindow<QDSDKClientEditorLoginMod>(QDSDKClientEditorLoginMod::kModName) == nullptr &&
               UIClass::GetTopUIModBase() == OpenWindow<LoginStartMod>(LoginStartMod::kModName);
    }));
    auto* back = OpenWindow<LoginBackAnimationMod>(LoginBackAnimationMod::kModName);
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->GetIsTopMod());
    test::Click(PathOf(*back->GetObjByName("Btn_AgeWarning")));
    Engine::Step();
    ASSERT_EQ(MessageManager::shown.size(), 1u);
    EXPECT_EQ(MessageManager::shown[0].msg, LanguageCFG::GetText("Login_ageWarningMsg"));
}

// The back key on the start window and on the background goes to the platform's exit without
// forcing (the generic SDK's exit call) and closes neither.
TEST_F(StartUpJobRun, TheBackKeyOnTheLoginScreensGoesToThePlatformsExit) {
    const std::string launchFile = package / "aa/Android/configok.json";
    std::string launch = test::ReadFileText(launchFile);
    launch.insert(launch.rfind('}'), R"(,"sdkType":"android_common")");
    test::WriteFileText(launchFile, launch);
    (void)Start({servers.InitUrl()});
    ASSERT_TRUE(StepUntil([] {
        return OpenWindow<LoginStartMod>(LoginStartMod::kModName) != nullptr && !UIClass::ModOpening();
    }));
    const auto exits = [] {
        int n = 0;
        for (const auto& call :
             platform::NativeBridge::CallsOf(platform::NativeBridge::kActivity, SdkApi::kActivityMethod))
            n += !call.args.empty() && call.args[0] == "SDKExit";
        return n;
    };
    // The exit calls the key's frame sends (the scripted SDK then answers its exit dialog, and
    // the quit that follows tells the SDK again).
    const auto pressBack = [&] {
        const int before = exits();
        platform::Input::SetKey(platform::KeyCode::Escape, true);
        Engine::Step();
        const int sent = exits() - before;
        platform::Input::SetKey(platform::KeyCode::Escape, false);
        for (int i = 0; i < 5; ++i) Engine::Step();
        return sent;
    };
    // This SDK's account window opens over the start window; its back key goes to the exit too.
    ASSERT_TRUE(StepUntil([] {
        auto* account = OpenWindow<AccountMod>(AccountMod::kModName);
        return account != nullptr && UIClass::GetTopUIModBase() == account && !UIClass::ModOpening();
    }));
    auto* account = OpenWindow<AccountMod>(AccountMod::kModName);
    EXPECT_EQ(pressBack(), 1);
    EXPECT_NE(OpenWindow<AccountMod>(AccountMod::kModName), nullptr);
    account->ReleaseMe(true, true);
    ASSERT_TRUE(StepUntil([] { return OpenWindow<AccountMod>(AccountMod::kModName) == nullptr; }));
    auto* start = OpenWindow<LoginStartMod>(LoginStartMod::kModName);
    ASSERT_EQ(UIClass::GetTopUIModBase(), start);
    EXPECT_EQ(pressBack(), 1);
    EXPECT_NE(OpenWindow<LoginStartMod>(LoginStartMod::kModName), nullptr);
    start->ReleaseMe(true, true);
    ASSERT_TRUE(StepUntil([] { return OpenWindow<LoginStartMod>(LoginStartMod::kModName) == nullptr; }));
    ASSERT_EQ(UIClass::GetTopUIModBase(), OpenWindow<LoginBackAnimationMod>(LoginBackAnimationMod::kModName));
    EXPECT_EQ(pressBack(), 1);
    EXPECT_NE(OpenWindow<LoginBackAnimationMod>(LoginBackAnimationMod::kModName), nullptr);
}

// ---- the account's own data: the real-name check and the phone binding

// The sample phone account registered after the real-name threshold, without an identity record.
constexpr const char* kLatePhone = "13800000002";
constexpr const char* kLatePassword = "standin-pass-2";
// The stand-in's sample identity.
constexpr const char* kIdName = "张三";
constexpr const char* kIdNumber = "110101199003071234";

// The package's launch configuration with the real-name check on.
void LaunchWithRealNameCheck(const test::TempDir& package) {
    const std::string launchFile = package / "aa/Android/configok.json";
    std::string launch = test::ReadFileText(launchFile);
    launch.insert(launch.rfind('}'), R"(,"idCheck":1)");
    test::WriteFileText(launchFile, launch);
}

// The window placed and started, nothing else opening.
template <class T>
T* PlacedWindow(const char* name) {
    EXPECT_TRUE(StepUntil([name] {
        return OpenWindow<T>(name) != nullptr && !UIClass::ModOpening() && UIClass::GetPendingModCount() == 0;
    })) << name;
    // Its start runs on the frame after its placing.
    for (int i = 0; i < 2; ++i) Engine::Step();
    return OpenWindow<T>(name);
}

// The phone binding, the registration, the password reset and the change through their windows'
// taps against the stand-in: each request line shows its phone, no log line holds a password or an
// SMS code.
TEST_F(StartUpJobRun, ThePhoneRequestLinesShowThePhoneAndHideThePasswordsAndCodes) {
    (void)Start({servers.InitUrl()});
    ASSERT_NE(TestLoginWindow(), nullptr);
    ASSERT_TRUE(VerifyAgainstStandIn(R"({"uid":"masked"})").ok);
    CookieUtils::SetBaseVal("xieyi", 1);
    constexpr int64_t kT = 1800000000;
    servers.SetPhoneClock(kT);
    std::vector<std::string> codes;
    const auto tap = [](const TezModBase& mod, const char* name) {
        // A button takes no second click within its 0.2 s interval; a canvas just shown is laid
        // out over the next frames.
        Engine::StepSeconds(0.25);
        Engine::Step(3);
        test::Click(PathOf(*mod.GetObjByName(name)));
    };
    const auto type = [](const TezModBase& mod, const char* name, const std::string& text) {
        Engine::Step(3);
        test::TypeInto(PathOf(*mod.GetObjByName(name)), text);
    };

    const std::string bound = "13800000088";
    UIClass::OpenUIMod(PhoneBindMod::kModName, nullptr, "test");
    auto* bind = PlacedWindow<PhoneBindMod>(PhoneBindMod::kModName);
    ASSERT_NE(bind, nullptr);
    type(*bind, "MobileInputRegister_Phone", bound);
    type(*bind, "MobileInputRegister_Pwd", "bind88x");
    tap(*bind, "BtnNext");
    ASSERT_TRUE(StepUntil([&] { return bind->nowState == 1; }));
    codes.push_back(servers.PhoneCodeSentTo(bound));
    type(*bind, "MobieInput_Code", codes.back());
    ASSERT_TRUE(StepUntil([&] { return bind->nowState == 2; }));
    tap(*bind, "BtnSure");
    ASSERT_TRUE(StepUntil([] { return OpenWindow<PhoneBindMod>(PhoneBindMod::kModName) == nullptr; }));

    // The bound phone's password changed with the old one: no login follows.
    UIClass::OpenUIMod(LoginMobileMod::kModName, nullptr, "test");
    auto* mobile = PlacedWindow<LoginMobileMod>(LoginMobileMod::kModName);
    ASSERT_NE(mobile, nullptr);
    tap(*mobile, "PreTextForgetByPwd");
    type(*mobile, "MobileInputReset_Phone1", bound);
    type(*mobile, "MobileInputReset_PwdOld", "bind88x");
    type(*mobile, "MobileInputReset_PwdNew", "Fresh88x");
    tap(*mobile, "BtnSureChange");
    ASSERT_TRUE(StepUntil([&] { return mobile->nowState == 1; })) << "changed";
    // Its box closed, then the window by its close button.
    ASSERT_TRUE(StepUntil([&] { return UIClass::GetTopUIModBase() != mobile && !UIClass::ModOpening(); }));
    UIClass::GetTopUIModBase()->ReleaseMe(true, true);
    ASSERT_TRUE(StepUntil([&] { return UIClass::GetTopUIModBase() == mobile && !UIClass::ModOpening(); }));
    tap(*mobile, "Btn_Close");
    ASSERT_TRUE(StepUntil([] {
        return OpenWindow<LoginMobileMod>(LoginMobileMod::kModName) == nullptr && !UIClass::ModOpening();
    }));

    // The registration, then, in a new run (the login it ends goes on to the main screen), the
    // reset of the same phone once its code's 120 s are over.
    const std::string phone = "13700000066";
    const struct {
        const char* link;
        const char* phoneField;
        const char* pwdField;
        const char* pwd;
    } flows[] = {{"PreTextRegister", "MobileInputRegister_Phone", "MobileInputRegister_Pwd", "Regist66"},
                 {"PreTextForget", "MobileInputReset_Phone", "MobileInputReset_Pwd", "Reset66x"}};
    for (const auto& flow : flows) {
        SCOPED_TRACE(flow.link);
        if (&flow != flows) {
            Restart();
            (void)Start({servers.InitUrl()});
            ASSERT_NE(TestLoginWindow(), nullptr);
        }
        servers.SetPhoneClock(kT + 200 * static_cast<int64_t>(&flow - flows + 1));
        UIClass::OpenUIMod(LoginMobileMod::kModName, nullptr, "test");
        mobile = PlacedWindow<LoginMobileMod>(LoginMobileMod::kModName);
        ASSERT_NE(mobile, nullptr);
        if (mobile->nowState == 0) tap(*mobile, "PreTextOtherAccount");
        tap(*mobile, flow.link);
        ASSERT_NE(mobile->nowState, 1) << "the link's state";
        type(*mobile, flow.phoneField, phone);
        type(*mobile, flow.pwdField, flow.pwd);
        tap(*mobile, "BtnNext");
        ASSERT_TRUE(StepUntil([&] { return mobile->nowState == 4; }));
        codes.push_back(servers.PhoneCode(phone));
        type(*mobile, "MobieInput_Code", codes.back());
        ASSERT_TRUE(StepUntil([] { return OpenWindow<LoginMobileMod>(LoginMobileMod::kModName) == nullptr; }))
            << "logged in with the code";
    }

    for (const char* request :
         {"PhoneBindMod.SendBind request: ", "LoginMobileMod.RegisterPhonePwdCode request: ",
          "LoginMobileMod.ChangePwd request: "}) {
        SCOPED_TRACE(request);
        const std::string shown =
            std::string_view(request).starts_with("LoginMobileMod.RegisterPhonePwdCode") ? phone : bound;
        int lines = 0;
        for (const auto& m : log.Messages()) {
            if (!m.message.starts_with(request)) continue;
            ++lines;
            EXPECT_NE(m.message.find(R"("phone":")" + shown + R"(")"), std::string::npos) << m.message;
            EXPECT_NE(m.message.find(R"("pwd":"***")"), std::string::npos) << m.message;
        }
        EXPECT_EQ(lines,
                  request == std::string_view("LoginMobileMod.RegisterPhonePwdCode request: ") ? 2 : 1);
    }
    EXPECT_EQ(log.Count(platform::LogType::Log, R"("newPwd":"***")"), 1);
    for (const auto& m : log.Messages()) {
        SCOPED_TRACE(m.message);
        for (const char* pwd : {"bind88x", "Fresh88x", "Regist66", "Reset66x"})
            EXPECT_EQ(m.message.find(pwd), std::string::npos);
        for (const std::string& code : codes) {
            ASSERT_EQ(code.size(), 4u);
            EXPECT_EQ(m.message.find('"' + code + '"'), std::string::npos);
            EXPECT_EQ(m.message.find("code=" + code), std::string::npos);
        }
    }
}

// With the real-name check on, a phone account registered after the threshold opens the check
// after its verification; the stand-in verifies its sample identity, the account keeps the
// record, the next role login carries it and the next verification returns it (no second check).
// Nothing of the identity reaches the log.
TEST_F(StartUpJobRun, ThePhoneLoginOfALateAccountOpensTheRealNameCheckWhoseRecordGoesWithTheRoleLogin) {
    LaunchWithRealNameCheck(package);
    (void)Start({servers.InitUrl()});
    ASSERT_EQ(LaunchManager::config->idCheck, 1);
    ASSERT_NE(TestLoginWindow(), nullptr);
    CookieUtils::SetBaseVal("loginType", TezJson::JsonData(1));
    LoginEvents events;
    events.Listen();

    ASSERT_TRUE(PhoneLogin(kLatePhone, kLatePassword));
    EXPECT_EQ(AccountCls::openid, "standin-100003");
    auto* check = PlacedWindow<IDCheckMod>(IDCheckMod::kModName);
    ASSERT_NE(check, nullptr);
    ASSERT_NE(check->Input_IDNumT, nullptr);
    test::TypeInto(PathOf(*check->Input_nickNameT->Object()), kIdName);
    test::TypeInto(PathOf(*check->Input_IDNumT->Object()), "1101 0119 9003 0712 34");
    EXPECT_EQ(check->Input_IDNumT->Text(), kIdNumber) << "spaces dropped as typed";
    test::Click(PathOf(*check->GetObjByName("SureBtn")));
    ASSERT_TRUE(StepUntil([] { return !AccountCls::id_pi.empty(); }));
    const std::string idPi = AccountCls::id_pi;
    EXPECT_TRUE(StepUntil([] { return OpenWindow<IDCheckMod>(IDCheckMod::kModName) == nullptr; }));
    ASSERT_FALSE(MessageManager::shown.empty());
    EXPECT_EQ(MessageManager::shown.back().msg, LanguageCFG::GetText("id_check_success"));

    ASSERT_TRUE(FetchRoleToken(1, "1001"));
    LongConnectionManager::ConnectServer(servers.GameUrl());
    ASSERT_TRUE(StepUntil([] { return LongConnectionManager::isConnecting.Get(); }));
    LoginManager::Instance().ReqRoleIDLoginLongNetSrv(0);
    ASSERT_TRUE(StepUntil([&] { return events.Saw("s2c_role_id_login_extra"); }));
    std::string sent;
    for (const std::string& text : servers.GameReceived())
        if (text.find("\"c2s_role_id_login\"") != std::string::npos) sent = text;
    EXPECT_NE(sent.find(R"("id_pi":")" + idPi + "\""), std::string::npos) << sent;
    LongConnectionManager::DisConnectServer();

    ASSERT_TRUE(PhoneLogin(kLatePhone, kLatePassword));
    EXPECT_EQ(AccountCls::id_pi, idPi) << "the stand-in keeps the record";
    for (int i = 0; i < 10; ++i) Engine::Step();
    EXPECT_EQ(OpenWindow<IDCheckMod>(IDCheckMod::kModName), nullptr);
    EXPECT_EQ(std::count_if(UIClass::pendingModList.begin(), UIClass::pendingModList.end(),
                            [](const auto& r) { return r->modName == IDCheckMod::kModName; }),
              0);
    for (const auto& m : log.Messages()) {
        SCOPED_TRACE(m.message);
        EXPECT_EQ(m.message.find(kIdName), std::string::npos);
        EXPECT_EQ(m.message.find(kIdNumber), std::string::npos);
        EXPECT_EQ(m.message.find(idPi), std::string::npos);
    }
    EXPECT_EQ(log.Count(platform::LogType::Error), 0) << Errors(log);
}

// Closing the check without verifying logs out to the account login (at the login screen, whose
// main buttons would have set the state); a pair the stand-in does not know is refused with its
// reason and the window stays.
TEST_F(StartUpJobRun, AnUnknownIdentityIsRefusedAndClosingTheCheckLogsOut) {
    LaunchWithRealNameCheck(package);
    (void)Start({servers.InitUrl()});
    ASSERT_NE(TestLoginWindow(), nullptr);
    CookieUtils::SetBaseVal("loginType", TezJson::JsonData(1));
    ASSERT_TRUE(PhoneLogin(kLatePhone, kLatePassword));
    auto* check = PlacedWindow<IDCheckMod>(IDCheckMod::kModName);
    ASSERT_NE(check, nullptr);
    test::TypeInto(PathOf(*check->Input_nickNameT->Object()), "王五");
    test::TypeInto(PathOf(*check->Input_IDNumT->Object()), kIdNumber);
    const size_t boxes = MessageManager::shown.size();
    test::Click(PathOf(*check->GetObjByName("SureBtn")));
    ASSERT_TRUE(StepUntil([&] { return MessageManager::shown.size() > boxes; }));
    EXPECT_EQ(MessageManager::shown.back().msg, "姓名与身份证号码不匹配");
    EXPECT_TRUE(AccountCls::id_pi.empty());
    check = PlacedWindow<IDCheckMod>(IDCheckMod::kModName);
    ASSERT_NE(check, nullptr) << "the window stays";

    ApplicationState::state = ApplicationState::READY_TO_LOGIN;
    LogoutCount logouts;
    check->Btn_Close_ClickFun({}, "");
    EXPECT_TRUE(StepUntil([&] { return logouts.n == 1 && platform::Scenes::ActiveSceneName() == "Login"; }));
    EXPECT_EQ(OpenWindow<IDCheckMod>(IDCheckMod::kModName), nullptr);
}

// The binding window on a verified account without a phone: the stand-in sends a code to the typed
// phone, binds phone and password with it, and the next verification returns the phone; that
// phone and password then log in.
TEST_F(StartUpJobRun, ABoundPhoneComesBackWithTheAccountAndLogsIn) {
    (void)Start({servers.InitUrl()});
    ASSERT_NE(TestLoginWindow(), nullptr);
    ASSERT_TRUE(VerifyAgainstStandIn(R"({"uid":"binder"})").ok);
    ASSERT_TRUE(AccountCls::phone.empty());
    const int64_t uid = AccountCls::uid;
    UIClass::OpenUIMod(PhoneBindMod::kModName, nullptr, "test");
    auto* bind = PlacedWindow<PhoneBindMod>(PhoneBindMod::kModName);
    ASSERT_NE(bind, nullptr);
    EXPECT_EQ(bind->nowState, 0);
    const auto path = [&](const char* name) { return PathOf(*bind->GetObjByName(name)); };
    const std::string phone = "13800000077";
    test::TypeInto(path("MobileInputRegister_Phone"), phone);
    test::TypeInto(path("MobileInputRegister_Pwd"), "bind77");
    test::Click(path("BtnNext"));
    ASSERT_TRUE(StepUntil([&] { return bind->nowState == 1; }));
    const std::string code = servers.PhoneCodeSentTo(phone);
    ASSERT_EQ(code.size(), 4u);
    test::TypeInto(path("MobieInput_Code"), code);
    ASSERT_TRUE(StepUntil([&] { return bind->nowState == 2; }));
    EXPECT_EQ(AccountCls::phone, phone);
    test::Click(path("BtnSure"));
    EXPECT_TRUE(StepUntil([] { return OpenWindow<PhoneBindMod>(PhoneBindMod::kModName) == nullptr; }));

    AccountCls::phone.clear();
    ASSERT_TRUE(VerifyAgainstStandIn(R"({"uid":"binder"})").ok);
    EXPECT_EQ(AccountCls::phone, phone);
    ASSERT_TRUE(PhoneLogin(phone, "bind77"));
    EXPECT_EQ(AccountCls::uid, uid);
    EXPECT_FALSE(PhoneLogin(phone, "bind78"));
    // The refused login's reason is logged as an error.
    EXPECT_EQ(log.Count(platform::LogType::Error, "手机号或密码错误"), 1);
    EXPECT_EQ(log.Count(platform::LogType::Error) - log.Count(platform::LogType::Error, "手机号或密码错误"),
              0)
        << Errors(log);
}

// The sample role entered at the stand-in: verified, its role token, the game link, the role
// login and its role data fetched.
void EnterSampleRole(standin::LocalServers& servers) {
    bool answered = false;
    struct Recorder {
        bool* answered;
        void On(const std::string&, const std::any&) { *answered = true; }
    } recorder{&answered};
    NoticeSubscription answerSub =
        Notice::AddListener(CmdRIDLogin::RID_LOGIN_ANSWER, NoticeCallback::Of<&Recorder::On>(&recorder), 0);
    ASSERT_TRUE(VerifyAgainstStandIn(R"({"uid":"standin"})").ok);
    ASSERT_TRUE(FetchRoleToken(1, "1001"));
    LongConnectionManager::ConnectServer(servers.GameUrl());
    ASSERT_TRUE(StepUntil([] { return LongConnectionManager::isConnecting.Get(); })) << "link OK";
    LoginManager::Instance().ReqRoleIDLoginLongNetSrv(0);
    ASSERT_TRUE(StepUntil([&] { return answered; })) << "the role login answer";
    Notice::RemoveListener(CmdRIDLogin::RID_LOGIN_ANSWER, NoticeCallback::Of<&Recorder::On>(&recorder));
    RDataSystem::Init(false);
    ASSERT_TRUE(StepUntil([] { return RDataSystem::done.Get(); }));
    RDataSystem::PrepareRIDInitData();
    ASSERT_TRUE(StepUntil([] { return RoleDataClass::Instance().basic != nullptr; })) << "the fetch";
}

// With the sample role entered at the stand-in, the role information window shows its nick, id and
// server, and redraws within 0.1 s of a change of its "basic" data that the game server pushes.
TEST_F(StartUpJobRun, TheRoleInformationWindowShowsTheEnteredRoleAndRedrawsOnItsBasicPush) {
    (void)Start({servers.InitUrl()});
    EnterSampleRole(servers);
    if (HasFatalFailure()) return;

    UIClass::OpenUIMod(RoleInfoMod::kModName, nullptr, "test");
    auto* info = PlacedWindow<RoleInfoMod>(RoleInfoMod::kModName);
    ASSERT_NE(info, nullptr);
    const auto shown = [&](const char* name) {
        const auto* text = info->GetObjByName(name)->GetComponentInChildren<platform::Text>(true);
        return text != nullptr ? text->text() : std::string("<no text>");
    };
    // Its start fills the texts once it has run (a frame or more after it is placed).
    EXPECT_TRUE(StepUntil([&] { return shown("PreText_Nick") == "刘备"; })) << shown("PreText_Nick");
    EXPECT_EQ(shown("PreText_ID"), "ID:1001");
    EXPECT_EQ(shown("PreText_SrvIDName"), "1 桃园");

    // The stand-in's sample role holds "basic" at its first counter.
    servers.PushRoleUpdate("basic", R"({"nick":"关羽"})", 1, 2);
    ASSERT_TRUE(StepUntil([] { return RoleDataClass::Instance().basic->nick == "关羽"; }))
        << "the push merged";
    // Frames of 20 ms, as a device at 50 frames a second: the listener's next poll, 0.1 s after
    // its last one, redraws. Each wait of the poll begins on the frame after the one it is asked
    // in, so a change that lands just after a poll may take those two frames more.
    int frames = 0;
    while (shown("PreText_Nick") != "关羽" && frames < 50) {
        Engine::StepSeconds(0.02);
        ++frames;
    }
    EXPECT_LE(frames, 5 + 2);
    EXPECT_EQ(shown("PreText_Nick"), "关羽");
    info->ReleaseMe();
    EXPECT_TRUE(StepUntil([] { return OpenWindow<RoleInfoMod>(RoleInfoMod::kModName) == nullptr; }));
    RDataSystem::Dispose();
    LongConnectionManager::DisConnectServer();
    EXPECT_EQ(log.Count(platform::LogType::Error) -
                  log.Count(platform::LogType::Error, "Can't found audio config:click"),
              0)
        << Errors(log);
}

// The role's own windows against the stand-in: the head chosen in the head window is the role's
// when the answer closes it; the first rename is free and the second costs the sample 100 gold;
// a sample gift code is redeemed once, its second use refused with the server's message.
TEST_F(StartUpJobRun, TheRoleChangesItsHeadAndNameAndRedeemsAGiftCodeAtTheStandIn) {
    (void)Start({servers.InitUrl()});
    EnterSampleRole(servers);
    if (HasFatalFailure()) return;
    const auto notices = [] {
        std::vector<std::string> texts;
        for (const auto& shown : FlyUpText::flyUpRt) {
            const auto object = shown != nullptr ? shown->object.lock() : nullptr;
            const platform::SceneObject* main = object != nullptr ? object->FindChild("mainTxt") : nullptr;
            const auto* text = main != nullptr ? main->GetComponentInChildren<platform::Text>(true) : nullptr;
            if (text != nullptr) texts.push_back(text->text());
        }
        for (const auto& waiting : FlyUpText::flyUpInfoList) texts.push_back(waiting.flyUpStr);
        return texts;
    };
    const auto contains = [](const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };

    // The head: the fifth of the first list.
    UIClass::OpenUIMod(ModifyHeadMod::kModName, nullptr, "test");
    auto* head = PlacedWindow<ModifyHeadMod>(ModifyHeadMod::kModName);
    ASSERT_NE(head, nullptr);
    ModManage::ObjClick(head->MODID, "HeadItem|4", std::any(), nullptr);
    ModManage::ObjClick(head->MODID, "EnterBtn", std::any(), nullptr);
    ASSERT_TRUE(StepUntil([] { return OpenWindow<ModifyHeadMod>(ModifyHeadMod::kModName) == nullptr; }))
        << "closed on the answer";
    EXPECT_EQ(RBasic::GetIcon(), "5");
    EXPECT_NE(servers.RoleValue("basic").find(R"("iconId":"5")"), std::string::npos);

    // The name, twice: free, then paid with gold (the sample role holds no rename prop).
    for (const auto& [name, gold] : {std::pair{"曹孟德", 300}, std::pair{"孟德", 200}}) {
        SCOPED_TRACE(name);
        UIClass::OpenUIMod(ModifyNickNameMod::kModName, nullptr, "test");
        auto* nick = PlacedWindow<ModifyNickNameMod>(ModifyNickNameMod::kModName);
        ASSERT_NE(nick, nullptr);
        ASSERT_NE(nick->Input_nickNameT, nullptr);
        nick->Input_nickNameT->SetText(name);
        ModManage::ObjClick(nick->MODID, "EnterBtn", std::any(), nullptr);
        ASSERT_TRUE(StepUntil([] {
            return OpenWindow<ModifyNickNameMod>(ModifyNickNameMod::kModName) == nullptr;
        })) << "closed on the changed basic data";
        EXPECT_EQ(RBasic::GetNick(), name);
        const int goldLeft = gold;  // a lambda may not capture a structured binding on every compiler
        ASSERT_TRUE(StepUntil([&] { return RMaterials::GetGold() == goldLeft; })) << RMaterials::GetGold();
    }
    EXPECT_NE(servers.RoleValue("materials").find(R"("gold":200)"), std::string::npos);

    // The gift code: a sample code pasted with spaces, then the same code again.
    for (const auto& [message, closes] :
         {std::pair{"礼包码兑换成功", true}, std::pair{"该礼包码已兑换", false}}) {
        SCOPED_TRACE(message);
        UIClass::OpenUIMod(GiftCodeMod::kModName, nullptr, "test");
        auto* gift = PlacedWindow<GiftCodeMod>(GiftCodeMod::kModName);
        ASSERT_NE(gift, nullptr);
        ASSERT_NE(gift->Input_nickNameT, nullptr);
        gift->Input_nickNameT->SetText(" TEZ 2026 ");
        ModManage::ObjClick(gift->MODID, "EnterBtn", std::any(), nullptr);
        const std::string said = message;
        ASSERT_TRUE(StepUntil([&] { return contains(notices(), said); })) << "the server's message";
        if (closes) {
            EXPECT_TRUE(StepUntil([] { return OpenWindow<GiftCodeMod>(GiftCodeMod::kModName) == nullptr; }));
        } else {
            for (int i = 0; i < 10; ++i) Engine::Step();
            ASSERT_NE(OpenWindow<GiftCodeMod>(GiftCodeMod::kModName), nullptr) << "kept open for another try";
            gift->ReleaseMe();
            EXPECT_TRUE(StepUntil([] { return OpenWindow<GiftCodeMod>(GiftCodeMod::kModName) == nullptr; }));
        }
    }
    RDataSystem::Dispose();
    LongConnectionManager::DisConnectServer();
    EXPECT_EQ(log.Count(platform::LogType::Error) -
                  log.Count(platform::LogType::Error, "Can't found audio config:click"),
              0)
        << Errors(log);
}

}  // namespace
}  // namespace tez

/*
 * Runs the whole start-up against a loopback server and checks its results and the order of its
 * steps, then tests the package channel and the canvas layout on their own. StartUpRun holds the
 * server, the scripted SDK and a hook on the login load. Launch prepares the server's answers and
 * the package's files and loads the launch scene; RunToLogin pumps frames until the login scene is
 * active and notes the times that the test compares afterwards. The parameters vary the slideshow,
 * the configuration server and the log console.
 */
#include "app/launch/GameStart.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationConfigure.h"
#include "app/ApplicationEvent.h"
#include "app/ApplicationState.h"
#include "app/CookieUtils.h"
#include "app/LaunchManager.h"
#include "app/LaunchTestFixture.h"
#include "app/launch/AppLaunchRegistration.h"
#include "app/launch/LaunchScenes.h"
#include "config/ConfigRegistration.h"
#include "config/Configures.h"
#include "config/GameCFG.h"
#include "core/Logger.h"
#include "login/base/CommonSDK.h"
#include "login/base/SDK_Object.h"
#include "login/base/SdkApi.h"
#include "platform/native/NativeBridge.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LoopbackHttpServer.h"
#include "ui/controls/MobileText.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/UiConfig.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::NativeBridge;
using platform::Scenes;

// Gives one host for every service in the answer. Only the notice address has a path added, so the
// check of NOTICE_SRV_HOST can tell it from the others. The path in get_cfg_php is the one that
// the server's handler looks for.
std::string AppInfoReply(const std::string& host, bool reporter) {
    return R"({"result":0,"initInfo":{"cfg_srv_host":")" + host + R"(","login_srv_host":")" + host +
           R"(","notice_srv_host":")" + host + R"(/notice","chat_srv_host":")" + host +
           R"(","redirect_srv_host":")" + host + R"(","update_resource":0,"reporter":)" +
           std::string(reporter ? "1" : "0") + R"(,"bugly":0,"phpObj":{"get_cfg_php":"/cfg"}}})";
}

// From scene 0 to the login load, with the loopback server as init, configuration and notice
// server: the sequence as the package runs it.
class StartUpRun : public LaunchTest {
  protected:
    StartUpRun() {
        // Has to come before the hook is installed, since ResetHere also resets loadScene and
        // would take the hook out again.
        ResetHere();
        LaunchScenes::Register();
        ScriptSdk();
        // Records the request and then passes it on to the platform's loader, because RunToLogin
        // ends only when the login scene is really active.
        GameStart::loadScene.Install([this](const std::string& scene, const std::string& loadingMod) {
            loginAsked.push_back(scene + "<" + loadingMod);
            loginAskedAt = Engine::RealtimeSinceStartup();
            loginAskedFrame = Engine::FrameCount();
            // The last initialisation step has run by now.
            eventsInitBeforeLoad = ApplicationEvent::running && MobileText::isInit && UiConfig::running;
            internal::LoadSceneByPlatform(scene, loadingMod);
        });
    }
    // The hook captures this fixture, so it must be taken out before the fixture is gone.
    ~StartUpRun() override { ResetHere(); }
    // The SDK answers each call at once, with success.
    void ScriptSdk() {
        // Answers with the package's channel whatever key is asked for, and reads the field at the
        // time of the call.
        NativeBridge::Script(std::string(SDK_Object::kMetaDataClass), "GetMetaData",
                             [this](const auto&) { return packageSource; });
        // Sends the success message back before the call itself has returned, with the first
        // argument as the name of the function that it answers.
        NativeBridge::Script(
            std::string(NativeBridge::kActivity), std::string(SdkApi::kActivityMethod), [](const auto& args) {
                NativeBridge::SendMessage("SDK_Object", "CallBackFromAndroid",
                                          R"({"funName":")" + args.at(0) + R"(","code":"0"})");
                return std::string();
            });
    }
    static void ResetHere() {
        GameStart::loadScene.ResetForTests();
        GameCFG::ResetForTests();
        ApplicationEvent::ResetForTests();
        ApplicationState::ResetForTests();
        MobileText::ResetForTests();
        UIClass::ResetForTests();
        BridgingClass::ResetForTests();
        UiConfig::Dispose();
    }
    void Launch(int logoType, bool cfgServerUp, bool reporter) {
        // The target picks the answer: first the init address, then anything that holds "/cfg",
        // and 404 for the rest. The handler reads Host() when a request comes in, so the answer
        // points back at this same server.
        server.SetHandler([this, cfgServerUp, reporter](const HttpExchange& ex) {
            if (ex.target.starts_with("/init")) return HttpAnswer{200, AppInfoReply(Host(), reporter)};
            if (ex.target.find("/cfg") != std::string::npos) {
                // The 503 shows that start-up still reaches the login scene, with its tables read
                // from the package's own pack, when the configuration server fails.
                return cfgServerUp
                           ? HttpAnswer{200,
                                        R"({"result":1,"returndata":{"updateListCfgs":{},"overrideCfgs":{}}})"}
                           : HttpAnswer{503, "down"};
            }
            return HttpAnswer{404, ""};
        });
        // The package carries the built-in configuration pack; the device has no cache yet.
        std::filesystem::create_directories(package.Path() + "/Cfgs/simplified");
        std::filesystem::copy_file(std::string(TEZ_SAMPLE_ASSET_DIR) + "/Cfgs/simplified/allcfg",
                                   package.Path() + "/Cfgs/simplified/allcfg");
        // The source here differs from the package's "tap", so the later check of the source shows
        // which of the two was kept.
        WriteLaunchFile(R"({"appVersion":"1.0.0","source":"config_channel","initPhp0":")" +
                        server.Url("/init") + R"(","logoType":)" + std::to_string(logoType) + "}");
        (void)Scenes::LoadAsync(LaunchScenes::kLaunch);
    }
    std::string Host() const {
        std::string h = server.Url("");
        // A closing slash is dropped because a path may be added: otherwise the notice address
        // would hold two slashes before "notice".
        if (h.ends_with("/")) h.pop_back();
        return h;
    }
    // Steps until the start-up scene reaches the point the test names, remembering when the
    // slideshow (or its absence) was decided; in real time, as the servers are threads.
    // The slideshow's start takes about 2.5 s of real time, which the sanitizers on a loaded
    // machine stretched past the usual 30 s limit.
    bool RunToLogin() {
        return test::PumpFramesUntil(
            [this] {
                // GameStart logs this line directly after it has started or skipped the slideshow,
                // so the first sight of it serves as the beginning of the 2.4 s.
                if (slideshowAt < 0 && log.Contains("配置化启动参数start0："))
                    slideshowAt = Engine::RealtimeSinceStartup();
                // Keeps the first frame in which the events are seen running, to be compared with
                // the frame of the login request.
                if (ApplicationEvent::running && eventsInitFrame < 0) eventsInitFrame = Engine::FrameCount();
                return Scenes::ActiveSceneName() == LaunchScenes::kLogin;
            },
            std::chrono::seconds(90));
    }

    LoopbackHttpServer server;
    std::string packageSource = "tap";
    std::vector<std::string> loginAsked;
    double loginAskedAt = -1;
    int64_t loginAskedFrame = -1;
    bool eventsInitBeforeLoad = false;
    // Here and in eventsInitFrame, -1 means not seen yet; RunToLogin tests for it so that later
    // frames do not overwrite the first sighting.
    double slideshowAt = -1;
    int64_t eventsInitFrame = -1;
};

struct RunCase {
    const char* name;
    int logoType;
    bool cfgServerUp;
    bool reporter;  // the app information keeps the in-game log console
};

class StartUpRuns : public StartUpRun, public ::testing::WithParamInterface<RunCase> {};

TEST_P(StartUpRuns, FromSceneZeroToTheLoginLoad) {
    {
        const RunCase& c = GetParam();
        Launch(c.logoType, c.cfgServerUp, c.reporter);
        if (!RunToLogin()) {
            // On a time-out the whole log goes into the failure, as it shows how far start-up got.
            for (const LoggedMessage& m : log.Messages()) ADD_FAILURE() << m.message;
            FAIL() << "no login scene";
        }

        // App information, settings and configuration.
        EXPECT_EQ(ApplicationConfigure::NOTICE_SRV_HOST(), Host() + "/notice");
        EXPECT_TRUE(LaunchManager::checkInitConfigDone) << "the sync ended in GAME_CONFIGS_REFRESHED";
        EXPECT_EQ(LaunchManager::config->source, "tap") << "the package's channel";
        EXPECT_TRUE(BridgingClass::Installed());
        EXPECT_EQ(platform::SceneObject::Find("Reporter") != nullptr, c.reporter)
            << "the log console stays only when the app information enables it";

        // The cache was rebuilt from the pack: the stored versions differed (there were none).
        EXPECT_EQ(log.Count(platform::LogType::Log, "开始拷贝工程目录配置"), 1);
        EXPECT_EQ(log.Count(platform::LogType::Log, "写入配置文件到硬盘完毕"), 1);
        EXPECT_TRUE(std::filesystem::exists(data.Path() + "/Cfgs_v123/simplified"));
        EXPECT_TRUE(GameCFG::GetConfig("basic").IsObject()) << "the tables read from the rebuilt cache";

        // The init steps ran, in order, before the login load.
        EXPECT_EQ(ApplicationState::state, ApplicationState::READY);
        EXPECT_TRUE(eventsInitBeforeLoad);
        // Comparing the whole list also shows that the login load was asked for only once.
        EXPECT_EQ(loginAsked, std::vector<std::string>{"Login<GameLoadingMod"});
        // Starting at -1 lets the first step stand at index 0. A step that is missing from the log
        // leaves found at -1, which is never greater than at, so it fails too.
        int at = -1;
        for (const char* step :
             {"GameStart Awake ", "配置化启动参数start0：", "配置化启动参数start1：",
              "[初始化] CookieUtils.初始化", "InitEnterGamePreparing 0 Time: ",
              "[初始化] Configures.InitBuffConfigures初始化", " check UIClass.preloadResDone",
              "InitEnterGamePreparing 2 Time: ", "InitEnterGamePreparing 4 Time: "}) {
            SCOPED_TRACE(step);
            int found = -1;
            // The first message that holds the text counts, so a later repeat cannot put a step in
            // its right place.
            for (size_t i = 0; i < log.Messages().size(); ++i) {
                if (log.Messages()[i].message.find(step) != std::string::npos) {
                    found = static_cast<int>(i);
                    break;
                }
            }
            EXPECT_GT(found, at);
            at = found;
        }

        if (c.logoType == 0) {
            // Two pictures of 1.2 s each; the tiny allowance is for rounding in the subtraction.
            EXPECT_GE(loginAskedAt - slideshowAt, 2.4 - 1e-6) << "the slideshow runs its 2.4 s";
        } else {
            // Without a slideshow logoShowComplete is set early on, so the loop before the login
            // load has nothing to wait for and both frames are equal.
            EXPECT_EQ(loginAskedFrame, eventsInitFrame)
                << "the login follows the last step in the same frame";
        }

        // The fonts load once, after the login load was asked for; "cover" goes a second later.
        ASSERT_TRUE(StepUntil([] { return platform::SceneObject::Find("cover") == nullptr; }, 200));
        const int fontLogs = log.Count(platform::LogType::Log, "开始加载字体");
        EXPECT_EQ(fontLogs, 1);
        platform::RoutineHost::Persistent().Start(LaunchManager::InitFont()).Detach();
        // Gives a second load a few frames in which it would write its log line.
        Engine::Step(3);
        EXPECT_EQ(log.Count(platform::LogType::Log, "开始加载字体"), 1) << "fonts once per process";
    }
}

// Two runs switch all three settings together, so each value is met once without running all eight
// combinations.
INSTANTIATE_TEST_SUITE_P(
    LogoAndConfigurationServer, StartUpRuns,
    ::testing::Values(RunCase{"slideshow, configuration server up", 0, true, false},
                      RunCase{"no slideshow, configuration server down", 1, false, true}),
    [](const auto& info) { return info.param.logoType == 0 ? "Slideshow" : "NoSlideshow"; });

TEST(GameStart, PackageChannelReplacesTheSourceUnlessEmptyOrTheSdkMarker) {
    struct Case {
        const char* package;
        const char* source;
    };
    const Case cases[] = {{"tap", "tap"}, {"", "config_channel"}, {"quicksdk_source", "config_channel"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.package);
        // A fresh configuration for each case, so a source written by the case before cannot pass
        // for the expected one.
        LaunchManager::config = std::make_shared<LaunchBaseConfig>();
        LaunchManager::config->source = "config_channel";
        GameStart::ApplyPackageSource(c.package);
        EXPECT_EQ(LaunchManager::config->source, c.source);
    }
    // Takes away the static configuration, which would otherwise stay for the tests that follow.
    LaunchManager::ResetForTests();
}

TEST(GameStart, AScreenChangeLaysTheGameCanvasOutAgain) {
    FreshEngine engine;
    UIClass::ResetForTests();
    platform::SceneObject* root = platform::SceneObject::Create("Canvas");
    // Twice as large as the canvas, so a child measured against the wrong parent would come out
    // 1000 wide and not 500.
    platform::RectTransform::Of(*root).SetSizeDelta({2000, 1000});
    platform::SceneObject* canvas = platform::SceneObject::Create("GameCanvas", root);
    platform::RectTransform::Of(*canvas).SetSizeDelta({1000, 500});
    auto* canvasUi = canvas->AddComponent<TezUIBase>();
    canvasUi->Width = {1000, SetType::Pixel};
    canvasUi->Height = {500, SetType::Pixel};
    canvasUi->_widthUnit = canvasUi->_heightUnit = SetType::Pixel;
    platform::SceneObject* half = platform::SceneObject::Create("Half", canvas);
    auto* halfUi = half->AddComponent<TezUIBase>();
    // A share of the parent and not a fixed size: 50 percent of 1000 gives 500, and of 1600 gives
    // 800.
    halfUi->Width = {50, SetType::Percent};
    halfUi->_widthUnit = SetType::Percent;
    UIClass::SetGameCanvas(canvas);
    GameStart::ResolutionChange("ResolutionChangeEvent", {});
    EXPECT_FLOAT_EQ(platform::RectTransform::Of(*half).SizeDelta().x, 500);

    // The child's settings stay as they are, so its new width can come only from the canvas being
    // laid out again.
    canvasUi->Width = {1600, SetType::Pixel};
    GameStart::ResolutionChange("ResolutionChangeEvent", {});
    EXPECT_FLOAT_EQ(platform::RectTransform::Of(*canvas).SizeDelta().x, 1600);
    EXPECT_FLOAT_EQ(platform::RectTransform::Of(*half).SizeDelta().x, 800) << "children follow";

    // Without a game canvas nothing happens.
    UIClass::ResetForTests();
    // No check follows; the test passes if the call returns without touching a canvas.
    GameStart::ResolutionChange("ResolutionChangeEvent", {});
}

}  // namespace
}  // namespace tez::test

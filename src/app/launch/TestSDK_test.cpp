/*
 * Plays the launch scene against a scripted native side and checks how far it gets. The fixture
 * registers both scenes and the native answers, StartScene builds the objects, and the tests then
 * step frames until the game scene is asked for or the application quits. The launch file and the
 * stored consent must be written before StartScene, because the routine reads them as it runs.
 */
#include "app/launch/TestSDK.h"

#include <gtest/gtest.h>

#include "app/CookieUtils.h"
#include "app/LaunchTestFixture.h"
#include "app/launch/AppLaunchRegistration.h"
#include "app/launch/DialogManager.h"
#include "login/base/CommonSDK.h"
#include "login/base/SDK_Object.h"
#include "login/base/SdkApi.h"
#include "platform/native/Application.h"
#include "platform/native/NativeBridge.h"
#include "platform/scene/Scenes.h"

namespace tez {
namespace {

using platform::NativeBridge;

class Scene0 : public test::LaunchTest {
  protected:
    Scene0() { Prepare(); }
    // Scenes 0 and 1; an SDK that answers every call at once (its privacy prompt accepted) and
    // a native dialog; the settings store loaded.
    static void Prepare() {
        platform::Scenes::Register("Launch", [] {});
        platform::Scenes::Register("GameStart", [] {});
        // Echoes the called function's name in the reply with code "0", so one script serves every
        // SDK call: "SDKInit" is answered by {"funName":"SDKInit","code":"0"}.
        NativeBridge::Script(
            std::string(NativeBridge::kActivity), std::string(SdkApi::kActivityMethod), [](const auto& args) {
                NativeBridge::SendMessage("SDK_Object", "CallBackFromAndroid",
                                          R"({"funName":")" + args.at(0) + R"(","code":"0"})");
                return std::string();
            });
        NativeBridge::Script(std::string(DialogManager::kDialogClass), "showDialog",
                             [](const auto&) { return std::string(); });
        CookieUtils::ForceInitDataList(nullptr);
    }

    // The SDK object and its DialogManager are created first because TestSDK finds them by the
    // object's name; without them it logs an error and stops when consent is needed.
    void StartScene() {
        platform::SceneObject* sdk = platform::SceneObject::Create(std::string(SDK_Object::kObjectName));
        sdk->AddComponent<SDK_Object>();
        sdk->AddComponent<DialogManager>();
        testSdk = platform::SceneObject::Create("Main")->AddComponent<TestSDK>();
    }
    // Accepts both stages, since the load may still be running or already be finished when a test
    // looks.
    static bool GameStartAsked() {
        return platform::Scenes::IsLoading() || platform::Scenes::ActiveSceneName() == "GameStart";
    }
    // Without `first` all calls of the method count; with it, only those whose first argument
    // equals it. The comparison adds 1 or 0 to the sum.
    static size_t Calls(std::string_view cls, std::string_view method, const char* first = nullptr) {
        size_t n = 0;
        for (const auto& call : NativeBridge::CallsOf(cls, method)) n += !first || call.args.at(0) == first;
        return n;
    }
    TestSDK* testSdk = nullptr;
};

TEST_F(Scene0, ConsentSteps) {
    struct Case {
        const char* name;
        const char* file;
        int32_t stored;                    // "xieyi" before
        std::vector<const char*> answers;  // dialog answers, one per step
        bool dialog;
        int quits;
        bool gameStart;
    };
    // The first three rows need no dialog, each for its own reason: no agreement text, agreement
    // switched off, or consent already stored. In the others only "confirm" leads to the game,
    // "cancel" quits, and "later" leaves the routine waiting.
    const Case cases[] = {
        {"no agreement text", R"({"hasXieyi":true})", 0, {}, false, 0, true},
        {"agreement not needed", R"({"userPrivicy":"t","hasXieyi":false})", 0, {}, false, 0, true},
        {"accepted before", R"({"userPrivicy":"t"})", 1, {}, false, 0, true},
        {"accepted now", R"({"userPrivicy":"t"})", 0, {"confirm"}, true, 0, true},
        {"refused", R"({"userPrivicy":"t"})", 0, {"cancel"}, true, 1, false},
        {"unknown answer waits", R"({"userPrivicy":"t"})", 0, {"later"}, true, 0, false},
        {"unknown, then accepted", R"({"userPrivicy":"t"})", 0, {"later", "confirm"}, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        RegisterApp();
        platform::Engine::UseManualClock();
        // Saved data of the previous row is deleted before Prepare loads the store again;
        // otherwise its consent could carry over into this row.
        std::filesystem::remove_all(data / "ShareObject00");
        Prepare();
        CookieUtils::SetBaseVal("xieyi", c.stored);
        WriteLaunchFile(c.file);
        StartScene();
        // The result is ignored on purpose: rows without a dialog use up the steps, and the check
        // below decides whether one was due.
        StepUntil([] { return NativeBridge::CallsOf(DialogManager::kDialogClass, "showDialog").size() == 1; },
                  30);
        for (const char* answer : c.answers) {
            NativeBridge::SendMessage("SDK_Object", "OnDialogResult", answer);
            // The condition is never true, so this simply runs five steps and gives the routine
            // time to react before the next answer.
            StepUntil([] { return false; }, 5);
        }
        // Also unchecked, because the refused and waiting rows must never get there; the
        // comparison with c.gameStart follows.
        StepUntil(&GameStartAsked, 30);
        EXPECT_EQ(Calls(DialogManager::kDialogClass, "showDialog") == 1, c.dialog);
        if (c.dialog) {
            const auto call = NativeBridge::CallsOf(DialogManager::kDialogClass, "showDialog").at(0);
            EXPECT_EQ(call.args, (std::vector<std::string>{"提示", "t", "SDK_Object"}));
        }
        EXPECT_EQ(platform::Application::QuitRequests(), c.quits);
        EXPECT_EQ(GameStartAsked(), c.gameStart);
        // Loading the game scene destroys the launch scene's objects: read the flag only while it stays.
        if (!c.gameStart) EXPECT_FALSE(testSdk->isGameStart);
        EXPECT_TRUE(platform::Application::NeverSleep());
        if (c.dialog && c.gameStart) {
            // Written at once, not at the next tick.
            EXPECT_NE(test::ReadFileText(data / "ShareObject00/ShareObject_basic").find("\"xieyi\":1"),
                      std::string::npos);
        }
    }
}

TEST_F(Scene0, BothPrivacyPromptsAskTheSdkTwice) {
    // No agreement text is given, so the consent dialog is skipped and the two SDK prompts are all
    // that is asked.
    WriteLaunchFile(R"({"sdkType":"android_common","sdkPrivace":true,"sdkPrivace1":true})");
    StartScene();
    ASSERT_TRUE(StepUntil(&GameStartAsked, 60));
    // Two prompts against a single SDKInit show that the second prompt does not start the SDK
    // again.
    EXPECT_EQ(Calls(NativeBridge::kActivity, SdkApi::kActivityMethod, "SDKShowPrivace"), 2u);
    EXPECT_EQ(Calls(NativeBridge::kActivity, SdkApi::kActivityMethod, "SDKInit"), 1u);
    EXPECT_TRUE(log.Contains("[初始化] LaunchManager.InitLaunchConfig总消耗（秒）："));
}

TEST_F(Scene0, ARefusedSdkPromptQuitsAndClearsTheConsent) {
    // Replaces the accepting script of the fixture, so it must come after the constructor; code
    // "1" is the refusal here.
    NativeBridge::Script(std::string(NativeBridge::kActivity), std::string(SdkApi::kActivityMethod),
                         [](const auto& args) {
                             NativeBridge::SendMessage("SDK_Object", "CallBackFromAndroid",
                                                       R"({"funName":")" + args.at(0) + R"(","code":"1"})");
                             return std::string();
                         });
    // Consent is stored beforehand, so that the 0 expected at the end can only come from the
    // refusal.
    CookieUtils::SetBaseVal("xieyi", 1);
    WriteLaunchFile(R"({"sdkType":"android_common","sdkPrivace":true})");
    StartScene();
    StepUntil([] { return platform::Application::QuitRequests() > 0; }, 60);
    EXPECT_EQ(platform::Application::QuitRequests(), 1);
    // The default of -1 tells a stored 0 from a value that is missing altogether.
    EXPECT_EQ(CookieUtils::GetBaseInt("xieyi", -1), 0);
    EXPECT_FALSE(GameStartAsked());
}

}  // namespace
}  // namespace tez

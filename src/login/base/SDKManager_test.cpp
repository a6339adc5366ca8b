#include "login/base/SDKManager.h"

#include <gtest/gtest.h>

#include "core/json/JsonMapper.h"
#include "login/base/AccountCls.h"
#include "login/base/CommonSDK.h"
#include "login/base/SdkTestFixture.h"
#include "login/base/SDK_Object.h"
#include "platform/frame/Engine.h"
#include "platform/native/Application.h"
#include "platform/native/NativeBridge.h"
#include "tests/support/CurrentRole.h"

namespace tez {
namespace {

using platform::NativeBridge;

class SdkLayer : public test::SdkTest {
  protected:
    static void Facts(SdkLaunchFacts facts) {
        SDKManager::launchFacts.Install([facts] { return facts; });
    }
    // The SDK functions called so far, by name.
    static std::vector<std::string> SdkFunctions() {
        std::vector<std::string> names;
        for (const auto& call : NativeBridge::CallsOf(CommonSDK::kAndroidClass, "CallFunction")) {
            names.push_back(call.args.at(0));
        }
        return names;
    }
    static void AnswerSdk() {
        NativeBridge::Script(std::string(CommonSDK::kAndroidClass), "CallFunction",
                             [](const auto&) { return std::string(); });
    }
};

TEST_F(SdkLayer, InitSDKWaitsForTheSdkAndTheLoginItAskedForThenMeasuresTheDevice) {
    Facts({.sdkType = "android_common", .sdkInitPre = "1", .appId = "app", .appKey = "k3y", .gameName = "g"});
    AnswerSdk();
    platform::SceneObject::Create(std::string(SDK_Object::kObjectName))->AddComponent<SDK_Object>();
    int measured = 0;
    SDKManager::refreshDevice.Install([&] { ++measured; });

    platform::RoutineHandle run = platform::RoutineHost::Persistent().Start(SDKManager::InitSDK());
    const auto init = NativeBridge::CallsOf(CommonSDK::kAndroidClass, "CallFunction").at(0);
    EXPECT_EQ(init.args.at(1), R"({"gameId":"app","gameKey":"k3y","gameName":"g"})");
    EXPECT_FALSE(log.Contains("k3y")) << "the application key reached the log";
    platform::Engine::Step(3);
    EXPECT_TRUE(run.IsRunning()) << "did not wait for the SDK's initialisation";

    NativeBridge::SendMessage("SDK_Object", "OnSdkAnswer", R"({"func":"SDKInit","code":"0"})");
    platform::Engine::Step(2);
    EXPECT_EQ(SdkFunctions(), (std::vector<std::string>{"SDKInit", "SDKLogin"}));
    EXPECT_TRUE(run.IsRunning()) << "did not wait for the login result";
    EXPECT_EQ(measured, 0);

    NativeBridge::SendMessage("SDK_Object", "OnSdkAnswer", R"({"func":"SDKLogin","code":"0","data":"u1"})");
    platform::Engine::Step(2);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(measured, 1);
}

TEST_F(SdkLayer, InitSDKWithoutANativeSdkGoesOnAtOnce) {
    Facts({});
    int measured = 0;
    SDKManager::refreshDevice.Install([&] { ++measured; });
    platform::RoutineHandle run = platform::RoutineHost::Persistent().Start(SDKManager::InitSDK());
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(measured, 1);
    EXPECT_EQ(log.Count(platform::LogType::Error, "SDKInit failed"), 1);
}

TEST_F(SdkLayer, ExitFollowsTheSdkType) {
    struct Case {
        const char* sdkType;
        bool channelDialog;
        bool force;
        const char* sdkFunction;  // "" none
        int quits;
        int confirms;
    };
    const Case cases[] = {
        {"android_common", false, true, "SDKExit", 0, 0},
        {"quicksdk", true, false, "SDKChannelExit", 0, 0},
        {"quicksdk", false, true, "", 1, 0},
        {"quicksdk", false, false, "", 0, 0},
        {"HarmonyNext", false, true, "", 1, 0},
        {"HarmonyNext", false, false, "", 0, 1},
        {"", false, false, "", 0, 0},
        {"", false, true, "", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sdkType) + (c.force ? " forced" : ""));
        Reset();
        Facts({.sdkType = c.sdkType});
        AnswerSdk();
        SDKManager::channelExitDialog = c.channelDialog;
        int quits = 0;
        std::vector<std::string> confirms;
        SDKManager::tryQuit.Install([&](bool force) {
            EXPECT_TRUE(force);
            ++quits;
        });
        SDKManager::confirmQuit.Install([&](const std::string& key) { confirms.push_back(key); });
        SDKManager::OnExit(c.force);
        EXPECT_EQ(SdkFunctions(), *c.sdkFunction ? std::vector<std::string>{c.sdkFunction}
                                                 : std::vector<std::string>{});
        EXPECT_EQ(quits, c.quits);
        EXPECT_EQ(confirms.size(), static_cast<size_t>(c.confirms));
        if (!confirms.empty()) EXPECT_EQ(confirms[0], "tip_quit");
    }
}

TEST_F(SdkLayer, DeviceRecordFormatsTheEngineFacts) {
    SDKManager::rawDeviceFacts.Install([] {
        return SdkRawDeviceFacts{"Android", "1.2.3", "com.tez.client", "Android OS 13 / API-33 (TQ3A)", "android"};
    });
    const DeviceInfo info = SDKManager::GetDeviceInfo();
    EXPECT_EQ(info.deviceType, "android");
    EXPECT_EQ(info.osVersion, "13");
    EXPECT_EQ(info.appVersion, "1.2.3");
    EXPECT_EQ(info.packageName, "com.tez.client");
    EXPECT_EQ(info.platform, "android");
    EXPECT_EQ(info.deviceId, "");
    EXPECT_EQ(info.deviceName, "");

    struct Case {
        const char* os;
        const char* version;
    };
    const Case cases[] = {{"Windows 10  (10.0.19045) 64bit", "10  (10.0.19045) 64"},
                          {"iOS 16.5", "16.5"},
                          {"Mac OS X 13.4.1 / x", "13.4.1"},
                          {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.os);
        EXPECT_EQ(SDKManager::OsVersionOf(c.os), c.version);
    }
}

TEST_F(SdkLayer, LogoutReportsTheRoleAndTheGroupCallCarriesItsKey) {
    AnswerSdk();
    test::SetCurrentRole(7, "r42", "secret");
    SDKManager::accountSignedIn = true;
    SDKManager::LogoutClear();
    SDKManager::OnJoinQQ("qk");
    EXPECT_FALSE(SDKManager::accountSignedIn);
    const auto calls = NativeBridge::CallsOf(CommonSDK::kAndroidClass, "CallFunction");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"SDKRoleExit", R"({"serverId":"7","roleId":"r42"})"}));
    EXPECT_EQ(calls[1].args, (std::vector<std::string>{"JOINQQ", R"({"qqKey":"qk"})"}));
}

TEST_F(SdkLayer, MetaDataComesFromTheManifestThroughTheBridge) {
    NativeBridge::SetMetaData("CHANNEL", "tap_cn");
    EXPECT_EQ(SDK_Object::GetAndMeta("CHANNEL"), "tap_cn");
    EXPECT_EQ(SDK_Object::GetAndMeta("OTHER"), "");
    ASSERT_EQ(NativeBridge::CallsOf(SDK_Object::kAndroidClass, "GetMetaData").size(), 2u);
    NativeBridge::ScriptError(std::string(SDK_Object::kAndroidClass), "GetMetaData", "RemoteException");
    EXPECT_EQ(SDK_Object::GetAndMeta("CHANNEL"), "");
    EXPECT_EQ(log.Count(platform::LogType::Error, "RemoteException"), 1);
}

}  // namespace
}  // namespace tez

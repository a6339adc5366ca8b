/*
 * Runs the SDK layer against a scripted native side and checks what reaches the SDK, the login
 * server and the log. A test installs the launch record, scripts the native activity, calls the
 * layer or starts one of its routines, then plays the SDK's answers as messages to the scene
 * object and steps frames. Posts to the login server are held in one shared list, and a test
 * answers them by calling the kept completion itself. The launch record and the script must be in
 * place before the call under test, because a routine runs up to its first wait as soon as it is
 * started.
 */
#include "login/base/SDKManager.h"

#include <gtest/gtest.h>

#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "login/base/AccountCls.h"
#include "login/base/CommonSDK.h"
#include "login/base/DesktopStoreApi.h"
#include "login/base/LoginConfig.h"
#include "login/base/LoginManager.h"
#include "login/base/PrivacyAgreement.h"
#include "login/base/SDKLoginCheck.h"
#include "login/base/SDK_Object.h"
#include "login/base/SdkApi.h"
#include "login/base/SdkTestFixture.h"
#include "platform/device/Device.h"
#include "platform/frame/Engine.h"
#include "platform/native/Application.h"
#include "platform/native/NativeBridge.h"
#include "platform/sdk/DesktopStoreClient.h"
#include "platform/sdk/PhoneOsSide.h"
#include "tests/support/CurrentRole.h"

namespace tez {
namespace {

using platform::NativeBridge;

// Stands at file level because the listener is bound as a template argument and can't capture. It
// outlives a test, so the test that reads it sets it to zero first.
int loginFailures = 0;
void CountLoginFailure(const std::string&, const std::any&) {
    ++loginFailures;
}

// A verification as it reaches the login server: the kept record and completion.
struct Verification {
    // Taken at the moment of the post, so that the records of two logins in one test can be
    // compared afterwards.
    TezJson::JsonData record;
    // Empty when the login was started without a completion, as the pre-login does. Otherwise a
    // test calls it to play the server's verdict.
    SDKLoginCheck::LoginCallback callback;
};

// Shared base of the suites below: the helpers that set the launch record, script the activity,
// send the SDK's callbacks and move game time.
class SdkLayer : public test::SdkTest {
  protected:
    SdkLayer() {
        // The list is a static of its accessor and outlives the fixture, so posts of the preceding
        // test would otherwise still be counted.
        Verifications().clear();
        // The login server stands apart: each post is held, unanswered.
        LoginConfig::loginSrvHost.Install([] { return std::string("https://login.example"); });
        // The hook drops the post's own callback, so no answer comes back by that way. It reads
        // the login check when the post is made, which is when the record and completion belong to
        // this login.
        SDKLoginCheck::postJson.Install(
            [](const std::string&, const std::string&, SDKLoginCheck::PostCallback) {
                Verifications().push_back(
                    {SDKLoginCheck::Instance().loginExtJson, SDKLoginCheck::Instance().LoginResult});
            });
    }
    // Marks the record as existing, so a caller names just the fields it needs. The hook installed
    // before is dropped first, which lets a test change the facts halfway, as SmallQueries does.
    static void Facts(SdkLaunchFacts facts) {
        facts.exists = true;
        SDKManager::launchFacts.ResetForTests();
        SDKManager::launchFacts.Install([facts] { return facts; });
    }
    // The remaining fields keep their defaults: no pre-login, empty application id and key.
    static void Type(const char* sdkType) { Facts({.sdkType = sdkType}); }
    // The host activity takes every function; with a code it answers each at once as the SDK would.
    static void AnswerSdk(const char* code = nullptr) {
        // The script captures the pointer and not the text, so the code must outlive it; the
        // callers pass literals. With null the activity accepts the call and sends no answer,
        // which leaves the SDK pending until the test sends one.
        NativeBridge::Script(std::string(NativeBridge::kActivity), std::string(SdkApi::kActivityMethod),
                             [code](const auto& args) {
                                 if (code != nullptr) {
                                     // Sent from inside the native call, before it returns. With
                                     // code "0" a call of SDKInit is answered by
                                     // {"funName":"SDKInit","code":"0"}; the code travels as a
                                     // text here, not as a number.
                                     NativeBridge::SendMessage(
                                         "SDK_Object", "CallBackFromAndroid",
                                         R"({"funName":")" + args.at(0) + R"(","code":")" + code + R"("})");
                                 }
                                 return std::string();
                             });
    }
    // The generic SDK's functions called so far, by name.
    static std::vector<std::string> SdkFunctions() {
        // The first argument of the activity method is the function name and the second its JSON
        // text. The names keep the order of the calls, which the tests compare as well.
        std::vector<std::string> names;
        for (const auto& call : NativeBridge::CallsOf(NativeBridge::kActivity, SdkApi::kActivityMethod)) {
            names.push_back(call.args.at(0));
        }
        return names;
    }
    // Needs at least one call to the activity before it, since it takes the last entry without a
    // check.
    static std::string LastArgument() {
        return NativeBridge::CallsOf(NativeBridge::kActivity, SdkApi::kActivityMethod).back().args.at(1);
    }
    // The object's name is the address of the native messages, and the SDK init looks the object
    // up by it, so tests that run the init add it beforehand.
    static SDK_Object* AddSdkObject() {
        platform::SceneObject* object = platform::SceneObject::Create(std::string(SDK_Object::kObjectName));
        SDK_Object* sdk = object->AddComponent<SDK_Object>();
        // The component starts with this frame; until then it holds no application context.
        platform::Engine::Step();
        return sdk;
    }
    // Sends one answer and gives the layer a frame to handle it. A test that needs two answers
    // within the same frame sends them directly instead.
    static void Callback(const std::string& text) {
        NativeBridge::SendMessage("SDK_Object", "CallBackFromAndroid", text);
        platform::Engine::Step();
    }
    // Game time moves at most a few tenths of a second per frame: steps of 0.1 s.
    static void StepFor(double seconds) {
        // Adding 0.5 before the cut to an integer rounds to the nearest count, so a product just
        // below a whole number loses no frame: 4.8 s gives 48 frames, 5.2 s gives 52. The tests
        // switch to the manual clock before using it.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) platform::Engine::StepSeconds(0.1);
    }
    static std::vector<Verification>& Verifications() {
        static std::vector<Verification> posted;
        return posted;
    }
};

// The script gives no code, so the init stays open until the test sends the callback; this shows
// that the start really waits for it.
TEST_F(SdkLayer, GenericStartSendsItsRecordAndEndsWhenTheSdkReportsItsInit) {
    Facts({.sdkType = "android_common", .appId = "app", .appKey = "k3y", .gameName = "g"});
    AnswerSdk();
    AddSdkObject();
    int measured = 0;
    SDKManager::refreshDevice.Install([&] { ++measured; });

    // Starting the routine already carries it to the native call: the function list is checked
    // before a single frame is stepped.
    platform::RoutineHandle run = platform::RoutineHost::Persistent().Start(SDKManager::InitSDK());
    EXPECT_EQ(SdkFunctions(), std::vector<std::string>{"SDKInit"});
    // Compared as text, so the key order counts too. The launch record's appId goes out as gameId
    // and its appKey as gameKey.
    EXPECT_EQ(
        LastArgument(),
        R"({"isAuto":true,"isLog":true,"gameId":"app","gameName":"g","gameKey":"k3y","isEnableAds":false,"isDebug":false})");
    platform::Engine::Step(3);
    EXPECT_TRUE(run.IsRunning()) << "did not wait for the SDK's init";

    // The code is a number here and a text in other tests; the layer takes both.
    Callback(R"({"funName":"SDKInit","code":0})");
    platform::Engine::Step(2);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_TRUE(CommonSDK::isInit);
    // The device is measured once, after the SDK's start.
    EXPECT_EQ(measured, 1);
    EXPECT_EQ(SDKManager::sdkType, "android_common");
    EXPECT_TRUE(log.Contains("-------------------DisposeInitCor------------------"));
    EXPECT_FALSE(log.Contains("time out"));
    EXPECT_FALSE(log.Contains("k3y")) << "the application key reached the log";
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
}

TEST_F(SdkLayer, AnSdkThatNeverReportsItsInitEndsTheStartAfterFiveSeconds) {
    // With the manual clock the five seconds pass in stepped frames instead of real time.
    platform::Engine::UseManualClock();
    Type("android_common");
    AnswerSdk();
    AddSdkObject();
    platform::RoutineHandle run = platform::RoutineHost::Persistent().Start(SDKManager::InitSDK());
    // 48 frames of 0.1 s stay just under the limit. The 0.3 s that follow bring the total to 5.1 s
    // and cross it, and two more frames let the start notice that the wait is over.
    StepFor(4.8);
    EXPECT_TRUE(run.IsRunning());
    EXPECT_FALSE(log.Contains("time out"));
    StepFor(0.3);
    platform::Engine::Step(2);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(log.Count(platform::LogType::Warning, "-------------------InitCor  time out------------------"),
              1);
    // Two entries are expected on a time-out: the warning of the time-out routine and this error.
    EXPECT_EQ(log.Count(platform::LogType::Error, "did not report its init"), 1);
    EXPECT_FALSE(log.Contains("DisposeInitCor")) << "the time-out had ended already";
}

TEST_F(SdkLayer, PreLoginWaitsForTheLoginRecordAndVerifiesItWithoutACompletion) {
    platform::Engine::UseManualClock();
    // sdkInitPre "1" makes the start log in as well, so it ends on the login record and not on the
    // init alone.
    Facts({.sdkType = "android_common", .sdkInitPre = "1"});
    // Replaced by the script below before the start runs. This one would answer the login too,
    // with a code but no user.
    AnswerSdk("0");
    AddSdkObject();
    int measured = 0;
    SDKManager::refreshDevice.Install([&] { ++measured; });
    // The SDK answers the login with a record of its own, not a bare code.
    NativeBridge::Script(std::string(NativeBridge::kActivity), std::string(SdkApi::kActivityMethod),
                         [](const auto& args) {
                             // Only the init is answered from inside the call. The login stays
                             // open, so that the waiting state can be seen before the record
                             // arrives.
                             if (args.at(0) == "SDKInit") {
                                 NativeBridge::SendMessage("SDK_Object", "CallBackFromAndroid",
                                                           R"({"funName":"SDKInit","code":"0"})");
                             }
                             return std::string();
                         });
    platform::RoutineHandle run = platform::RoutineHost::Persistent().Start(SDKManager::InitSDK());
    platform::Engine::Step(4);
    EXPECT_EQ(SdkFunctions(), (std::vector<std::string>{"SDKInit", "SDKLogin"}));
    EXPECT_EQ(LastArgument(), R"({"loginType":1})");
    EXPECT_TRUE(run.IsRunning()) << "did not wait for the login record";
    // The number of these warnings depends on the frames stepped, so the test asks for at least
    // one.
    EXPECT_GE(log.Count(platform::LogType::Warning, "wait for sdk login success..."), 1);

    Callback(R"({"funName":"SDKLogin","code":"0","sdk_openid":"u1","sdk_token":"t0k"})");
    platform::Engine::Step();
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(measured, 1);
    ASSERT_EQ(Verifications().size(), 1u);
    // No account window has asked for this login yet, so there is no completion to run.
    EXPECT_FALSE(Verifications()[0].callback);
    EXPECT_FALSE(log.Contains("t0k")) << "the token reached the log";
    // A login in time leaves no time-out behind.
    StepFor(6);
    EXPECT_EQ(log.Count(platform::LogType::Warning, "-------------------InitCor  time out------------------"),
              0);

    // The account window's login then verifies the held record at once.
    bool completed = false;
    SDKManager::OnLogin([&](bool, TezJson::JsonData) { completed = true; }, false);
    ASSERT_EQ(Verifications().size(), 2u);
    // The answer held a user and a token and nothing more. The user fills both uid and sdk_uid,
    // the missing texts come out empty and sdk_platform becomes 1.
    EXPECT_EQ(
        TezJson::JsonMapper::ToJson(Verifications()[1].record),
        R"({"uid":"u1","sdk_uid":"u1","sdk_token":"t0k","channel_uid":"","sdk_nick":"","sdk_userName":"","sdk_platform":1,"sdk_extend":""})");
    // Plays the server's success, which must run the completion handed to OnLogin.
    Verifications()[1].callback(true, {});
    EXPECT_TRUE(completed);
    EXPECT_EQ(SdkFunctions().size(), 2u) << "no second SDK login";
}

// The time limit covers the pre-login too: an SDK that starts but leaves its login open must not
// hold the launch.
TEST_F(SdkLayer, PreLoginWithoutAnAnswerEndsAfterTheTimeOut) {
    platform::Engine::UseManualClock();
    Facts({.sdkType = "android_common", .sdkInitPre = "1"});
    AnswerSdk("0");
    AddSdkObject();
    // The SDK reports its init, but its login never answers.
    NativeBridge::Script(std::string(NativeBridge::kActivity), std::string(SdkApi::kActivityMethod),
                         [](const auto& args) {
                             if (args.at(0) == "SDKInit") {
                                 NativeBridge::SendMessage("SDK_Object", "CallBackFromAndroid",
                                                           R"({"funName":"SDKInit","code":"0"})");
                             }
                             return std::string();
                         });
    platform::RoutineHandle run = platform::RoutineHost::Persistent().Start(SDKManager::InitSDK());
    platform::Engine::Step(4);
    EXPECT_TRUE(run.IsRunning());
    // 52 frames make 5.2 s, past the limit of five. The start then ends with an error entry and
    // leaves the login to the account window.
    StepFor(5.2);
    platform::Engine::Step();
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(log.Count(platform::LogType::Error, "the login runs from the account window"), 1);
}

TEST_F(SdkLayer, WithoutAKnownSdkNothingReachesAnSdk) {
    for (const char* type : {"", "android_phone", "something"}) {
        SCOPED_TRACE(std::string("sdkType ") + type);
        // Each round begins from a fresh fixture. The hooks below capture locals of the round by
        // reference, so they must not be called in the next one.
        Reset();
        test::LogCapture caseLog;
        Type(type);
        // The activity is ready to answer, so a call that slipped through would show its effect
        // and not just its name.
        AnswerSdk("0");
        AddSdkObject();
        // With a role present, the empty call lists at the end can't be put down to missing role
        // data.
        test::SetCurrentRole(7, "r42", "secret");
        int toAccountLogin = 0;
        SDKManager::logoutToUidLogin.Install([&] { ++toAccountLogin; });

        platform::RoutineHandle run = platform::RoutineHost::Persistent().Start(SDKManager::InitSDK());
        platform::Engine::Step(2);
        EXPECT_FALSE(run.IsRunning());
        SDKManager::OnLogin([](bool, TezJson::JsonData) {}, true);
        platform::RoutineHandle logout = platform::RoutineHost::Persistent().Start(SDKManager::OnLogout());
        EXPECT_EQ(toAccountLogin, 1) << "the logout returns to the account login at once";
        SDKManager::OnCreateRoleLog();
        SDKManager::OnRoleLogEnter();
        SDKManager::OnRoleLevelUpLog();
        SDKManager::LogoutClear();
        // The object exists and gets the message, so it is the sdkType that keeps the init from
        // being recorded.
        Callback(R"({"funName":"SDKInit","code":"0"})");
        EXPECT_FALSE(CommonSDK::isInit) << "the callback was not ignored";
        EXPECT_TRUE(SdkFunctions().empty());
        EXPECT_TRUE(Verifications().empty());
        EXPECT_TRUE(platform::PhoneOsSide::Calls().empty());
    }
}

// No start runs in this test, so types that need a started SDK object or channel glue do nothing
// on login or logout.
TEST_F(SdkLayer, LoginAndLogoutFollowTheSdkType) {
    struct Case {
        const char* sdkType;
        std::vector<std::string> functions;  // of the generic SDK
        // Returns to the account login made during the logout call itself. For the generic SDK
        // this is 0, because its return comes with the SDKLogout callback, which isn't sent here.
        int toAccountLogin;
        std::vector<std::string> mods;
    };
    // pc_wb is the one case that opens a window, and its logout returns at once. HarmonyNext stays
    // silent because no phone-OS object was started.
    const Case cases[] = {
        {"android_common", {"SDKLogin", "SDKLogout"}, 0, {}},
        {"pc_q", {}, 0, {}},
        {"HarmonyNext", {}, 0, {}},
        {"pc_wb", {}, 1, {"LoginWebMod"}},
        // No channel glue started: logged, nothing else. The publisher SDK answers its login and
        // logout on later frames, and this case steps none.
        {"quicksdk", {}, 0, {}},
        {"android_tap", {}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sdkType);
        Reset();
        // A capture per case, so that the count of the logout line covers this type alone.
        test::LogCapture caseLog;
        Type(c.sdkType);
        AnswerSdk();
        int toAccountLogin = 0;
        std::vector<std::string> mods;
        SDKManager::logoutToUidLogin.Install([&] { ++toAccountLogin; });
        SDKManager::openMod.Install([&](const std::string& mod) { mods.push_back(mod); });
        SDKManager::OnLogin(nullptr, true);
        platform::RoutineHandle logout = platform::RoutineHost::Persistent().Start(SDKManager::OnLogout());
        EXPECT_EQ(SdkFunctions(), c.functions);
        EXPECT_EQ(toAccountLogin, c.toAccountLogin);
        EXPECT_EQ(mods, c.mods);
        EXPECT_EQ(caseLog.Count(platform::LogType::Warning,
                                std::string("-----------------OnLogout-----------------:") + c.sdkType),
                  1);
    }
}

TEST_F(SdkLayer, ExitFollowsTheSdkType) {
    struct Case {
        const char* sdkType;
        bool force;
        const char* sdkFunction;  // "" none
        int quits;
        int confirms;
    };
    // The generic SDK gets SDKExit whether forced or not, and a quit then depends on its callback.
    // The other types quit at once when forced. Unforced, HarmonyNext asks through a box, while
    // quicksdk and the empty type do nothing.
    const Case cases[] = {
        {"android_common", true, "SDKExit", 0, 0},
        {"android_common", false, "SDKExit", 0, 0},
        {"quicksdk", true, "", 1, 0},
        {"quicksdk", false, "", 0, 0},
        {"HarmonyNext", true, "", 1, 0},
        {"HarmonyNext", false, "", 0, 1},
        {"", false, "", 0, 0},
        {"", true, "", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sdkType) + (c.force ? " forced" : ""));
        Reset();
        Type(c.sdkType);
        AnswerSdk();
        int quits = 0;
        std::vector<std::string> confirms;
        // Takes the place of the default, which would ask the application to quit. The layer must
        // pass force as true when it comes here.
        SDKManager::tryQuit.Install([&](bool force) {
            EXPECT_TRUE(force);
            ++quits;
        });
        // Keeps the text key and drops the action, so an opened box is not followed by a quit.
        SDKManager::confirmQuit.Install(
            [&](const std::string& key, std::function<void()>) { confirms.push_back(key); });
        SDKManager::OnExit(c.force);
        // An empty name stands for no call; its first character is the terminating zero, which
        // picks the empty list.
        EXPECT_EQ(SdkFunctions(),
                  *c.sdkFunction ? std::vector<std::string>{c.sdkFunction} : std::vector<std::string>{});
        EXPECT_EQ(quits, c.quits);
        EXPECT_EQ(confirms.size(), static_cast<size_t>(c.confirms));
        if (!confirms.empty()) EXPECT_EQ(confirms[0], "tip_quit");
    }
}

TEST_F(SdkLayer, DeviceRecordFormatsTheEngineFacts) {
    SDKManager::rawDeviceFacts.Install([] {
        // The values follow the member order of the struct: system type, version, package, system
        // description, platform, device name. Host name and reachability stay empty.
        return SdkRawDeviceFacts{"Android", "1.2.3", "com.tez.client", "Android OS 13 / API-33 (TQ3A)",
                                 "android", "Pixel"};
    });
    const DeviceInfo info = SDKManager::GetDeviceInfo();
    EXPECT_EQ(info.deviceType, "android");
    // "Android OS 13 / API-33 (TQ3A)" is cut before the slash, loses its letters and is trimmed,
    // which leaves "13".
    EXPECT_EQ(info.osVersion, "13");
    EXPECT_EQ(info.appVersion, "1.2.3");
    EXPECT_EQ(info.packageName, "com.tez.client");
    EXPECT_EQ(info.platform, "android");
    EXPECT_EQ(info.deviceId, "");
    // Empty although the engine reported "Pixel": GetDeviceInfo doesn't pass the device name on,
    // unlike the constructor checked below.
    EXPECT_EQ(info.deviceName, "");
    // A record made by itself holds the raw values.
    const DeviceInfo raw(SDKManager::rawDeviceFacts());
    EXPECT_EQ(raw.deviceName, "Pixel");
    EXPECT_EQ(raw.deviceType, "Android");
    EXPECT_EQ(raw.osVersion, "Android OS 13 / API-33 (TQ3A)");

    struct Case {
        const char* os;
        const char* version;
    };
    // Without a slash the whole text is kept but for its letters. The Windows entry therefore
    // keeps its brackets and inner double space, and "64bit" becomes "64". An empty text stays
    // empty.
    const Case cases[] = {{"Android OS 12 / API-31 (SKQ1.211006.001)", "12"},
                          {"iOS 16.4.1", "16.4.1"},
                          {"Windows 10  (10.0.19045) 64bit", "10  (10.0.19045) 64"},
                          {"Mac OS X 13.4.1 / x", "13.4.1"},
                          {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.os);
        EXPECT_EQ(SDKManager::filterSystemverson(c.os), c.version);
    }
}

TEST_F(SdkLayer, RoleReportsCarryTheRoleRecord) {
    Type("android_common");
    AnswerSdk();
    test::SetCurrentRole(7, "r42", "secret");
    AccountCls::current_srv_index = 7;
    AccountCls::openid = "o1";
    // In member order: registration time, name, power, gold 50, gold wealth 12, server time. The
    // two gold values differ so that a mix-up would show.
    SDKManager::roleFacts.Install([] { return SdkRoleFacts{1700000000, "Cao", 900, 50, 12, 1800000000}; });
    SDKManager::OnCreateRoleLog();
    SDKManager::OnRoleLogEnter();
    SDKManager::OnRoleLevelUpLog();
    SDKManager::LogoutClear();
    SDKManager::OnJoinQQ("qk");
    EXPECT_EQ(SdkFunctions(), (std::vector<std::string>{"SDKRoleCreate", "SDKRoleLogin", "SDKRoleLvUp",
                                                        "SDKRoleExit", "JOINQQ"}));
    const auto calls = NativeBridge::CallsOf(NativeBridge::kActivity, SdkApi::kActivityMethod);
    // roleUpdateTime is the one value sent as a number and comes from the server time. ownerMoney
    // takes the gold of 50, and the level is 0 because no level hook is installed.
    EXPECT_EQ(
        calls[0].args.at(1),
        R"({"roleCreateTime":"1700000000","roleUpdateTime":1800000000,"roleId":"r42","roleLv":"0","roleName":"Cao","serverId":"7","serverName":"","vipLv":"0","power":"900","ownerMoney":"50","party":"0","circleLv":"0"})");
    EXPECT_EQ(calls[4].args.at(1), R"({"qqKey":"qk"})");
    EXPECT_TRUE(log.Contains("onRoleCreate:"));
    EXPECT_TRUE(log.Contains("OnJoinQQ:qk"));

    // An ordered list of pairs, not a lookup table, so the positions checked below are part of
    // what is tested.
    const SDKBasic::RoleMap map = SDKManager::PhoneOsRoleMap();
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"power", "ownerMoney", "country", "vipLv", "roleLv", "roleName",
                                              "roleId", "serverId", "serverName", "roleUpgradeTime",
                                              "roleCreateTime", "balance", "openid"}));
    // Position 11 is the balance and carries the gold wealth, not the gold that ownerMoney
    // reports.
    EXPECT_EQ(map[11].second, "12");
    EXPECT_EQ(map[12].second, "o1");
}

TEST_F(SdkLayer, SmallQueries) {
    // No init has run, so there is no kept sdkType and the two ids are joined with an underscore.
    EXPECT_EQ(SDKManager::GetRealFinalPlatform("p", "g"), "p_g");
    Facts({.sdkType = "android_common", .source = "and_quellan"});
    AnswerSdk();
    AddSdkObject();
    // The SDK gives no answer here, yet sdkType is already copied when the next line reads it,
    // because the copy comes before the wait.
    platform::RoutineHandle run = platform::RoutineHost::Persistent().Start(SDKManager::Init());
    EXPECT_EQ(SDKManager::GetRealFinalPlatform("p", "g"), "android_common");
    EXPECT_TRUE(SDKManager::ShowPrivace());
    EXPECT_EQ(SdkFunctions().back(), "SDKShowPrivace");
    // Changes the source after the init. ShowPrivace must read the launch record anew and refuse
    // without the init being run again.
    Facts({.sdkType = "android_common", .source = "other"});
    EXPECT_FALSE(SDKManager::ShowPrivace());

    TezJson::JsonData obj = TezJson::JsonMapper::ToObject(R"({"nickName":"Liu"})");
    SDKManager::OnLoginSuccessLog(&obj);
    // A null record is accepted and leaves the nickname of the call before it in place.
    SDKManager::OnLoginSuccessLog(nullptr);
    EXPECT_EQ(CommonSDK::sdkNick, "Liu");

    EXPECT_TRUE(SDKManager::IsNewClient());
    // No frame is stepped before the next check, so the copy has to mark the client within its
    // first run.
    platform::RoutineHandle copy = platform::RoutineHost::Persistent().Start(SDKManager::CopyToPersistant());
    EXPECT_FALSE(SDKManager::IsNewClient());
}

// Adds nothing to the fixture; it gives the tests of the callback bridge a suite name of their
// own.
class GenericBridge : public SdkLayer {};

TEST_F(GenericBridge, OffAndroidNothingReachesTheNativeSide) {
    // Set before the object is added, because the object takes the application context when it
    // starts, and off Android it must take none.
    platform::Device::SetOs(platform::OsKind::IOS);
    Type("android_common");
    AnswerSdk("0");
    AddSdkObject();
    EXPECT_FALSE(SDK_Object::context);
    CommonSDK::initSDK(true, true);
    CommonSDK::login(1, false);
    CommonSDK::sdkExit();
    CommonSDK::hideSplash();
    platform::Engine::Step(2);
    // Looks at calls to the whole native side, not just those of the activity method.
    EXPECT_TRUE(NativeBridge::Calls().empty());
    EXPECT_FALSE(CommonSDK::isInit);
}

TEST_F(GenericBridge, CallbackTable) {
    struct Case {
        const char* callback;
        bool isInit;
        // Quits asked of the application directly, counted apart from those that go through the
        // tryQuit hook.
        int quits;
        int toAccountLogin;
        std::vector<int32_t> stored;
        int tryQuits;
    };
    // Code 0 succeeds as a number or a text. SDKExit quits on 0 and not on 1. SDKLogout with 0
    // also leaves the SDK marked as started. SDKShowPrivace with 1 stores 0 for the agreement and
    // then quits.
    const Case cases[] = {
        {R"({"funName":"SDKInit","code":0})", true, 0, 0, {}, 0},
        {R"({"funName":"SDKInit","code":"0"})", true, 0, 0, {}, 0},
        {R"({"funName":"SDKInit","code":"-1"})", false, 0, 0, {}, 0},
        {R"({"funName":"SDKExit","code":"1"})", false, 0, 0, {}, 0},
        {R"({"funName":"SDKExit","code":"0"})", false, 1, 0, {}, 0},
        {R"({"funName":"SDKLogout","code":"0"})", true, 0, 1, {}, 0},
        {R"({"funName":"SDKShowPrivace","code":"1"})", false, 1, 0, {0}, 0},
        {R"({"funName":"SDKNoUiExit","code":"7"})", false, 0, 0, {}, 1},
        {R"({"funName":"SDKOther","code":"0"})", false, 0, 0, {}, 0},
        // Not JSON, or not a record: logged and dropped.
        {"not json", false, 0, 0, {}, 0},
        {"[1]", false, 0, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.callback);
        Reset();
        test::LogCapture caseLog;
        // The init routine isn't run: the installed type alone is enough for the callbacks to be
        // routed.
        Type("android_common");
        AddSdkObject();
        int toAccountLogin = 0;
        int tryQuits = 0;
        std::vector<int32_t> stored;
        SDKManager::logoutToUidLogin.Install([&] { ++toAccountLogin; });
        // Replaces the default that quits the application, so a tryQuit can't be counted as a
        // direct quit as well.
        SDKManager::tryQuit.Install([&](bool) { ++tryQuits; });
        PrivacyAgreement::writeXieyi.Install([&](int32_t v) { stored.push_back(v); });
        Callback(c.callback);
        EXPECT_EQ(CommonSDK::isInit, c.isInit);
        EXPECT_EQ(platform::Application::QuitRequests(), c.quits);
        if (c.quits > 0) EXPECT_EQ(platform::Application::QuitCodes(), std::vector<int>{0});
        EXPECT_EQ(toAccountLogin, c.toAccountLogin);
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(tryQuits, c.tryQuits);
        // Picks the two inputs that are no record. "[1]" is valid JSON but not an object, and it
        // gets the same error as plain text.
        if (std::string(c.callback).front() != '{')
            EXPECT_EQ(caseLog.Count(platform::LogType::Error, "not json format:"), 1);
    }
}

TEST_F(GenericBridge, LoginSuccessBuildsTheRecordAndAFailureClearsIt) {
    Type("android_common");
    AddSdkObject();
    bool completed = false;
    // These logins arrive without an OnLogin call, so the completion has to come from the login
    // manager.
    LoginManager::loginComplete = [&](bool, TezJson::JsonData) { completed = true; };
    loginFailures = 0;
    // The channel user is a number here and must come out as the text "55".
    Callback(
        R"({"funName":"SDKLogin","code":"0","sdk_openid":"u1","sdk_token":"t0k","sdk_nick":"n","sdk_username":"un","sdk_channeluid":55,"sdk_platform":3,"sdk_extend":"x"})");
    // A second login without a token keeps the first one's.
    Callback(R"({"funName":"SDKLogin","code":"0","sdk_openid":"u2"})");
    ASSERT_EQ(Verifications().size(), 2u);
    EXPECT_EQ(
        TezJson::JsonMapper::ToJson(Verifications()[0].record),
        R"({"uid":"u1","sdk_uid":"u1","sdk_token":"t0k","channel_uid":"55","sdk_nick":"n","sdk_userName":"un","sdk_platform":3,"sdk_extend":"x"})");
    // Token, channel user, names and platform carry over from the first answer when the second
    // lacks them. The extend text doesn't: it goes from "x" back to empty.
    EXPECT_EQ(
        TezJson::JsonMapper::ToJson(Verifications()[1].record),
        R"({"uid":"u2","sdk_uid":"u2","sdk_token":"t0k","channel_uid":"55","sdk_nick":"n","sdk_userName":"un","sdk_platform":3,"sdk_extend":""})");
    Verifications()[1].callback(true, {});
    EXPECT_TRUE(completed) << "not the login manager's completion";
    EXPECT_FALSE(log.Contains("t0k")) << "the token reached the log";

    NoticeSubscription failureSub =
        Notice::AddListener("ACCOUNT_LOGIN_FAILED", NoticeCallback::Of<&CountLoginFailure>(), 0);
    // A code other than 0 is a failure: the held record goes, one notice is sent and the SDK's
    // message is logged as an error.
    Callback(R"({"funName":"SDKLogin","code":"2","sdk_msg":"cancelled"})");
    EXPECT_FALSE(CommonSDK::sdkLoginJson.has_value());
    EXPECT_EQ(loginFailures, 1);
    EXPECT_EQ(log.Count(platform::LogType::Error, "cancelled"), 1);
}

// A login answer with a value of the wrong kind fails whole, on either bridge: the earlier
// login keeps its user, token and record, nothing is verified, and the answers after it in the
// same frame still arrive.
TEST_F(GenericBridge, ALoginAnswerThatCannotBeReadLeavesTheEarlierLoginWhole) {
    Type("android_common");
    AddSdkObject();
    Callback(R"({"funName":"SDKLogin","code":"0","sdk_openid":"u1","sdk_token":"t0k","sdk_platform":3})");
    // The record as text before the bad answers, to be compared after each of them.
    const std::string record = CommonSDK::sdkLoginJson->ToJson();
    for (const char* method : {"CallBackFromAndroid", "CallBackFromIos"}) {
        SCOPED_TRACE(method);
        test::LogCapture caseLog;
        // Cleared in each round, so that a true value at the end proves that this round's init
        // answer arrived.
        CommonSDK::isInit = false;
        // sdk_platform is the text "4" where an int is needed. The user, token and nickname before
        // it are readable, so taking over values one at a time would leave a mixed login behind.
        NativeBridge::SendMessage(
            "SDK_Object", method,
            R"({"funName":"SDKLogin","code":"0","sdk_openid":"u2","sdk_token":"t2","sdk_nick":"n2","sdk_platform":"4"})");
        // Sent before the frame is stepped, so both answers wait in the same frame and the failure
        // of the first must not swallow the second.
        NativeBridge::SendMessage("SDK_Object", method, R"({"funName":"SDKInit","code":"0"})");
        platform::Engine::Step();
        EXPECT_EQ(CommonSDK::openid, "u1");
        EXPECT_EQ(CommonSDK::sdkToken, "t0k");
        EXPECT_EQ(CommonSDK::sdkNick, "");
        EXPECT_EQ(CommonSDK::sdk_platform, 3);
        ASSERT_TRUE(CommonSDK::sdkLoginJson.has_value());
        EXPECT_EQ(CommonSDK::sdkLoginJson->ToJson(), record);
        // Still the one post of the first login, in both rounds.
        EXPECT_EQ(Verifications().size(), 1u);
        EXPECT_TRUE(CommonSDK::isInit) << "the next answer of the frame was lost";
        EXPECT_TRUE(caseLog.Contains("doesn't hold an int"));
    }
}

TEST_F(GenericBridge, ANativeFailureIsLoggedWithoutTheApplicationKey) {
    Facts({.sdkType = "android_common", .appKey = "k3y"});
    // Makes the native call itself fail. Its argument is the init record with the application key,
    // so the error entry may name the function but not the argument.
    NativeBridge::ScriptError(std::string(NativeBridge::kActivity), std::string(SdkApi::kActivityMethod),
                              "boom");
    CommonSDK::initSDK(true, false);
    EXPECT_EQ(log.Count(platform::LogType::Error, "call CallSDKFunc error: funName:SDKInit"), 1);
    EXPECT_TRUE(log.Contains(" Exception:boom"));
    EXPECT_FALSE(log.Contains("k3y"));
}

TEST_F(GenericBridge, MetaDataComesThroughTheApplicationContext) {
    // The value is there from the beginning, so the empty result below comes from the missing
    // context.
    NativeBridge::SetMetaData("source", "tap_cn");
    EXPECT_EQ(SDK_Object::GetAndMeta("source"), "") << "no context before the SDK object starts";
    EXPECT_EQ(log.Count(platform::LogType::Error, "获取meta-data失败: "), 1);
    AddSdkObject();
    EXPECT_TRUE(SDK_Object::context);
    EXPECT_EQ(SDK_Object::GetAndMeta("source"), "tap_cn");
    const auto calls = NativeBridge::CallsOf(SDK_Object::kMetaDataClass, "GetMetaData");
    // The early attempt was recorded as well, so the second entry is the one made with the
    // context.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[1].withContext);
}

// Adds nothing to the fixture; it groups the tests of the sdkTypes that don't use the generic
// bridge.
class SdkPaths : public SdkLayer {};

TEST_F(SdkPaths, DesktopStoreLogin) {
    Facts({.sdkType = "steam", .appId = "app"});
    std::vector<std::string> results;
    // Turns each completion into one text, the outcome followed by its record, so that order and
    // content are checked together.
    const auto complete = [&](bool ok, TezJson::JsonData record) {
        results.push_back((ok ? "ok " : "failed ") + TezJson::JsonMapper::ToJson(record));
    };
    // The store client has no user id yet, so the login fails within the call and the completion
    // gets the reason as its record.
    SDKManager::OnLogin(complete, false);
    EXPECT_EQ(results, std::vector<std::string>{
                           R"(failed {"msg":"steamId is null.plese check is steam app be installed."})"});
    EXPECT_TRUE(Verifications().empty()) << "reached the login server";
    EXPECT_TRUE(log.Contains(R"({"appid":"app","uid":""})"));

    platform::DesktopStoreClient::storeUserId = "7656";
    SDKManager::OnLogin(complete, false);
    EXPECT_EQ(AccountCls::openid, "7656");
    ASSERT_EQ(Verifications().size(), 1u);
    EXPECT_EQ(TezJson::JsonMapper::ToJson(Verifications()[0].record), R"({"appid":"app","uid":"7656"})");
    Verifications()[0].callback(true, {});
    // The server's answer carried an empty record, which adds no text after the outcome.
    EXPECT_EQ(results.back(), "ok ");
}

TEST_F(SdkPaths, PhoneOsObjectThroughItsSide) {
    platform::Engine::UseManualClock();
    using platform::PhoneOsSide;
    Type("HarmonyNext");
    AddSdkObject();
    platform::RoutineHandle run = platform::RoutineHost::Persistent().Start(SDKManager::InitSDK());
    // Stops the test here if no object was made, since the pointer is used further down.
    ASSERT_NE(SDKBasic::nowSdk, nullptr);
    EXPECT_TRUE(SDKBasic::useSdk);
    platform::Engine::Step(2);
    EXPECT_TRUE(run.IsRunning());

    // An init error retries after half a second.
    ASSERT_TRUE(PhoneOsSide::ReportInitError());
    EXPECT_EQ(log.Count(platform::LogType::Error, "SDK初始化失败，等待0.5秒后重试"), 1);
    // Six frames of 0.1 s pass the half second, so the second Init has been sent before the side
    // reports success.
    StepFor(0.6);
    ASSERT_TRUE(PhoneOsSide::ReportInitDone());
    platform::Engine::Step(2);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_TRUE(SDKBasic::nowSdk->isInit);

    SDKManager::OnLogin(nullptr, false);
    ASSERT_TRUE(PhoneOsSide::ReportLogin(R"({"uid":"h1","token":"x"})"));
    ASSERT_EQ(Verifications().size(), 1u);
    // The phone-OS answer goes to the server as it came, without the fields that the generic
    // bridge adds.
    EXPECT_EQ(TezJson::JsonMapper::ToJson(Verifications()[0].record), R"({"uid":"h1","token":"x"})");

    SDKManager::OnRoleLogEnter();
    EXPECT_EQ(PhoneOsSide::LastRole().size(), 13u);
    std::function<void()> confirm;
    // Keeps the box's action, so that the test can play the player's confirmation. Running it
    // sends the application to the desktop.
    SDKManager::confirmQuit.Install(
        [&](const std::string&, std::function<void()> onConfirm) { confirm = onConfirm; });
    SDKManager::OnExit(false);
    ASSERT_TRUE(confirm);
    confirm();
    bool unbound = false;
    SDKBasic::nowSdk->UnbindPlayer("o", "n", [&](bool ok) { unbound = ok; });
    EXPECT_TRUE(unbound);
    platform::RoutineHandle logout = platform::RoutineHost::Persistent().Start(SDKManager::OnLogout());

    std::vector<std::string> methods;
    for (const auto& call : PhoneOsSide::Calls()) methods.push_back(call.method);
    // Init stands twice because of the retry. The logout adds no call of its own, so the list ends
    // with UnbindPlayer.
    EXPECT_EQ(methods, (std::vector<std::string>{"Init", "Init", "Login", "ReportPlayerRole", "ShowDesktop",
                                                 "UnbindPlayer"}));
}

}  // namespace
}  // namespace tez

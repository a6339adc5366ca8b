/*
 * Routes start-up, login, logout, exit and role reports to the platform SDK that the launch
 * configuration's sdkType names. InitSDK awaits Init, which stores the type and has PerTypeStart
 * bring up that SDK within a time limit, and may then log in ahead of the account window. The
 * login, logout, exit and report methods read launchFacts afresh at each call, while
 * GetRealFinalPlatform relies on the type stored by Init. Many operations only start something:
 * the SDK's answer arrives later through its own call-backs or ProcessSDKCallback.
 */
#include "login/base/SDKManager.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "core/Logger.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonReads.h"
#include "login/base/AccountCls.h"
#include "login/base/ChannelSdkManager.h"
#include "login/base/CommonSDK.h"
#include "login/base/DesktopStoreApi.h"
#include "login/base/PhoneOsSdk.h"
#include "login/base/PublisherSdkInfo.h"
#include "login/base/PublisherSdkManager.h"
#include "login/base/SDKType.h"
#include "login/base/SDK_Object.h"
#include "login/base/SdkApi.h"
#include "platform/scene/SceneObject.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonType;

namespace {

// Bounds two waits in turn, first the SDK's init and then the login record, so a start with
// pre-login can take about 5 + 5 = 10 seconds before InitSDK goes on.
constexpr double kInitTimeOutSeconds = 5.0;
constexpr std::string_view kPhoneOsObject = "PhoneOsSdk";

// The switch is the text "1", and it counts only if the launch configuration exists at all.
bool PreLogin(const SdkLaunchFacts& facts) {
    return facts.exists && facts.sdkInitPre == "1";
}

std::string Lower(std::string text) {
    // Takes unsigned char because std::tolower is undefined for negative values, which a plain
    // char holds for non-ASCII bytes on some platforms.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// Copies five raw facts unchanged; the other fields keep their defaults until GetDeviceInfo fills
// them.
DeviceInfo::DeviceInfo(const SdkRawDeviceFacts& raw)
    : deviceName(raw.deviceName),
      deviceType(raw.systemTypeName),
      osVersion(raw.operatingSystem),
      networkName(raw.hostName),
      operatorName(raw.reachability) {}

// The started channel glue; a missing one is logged.
ChannelSdkManager* SDKManager::ChannelGlue() {
    ChannelSdkManager* glue = ChannelSdkManager::getInstance();
    // Callers ask for the glue only after matching channel_sdk, so the line does not appear for
    // other SDK types. They must still test the result for null.
    if (glue == nullptr) Logger::Warning("[SDKManager] the channel glue is not started; nothing done");
    return glue;
}

platform::Routine SDKManager::InitSDK() {
    const SdkLaunchFacts facts = launchFacts();
    if (PreLogin(facts)) {
        co_await Init();
        // There is no window yet to tell of the result, hence the null call-back; success is seen
        // below by the login record appearing.
        OnLogin(nullptr, false);
        // Bounded as the init is: an SDK that never logs in leaves the login to the account window.
        // A wait of its own: the init's time-out routine would log its time-out line after a login in time.
        platform::RoutineHandle limit =
            platform::RoutineHost::Persistent().Start([](double seconds) -> platform::Routine {
                // The delay is a parameter because parameters are copied into the coroutine's
                // frame. A capture would live in the temporary lambda, which is gone by the time
                // the routine resumes.
                co_await platform::WaitSeconds(seconds);
            }(kInitTimeOutSeconds));
        while (!CommonSDK::sdkLoginJson && limit.IsRunning()) {
            Logger::Warning("wait for sdk login success...");
            co_await platform::NextFrame();
        }
        // After an early login the timer would otherwise run on with nobody waiting for it.
        limit.Stop();
        if (!CommonSDK::sdkLoginJson) {
            Logger::Error("[SDKManager] no SDK login record in time; the login runs from the account window");
        }
    } else {
        co_await Init();
    }
    // Reached on both paths, and also after a time-out.
    refreshDevice();
}

platform::Routine SDKManager::Init() {
    // Must be set before PerTypeStart, which branches on it.
    sdkType = launchFacts().sdkType;
    co_await PerTypeStart();
}

platform::Routine SDKManager::InitTimeOutIE() {
    // Serves as the clock of PerTypeStart's wait loops: they watch whether this routine is still
    // running. The log line is reached only if nobody stops it first.
    co_await platform::WaitSeconds(kInitTimeOutSeconds);
    Logger::Warning("-------------------InitCor  time out------------------");
}

platform::Routine SDKManager::PerTypeStart() {
    platform::SceneObject* object = platform::SceneObject::Find(SDK_Object::kObjectName);
    // Stays null if the scene has no such object or the object lacks the component; the time-out
    // routine then runs on the persistent host instead.
    SDK_ObjectObj = object != nullptr ? object->GetComponent<SDK_Object>() : nullptr;
    const platform::RoutineHost host = SDK_ObjectObj != nullptr ? platform::RoutineHost::OnObject(object)
                                                                : platform::RoutineHost::Persistent();
    // Started before any SDK call, so the limit also covers the time spent in the init calls
    // below.
    initCor = host.Start(InitTimeOutIE());

    // Every wait for the SDK's init report ends with the time-out routine.
    bool reported = true;
    // Branches without a wait, and types with no branch, leave `reported` true, so no error is
    // logged for them.
    if (sdkType == SDKType::android_common) {
        CommonSDK::initSDK(true, true);
        while (!CommonSDK::isInit && initCor.IsRunning()) co_await platform::NextFrame();
        reported = CommonSDK::isInit;
    } else if (sdkType == SDKType::android_publisher) {
        PublisherSdkInfo::Init();
    } else if (sdkType == SDKType::channel_sdk) {
        // The glue is put on "SDK_Object" here when the first scene did not: the start needs it.
        ChannelSdkManager* glue = ChannelSdkManager::getInstance();
        if (glue == nullptr) glue = ChannelSdkManager::addComponent();
        glue->initSDK(true, true);
        while (!glue->isInit && initCor.IsRunning()) co_await platform::NextFrame();
        reported = glue->isInit;
    } else if (sdkType == SDKType::phone_os) {
        platform::SceneObject* sdkObject = platform::SceneObject::Create(std::string(kPhoneOsObject));
        // Keeps the object through scene changes, since nowSdk points at its component for later
        // login, exit and report calls.
        platform::SceneObject::DontDestroyOnLoad(sdkObject);
        PhoneOsSdk* sdk = sdkObject->AddComponent<PhoneOsSdk>();
        // Set before Init, so that code reached from Init already finds the current SDK.
        SDKBasic::nowSdk = sdk;
        sdk->Init();
        while (SDKBasic::nowSdk == sdk && !sdk->isInit && initCor.IsRunning()) co_await platform::NextFrame();
        // nowSdk is compared before `sdk` is read, here and in the loop: if another SDK has taken
        // its place, the old pointer is no longer touched and the init counts as not reported.
        reported = SDKBasic::nowSdk == sdk && sdk->isInit;
    }
    if (!reported)
        Logger::Error("[SDKManager] the SDK " + sdkType + " did not report its init; start-up goes on");

    co_await platform::NextFrame();
    if (initCor.IsRunning()) {
        // Stopping the routine in time keeps its time-out line out of the log. After a real
        // time-out it has already ended and this block is skipped.
        initCor.Stop();
        Logger::Info("-------------------DisposeInitCor------------------");
    }
}

// loginComplete is handed on only where a record is verified at once or the desktop store logs in.
// In the other branches it is dropped and the outcome comes through the SDK's own path, so a
// caller must not wait for it there.
void SDKManager::OnLogin(SDKLoginCheck::LoginComplete loginComplete, bool isContinueLogin) {
    const SdkLaunchFacts facts = launchFacts();
    const std::string& type = facts.sdkType;
    if (type == SDKType::android_publisher) {
        // The publisher's record starts empty and nothing fills it: only a held one is verified.
        if (PreLogin(facts) && PublisherSdkManager::sdkLoginJson.IsObject() &&
            PublisherSdkManager::sdkLoginJson.Count() > 0) {
            SDKLoginCheck::Instance().ClientEditorLoginDone(PublisherSdkManager::sdkLoginJson,
                                                            std::move(loginComplete));
        } else {
            // The login starts whatever the token check answers, as its bool is ignored.
            PublisherSdkInfo::CaseCurrentToken([](bool) { PublisherSdkManager::Login(); });
        }
    } else if (type == SDKType::phone_os) {
        if (SDKBasic::nowSdk != nullptr) SDKBasic::nowSdk->Login();
    } else if (type == SDKType::pc_store) {
        DesktopStoreApi::Login(std::move(loginComplete));
    } else if (type == SDKType::channel_sdk) {
        if (ChannelSdkManager* glue = ChannelGlue()) glue->login(1, true);
    } else if (type == SDKType::pc_wangba) {
        openMod("LoginWebMod");
    } else if (type == SDKType::android_common) {
        // The record may be missing even with pre-login on, as InitSDK gives up waiting after its
        // limit; the SDK's own login is then started.
        if (PreLogin(facts) && CommonSDK::sdkLoginJson) {
            SDKLoginCheck::Instance().ClientEditorLoginDone(*CommonSDK::sdkLoginJson,
                                                            std::move(loginComplete));
        } else {
            CommonSDK::login(SDKLoginCheck::Instance().loginType, isContinueLogin);
        }
    }
}

// Has to match the branches of OnLogin: a type added there needs an entry here. For phone_os and
// channel_sdk the SDK object must exist too, because OnLogin does nothing without it.
bool SDKManager::HasLogin() {
    const std::string type = launchFacts().sdkType;
    if (type == SDKType::phone_os) return SDKBasic::nowSdk != nullptr;
    if (type == SDKType::channel_sdk) return ChannelSdkManager::getInstance() != nullptr;
    return type == SDKType::android_publisher || type == SDKType::pc_store || type == SDKType::pc_wangba ||
           type == SDKType::android_common;
}

platform::Routine SDKManager::OnLogout() {
    const std::string type = launchFacts().sdkType;
    Logger::Warning("-----------------OnLogout-----------------:" + type);
    if (type == SDKType::phone_os || type == SDKType::pc_q) {
        // the player stays in the game
    } else if (type == SDKType::android_common) {
        // The SDK's "SDKLogout" answer completes it.
        CommonSDK::logout();
    } else if (type == SDKType::android_publisher) {
        // Awaited, so the return to the login comes only after the publisher's logout has
        // finished.
        co_await PublisherSdkInfo::Logout();
        logoutToUidLogin();
    } else if (type == SDKType::channel_sdk) {
        // The channel's logout-success callback completes it.
        if (ChannelSdkManager* glue = ChannelGlue()) glue->logout();
    } else {
        // Types without a logout of their own, such as pc_store and pc_wangba, go straight back to
        // the login.
        logoutToUidLogin();
    }
    co_return;
}

void SDKManager::LogoutClear() {
    if (launchFacts().sdkType == SDKType::android_common)
        CommonSDK::onRoleExitServer(GatherRoleReport(false));
}

// The order decides who asks the player. android_common leaves the exit to its SDK even when
// forceQuit is set, and so does a channel with an exit dialog. A channel without one falls through
// to forceQuit, and if that is false nothing happens.
void SDKManager::OnExit(bool forceQuit) {
    const std::string type = launchFacts().sdkType;
    if (type == SDKType::android_common) {
        CommonSDK::sdkExit();
    } else if (ChannelSdkManager* glue = type == SDKType::channel_sdk ? ChannelGlue() : nullptr;
               glue != nullptr && glue->isChannelHasExitDialog()) {
        glue->sdkExit();
    } else if (forceQuit) {
        tryQuit(true);
    } else if (type == SDKType::phone_os) {
        confirmQuit("tip_quit", [] {
            // Checked when the player answers, not when the question is asked: the SDK may have
            // gone in between.
            if (SDKBasic::nowSdk != nullptr) SDKBasic::nowSdk->ShowDesktop();
        });
    }
}

void SDKManager::OnRelease() {
    platform::Application::Quit();
}

// Gathers the role's facts as text for the SDK reports. vipLv is not set here and keeps
// RoleReport's default; party is the one field that depends on the receiver.
RoleReport SDKManager::GatherRoleReport(bool channelGlue) {
    const SdkRoleFacts facts = roleFacts();
    RoleReport report;
    report.roleCreateTime = std::to_string(facts.regTimestamp);
    report.roleId = AccountCls::current_role_id;
    report.roleLv = std::to_string(roleLevel());
    report.roleName = facts.nick;
    report.serverId = std::to_string(AccountCls::current_srv_index);
    const SrvCls* server = AccountCls::current_srv();
    // No server may be selected yet, and the name is then left empty.
    report.serverName = server != nullptr ? server->name : std::string();
    report.power = std::to_string(facts.power);
    report.ownerMoney = std::to_string(facts.gold);
    report.party = channelGlue ? "" : "0";
    return report;
}

SDKBasic::RoleMap SDKManager::PhoneOsRoleMap() {
    const RoleReport report = GatherRoleReport(false);
    const SdkRoleFacts facts = roleFacts();
    // Two amounts go out under different keys: "ownerMoney" is the role's gold, "balance" its
    // goldWealth. "country" and "vipLv" are fixed at "0", and the report's party is not sent.
    return {{"power", report.power},
            {"ownerMoney", report.ownerMoney},
            {"country", "0"},
            {"vipLv", "0"},
            {"roleLv", report.roleLv},
            {"roleName", report.roleName},
            {"roleId", report.roleId},
            {"serverId", report.serverId},
            {"serverName", report.serverName},
            {"roleUpgradeTime", std::to_string(facts.serverTimestamp)},
            {"roleCreateTime", report.roleCreateTime},
            {"balance", std::to_string(facts.goldWealth)},
            {"openid", AccountCls::openid}};
}

void SDKManager::OnCreateRoleLog() {
    const std::string type = launchFacts().sdkType;
    if (type == SDKType::android_common) {
        CommonSDK::onRoleCreate(GatherRoleReport(false));
    } else if (type == SDKType::channel_sdk) {
        if (ChannelSdkManager* glue = ChannelGlue()) {
            const RoleReport r = GatherRoleReport(true);
            // The glue takes the fields by position; the login and level-up reports use the same
            // order, so a change must be made in all three.
            glue->onRoleCreate(r.roleCreateTime, r.roleId, r.roleLv, r.roleName, r.serverId, r.serverName,
                               r.vipLv, r.power, r.ownerMoney, r.party);
        }
    }
}

void SDKManager::OnRoleLogEnter() {
    const std::string type = launchFacts().sdkType;
    if (type == SDKType::android_common) {
        CommonSDK::onRoleLogin(GatherRoleReport(false));
    } else if (type == SDKType::channel_sdk) {
        if (ChannelSdkManager* glue = ChannelGlue()) {
            const RoleReport r = GatherRoleReport(true);
            glue->onRoleLogin(r.roleCreateTime, r.roleId, r.roleLv, r.roleName, r.serverId, r.serverName,
                              r.vipLv, r.power, r.ownerMoney, r.party);
        }
    } else if (type == SDKType::phone_os && SDKBasic::nowSdk != nullptr) {
        // Of the three role reports, entering the game is the only one that phone_os receives.
        SDKBasic::nowSdk->ReportPlayerRole(PhoneOsRoleMap());
    }
}

void SDKManager::OnRoleLevelUpLog() {
    const std::string type = launchFacts().sdkType;
    if (type == SDKType::android_common) {
        CommonSDK::onRoleLevelUp(GatherRoleReport(false));
    } else if (type == SDKType::channel_sdk) {
        if (ChannelSdkManager* glue = ChannelGlue()) {
            const RoleReport r = GatherRoleReport(true);
            glue->onRoleLevelUp(r.roleCreateTime, r.roleId, r.roleLv, r.roleName, r.serverId, r.serverName,
                                r.vipLv, r.power, r.ownerMoney, r.party);
        }
    }
}

void SDKManager::OnJoinQQ(const std::string& qKey) {
    Logger::Info("OnJoinQQ:" + qKey);
    // Built as JSON rather than by joining text, so that quotes in the key are escaped.
    JsonData params(JsonType::Object);
    params.SetJsonData("qqKey", qKey);
    SdkApi::CallSDKFunc(std::string(SDKFunName::JOIN_QQ), params.ToJson());
}

// Gives a record's text for the log with its token hidden: {"uid":"1","sdk_token":"abc"} is
// written with "sdk_token":"***". Only a key at the top level is looked for; a record without it
// is written as it is.
std::string SDKManager::MaskedJson(const JsonData& json) {
    if (!json.IsObject() || !json.ContainsKey("sdk_token")) return json.IsNull() ? "null" : json.ToJson();
    // A copy of its own: the record itself keeps its token.
    JsonData copy = TezJson::JsonMapper::ToObject(json.ToJson());
    copy.SetJsonData("sdk_token", "***");
    return copy.ToJson();
}

void SDKManager::ProcessSDKCallback(const JsonData& json) {
    Logger::Info(" ProcessSDKCallback 0============= " + MaskedJson(json));
    const std::string type = launchFacts().sdkType;
    // Both Android types share one handler; for other types the answer is logged and goes no
    // further.
    if (type == SDKType::android_common || type == SDKType::android_publisher)
        CommonSDK::ProcessCallback(json);
}

void SDKManager::ResetDeviceCutout(bool force) {
    resetDeviceCutout(force);
}

// Reduces a system name to its version: "Android OS 13 / API-33" is cut at the slash to "Android
// OS 13 ", loses its letters and is trimmed to "13". Without a slash find gives npos and substr
// keeps the whole text. Digits, dots and brackets stay.
std::string SDKManager::filterSystemverson(const std::string& osStr) {
    std::string text = osStr.substr(0, osStr.find('/'));
    text.erase(
        std::remove_if(text.begin(), text.end(),
                       [](unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }),
        text.end());
    const auto notSpace = [](unsigned char c) { return std::isspace(c) == 0; };
    // Trimming comes last because removing the letters leaves their spaces behind. If only spaces
    // remain, this line empties the text and the next has nothing to do.
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

DeviceInfo SDKManager::GetDeviceInfo() {
    const SdkRawDeviceFacts raw = rawDeviceFacts();
    DeviceInfo info(raw);
    // Device name, host name and reachability, which the constructor copied, are blanked again, so
    // the result does not carry them.
    info.deviceId = "";
    info.deviceName = "";
    info.deviceType = Lower(raw.systemTypeName);
    info.appVersion = raw.appVersion;
    info.osVersion = filterSystemverson(raw.operatingSystem);
    info.networkName = "";
    info.operatorName = "";
    info.packageName = raw.packageName;
    info.platform = raw.platform;
    return info;
}

std::string SDKManager::GetSDKOpenId() {
    return AccountCls::openid;
}

std::string SDKManager::GetRealFinalPlatform(const std::string& platformId, const std::string& gameId) {
    // Before Init has run, or with no type configured, the ids are joined instead: "12" and "34"
    // give "12_34".
    return !sdkType.empty() ? sdkType : platformId + "_" + gameId;
}

bool SDKManager::ShowPrivace() {
    const SdkLaunchFacts facts = launchFacts();
    // Both the type and this one source must match; false tells the caller that nothing was shown.
    if (facts.sdkType != SDKType::android_common || facts.source != "and_quellan") return false;
    CommonSDK::showPrivace();
    return true;
}

void SDKManager::OnLoginSuccessLog(const JsonData* obj) {
    // A null pointer or a record that is not an object is ignored, and a nick held from before
    // stays.
    if (launchFacts().sdkType != SDKType::android_common || obj == nullptr || !obj->IsObject()) return;
    if (obj->ContainsKey("nickName")) CommonSDK::sdkNick = TezJson::JsonReads::TextForm(*obj, "nickName");
}

bool SDKManager::IsNewClient() {
    // Any value but 1 counts as new, so a setting never written does too unless its default is 1.
    return clientResCopy() != 1;
}

platform::Routine SDKManager::CopyToPersistant() {
    // Only the mark is set, after which IsNewClient answers false.
    if (IsNewClient()) setClientResCopy(1);
    // Makes the function a coroutine, so that callers can await it although it never waits.
    co_return;
}

}  // namespace tez

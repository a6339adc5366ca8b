#include "login/base/SDKManager.h"

#include <algorithm>
#include <cctype>

#include "core/Logger.h"
#include "core/json/JsonData.h"
#include "login/base/AccountCls.h"
#include "login/base/CommonSDK.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonType;

platform::Routine SDKManager::InitSDK() {
    OnStart();
    const SdkLaunchFacts facts = launchFacts();
    JsonData params(JsonType::Object);
    params.SetJsonData("gameId", facts.appId);
    params.SetJsonData("gameKey", facts.appKey);
    params.SetJsonData("gameName", facts.gameName);
    // An SDK that the bridge cannot reach is not waited for.
    if (CommonSDK::CallFunction("SDKInit", params)) {
        while (!CommonSDK::initDone) co_await platform::NextFrame();
    }
    if (facts.sdkInitPre == "1" && OnLogin()) {
        while (CommonSDK::loginResult.empty()) co_await platform::NextFrame();
    }
    refreshDevice();
}

void SDKManager::OnStart() {
    Logger::Info("[SDKManager] OnStart sdkType = " + launchFacts().sdkType);
}

bool SDKManager::OnLogin() {
    return CommonSDK::CallFunction("SDKLogin", JsonData(JsonType::Object));
}

std::string SDKManager::OsVersionOf(const std::string& operatingSystem) {
    std::string text = operatingSystem.substr(0, operatingSystem.find('/'));
    text.erase(std::remove_if(text.begin(), text.end(),
                              [](unsigned char c) { return std::isalpha(c) != 0; }),
               text.end());
    const auto notSpace = [](unsigned char c) { return std::isspace(c) == 0; };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

SdkDeviceInfo SDKManager::GetDeviceInfo() {
    const SdkRawDeviceFacts raw = rawDeviceFacts();
    SdkDeviceInfo info;
    info.deviceType = raw.systemTypeName;
    std::transform(info.deviceType.begin(), info.deviceType.end(), info.deviceType.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    info.appVersion = raw.appVersion;
    info.osVersion = OsVersionOf(raw.operatingSystem);
    info.packageName = raw.packageName;
    info.platform = raw.platform;
    return info;
}

void SDKManager::LogoutClear() {
    accountSignedIn = false;
    JsonData params(JsonType::Object);
    const RoleCls* role = AccountCls::current_role();
    params.SetJsonData("serverId", std::to_string(role != nullptr ? role->server_id : 0));
    params.SetJsonData("roleId", role != nullptr ? role->role_id : std::string());
    CommonSDK::CallFunction("SDKRoleExit", params);
}

void SDKManager::OnExit(bool forceQuit) {
    const std::string sdkType = launchFacts().sdkType;
    if (sdkType == "android_common") {
        CommonSDK::CallFunction("SDKExit", JsonData(JsonType::Object));
    } else if (sdkType == "quicksdk" && channelExitDialog) {
        CommonSDK::CallFunction("SDKChannelExit", JsonData(JsonType::Object));
    } else if (forceQuit) {
        tryQuit(true);
    } else if (sdkType == "HarmonyNext") {
        confirmQuit("tip_quit");
    }
}

void SDKManager::OnJoinQQ(const std::string& key) {
    JsonData params(JsonType::Object);
    params.SetJsonData("qqKey", key);
    CommonSDK::CallFunction("JOINQQ", params);
}

void SDKManager::OnRelease() { platform::Application::Quit(); }

void SDKManager::ResetDeviceCutout(bool force) {
    refreshDevice();
    resetDeviceCutout(force);
}

void SDKManager::ResetForTests() {
    accountSignedIn = false;
    channelExitDialog = false;
}

}  // namespace tez

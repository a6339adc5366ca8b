/*
 * Reads the store client's user and language and logs that user in: Login builds a small record,
 * stops at once without a user id, and otherwise hands the record to SDKLoginCheck.
 */
#include "login/base/DesktopStoreApi.h"

#include "core/json/JsonData.h"
#include "login/base/AccountCls.h"
#include "login/base/SDKManager.h"
#include "platform/frame/EngineLog.h"
#include "platform/sdk/DesktopStoreClient.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonType;

std::string DesktopStoreApi::storeUserId() {
    return platform::DesktopStoreClient::storeUserId;
}
std::string DesktopStoreApi::storeUserName() {
    return platform::DesktopStoreClient::storeUserName;
}
std::string DesktopStoreApi::language() {
    return platform::DesktopStoreClient::language;
}

void DesktopStoreApi::Login(SDKLoginCheck::LoginComplete callBackFun) {
    // Read once, so the record, the empty check and the open id all use the same value.
    const std::string userId = storeUserId();
    JsonData record(JsonType::Object);
    record.SetJsonData("appid", SDKManager::launchFacts().appId);
    record.SetJsonData("uid", userId);
    // Logged before the check, so an attempt without a user also leaves a trace, with an empty
    // uid.
    platform::EngineLog::Log(record.ToJson());
    if (userId.empty()) {
        JsonData failure(JsonType::Object);
        failure.SetJsonData("msg", kNoUserMsg);
        if (callBackFun) callBackFun(false, failure);
        return;
    }
    // Set before the verification starts, not once it succeeds.
    AccountCls::openid = userId;
    SDKLoginCheck::Instance().ClientEditorLoginDone(record, std::move(callBackFun));
}

void DesktopStoreManager::Start() {
    platform::SceneObject::DontDestroyOnLoad(Object());
}

}  // namespace tez

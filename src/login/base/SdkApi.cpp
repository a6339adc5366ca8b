#include "login/base/SdkApi.h"

#include <exception>

#include "core/Logger.h"
#include "core/json/JsonMapper.h"
#include "login/base/SDKManager.h"
#include "platform/device/Device.h"
#include "platform/native/NativeBridge.h"

namespace tez {

namespace {

// The argument text with the application key's value masked, for the failure line.
std::string WithoutGameKey(const std::string& jsonParam) {
    try {
        TezJson::JsonData params = TezJson::JsonMapper::ToObject(jsonParam);
        if (!params.IsObject()) return jsonParam;
        if (params.ContainsKey("gameKey")) params.SetJsonData("gameKey", "***");
        return params.ToJson();
    } catch (const std::exception&) {
        // Not a record we can read: the text may still hold the key, so it is left out.
        return "<unreadable>";
    }
}

}  // namespace

void SdkApi::CallSDKFunc(const std::string& funName, const std::string& jsonParam) {
    if (platform::Device::Os() != platform::OsKind::Android) return;
    try {
        platform::NativeBridge::CallActivity(kActivityMethod, {funName, jsonParam});
        Logger::Info("CallSDKFunc：……" + funName);
    } catch (const std::exception& e) {
        Logger::Error("call CallSDKFunc error: funName:" + funName +
                      "  jsonParam:" + WithoutGameKey(jsonParam) + " Exception:" + e.what());
    }
}

}  // namespace tez

#include "login/base/SDK_Object.h"

#include "core/Logger.h"
#include "login/base/CommonSDK.h"

namespace tez {

std::string SDK_Object::GetAndMeta(const std::string& key) {
    try {
        return platform::NativeBridge::CallStatic(kAndroidClass, "GetMetaData", {key});
    } catch (const platform::NativeBridgeException& e) {
        Logger::Error("[SDK_Object] GetMetaData " + key + " failed: " + e.what());
        return {};
    }
}

bool SDK_Object::OnNativeMessage(std::string_view method, const std::string& text) {
    if (method != kAnswerMethod) return false;
    CommonSDK::OnSdkAnswer(text);
    return true;
}

}  // namespace tez

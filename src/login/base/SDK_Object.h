// The component of the scene object "SDK_Object": takes the native SDK's answers and reads the
// manifest's meta-data. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/native/NativeBridge.h"
#include "platform/scene/SceneObject.h"

namespace tez {

class SDK_Object : public platform::Component, public platform::NativeMessageReceiver {
  public:
    static constexpr std::string_view kObjectName = "SDK_Object";
    // The method the native side sends the SDK's answers to.
    static constexpr std::string_view kAnswerMethod = "OnSdkAnswer";
    // The native class whose "GetMetaData" reads the manifest.
    static constexpr std::string_view kAndroidClass = "com.tez.sdk.SDKObject";

    // The manifest's meta-data entry; "" when missing or the bridge fails (logged).
    static std::string GetAndMeta(const std::string& key);

    bool OnNativeMessage(std::string_view method, const std::string& text) override;
};

}  // namespace tez

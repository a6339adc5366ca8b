// The component of the scene object "SDK_Object": takes the native SDK's callbacks and hands them
// to the SDK switch, and reads the manifest's meta-data. The first scene keeps the object across
// scene loads, so answers that come during later scenes find it. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/state/ProgramState.h"
#include "platform/native/NativeBridge.h"
#include "platform/scene/SceneObject.h"

namespace tez {

class SDK_Object : public platform::Component, public platform::NativeMessageReceiver {
  public:
    static constexpr std::string_view kObjectName = "SDK_Object";
    // The native class whose "GetMetaData" reads the manifest.
    static constexpr std::string_view kMetaDataClass = "com.tez.MetaDataReader";

    // The component, set when it starts.
    static inline ProgramState<SDK_Object*> instance{"SDK_Object.instance", nullptr};
    // The application context was taken when it started (none without an activity).
    static inline ProgramState<bool> context{"SDK_Object.context", false};

    ~SDK_Object() override;
    void Start() override;

    void CallBackFromAndroid(const std::string& message);
    void CallBackFromIos(const std::string& message);

    // The manifest's meta-data entry; "" when the native side fails (logged).
    static std::string GetAndMeta(const std::string& metaKey);
    // The static method of the meta-data class, with the application context and the key.
    static std::optional<std::string> CallAndroidMethod(const std::string& methodName,
                                                        const std::string& key);

    bool OnNativeMessage(std::string_view method, const std::string& text) override;
};

}  // namespace tez

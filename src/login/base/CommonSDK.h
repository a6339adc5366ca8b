// The native SDK's functions, called by name through the native bridge with a JSON text of
// parameters, and its answers, which the native side sends to the scene object "SDK_Object" as
// {"func": name, "code": text, ...} (SDK_Object.h takes them). Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "core/json/JsonData.h"

namespace tez {

class CommonSDK {
  public:
    // The native class that carries the SDK functions.
    static constexpr std::string_view kAndroidClass = "com.tez.sdk.CommonSDK";

    // Set when the SDK accepted its privacy prompt ("SDKShowPrivace" answered with code "0").
    static inline bool isPrivace = false;
    // Set when the SDK's initialisation answered.
    static inline bool initDone = false;
    // The SDK's login answer, empty until it came.
    static inline std::string loginResult;

    // Calls the SDK function; the parameters are not logged (they carry the application key).
    // A bridge error is logged and gives false.
    static bool CallFunction(std::string_view func, const TezJson::JsonData& params);
    static void showPrivace();
    // An answer of the native side.
    static void OnSdkAnswer(const std::string& text);

    static void ResetForTests();
};

}  // namespace tez

// The outgoing call of the generic Android SDK: the host activity's method "CallSDKFunc" with a
// function name and a JSON text. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace tez {

class SdkApi {
  public:
    static constexpr std::string_view kActivityMethod = "CallSDKFunc";

    // Android only; a native failure is logged (the "gameKey" value masked) and the call lost.
    static void CallSDKFunc(const std::string& funName, const std::string& jsonParam);
    static void AppTracking() {}
};

}  // namespace tez

// The outward half of the web-host bridge: calls a named function of the hosting web page.
// This build has no host page, so a call is only logged as a warning. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "core/SingletonComponent.h"

namespace tez {

class JSCaller : public SingletonComponent<JSCaller> {
  public:
    static constexpr std::string_view ClassName = "JSCaller";

    // The page's functions and fields.
    static constexpr std::string_view queryVariable = "queryVariable";
    static constexpr std::string_view handlerToken = "handlerToken";
    static constexpr std::string_view handlerData = "handlerData";
    static constexpr std::string_view GameStart = "GameStart";
    static constexpr std::string_view GameFinish = "GameFinish";
    static constexpr std::string_view GameExit = "GameExit";
    static constexpr std::string_view PvpResult1 = "PvpResult1";
    static constexpr std::string_view PvpResult2 = "PvpResult2";
    static constexpr std::string_view clickAvatar = "clickAvatar";

    // The first JSCaller that has started, or none.
    static JSCaller* Instance() { return _ins; }
    // Logs "CallJsFun: " + funName + "," + param as a warning.
    static void CallJsFun(std::string_view funName, std::string_view param);

    static void ResetForTests() {
        _ins = nullptr;
        SingletonComponent<JSCaller>::ResetForTests();
    }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    static inline JSCaller* _ins = nullptr;
};

}  // namespace tez

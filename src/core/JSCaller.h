// The outward half of the web-host bridge: calls a named function of the hosting web page.
// This build has no host page, so a call is only logged as a warning. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "core/JSManager.h"
#include "core/SingletonComponent.h"
#include "core/state/ProgramState.h"

namespace tez {

class JSCaller : public SingletonComponent<JSCaller>, public JsPageNames {
  public:
    static constexpr std::string_view ClassName = "JSCaller";
    // Besides the names of JsPageNames.
    static constexpr std::string_view queryVariable = "queryVariable";

    // The first JSCaller that has started, or none.
    static JSCaller* Instance() { return _ins; }
    // Logs "CallJsFun: " + funName + "," + param as a warning.
    static void CallJsFun(std::string_view funName, std::string_view param);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    static inline ProgramState<JSCaller*> _ins{"JSCaller._ins", nullptr};
};

}  // namespace tez

// The base of the platform SDK objects: the current object, its init and login state, and the
// operations the SDK switch calls, each with the behaviour an SDK keeps unless it overrides it.
// Main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "platform/scene/SceneObject.h"

namespace tez {

class SDKBasic : public platform::Component {
  public:
    // The role report as an ordered map of texts.
    using RoleMap = std::vector<std::pair<std::string, std::string>>;

    // The current SDK object, or none.
    static inline ProgramState<SDKBasic*> nowSdk{"SDKBasic.nowSdk", nullptr};
    // Set when an SDK object initialises.
    static inline ProgramState<bool> useSdk{"SDKBasic.useSdk", false};

    // The object has reported its init done.
    bool isInit = false;
    // The SDK's login record that LoginDone sends to verification.
    TezJson::JsonData sdkLoginJson;

    ~SDKBasic() override;

    virtual void Init();
    // Logs the error and calls Init again after 0.5 s.
    virtual void InitErr();
    virtual void InitDone();
    virtual void Login() {}
    virtual void LoginCancel() {}
    // Raises "SDKLogout".
    virtual void SdkLogout();
    // Hands sdkLoginJson to the verification with the login manager's completion.
    virtual void LoginDone();
    virtual void ReportPlayerRole(const RoleMap& /*dic*/) {}
    virtual void CaseUpdate() {}
    virtual void BindPlayer(const std::string& /*uid*/, const std::string& /*accountName*/) {}
    virtual void BindPlayerDone(bool /*done*/, const std::string& /*bindPlayerStr*/) {}
    // Calls back true at once when a callback is given.
    virtual void UnbindPlayer(const std::string& uid, const std::string& accountName,
                              std::function<void(bool)> callbackFun);
    virtual void UnbindPlayerDone(bool /*done*/, const std::string& /*unbindPlayerStr*/) {}
    virtual void ShowDesktop() {}

  private:
    platform::Routine RetryInitIE();
};

}  // namespace tez

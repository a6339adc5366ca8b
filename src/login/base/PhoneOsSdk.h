// The phone operating system's SDK object: the base SDK behaviour, with its calls handed to the
// phone-OS side, whose answers come back through the base hooks (init done, init error, a login
// record followed by the login's end). Main thread only.
#pragma once

#include <string>

#include "login/base/SDKBasic.h"
#include "platform/sdk/PhoneOsSide.h"

namespace tez {

class PhoneOsSdk : public SDKBasic, public platform::PhoneOsListener {
  public:
    // Not used by the client.
    std::string uid;
    bool needBinding = false;

    ~PhoneOsSdk() override;

    void Init() override;
    void Login() override;
    void ReportPlayerRole(const RoleMap& dic) override;
    void BindPlayer(const std::string& uid, const std::string& accountName) override;
    void UnbindPlayer(const std::string& uid, const std::string& accountName,
                      std::function<void(bool)> callbackFun) override;
    void ShowDesktop() override;

    void OnInitDone() override { InitDone(); }
    void OnInitError() override { InitErr(); }
    void OnLogin(const std::string& recordJson) override;
};

class PhoneOsCallBack : public platform::Component {};

}  // namespace tez

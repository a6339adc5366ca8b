// The publisher SDK's state and login operations: its own login with the age check (the builds
// whose sdkType is the publisher's), and the binding of every other login to a user of its user
// store so that analytics can name the player. The SDK's tasks answer on later frames; results
// arrive through the kept callbacks. The client id, token, backend address and community page
// key come from the deployment's launch settings (the hook below), never from the build; the
// token is never logged. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/ServiceHook.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"

namespace tez {

// What the SDK's start reads of the launch configuration and the shell.
struct PublisherLaunchSettings {
    std::string clientId;
    // The user store's application key as well: a secret.
    std::string clientToken;
    std::string serverUrl;
    // The community's page key.
    std::string pageKey;
    // The launch configuration's source: the analytics channel.
    std::string source;
    // The displayed client version.
    std::string clientVersion;
};

class PublisherSdkInfo {
  public:
    using LoginDone = std::function<void(int32_t age, const std::string& uid, const std::string& errMsg)>;
    using LoginError = std::function<void(const std::string& errMsg)>;

    // The launch settings; default: none (the SDK starts without an id and a backend).
    static inline ServiceHook<PublisherLaunchSettings()> launchSettings{
        "PublisherSdkInfo.launchSettings", [] { return PublisherLaunchSettings{}; }};

    static inline ProgramState<bool> isInit{"PublisherSdkInfo.isInit", false};
    static inline ProgramState<std::string> userIdentifier{"PublisherSdkInfo.userIdentifier"};
    static inline ProgramState<std::string> ClientID{"PublisherSdkInfo.ClientID"};
    static inline ProgramState<std::string> ClientToken{"PublisherSdkInfo.ClientToken"};
    static inline ProgramState<std::string> ServerUrl{"PublisherSdkInfo.ServerUrl"};
    static inline ProgramState<bool> showSwitchAccount{"PublisherSdkInfo.showSwitchAccount", true};
    static inline ProgramState<LoginDone> loginDoneFun{"PublisherSdkInfo.loginDoneFun"};
    static inline ProgramState<LoginError> loginErrorFun{"PublisherSdkInfo.loginErrorFun"};
    static inline ProgramState<bool> isAntiAddictionInit{"PublisherSdkInfo.isAntiAddictionInit", false};
    // The login's access token; none while not signed in.
    static inline ProgramState<std::optional<std::string>> currentToken{"PublisherSdkInfo.currentToken"};
    // The age check's result handler (OnAntiAddiction from the start).
    static ProgramState<std::function<void(int32_t code, const std::string& errorMsg)>> AntiAddictionCallback;
    static inline ProgramState<LoginDone> loginDoneFunCallback{"PublisherSdkInfo.loginDoneFunCallback"};
    static inline ProgramState<LoginError> loginErrorFunCallback{"PublisherSdkInfo.loginErrorFunCallback"};

    // Once per process; later calls only log.
    static void Init();
    static bool GetInit() { return isInit; }
    // Asks for the token kept on the device; the call-back gets whether one is held.
    static void CaseCurrentToken(std::function<void(bool)> callbackFun);
    static void Login(LoginDone done, LoginError error);
    static void LoginRun(const std::string& userIdentifier, bool needAntiAddiction);
    static void AntiAddictionLogin();
    // Binds an SDK account id to a user of the store, loginKey being the platform name.
    static void OtherLoginDone(LoginDone done, LoginError error, const std::string& loginID,
                               const std::string& loginKey, bool needAntiAddiction);
    static void SMSLoginDone(LoginDone done, LoginError error, const std::string& mobPhoneNum,
                             bool needAntiAddiction);
    // The phone binding through the direct user-store request.
    static void SMSLoginDoneWeb(LoginDone done, LoginError error, const std::string& mobPhoneNum);
    // A routine: ends the age check, clears the analytics user, awaits the store's logout.
    static platform::Routine Logout();
    static void Exit();
    static int32_t GetRemainingTime();

    // The age check's results by code (Algorithms of the SDK's services).
    static void OnAntiAddiction(int32_t code, const std::string& errorMsg);
    // The community's page key of the launch settings.
    static std::string PageKey();

    // Mid-test, back to the start; the hooks stay (the reset after each test does this by itself).
    static void ResetForTests();

  private:
    static void ReadSettings();
    static platform::Routine LoginIE();
    static platform::Routine BindIE(std::string id, std::string platformName, bool needAntiAddiction,
                                    bool phone);
};

}  // namespace tez

// The exchange with the login server: a login record (from a platform SDK, the phone account or
// the test login) posted with the client's and the device's facts becomes the signed-in account;
// an empty reply is sent again, up to five requests since the last success. Also renews the
// account token for reconnects and server switches. What it needs of the layers above (the HTTP
// layer, the launch and device facts, the fly-up notice, the windows, the analytics and user
// binding) comes through the hooks below. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"

#include "core/json/JsonData.h"

namespace tez {

// What the verification request and the real-name check read of the launch configuration, the
// settings and the device.
struct LoginVerifyFacts {
    std::string version;
    std::string language;
    std::string source;
    std::string sdkType;
    std::string deviceId;
    std::string deviceType;
    // "{width}*{height}".
    std::string resolution;
    std::string os;
    std::string ip;
    // The launch configuration's real-name switch.
    int32_t idCheck = 0;
    // The device-scope setting "loginType": 1 phone account, 2 SDK login.
    int32_t loginTypeSetting = 0;
    // Accounts registered after this (Unix seconds) need the real-name check.
    int64_t realNameThreshold = 0;
};

// The user binding's default, where start-up installs no publisher SDK services: logs that it
// did nothing.
void LogNoPublisherBinding();

class SDKLoginCheck {
  public:
    // (success, the reply record, or {"msg": text} on failure).
    using LoginCallback = std::function<void(bool ok, const TezJson::JsonData& record)>;
    using LoginComplete = LoginCallback;
    // (network error, reply text).
    using TokenCallback = std::function<void(bool isError, const std::string& reply)>;
    using PostCallback = std::function<void(bool isError, const std::string& text)>;
    // The user binding's answers: (age, uid, errMsg) and (errMsg).
    using BindDone = std::function<void(int32_t age, const std::string& uid, const std::string& errMsg)>;
    using BindError = std::function<void(const std::string& errMsg)>;

    // A JSON post through the HTTP layer; default: fails at once (no HTTP layer).
    static inline ServiceHook<void(const std::string& url, const std::string& body, PostCallback)> postJson{
        "SDKLoginCheck.postJson", [](const std::string&, const std::string&, PostCallback done) {
            if (done) done(true, "no HTTP layer");
        }};
    // The facts of the request; default: all empty.
    static inline ServiceHook<LoginVerifyFacts()> verifyFacts{"SDKLoginCheck.verifyFacts",
                                                              [] { return LoginVerifyFacts{}; }};
    // FlyUpText.AddFlyUpText; default: nothing (no notice layer).
    static inline ServiceHook<void(const std::string& text)> flyUpText{"SDKLoginCheck.flyUpText",
                                                                       [](const std::string&) {}};
    // Opens a window by name without a parameter record; default: nothing.
    static inline ServiceHook<void(const std::string& modName)> openWindow{"SDKLoginCheck.openWindow",
                                                                           [](const std::string&) {}};
    // PublisherSdkInfo.OtherLoginDone(done, error, sdkUID, platform, false), installed by the
    // library's registration; default: logged only.
    static inline ServiceHook<void(BindDone, BindError, const std::string& sdkUID,
                                   const std::string& platform, bool)>
        otherLoginDone{"SDKLoginCheck.otherLoginDone",
                       [](BindDone, BindError, const std::string&, const std::string&, bool) {
                           LogNoPublisherBinding();
                       }};
    // LoginManager.StatSetUser(uid); default: nothing (no analytics service yet).
    static inline ServiceHook<void(const std::string& uid)> statSetUser{"SDKLoginCheck.statSetUser",
                                                                        [](const std::string&) {}};

    static SDKLoginCheck& Instance();

    int32_t loginType = 1;
    int32_t checkTimes = 0;
    LoginCallback LoginResult;
    TezJson::JsonData loginExtJson{nullptr};
    std::string sdkUID;

    // Verifies the login record; the call-back runs once.
    void ClientEditorLoginDone(const TezJson::JsonData& extJson, LoginCallback callBackFun);
    // Asks a fresh account token for the current account; the call-back (optional) runs once the
    // request has finished.
    void ReClientLoginAccGetToken(TokenCallback reloginCompFunc);

    // The request body of a record, in the server's key order, the record's keys merged in.
    static TezJson::JsonData BuildRequest(const TezJson::JsonData& extJson);

    static void loginDoneFunPublisher(int32_t age, const std::string& uid, const std::string& errMsg);
    static void loginErrorFunPublisher(const std::string& errMsg);

    // Mid-test, back to the start (the reset after each test does this by itself).
    static void ResetForTests();

  private:
    void VerifyCallback(bool isError, const std::string& reply);
    // `msg` is the record's "msg"; `reachFailure`: the server was not reached or not understood
    // (the record says so in "netError"), so the player is told of the network, not of `msg`.
    void Fail(const std::string& msg, bool reachFailure = false);
};

}  // namespace tez

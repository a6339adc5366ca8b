// The phone operating system's SDK side as a stand-in: records every call the client's SDK
// object makes, and lets a test or the program answer through the object's hooks (init done,
// init error, a login record followed by the login's end). Main thread only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/state/ProgramState.h"

namespace tez::platform {

// The client's SDK object as the phone-OS side drives it.
class PhoneOsListener {
  public:
    virtual ~PhoneOsListener() = default;
    virtual void OnInitDone() = 0;
    virtual void OnInitError() = 0;
    // The login record's JSON text, then the login's end.
    virtual void OnLogin(const std::string& recordJson) = 0;
};

struct PhoneOsCall {
    std::string method;
    std::vector<std::string> args;
};

class PhoneOsSide {
  public:
    // The object that the side's answers go to; Init makes it the listener.
    static void Init(PhoneOsListener* listener);
    static void Login();
    static void ReportPlayerRole(const std::vector<std::pair<std::string, std::string>>& role);
    static void ShowDesktop();
    static void BindPlayer(const std::string& uid, const std::string& accountName);
    static void UnbindPlayer(const std::string& uid, const std::string& accountName);
    // A listener that goes away stops taking answers.
    static void Detach(PhoneOsListener* listener);

    static const std::vector<PhoneOsCall>& Calls() { return calls_; }
    // The last role report, key order kept.
    static const std::vector<std::pair<std::string, std::string>>& LastRole() { return lastRole_; }

    // Answers; false when no object listens.
    static bool ReportInitDone();
    static bool ReportInitError();
    static bool ReportLogin(const std::string& recordJson);

  private:
    static inline ProgramState<PhoneOsListener*> listener_{"PhoneOsSide.listener_", nullptr};
    static inline ProgramState<std::vector<PhoneOsCall>> calls_{"PhoneOsSide.calls_"};
    static inline ProgramState<std::vector<std::pair<std::string, std::string>>> lastRole_{
        "PhoneOsSide.lastRole_"};
};

}  // namespace tez::platform

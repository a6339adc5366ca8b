// The application's own installer class on the native side ("com.example.mylibrary.Install"),
// through the native bridge: its static method "安装apk" hands a package path to the system
// installer and answers whether the installer started. The stand-in records each call on the
// bridge and answers what a test scripted there (NativeBridge::Script / ScriptError); a test can
// also make the class itself unavailable. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "core/state/ProgramState.h"

namespace tez::platform {

class AppInstaller {
  public:
    static constexpr const char* kClassName = "com.example.mylibrary.Install";
    static constexpr const char* kInstallMethod = "安装apk";

    // Getting the class; throws NativeBridgeException when it is unavailable.
    static void RequireClass();
    // Calls "安装apk"; true when the native side answered "true". Throws NativeBridgeException
    // when the call raises.
    static bool Install(const std::string& packagePath);

    // The class cannot be got: RequireClass throws with the message.
    static void SetClassMissing(std::string message) { classMissing_ = std::move(message); }
    // A fresh start in the middle of a test; after each test the states reset themselves.
    static void ResetForTests() { classMissing_.ResetForTests(); }

  private:
    static inline ProgramState<std::optional<std::string>> classMissing_{"AppInstaller.classMissing_"};
};

}  // namespace tez::platform

// The engine's bridge to the device's native side, as an in-process stand-in: static calls on
// named native classes (answered by what a test or the program scripted, else failing as a
// missing class would), messages from the native side to a named scene object (delivered at
// the next frame), the launch splash, and the manifest's meta-data. Every call is logged, so a
// test can see what reached the native side and in which order. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/state/ProgramState.h"
#include "platform/frame/HookList.h"

namespace tez::platform {

// A call that the native side refused or could not take; what() is the native error text.
class NativeBridgeException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A component that takes messages of the native side; the bridge calls it for messages sent to
// its object. Answers false for a method it does not know.
class NativeMessageReceiver {
  public:
    virtual ~NativeMessageReceiver() = default;
    virtual bool OnNativeMessage(std::string_view method, const std::string& text) = 0;
};

struct NativeCall {
    std::string className;
    std::string method;
    std::vector<std::string> args;
    // A static call that received the application context before its arguments.
    bool withContext = false;
};

class NativeBridge {
  public:
    using Answer = std::function<std::string(const std::vector<std::string>& args)>;

    // Calls the static method of the native class. The scripted answer's text is the method's
    // result ("" for a method without one). Throws NativeBridgeException for a scripted error, or
    // when nothing answers that method; an unscripted "GetMetaData" with one argument is
    // answered from the manifest (every native class reads the manifest the same way).
    static std::string CallStatic(std::string_view className, std::string_view method,
                                  std::vector<std::string> args = {});
    static void Script(std::string className, std::string method, Answer answer);

    // The host activity (the engine's current activity): its instance methods are recorded and
    // scripted as static calls of this class name. Refused as a missing activity (throws) unless
    // the device reports Android.
    static constexpr std::string_view kActivity = "currentActivity";
    static std::string CallActivity(std::string_view method, std::vector<std::string> args = {});
    // Takes the application context from the host activity; false (and none held) without one.
    static bool TakeApplicationContext();
    static bool HasApplicationContext() { return hasContext_; }
    // A static call that receives the application context first; throws as a missing context
    // when none was taken, else as CallStatic.
    static std::string CallStaticWithContext(std::string_view className, std::string_view method,
                                             std::vector<std::string> args = {});
    // The call throws NativeBridgeException with the message.
    static void ScriptError(std::string className, std::string method, std::string message);
    // Every static call in the order made, those that failed too.
    static const std::vector<NativeCall>& Calls() { return calls_; }
    // The calls of that method, in order.
    static std::vector<NativeCall> CallsOf(std::string_view className, std::string_view method);

    // The native side sends `method(text)` to the scene object named `objectName`. Delivered at
    // the next frame to every enabled NativeMessageReceiver component of the first active object
    // of that name; a message that finds no object or no receiver is logged as a warning.
    static void SendMessage(std::string objectName, std::string method, std::string text);
    static size_t PendingMessages() { return messages_.size(); }

    // The manifest's meta-data entries.
    static void SetMetaData(std::string key, std::string value) {
        metaData_[std::move(key)] = std::move(value);
    }
    static std::optional<std::string> MetaData(std::string_view key);

    // The launch splash, shown until the application hides it.
    static void HideSplash() { splashShown_ = false; }
    static bool SplashShown() { return splashShown_; }

    // A fresh start in the middle of a test; after each test the states reset themselves.
    static void ResetForTests();

  private:
    struct Message {
        std::string objectName;
        std::string method;
        std::string text;
    };
    static void DeliverMessages();
    static std::string Answered(std::string_view className, std::string_view method,
                                const std::vector<std::string>& args);

    static inline ProgramState<std::map<std::pair<std::string, std::string>, Answer, std::less<>>> answers_{
        "NativeBridge.answers_"};
    static inline ProgramState<std::vector<NativeCall>> calls_{"NativeBridge.calls_"};
    static inline ProgramState<std::vector<Message>> messages_{"NativeBridge.messages_"};
    static inline ProgramState<Hook> delivery_{"NativeBridge.delivery_"};
    static inline ProgramState<std::map<std::string, std::string, std::less<>>> metaData_{
        "NativeBridge.metaData_"};
    static inline ProgramState<bool> splashShown_{"NativeBridge.splashShown_", true};
    static inline ProgramState<bool> hasContext_{"NativeBridge.hasContext_", false};
};

}  // namespace tez::platform

// The engine's log: every message goes to the console and, when logged on the main thread,
// to the listeners of the log-message event (text, stack text, type). Messages logged on
// other threads reach the console only, as in the engine.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/frame/HookList.h"

namespace tez::platform {

// Message types in the engine's numbering.
enum class LogType : int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class EngineLog {
  public:
    using Handler =
        std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

    static void Log(LogType type, std::string_view message);
    static void Log(std::string_view message) { Log(LogType::Log, message); }
    static void LogWarning(std::string_view message) { Log(LogType::Warning, message); }
    static void LogError(std::string_view message) { Log(LogType::Error, message); }
    static void LogException(std::string_view message) { Log(LogType::Exception, message); }

    // Subscribes to the log-message event until the Hook goes; handlers run in subscription order.
    static Hook AddLogMessageReceived(Handler handler);

    // Applied to every message before the console and the listeners see it (the game's secret
    // mask); none by default. Set once at start-up, before other threads log.
    using Filter = std::function<std::string(std::string_view message)>;
    static void SetMessageFilter(Filter filter);
    // Source of the stack text for messages other than plain ones; none by default.
    static void SetStackTraceProvider(std::function<std::string(LogType)> provider);
    // Console output (stderr); tests turn it off to keep their output readable.
    static void SetConsoleEnabled(bool enabled);
    static bool ConsoleEnabled();
    // The thread whose messages reach the listeners; the thread that started the program by default.
    static void SetMainThreadToCurrent();
    static bool IsMainThread();
};

}  // namespace tez::platform

// The logging facade the whole system calls. Messages are filtered by level bits, formatted
// ("{0}" placeholders filled from the arguments), cleared of secrets, and handed to the
// engine's log; after Init the log writer copies every engine message to this run's file.
// Main thread only, like the engine's log callback.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/LogLevel.h"
#include "core/LogWriter.h"
#include "core/TextFormat.h"
#include "core/state/ProgramState.h"
#include "platform/frame/EngineLog.h"
#include "platform/frame/HookList.h"
#include "platform/scene/Scenes.h"

namespace tez {

class Logger {
  public:
    static inline ProgramState<LogLevel> currentLogLevels{
        "Logger.currentLogLevels", LogLevel::DEBUG | LogLevel::INFO | LogLevel::WARNING | LogLevel::ERROR};
    static inline ProgramState<std::set<std::string>> _debugFilterStr{"Logger._debugFilterStr"};
    // Crash-reporter switch, copied from the app information by the application shell.
    static inline ProgramState<bool> bugly{"Logger.bugly", false};

    // Opens this run's log file under the persistent data folder and listens to the engine's log;
    // with the crash-reporter switch on, also to the platform's scene loads.
    static void Init();
    // The crash reporter's scene hook: nothing here (no crash reporter on this platform).
    static void OnSceneLoaded(const std::string& scene, platform::LoadSceneMode loadSceneMode);
    // True while OnSceneLoaded listens to the scene loads.
    static bool SceneLoadedSubscribed() { return _sceneLoaded.Active(); }
    static void Release();
    static LogWriter* Writer() { return _logWriter.get(); }

    static bool CanLog(LogLevel type) {
        return (static_cast<int32_t>(type) & ~static_cast<int32_t>(currentLogLevels.Get())) == 0;
    }

    template <typename... Args>
    static void Debug(std::string_view message, const Args&... argv) {
        if (CanLog(LogLevel::DEBUG)) Emit(platform::LogType::Log, message, Pack(argv...));
    }
    template <typename... Args>
    static void DebugColor(std::string_view message, std::string_view colorStr, const Args&... argv) {
        if (!CanLog(LogLevel::DEBUG)) return;
        std::string wrapped = "<color=" + std::string(colorStr) + ">" + std::string(message) + "</color>";
        Emit(platform::LogType::Log, wrapped, Pack(argv...));
    }
    template <typename... Args>
    static void DebugFilter(std::string_view filter, std::string_view message, const Args&... argv) {
        if (!CanLog(LogLevel::DEBUG) || !_debugFilterStr.contains(std::string(filter))) return;
        Emit(platform::LogType::Log, message, Pack(argv...));
    }
    template <typename... Args>
    static void Info(std::string_view message, const Args&... argv) {
        if (CanLog(LogLevel::INFO)) Emit(platform::LogType::Log, message, Pack(argv...));
    }
    template <typename... Args>
    static void Warning(std::string_view message, const Args&... argv) {
        if (CanLog(LogLevel::WARNING)) Emit(platform::LogType::Warning, message, Pack(argv...));
    }
    template <typename... Args>
    static void Error(std::string_view message, const Args&... argv) {
        if (CanLog(LogLevel::ERROR)) Emit(platform::LogType::Error, message, Pack(argv...));
    }
    // Writes nothing: only the level check is made when the comparison fails.
    template <typename... Args>
    static void Assert(bool comparison, std::string_view /*message*/, const Args&... /*argv*/) {
        if (!comparison) (void)CanLog(LogLevel::ERROR);
    }
    // A text from outside (a server's answer) as a log line may carry it: whole when it is at
    // most maxBytes long, else its first bytes (never half a UTF-8 character) and
    // "... (N bytes)", so that one answer cannot flood the log.
    static constexpr size_t kExcerptBytes = 300;
    static std::string Excerpt(std::string_view text, size_t maxBytes = kExcerptBytes);
    // A crash reporter would take the user id here; there is none.
    static void SetBuglyInfo(std::string_view /*userId*/) {}

  private:
    template <typename... A>
    static std::vector<FormatArg> Pack(const A&... argv) {
        return std::vector<FormatArg>{FormatArg(argv)...};
    }
    static void Emit(platform::LogType type, std::string_view message, const std::vector<FormatArg>& argv);

    static inline ProgramState<std::unique_ptr<LogWriter>> _logWriter{"Logger._logWriter"};
    static inline ProgramState<platform::Hook> _logHook{"Logger._logHook"};
    static inline ProgramState<platform::Hook> _sceneLoaded{"Logger._sceneLoaded"};
    // Made after the writer, so it runs first: the writer closes its file and stops listening.
    static inline StateReset release_{"Logger.Release", [] { Release(); }};
};

}  // namespace tez

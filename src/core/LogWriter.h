// Copies every engine log message to this run's file "log/log_game<yy-MM-dd HH-mm-ss-ff>.txt"
// under the data folder ("_2", "_3" ... before ".txt" when another start took that name), one
// flushed line per entry, keeping the ten newest files. When the
// folder or file cannot be opened the writer reports once on the engine log and drops entries.
#pragma once

#include <array>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/frame/EngineLog.h"

namespace tez {

class LogWriter {
  public:
    static constexpr std::string_view _logFileNamePattern = "log_game*.txt";
    static constexpr std::string_view _logFileFormatStr = "yy-MM-dd HH-mm-ss-ff";
    static constexpr std::string_view _logFileName = "log_game{0}.txt";
    static constexpr std::array<std::string_view, 5> LOG_TYPE_PREFIX = {"[Error]", "[Assert]", "[Warning]",
                                                                        "", "[Exception]"};
    int _levelLogFileNum = 10;

    // dataFolder: the app's persistent data folder, without a trailing "/".
    explicit LogWriter(const std::string& dataFolder);
    ~LogWriter();
    LogWriter(const LogWriter&) = delete;
    LogWriter& operator=(const LogWriter&) = delete;

    void ProcessLog(const std::string& message, const std::string& stackTrace, platform::LogType type);
    void WriteLog(std::string_view msg);
    void ClearLogFile(int leaveFilesNum);
    void Release();

    const std::string& LogPath() const { return _logPath; }
    const std::string& LogFilePath() const { return _logFilePath; }
    bool IsOpen() const { return _fs != nullptr; }

    // "[HH:mm:ss,fff]" and "yy-MM-dd HH-mm-ss-ff" of the local time now.
    static std::string EntryTimeStamp();
    static std::string FileTimeStamp();

  private:
    std::string _logPath;
    std::string _logFilePath;
    std::FILE* _fs = nullptr;
    std::string _strBuilder;
    static std::mutex _locker;  // kept: a mutex
};

}  // namespace tez

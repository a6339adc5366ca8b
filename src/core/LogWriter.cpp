/*
 * Opens one log file per run and appends engine messages to it as they arrive. The constructor
 * prunes old files, then claims a new name; if that fails, the file handle stays null and later
 * writes are dropped. An entry is stamped and prefixed in a reused buffer, then written and
 * flushed under the lock. The lock covers the file handle but not the buffer, so ProcessLog calls
 * must not overlap. Release may come before the destructor, which calls it again.
 */
#include "core/LogWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

namespace tez {

namespace fs = std::filesystem;

// Static, so all writers share it. It is not recursive: code holding it must not log to the
// engine, whose handler would re-enter WriteLog on the same thread.
std::mutex LogWriter::_locker;  // kept: a mutex

namespace {
struct LocalNow {
    std::tm tm{};
    int millis = 0;
};

// Both parts come from one clock reading, so they agree at a second's edge: 1500 ms gives second 1
// and 500 ms.
LocalNow Now() {
    auto now = std::chrono::system_clock::now();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    std::time_t secs = static_cast<std::time_t>(ms / 1000);
    LocalNow out;
    localtime_r(&secs, &out.tm);
    out.millis = static_cast<int>(ms % 1000);
    return out;
}

bool MatchesLogFileName(const std::string& name) {
    return name.size() >= 12 && name.starts_with("log_game") && name.ends_with(".txt");
}
}  // namespace

std::string LogWriter::EntryTimeStamp() {
    LocalNow n = Now();
    char buf[32];
    std::snprintf(buf, sizeof buf, "[%02d:%02d:%02d,%03d]", n.tm.tm_hour, n.tm.tm_min, n.tm.tm_sec, n.millis);
    return buf;
}

std::string LogWriter::FileTimeStamp() {
    LocalNow n = Now();
    char buf[48];
    // tm_year counts from 1900 and tm_mon from 0; 987 ms becomes 98 hundredths. The zero padding
    // makes names sort by time, which ClearLogFile relies on.
    std::snprintf(buf, sizeof buf, "%02d-%02d-%02d %02d-%02d-%02d-%02d", n.tm.tm_year % 100, n.tm.tm_mon + 1,
                  n.tm.tm_mday, n.tm.tm_hour, n.tm.tm_min, n.tm.tm_sec, n.millis / 10);
    return buf;
}

LogWriter::LogWriter(const std::string& dataFolder) : _logPath(dataFolder + "/log/") {
    try {
        fs::create_directories(_logPath);
        // Leaves nine by default, so that the file opened next is the tenth.
        ClearLogFile(_levelLogFileNum - 1);
        std::string name(_logFileName);
        name.replace(name.find("{0}"), 3, FileTimeStamp());
        // Readable by its owner only: the log tells much about the player and the device. Starts
        // on one folder within the same hundredth of a second each get a file of their own.
        int fd = -1;
        for (int n = 1; n <= 100 && fd < 0; ++n) {
            std::string taken = name;
            if (n > 1) taken.insert(taken.rfind(".txt"), "_" + std::to_string(n));
            _logFilePath = _logPath + taken;
            // O_EXCL makes a taken name fail with EEXIST instead of opening the other start's
            // file.
            fd = ::open(_logFilePath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd < 0 && errno != EEXIST) break;
        }
        if (fd >= 0) {
            ::fchmod(fd, 0600);
            _fs = ::fdopen(fd, "wb");
            if (!_fs) ::close(fd);
        }
        if (!_fs)
            throw fs::filesystem_error("cannot open log file", _logFilePath,
                                       std::error_code(errno, std::generic_category()));
        static const unsigned char kBom[] = {0xEF, 0xBB, 0xBF};
        std::fwrite(kBom, 1, sizeof kBom, _fs);
        std::fflush(_fs);
    } catch (const std::exception& e) {
        // Only the engine's console hears of it: the file is what failed.
        platform::EngineLog::LogError(e.what());
        if (_fs) std::fclose(_fs);
        _fs = nullptr;
    }
}

LogWriter::~LogWriter() {
    Release();
}

void LogWriter::ClearLogFile(int leaveFilesNum) {
    std::vector<std::string> files;
    std::error_code ec;
    for (fs::directory_iterator it(_logPath, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) && MatchesLogFileName(it->path().filename().string()))
            files.push_back(it->path().string());
    }
    if (static_cast<int>(files.size()) <= leaveFilesNum) return;
    std::sort(files.begin(), files.end());
    // The oldest names sort first: with 12 files and 9 to leave, the first 3 go. A negative number
    // counts as 0.
    const std::size_t remove = files.size() - static_cast<std::size_t>(std::max(leaveFilesNum, 0));
    for (std::size_t i = 0; i < remove; ++i) {
        std::error_code rm;
        if (!fs::exists(files[i], rm)) continue;
        // A file already gone gives false without an error, so only real failures are reported.
        if (!fs::remove(files[i], rm) && rm)
            platform::EngineLog::LogError("delete " + files[i] + " failed (" + rm.message() + ")");
    }
}

void LogWriter::ProcessLog(const std::string& message, const std::string& stackTrace,
                           platform::LogType type) {
    _strBuilder.clear();
    _strBuilder += EntryTimeStamp();
    auto index = static_cast<std::size_t>(type);
    // The table must follow the order of the enum's values; a value past its end gets no prefix.
    if (index < LOG_TYPE_PREFIX.size()) _strBuilder += LOG_TYPE_PREFIX[index];
    _strBuilder += message;
    if (type != platform::LogType::Log) _strBuilder += stackTrace;
    WriteLog(_strBuilder);
}

void LogWriter::WriteLog(std::string_view msg) {
    std::lock_guard lock(_locker);
    if (!_fs) return;
    // A failed write loses the entry; reporting it through the log would recurse.
    std::fwrite(msg.data(), 1, msg.size(), _fs);
    std::fputc('\n', _fs);
    // Hands the entry to the system at once, so it outlives a crash of the process.
    std::fflush(_fs);
}

void LogWriter::Release() {
    std::lock_guard lock(_locker);
    if (_fs) std::fclose(_fs);
    _fs = nullptr;
}

}  // namespace tez

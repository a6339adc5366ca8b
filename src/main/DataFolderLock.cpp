/*
 * Opens one lock file per object and drives non-blocking flock calls on its descriptor; a failed
 * open leaves fd_ negative, which makes every later lock attempt return false.
 */
#include "main/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace tez {

// path_ is declared before fd_, so it is built when open reads it. O_CLOEXEC keeps an exec'd child
// from inheriting the descriptor and with it the lock.
DataFolderLock::DataFolderLock(const std::string& dataDir, const std::string& name)
    : path_(dataDir + "/" + name), fd_(::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool DataFolderLock::TryExclusive() {
    return fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

bool DataFolderLock::Exclusive(double seconds, const std::function<void()>& waiting, std::string& why) {
    if (fd_ < 0) {
        why = "the lock file " + path_ + " cannot be opened";
        return false;
    }
    if (TryExclusive()) return true;
    if (waiting) waiting();
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        // Polls because a blocking flock has no time limit; with `seconds` 0 the loop makes no
        // further try.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (TryExclusive()) return true;
    }
    // The cast truncates: 2.9 reads as "2 s".
    why = "another process has held " + path_ + " for " + std::to_string(static_cast<int>(seconds)) + " s";
    return false;
}

bool DataFolderLock::Shared() {
    return fd_ >= 0 && ::flock(fd_, LOCK_SH | LOCK_NB) == 0;
}

void DataFolderLock::Unlock() {
    if (fd_ >= 0) ::flock(fd_, LOCK_UN);
}

}  // namespace tez

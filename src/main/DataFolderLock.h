// Locks on the data folder, so that several processes can start on one folder: a process holds
// the presence lock (shared) for its life, and removes what killed writes left only when it is
// alone; the cache lock (exclusive) is held while the configuration cache is checked and
// written, so that a second start waits for the first one's rebuild instead of deleting its
// files. Advisory file locks (flock): they go with the process, also when it is killed.
#pragma once

#include <functional>
#include <string>

namespace tez {

class DataFolderLock {
  public:
    // `name`: the lock file in `dataDir` (created when missing).
    DataFolderLock(const std::string& dataDir, const std::string& name);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // False at once when another process holds the lock.
    bool TryExclusive();
    // Waits up to `seconds`; `waiting` is called once, when the lock is not to be had at once.
    // False (and `why`) when the time ran out or the lock file cannot be opened.
    bool Exclusive(double seconds, const std::function<void()>& waiting, std::string& why);
    // The presence lock: taken (or kept, an exclusive one turned shared) without waiting for
    // other shared holders.
    bool Shared();
    void Unlock();

    static inline const char* kPresence = ".tez-client.lock";
    static inline const char* kCache = ".tez-client-cache.lock";

  private:
    std::string path_;
    int fd_ = -1;
};

}  // namespace tez

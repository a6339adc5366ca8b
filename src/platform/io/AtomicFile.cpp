#include "platform/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/state/ProgramState.h"

namespace tez::platform {

namespace {

// At namespace scope, so that a first write on another thread does not make it there.
ProgramState<AtomicFile::RenameHook> renameHook{"AtomicFile.renameHook"};

AtomicFile::RenameHook& Hook() {
    return renameHook;
}

[[noreturn]] void Fail(const char* what, const std::string& path, int err) {
    throw std::filesystem::filesystem_error(what, path, std::error_code(err, std::generic_category()));
}

void WriteAll(int fd, const char* data, size_t size, const std::string& path) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("cannot write file", path, errno);
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
}

constexpr std::string_view kTmpMark = ".tmp-";
constexpr size_t kTmpSuffix = 6;  // mkstemp's XXXXXX

bool SameFile(int fd, const std::string& path) {
    struct stat opened {
    }, named{};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// A fresh temporary file beside `path`, locked for as long as it is open: the lock tells a live
// write from the leftover of a killed one (RemoveLeftovers).
int CreateLockedTemp(const std::filesystem::path& target, std::string& tmpl) {
    for (int tries = 0;; ++tries) {
        tmpl = (target.parent_path() / ("." + target.filename().string() + std::string(kTmpMark) + "XXXXXX"))
                   .string();
        int fd = ::mkstemp(tmpl.data());
        if (fd < 0) Fail("cannot create temporary file", tmpl, errno);
        // Without locks (some file systems) the cleaner cannot take one either and removes nothing.
        if (::flock(fd, LOCK_EX) != 0) return fd;
        // A cleaner that took it for a leftover before the lock: make another.
        if (SameFile(fd, tmpl) || tries == 3) return fd;
        ::close(fd);
    }
}

// A written temporary file waiting in an open Group for its flush and rename; still open, so
// still locked.
struct Pending {
    int fd;
    std::string tmp;
    std::string path;
};

struct Gathered {
    std::vector<Pending> files;
};

thread_local Gathered* gathered = nullptr;  // kept: the group under way on this thread, null outside one

// Past this many waiting files a group commits what it holds, to stay far from the limit on
// open files.
constexpr size_t kMaxWaiting = 128;

// Starts the disk write of the file's data without waiting for it, so that the flushes of a
// group overlap.
void StartFlush(int fd) {
#ifdef __linux__
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#else
    (void)fd;
#endif
}

// Durability of the renames in `dir`; a folder that cannot be synced is not an error.
void SyncFolder(const std::string& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void Drop(std::vector<Pending>& files) {
    for (Pending& file : files) {
        if (file.fd < 0) continue;
        ::close(file.fd);
        ::unlink(file.tmp.c_str());
    }
    files.clear();
}

void CommitWaiting(std::vector<Pending>& files) {
    std::vector<std::string> folders;
    try {
        for (const Pending& file : files)
            if (::fsync(file.fd) != 0) Fail("cannot flush file", file.tmp, errno);
        for (Pending& file : files) {
            if (Hook()) Hook()(file.tmp, file.path);
            if (::rename(file.tmp.c_str(), file.path.c_str()) != 0)
                Fail("cannot rename file", file.path, errno);
            ::close(file.fd);
            file.fd = -1;
            std::string dir = std::filesystem::path(file.path).parent_path().string();
            if (std::find(folders.begin(), folders.end(), dir) == folders.end())
                folders.push_back(std::move(dir));
        }
    } catch (...) {
        Drop(files);
        throw;
    }
    files.clear();
    for (const std::string& dir : folders) SyncFolder(dir);
}

std::atomic<unsigned> modeMask{022};  // kept: the program's choice for its whole run, as its umask

// Runs `fill(fd, tmpPath)` on a fresh temporary file beside `path`, then renames it over `path`
// (or leaves that to the open group).
template <typename Fill>
void Replace(const std::string& path, unsigned mode, Fill&& fill) {
    std::string tmpl;
    int fd = CreateLockedTemp(std::filesystem::path(path), tmpl);
    try {
        const auto bits = static_cast<mode_t>(mode & ~modeMask.load(std::memory_order_relaxed));
        if (::fchmod(fd, bits) != 0) Fail("cannot set file mode", tmpl, errno);
        fill(fd, tmpl);
        if (gathered) StartFlush(fd);
    } catch (...) {
        ::close(fd);
        ::unlink(tmpl.c_str());
        throw;
    }
    if (gathered) {
        gathered->files.push_back(Pending{fd, std::move(tmpl), path});
        if (gathered->files.size() >= kMaxWaiting) CommitWaiting(gathered->files);
        return;
    }
    try {
        if (::fsync(fd) != 0) Fail("cannot flush file", tmpl, errno);
        if (Hook()) Hook()(tmpl, path);
        // Renamed while still open (and locked), so it is never taken for a leftover.
        if (::rename(tmpl.c_str(), path.c_str()) != 0) Fail("cannot rename file", path, errno);
    } catch (...) {
        ::close(fd);
        ::unlink(tmpl.c_str());
        throw;
    }
    // The data is flushed and in place: a failing close loses nothing.
    ::close(fd);
    SyncFolder(std::filesystem::path(path).parent_path().string());
}

// The name of a temporary file of this writer: "." + target name + ".tmp-" + six characters.
bool IsTempName(const std::string& name, std::string_view target) {
    if (name.size() < 1 + kTmpMark.size() + kTmpSuffix + 1 || name[0] != '.') return false;
    const size_t mark = name.size() - kTmpSuffix - kTmpMark.size();
    if (name.compare(mark, kTmpMark.size(), kTmpMark) != 0) return false;
    return target.empty() || (mark - 1 == target.size() && name.compare(1, mark - 1, target) == 0);
}

// Removes the file when no writer holds its lock; true when it was removed.
bool RemoveIfUnlocked(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    bool removed = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && SameFile(fd, path)) removed = ::unlink(path.c_str()) == 0;
    ::close(fd);
    return removed;
}

}  // namespace

void AtomicFile::Write(const std::string& path, std::string_view data, unsigned mode) {
    Replace(path, mode, [&](int fd, const std::string& tmp) { WriteAll(fd, data.data(), data.size(), tmp); });
}

void AtomicFile::SetModeMask(unsigned mask) {
    modeMask.store(mask & 0777, std::memory_order_relaxed);
}

void AtomicFile::Copy(const std::string& from, const std::string& to, unsigned mode) {
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) Fail("cannot open file", from, errno);
    try {
        Replace(to, mode, [&](int fd, const std::string& tmp) {
            char buf[65536];
            for (;;) {
                ssize_t n = ::read(in, buf, sizeof buf);
                if (n < 0) {
                    if (errno == EINTR) continue;
                    Fail("cannot read file", from, errno);
                }
                if (n == 0) break;
                WriteAll(fd, buf, static_cast<size_t>(n), tmp);
            }
        });
    } catch (...) {
        ::close(in);
        throw;
    }
    ::close(in);
}

int AtomicFile::RemoveLeftovers(const std::string& folder, bool recursive, std::string_view target) {
    namespace fs = std::filesystem;
    int removed = 0;
    std::error_code ec;
    const auto visit = [&](const fs::directory_entry& entry) {
        std::error_code typeEc;
        if (!entry.is_regular_file(typeEc)) return;
        if (IsTempName(entry.path().filename().string(), target) && RemoveIfUnlocked(entry.path().string()))
            ++removed;
    };
    if (recursive) {
        for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec),
             end;
             !ec && it != end; it.increment(ec))
            visit(*it);
    } else {
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) visit(*it);
    }
    return removed;
}

AtomicFile::Group::Group() : outer_(gathered == nullptr) {
    if (outer_) gathered = new Gathered;
}

AtomicFile::Group::~Group() {
    if (!outer_) return;
    Drop(gathered->files);
    delete gathered;
    gathered = nullptr;
}

void AtomicFile::Group::Commit() {
    if (outer_) CommitWaiting(gathered->files);
}

void AtomicFile::SetBeforeRenameHookForTests(RenameHook hook) {
    Hook() = std::move(hook);
}

bool AtomicFile::CanWrite(const std::string& path, std::string& why) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (path.empty()) {
        why = "no file name";
        return false;
    }
    if (fs::is_directory(path, ec)) {
        why = "it is a folder";
        return false;
    }
    fs::path dir = fs::path(path).parent_path();
    if (dir.empty()) dir = ".";
    if (!fs::is_directory(dir, ec)) {
        why = "its folder " + dir.string() + " does not exist";
        return false;
    }
    return true;
}

}  // namespace tez::platform

#include "platform/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace tez::platform {

namespace {

AtomicFile::RenameHook& Hook() {
    static AtomicFile::RenameHook hook;
    return hook;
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

// Durability of the rename itself; a folder that cannot be synced is not an error.
void SyncFolderOf(const std::string& path) {
    std::string dir = std::filesystem::path(path).parent_path().string();
    if (dir.empty()) dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Runs `fill(fd, tmpPath)` on a fresh temporary file beside `path`, then renames it over `path`.
template <typename Fill>
void Replace(const std::string& path, unsigned mode, Fill&& fill) {
    std::filesystem::path target(path);
    std::string tmpl = (target.parent_path() / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) Fail("cannot create temporary file", tmpl, errno);
    try {
        if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) Fail("cannot set file mode", tmpl, errno);
        fill(fd, tmpl);
        if (::fsync(fd) != 0) Fail("cannot flush file", tmpl, errno);
        int closed = ::close(fd);
        fd = -1;
        if (closed != 0) Fail("cannot close file", tmpl, errno);
        if (Hook()) Hook()(tmpl, path);
        if (::rename(tmpl.c_str(), path.c_str()) != 0) Fail("cannot rename file", path, errno);
    } catch (...) {
        if (fd >= 0) ::close(fd);
        ::unlink(tmpl.c_str());
        throw;
    }
    SyncFolderOf(path);
}

}  // namespace

void AtomicFile::Write(const std::string& path, std::string_view data, unsigned mode) {
    Replace(path, mode, [&](int fd, const std::string& tmp) { WriteAll(fd, data.data(), data.size(), tmp); });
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

void AtomicFile::SetBeforeRenameHookForTests(RenameHook hook) {
    Hook() = std::move(hook);
}

void AtomicFile::ResetForTests() {
    Hook() = nullptr;
}

}  // namespace tez::platform

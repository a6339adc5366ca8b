// Whole-file writes that never leave a half-written file behind: the data goes to a temporary
// file in the target's folder, is flushed to disk, then renamed over the target, so a crash or
// a failed write leaves the old file intact. Errors are thrown as std::filesystem::filesystem_error.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tez::platform {

class AtomicFile {
  public:
    // Creates or replaces `path` with `data`; the new file gets the permission bits `mode`.
    // The folder must exist.
    static void Write(const std::string& path, std::string_view data, unsigned mode = 0644);
    // Creates or replaces `to` with a copy of `from`.
    static void Copy(const std::string& from, const std::string& to, unsigned mode = 0644);

    // Called with the finished temporary file just before the rename; a throw from it stands
    // for the process dying at that moment.
    using RenameHook = std::function<void(const std::string& tmpPath, const std::string& path)>;
    static void SetBeforeRenameHookForTests(RenameHook hook);
    static void ResetForTests();
};

}  // namespace tez::platform

// Whole-file writes that never leave a half-written file behind: the data goes to a temporary
// file in the target's folder, is flushed to disk, then renamed over the target, so a crash or
// a failed write leaves the old file intact. Errors are thrown as std::filesystem::filesystem_error.
// A temporary file is locked while its write runs; one left by a killed process is removed by
// RemoveLeftovers, which callers run at start on the folders they write.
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
    // Removes the temporary files that writes killed before their rename left in `folder` (with
    // its sub-folders when `recursive`; only those of the file named `target` when it is given).
    // Files of writes still running are kept. Returns how many were removed.
    static int RemoveLeftovers(const std::string& folder, bool recursive = false,
                               std::string_view target = {});
    // Whether Write can put a file at `path`: a name that is not a folder, in a folder that is
    // there. False with the reason ("it is a folder", "its folder X does not exist"), so that a
    // long job can stop before its work rather than at its write.
    static bool CanWrite(const std::string& path, std::string& why);
    // Permission bits cleared from every mode given to Write and Copy, as the process's
    // file-creation mask clears them from files made otherwise (a program that keeps its files
    // private sets both to 077). 022 until set.
    static void SetModeMask(unsigned mask);

    // Writes made on this thread while a Group is open are gathered: each goes to its temporary
    // file at once, and Commit flushes them all, then renames them all, then syncs each folder
    // once, so that a batch of files waits on the disk once rather than twice per file. Each file
    // is replaced atomically, as by Write; a Group ended without Commit drops the files it holds
    // (their old versions stay); writes after a Commit gather again for the next. Groups do not
    // nest: an inner one joins the outer.
    class Group {
      public:
        Group();
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;
        void Commit();

      private:
        bool outer_ = false;
    };

    // Called with the finished temporary file just before the rename; a throw from it stands
    // for the process dying at that moment.
    using RenameHook = std::function<void(const std::string& tmpPath, const std::string& path)>;
    static void SetBeforeRenameHookForTests(RenameHook hook);
};

}  // namespace tez::platform

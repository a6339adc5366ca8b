/*
 * Gives a test run its own temporary folder tree and points the process at it through environment
 * variables, the AppPaths settings and the working directory. SetUp comes first, since the root
 * path it stores is what the other calls work from. Apply sets the two AppPaths again, Empty
 * clears the folders' contents but keeps the folders, and TearDown removes the tree.
 */
#include "tests/support/IsolatedFolders.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/io/AppPaths.h"

namespace tez::test {

namespace {

std::string& RootPath() {
    static std::string root;
    return root;
}

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "test folders: %s\n", what.c_str());
    std::exit(1);
}

}  // namespace

const std::string& IsolatedFolders::Root() {
    return RootPath();
}

void IsolatedFolders::SetUp() {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string tmpl = (fs::temp_directory_path(ec) / "tez-run-XXXXXX").string();
    // mkdtemp replaces the X's in place, so tmpl then holds the real path.
    if (ec || !mkdtemp(tmpl.data())) Fail("cannot create a temporary folder");
    // Stored before the loop, because Root() + "/work" below reads it.
    RootPath() = tmpl;
    for (const std::string& dir : {DataPath(), AssetPath(), HomePath(), Root() + "/work"}) {
        fs::create_directories(dir, ec);
        if (ec) Fail("cannot create " + dir + ": " + ec.message());
    }
    // Child processes (the program run by the end-to-end tests) inherit these.
    setenv("HOME", HomePath().c_str(), 1);
    setenv("TEZ_DATA_DIR", DataPath().c_str(), 1);
    setenv("XDG_DATA_HOME", (HomePath() + "/.local/share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (HomePath() + "/.config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (HomePath() + "/.cache").c_str(), 1);
    // A user's asset folder must not stand in for the build's sample pack.
    unsetenv("TEZ_ASSET_DIR");
    Apply();
    if (chdir((Root() + "/work").c_str()) != 0) Fail("cannot enter " + Root() + "/work");
}

void IsolatedFolders::Apply() {
    if (Root().empty()) return;
    platform::AppPaths::SetPersistentDataPath(DataPath());
    platform::AppPaths::SetStreamingAssetsPath(AssetPath());
}

void IsolatedFolders::Empty() {
    namespace fs = std::filesystem;
    // With an empty root the last path would be "/work" at the top of the file system, and its
    // contents would be deleted.
    if (Root().empty()) return;
    for (const std::string& dir : {DataPath(), AssetPath(), HomePath(), Root() + "/work"}) {
        std::error_code ec;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code gone;
            fs::remove_all(it->path(), gone);
            if (gone) Fail("cannot empty " + dir + ": " + gone.message());
        }
        // A failed open or increment ends the loop with ec set, so the error is reported only
        // here.
        if (ec) Fail("cannot read " + dir + ": " + ec.message());
    }
}

void IsolatedFolders::TearDown() {
    std::error_code ec;
    // Leave the folder before removing it.
    if (chdir(std::filesystem::temp_directory_path(ec).c_str()) != 0) return;
    std::filesystem::remove_all(Root(), ec);
}

}  // namespace tez::test

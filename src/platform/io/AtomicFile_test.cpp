#include "platform/io/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tests/support/FileText.h"
#include "tests/support/TempDir.h"

namespace tez::platform {
namespace {

size_t FilesIn(const std::string& dir) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
}

// Clears the rename hook when a test ends.
struct HookReset {
    ~HookReset() { AtomicFile::ResetForTests(); }
};

TEST(AtomicFile, WriteReplacesWholeFileWithMode) {
    HookReset reset;
    test::TempDir dir;
    std::string path = dir / "f";
    AtomicFile::Write(path, "a much longer old text");
    AtomicFile::Write(path, "new", 0600);
    EXPECT_EQ(test::ReadFileText(path), "new");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(FilesIn(dir.Path()), 1u);  // no temporary file left
}

TEST(AtomicFile, InterruptedBeforeRenameKeepsOldFile) {
    HookReset reset;
    test::TempDir dir;
    std::string path = dir / "f";
    AtomicFile::Write(path, "old");
    std::string seenTmp;
    AtomicFile::SetBeforeRenameHookForTests([&](const std::string& tmp, const std::string&) {
        seenTmp = tmp;
        EXPECT_EQ(test::ReadFileText(tmp), "new content");  // the new data is complete before the rename
        throw std::runtime_error("killed");
    });
    EXPECT_THROW(AtomicFile::Write(path, "new content"), std::runtime_error);
    EXPECT_EQ(test::ReadFileText(path), "old");
    EXPECT_EQ(std::filesystem::path(seenTmp).parent_path(), std::filesystem::path(dir.Path()));
    EXPECT_EQ(FilesIn(dir.Path()), 1u);
}

TEST(AtomicFile, ErrorsAreThrown) {
    HookReset reset;
    test::TempDir dir;
    EXPECT_THROW(AtomicFile::Write(dir / "missing/f", "x"), std::filesystem::filesystem_error);
    EXPECT_THROW(AtomicFile::Copy(dir / "nope", dir / "to"), std::filesystem::filesystem_error);
    EXPECT_FALSE(std::filesystem::exists(dir / "to"));
}

TEST(AtomicFile, CopyReplacesDestination) {
    HookReset reset;
    test::TempDir dir;
    std::string big(200000, 'x');
    big[123456] = 'y';
    AtomicFile::Write(dir / "a", big);
    AtomicFile::Write(dir / "b", "old");
    AtomicFile::Copy(dir / "a", dir / "b");
    EXPECT_EQ(test::ReadFileText(dir / "b"), big);
}

}  // namespace
}  // namespace tez::platform

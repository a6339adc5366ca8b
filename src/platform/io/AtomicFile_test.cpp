/*
 * Runs AtomicFile against real files in a temporary folder and judges it by two things: the text
 * of the target, and the number of entries in the folder, where a forgotten temporary file would
 * show up as one too many. The before-rename hook lets a test act at the point where the new data
 * is complete but the target is still old, either by throwing or by running the cleaner there. The
 * group tests also check when descriptors are released and when the new texts become visible.
 */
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

// Counts the direct entries of a folder, names starting with "." included, so the writer's
// temporary files are counted too. The {} is the end iterator.
size_t FilesIn(const std::string& dir) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
}

TEST(AtomicFile, WriteReplacesWholeFileWithMode) {
    test::TempDir dir;
    std::string path = dir / "f";
    // Longer than its replacement, so that writing over the old bytes in place would leave a tail
    // behind "new".
    AtomicFile::Write(path, "a much longer old text");
    AtomicFile::Write(path, "new", 0600);
    EXPECT_EQ(test::ReadFileText(path), "new");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mode comes from the second call, not from the file being replaced. The default mask 022
    // takes nothing from 0600.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(FilesIn(dir.Path()), 1u);  // no temporary file left
}

TEST(AtomicFile, InterruptedBeforeRenameKeepsOldFile) {
    test::TempDir dir;
    std::string path = dir / "f";
    AtomicFile::Write(path, "old");
    std::string seenTmp;
    AtomicFile::SetBeforeRenameHookForTests([&](const std::string& tmp, const std::string&) {
        seenTmp = tmp;
        EXPECT_EQ(test::ReadFileText(tmp), "new content");  // the new data is complete before the rename
        throw std::runtime_error("killed");
    });
    // The hook's own exception reaches the caller unchanged, after the temporary file has been
    // closed and unlinked.
    EXPECT_THROW(AtomicFile::Write(path, "new content"), std::runtime_error);
    EXPECT_EQ(test::ReadFileText(path), "old");
    // The temporary file has to share the target's folder, because a rename is atomic only within
    // one file system.
    EXPECT_EQ(std::filesystem::path(seenTmp).parent_path(), std::filesystem::path(dir.Path()));
    EXPECT_EQ(FilesIn(dir.Path()), 1u);
}

// Two files, "a" and "b", in their old versions.
class AtomicFileGroup : public ::testing::Test {
  protected:
    // No group is open yet, so both files are in place when the test body starts.
    void SetUp() override {
        AtomicFile::Write(dir / "a", "old a");
        AtomicFile::Write(dir / "b", "old b");
    }
    test::TempDir dir;
};

TEST_F(AtomicFileGroup, ReplacesItsFilesOnlyAtCommit) {
    {
        AtomicFile::Group group;
        AtomicFile::Write(dir / "a", "first a");
        // Both writes wait as separate temporary files and are renamed in the order they were
        // made, so this one lands last.
        AtomicFile::Write(dir / "a", "new a");  // the later write of a path wins
        {
            AtomicFile::Group inner;  // joins the outer group
            AtomicFile::Write(dir / "b", "new b");
            // Does nothing, since only the outermost group commits; the two checks below still
            // find the old texts.
            inner.Commit();
        }
        EXPECT_EQ(test::ReadFileText(dir / "a"), "old a");
        EXPECT_EQ(test::ReadFileText(dir / "b"), "old b");
        group.Commit();
    }
    EXPECT_EQ(test::ReadFileText(dir / "a"), "new a");
    EXPECT_EQ(test::ReadFileText(dir / "b"), "new b");
    EXPECT_EQ(FilesIn(dir.Path()), 2u);
}

TEST_F(AtomicFileGroup, EndedOrKilledBeforeCommitKeepsTheOldFiles) {
    {
        AtomicFile::Group dropped;
        AtomicFile::Write(dir / "a", "lost");
    }
    EXPECT_EQ(test::ReadFileText(dir / "a"), "old a");
    EXPECT_EQ(FilesIn(dir.Path()), 2u);

    // Killed after the first rename: that file is new and whole, the other still the old one.
    int renames = 0;
    // The hook runs before each rename, so throwing on the second call stops the commit with "a"
    // replaced and "b" untouched.
    AtomicFile::SetBeforeRenameHookForTests([&](const std::string&, const std::string&) {
        if (++renames == 2) throw std::runtime_error("killed");
    });
    AtomicFile::Group group;
    AtomicFile::Write(dir / "a", "new a");
    AtomicFile::Write(dir / "b", "new b");
    EXPECT_THROW(group.Commit(), std::runtime_error);
    EXPECT_EQ(test::ReadFileText(dir / "a"), "new a");
    EXPECT_EQ(test::ReadFileText(dir / "b"), "old b");
    // The failed commit unlinks the temporary file of "b"; that of "a" has already become the
    // target.
    EXPECT_EQ(FilesIn(dir.Path()), 2u);
}

TEST(AtomicFile, GroupOfMoreFilesThanItKeepsOpen) {
    test::TempDir dir;
    // Listing the folder opens a descriptor of its own, which is in both counts and so cancels
    // out.
    const auto openFiles = [] { return FilesIn("/proc/self/fd"); };
    const size_t before = openFiles();
    AtomicFile::Group group;
    // A group commits by itself at 128 waiting files, so 300 writes commit at 128 and 256 and
    // leave 44 open for the check below. Without that limit all 300 would still be open.
    for (int i = 0; i < 300; ++i) AtomicFile::Write(dir / std::to_string(i), std::to_string(i));
    EXPECT_LT(openFiles(), before + 200);
    group.Commit();
    EXPECT_EQ(openFiles(), before);
    EXPECT_EQ(FilesIn(dir.Path()), 300u);
    EXPECT_EQ(test::ReadFileText(dir / "299"), "299");
}

TEST(AtomicFile, ErrorsAreThrown) {
    test::TempDir dir;
    // Write does not create folders, so a missing one is an error.
    EXPECT_THROW(AtomicFile::Write(dir / "missing/f", "x"), std::filesystem::filesystem_error);
    EXPECT_THROW(AtomicFile::Copy(dir / "nope", dir / "to"), std::filesystem::filesystem_error);
    // Copy opens its source before it makes anything for the destination, so a missing source
    // leaves no trace there.
    EXPECT_FALSE(std::filesystem::exists(dir / "to"));
}

TEST(AtomicFile, CopyReplacesDestination) {
    test::TempDir dir;
    // Larger than three of Copy's 65536-byte buffers (196608 bytes), so the copy needs at least
    // four reads. The odd byte at 123456 lies past the first buffer and would expose data that was
    // lost or out of order.
    std::string big(200000, 'x');
    big[123456] = 'y';
    AtomicFile::Write(dir / "a", big);
    AtomicFile::Write(dir / "b", "old");
    AtomicFile::Copy(dir / "a", dir / "b");
    EXPECT_EQ(test::ReadFileText(dir / "b"), big);
}

// What a write killed before its rename leaves is removed; a write still running (its file
// locked, here inside the rename hook), other files and other targets' leftovers are kept.
TEST(AtomicFile, RemoveLeftoversTakesOnlyTheTemporaryFilesOfKilledWrites) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "sub");
    // The last three names are near misses: five characters after the mark instead of six, no
    // leading dot or mark, and extra text after the suffix.
    struct Case {
        const char* file;
        bool removedAll;  // by a recursive run without a target
        bool removedOfR;  // by a flat run for the target "r.json"
    } cases[] = {
        {".r.json.tmp-Ab12Cd", true, true},
        {".other.tmp-zzzzzz", true, false},
        {"sub/.ShareObject_basic.tmp-123456", true, false},
        {".r.json.tmp-short", false, false},
        {"r.json", false, false},
        {".r.json.tmp-Ab12Cd.keep", false, false},
    };
    for (const bool recursive : {false, true}) {
        // Written anew for each pass, as the previous one removed some. The files are closed and
        // unlocked, just as a killed process leaves them.
        for (const Case& c : cases) test::WriteFileText(dir / c.file, "x");
        const int removed = recursive ? AtomicFile::RemoveLeftovers(dir.Path(), true)
                                      : AtomicFile::RemoveLeftovers(dir.Path(), false, "r.json");
        int expected = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.file) + (recursive ? " recursive" : " flat"));
            const bool gone = recursive ? c.removedAll : c.removedOfR;
            expected += gone ? 1 : 0;
            EXPECT_EQ(std::filesystem::exists(dir / c.file), !gone);
        }
        EXPECT_EQ(removed, expected);
    }

    // Stays at -1 if the hook never runs, so a 0 proves that the cleaner ran during the write and
    // removed nothing.
    int keptWhileWriting = -1;
    AtomicFile::SetBeforeRenameHookForTests([&](const std::string&, const std::string&) {
        // The cleaner opens the file afresh, and flock treats that as a separate holder even
        // within one process, so the running write's lock keeps it out.
        keptWhileWriting = AtomicFile::RemoveLeftovers(dir.Path(), true);
    });
    AtomicFile::Write(dir / "live", "data");
    EXPECT_EQ(keptWhileWriting, 0);
    EXPECT_EQ(test::ReadFileText(dir / "live"), "data");
}

}  // namespace
}  // namespace tez::platform

/*
 * Runs the path helpers, listings and file operations of FileOpUtils, the file work on real files
 * in a temporary folder. Many results are checked with the support text helpers, so matching
 * errors in a writer and its reader would still show. LogCapture separates the failures that leave
 * an error message from those that show only in the return value.
 */
#include "app/FileOpUtils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/io/AppPaths.h"
#include "tests/support/FileText.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace tez {
namespace {

namespace fs = std::filesystem;
using platform::LogType;

TEST(FileOpUtils, PathFunctions) {
    EXPECT_EQ(FileOpUtils::FormatToSlashPath("a\\b\\c"), "a/b/c");
    EXPECT_EQ(FileOpUtils::FormatToSysFilePath("a/b/c"), "a\\b\\c");
    // Extensions come back in lower case with their dot, and only the last one counts:
    // "a/b.tar.Gz" gives ".gz". The dot in "a.d/b" belongs to a folder, so the result is empty.
    struct Case {
        const char* path;
        const char* ext;
    } cases[] = {
        {"a/b.JSON", ".json"}, {"a/b.tar.Gz", ".gz"}, {"a/b", ""}, {"a.d/b", ""}, {"x\\y.Txt", ".txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileOpUtils::GetFileExtension(c.path), c.ext);
    }
    // Kept so the last line can restore it; later tests in the same process would otherwise see
    // "/app/data".
    std::string was = platform::AppPaths::StreamingAssetsPath();
    platform::AppPaths::SetStreamingAssetsPath("/app/data");
    // Backslashes are treated as slashes: "/app/data" is cut from the front and "Assets" takes its
    // place.
    EXPECT_EQ(FileOpUtils::FullPathToAssetPath("\\app\\data\\ui\\x.prefab"), "Assets/ui/x.prefab");
    EXPECT_FALSE(FileOpUtils::FullPathToAssetPath("/other/x"));
    platform::AppPaths::SetStreamingAssetsPath(was);
}

TEST(FileOpUtils, ListsFilesByExtensionAndPattern) {
    test::TempDir dir;
    for (const char* f : {"a.json", "b.JSON", "c.txt", "sub/d.bytes", "sub/deep/e.json", "sub/deep/f"})
        test::WriteFileText(dir / f, "x");
    std::string root = dir.Path();
    // With true the list names extensions to leave out. "b.JSON" goes too, so letter case is
    // ignored, and six files less three leaves the three below.
    auto kept = FileOpUtils::GetSpecifyFilesInFolder(root, std::vector<std::string>{".json"}, true);
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept,
              (std::vector<std::string>{root + "/c.txt", root + "/sub/d.bytes", root + "/sub/deep/f"}));
    auto only = FileOpUtils::GetSpecifyFilesInFolder(root, std::vector<std::string>{".json"}, false);
    ASSERT_TRUE(only);
    EXPECT_EQ(only->size(), 3u);
    const auto all = FileOpUtils::GetAllFilesInFolder(root);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 6u);
    // The pattern is held against the file name alone: "?" takes "d" and "b*" takes "bytes".
    // "b.JSON" fails at the letter after the dot.
    const auto matched = FileOpUtils::GetSpecifyFilesInFolder(root, "?.b*");
    ASSERT_TRUE(matched);
    EXPECT_EQ(*matched, (std::vector<std::string>{root + "/sub/d.bytes"}));
    const auto dirs = FileOpUtils::GetAllDirsInFolder(root);
    ASSERT_TRUE(dirs);
    EXPECT_EQ(*dirs, (std::vector<std::string>{root + "/sub", root + "/sub/deep"}));
    // An empty path gives no list, which differs from a list without entries.
    EXPECT_FALSE(FileOpUtils::GetAllFilesInFolder(""));
}

TEST(FileOpUtils, SafeWritersAndReaders) {
    test::TempDir dir;
    // Capture starts before the first operation, so the empty check at the end covers the whole
    // test.
    test::LogCapture log;
    std::string f = dir / "n/e/w.txt";
    EXPECT_TRUE(FileOpUtils::SafeWriteAllText(f, "héllo"));
    EXPECT_EQ(FileOpUtils::SafeReadAllText(f), "héllo");

    // Read-only targets are overwritten, as clearing the attribute allows.
    ::chmod(f.c_str(), 0444);
    EXPECT_TRUE(FileOpUtils::SafeWriteAllText(f, "again"));
    EXPECT_EQ(test::ReadFileText(f), "again");

    // A newline follows the last line too, and the empty string still takes up a line of its own.
    EXPECT_TRUE(FileOpUtils::SafeWriteAllLines(dir / "l", {"a", "", "b"}));
    EXPECT_EQ(test::ReadFileText(dir / "l"), "a\n\nb\n");
    // A byte-order mark, a CRLF pair and a lone CR in one file. Counting the pair as two breaks
    // would put an empty line between "one" and "two".
    test::WriteFileText(dir / "crlf", "\xEF\xBB\xBFone\r\ntwo\rthree");
    const auto lines = FileOpUtils::SafeReadAllLines(dir / "crlf");
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"one", "two", "three"}));
    const auto text = FileOpUtils::SafeReadAllText(dir / "crlf");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->substr(0, 3), "one");

    EXPECT_TRUE(FileOpUtils::SafeWriteAllBytes(dir / "b", {0, 1, 255}));
    const auto bytes = FileOpUtils::SafeReadAllBytes(dir / "b");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<uint8_t>{0, 1, 255}));

    // Empty paths and a missing file fail through the return value alone, with nothing logged.
    EXPECT_FALSE(FileOpUtils::SafeWriteAllText("", "x"));
    EXPECT_FALSE(FileOpUtils::SafeReadAllText(dir / "missing"));
    EXPECT_FALSE(FileOpUtils::SafeReadAllBytes(""));
    EXPECT_TRUE(log.Messages().empty());
}

// "file" is a regular file, so nothing can exist below it. That makes the operations in the table
// fail without relying on permissions, which a privileged user would bypass.
TEST(FileOpUtils, SafeOperationsLogTheirMessage) {
    test::TempDir dir;
    test::WriteFileText(dir / "file", "x");
    std::string underFile = dir / "file/child";
    // Must exist before the table, because the operations run while the table is being
    // initialised.
    test::LogCapture log;
    struct Case {
        const char* name;
        bool ok;
        std::string prefix;
    } cases[] = {
        {"SafeWriteAllText", FileOpUtils::SafeWriteAllText(underFile, "x"),
         "SafeWriteAllText failed! path = " + underFile + " with err = "},
        {"SafeWriteAllBytes", FileOpUtils::SafeWriteAllBytes(underFile, {1}),
         "SafeWriteAllBytes failed! path = " + underFile + " with err = "},
        {"SafeWriteAllLines", FileOpUtils::SafeWriteAllLines(underFile, {"a"}),
         "SafeWriteAllLines failed! path = " + underFile + " with err = "},
        {"SafeClearDir", FileOpUtils::SafeClearDir(underFile),
         "SafeClearDir failed! path = " + underFile + " with err = "},
        {"SafeCopyFile", FileOpUtils::SafeCopyFile(dir / "file", underFile),
         "SafeCopyFile failed! formFile = " + (dir / "file") + ", toFile = " + underFile + ", with err = "},
        {"SafeRenameFile", FileOpUtils::SafeRenameFile(dir / "file", underFile),
         "SafeRenameFile failed! path = " + (dir / "file") + " with err: "},
    };
    // Braced initialisers are evaluated left to right, so messages arrive in table order. The loop
    // indexes Messages() by case, hence an assertion that stops the test on a wrong count.
    ASSERT_EQ(log.Messages().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_FALSE(cases[i].ok);
        EXPECT_EQ(log.Messages()[i].type, LogType::Error);
        EXPECT_TRUE(log.Messages()[i].message.starts_with(cases[i].prefix)) << log.Messages()[i].message;
        EXPECT_GT(log.Messages()[i].message.size(), cases[i].prefix.size());
    }
    EXPECT_EQ(test::ReadFileText(dir / "file"), "x");
}

TEST(FileOpUtils, DeleteRenameAndCopy) {
    test::TempDir dir;
    test::WriteFileText(dir / "t/a", "a");
    test::WriteFileText(dir / "t/s/b", "b");
    ::chmod((dir / "t/s/b").c_str(), 0444);
    // Points back at its own ancestor; a delete that followed it would go round in a loop.
    fs::create_symlink(dir / "t", dir / "t/s/loop");
    test::WriteFileText(dir / "keep/x", "x");
    fs::create_symlink(dir / "keep", dir / "t/linkToKeep");
    EXPECT_TRUE(FileOpUtils::SafeDeleteDir(dir / "t"));
    EXPECT_FALSE(fs::exists(dir / "t"));
    EXPECT_EQ(test::ReadFileText(dir / "keep/x"), "x");  // a link is removed, never followed
    // Deleting what is already gone counts as success, for folders and files alike.
    EXPECT_TRUE(FileOpUtils::SafeDeleteDir(dir / "t"));
    EXPECT_TRUE(FileOpUtils::SafeDeleteFile(dir / "none"));

    test::WriteFileText(dir / "src", "new");
    test::WriteFileText(dir / "dst", "old");
    EXPECT_TRUE(FileOpUtils::SafeRenameFile(dir / "src", dir / "dst"));
    EXPECT_EQ(test::ReadFileText(dir / "dst"), "new");
    EXPECT_FALSE(fs::exists(dir / "src"));
    EXPECT_TRUE(FileOpUtils::SafeRenameFile(dir / "src", dir / "dst"));  // missing source: nothing
    EXPECT_EQ(test::ReadFileText(dir / "dst"), "new");
    // An empty source is a failure, whereas the missing one above is a success that does nothing.
    EXPECT_FALSE(FileOpUtils::SafeRenameFile("", dir / "dst"));

    // Unlike the rename, a copy reports a missing source as a failure.
    EXPECT_FALSE(FileOpUtils::SafeCopyFile(dir / "none", dir / "c"));
    EXPECT_TRUE(FileOpUtils::SafeCopyFile(dir / "dst", dir / "new/dir/c"));
    EXPECT_EQ(test::ReadFileText(dir / "new/dir/c"), "new");

    // Removes the nested "dir/c" but keeps the folder itself.
    EXPECT_TRUE(FileOpUtils::SafeClearDir(dir / "new"));
    EXPECT_TRUE(fs::is_directory(dir / "new"));
    EXPECT_TRUE(fs::is_empty(dir / "new"));
}

TEST(FileOpUtils, CopyDirKeepsRelativePaths) {
    test::TempDir dir;
    test::WriteFileText(dir / "s/a", "a");
    test::WriteFileText(dir / "s/x/y/b", "b");
    FileOpUtils::SafeCopyDir(dir / "s", dir / "d1");
    // With a trailing "/" on the source, cutting it off "s/x/y/b" leaves the clean relative part
    // "x/y/b".
    FileOpUtils::SafeCopyDirect(dir / "s/", dir / "d2/");
    for (const char* d : {"d1", "d2"}) {
        SCOPED_TRACE(d);
        EXPECT_EQ(test::ReadFileText(dir / d + "/a"), "a");
        EXPECT_EQ(test::ReadFileText(dir / d + "/x/y/b"), "b");
    }
    // The wrong variant keeps a leading "/" in the relative part; it still lands under the target.
    FileOpUtils::SafeCopyDirect(dir / "s", dir / "d3");
    EXPECT_EQ(test::ReadFileText(dir / "d3/x/y/b"), "b");
}

}  // namespace
}  // namespace tez

/*
 * Tests the writers by reading their files back as raw bytes, and the pack also through
 * FileReader. The mode table runs one short write against different earlier contents, and a mode
 * that throws must leave the file, or its absence, as it was.
 */
#include "app/FileWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/FileReader.h"
#include "tests/support/FileText.h"
#include "tests/support/TempDir.h"

namespace tez {
namespace {

namespace fs = std::filesystem;

TEST(FileWriter, WriteBytesIsLengthPrefixed) {
    test::TempDir tmp;
    // Not created beforehand, so the first write also has to make the folder.
    std::string dir = tmp.Path() + "/made/";
    FileWriter::WriteBytes(dir, "empty", {}, FileMode::Create);
    EXPECT_EQ(test::ReadFileText(dir + "empty"), std::string(4, '\0'));
    FileWriter::WriteBytes(dir, "three", {7, 8, 9}, FileMode::Create, true);
    // The size 7 is spelled out because the text holds zero bytes, where a plain literal would be
    // cut off.
    EXPECT_EQ(test::ReadFileText(dir + "three"), std::string("\x03\0\0\0\x07\x08\x09", 7));
}

TEST(FileWriter, WriteStringHonoursTheOpenMode) {
    test::TempDir tmp;
    std::string dir = tmp.Path() + "/";
    // Each row writes "abc" over before. With OpenOrCreate the first three characters of "long old
    // text" are replaced and "g old text" stays.
    struct Case {
        FileMode mode;
        const char* before;  // nullptr: no file
        const char* after;   // nullptr: the write throws and changes nothing
    } cases[] = {
        {FileMode::Create, "long old text", "abc"},
        {FileMode::Create, nullptr, "abc"},
        {FileMode::Truncate, "long old text", "abc"},
        {FileMode::Truncate, nullptr, nullptr},
        {FileMode::CreateNew, nullptr, "abc"},
        {FileMode::CreateNew, "old", nullptr},
        {FileMode::Append, "old", "oldabc"},
        {FileMode::Append, nullptr, "abc"},
        {FileMode::OpenOrCreate, "long old text", "abcg old text"},
        {FileMode::OpenOrCreate, nullptr, "abc"},
        {FileMode::Open, "12345", "abc45"},
        {FileMode::Open, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        SCOPED_TRACE(c.before ? c.before : "(none)");
        std::string path = dir + "f";
        // Clears what the previous row left; otherwise the rows without a file would find one.
        fs::remove(path);
        if (c.before) test::WriteFileText(path, c.before);
        if (c.after) {
            FileWriter::WriteString(dir, "f", "abc", c.mode);
            EXPECT_EQ(test::ReadFileText(path), c.after);
        } else {
            EXPECT_THROW(FileWriter::WriteString(dir, "f", "abc", c.mode), fs::filesystem_error);
            EXPECT_EQ(fs::exists(path), c.before != nullptr);
            if (c.before) {
                EXPECT_EQ(test::ReadFileText(path), c.before);
            }
        }
    }
}

TEST(FileWriter, PackRoundTripsAndPrefixesNames) {
    test::TempDir tmp;
    // Covers an unsorted order, an empty value and a non-ASCII name in one pack.
    BytesDic dic = {{"zeta", {1, 2}}, {"alpha", {}}, {"名", {3}}};
    std::string path = tmp / "allcfg";
    FileWriter::WriteFile_BytesDic(path, dic, "p_");
    auto raw = test::ReadFileText(path);
    auto back = FileReader::ReadFile_BytesDic(std::vector<uint8_t>(raw.begin(), raw.end()));
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0], (BytesDic::value_type{"p_zeta", {1, 2}}));  // file order, not sorted
    EXPECT_EQ(back[1], (BytesDic::value_type{"p_alpha", {}}));
    EXPECT_EQ(back[2].first, "p_?");  // one "?" per non-ASCII character
    // Without entries the four-byte count is still written.
    EXPECT_EQ(FileWriter::EncodeBytesDic({}, ""), (std::vector<uint8_t>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace tez

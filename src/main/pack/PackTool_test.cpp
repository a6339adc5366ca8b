/*
 * Runs the packer in process, through PackTool::Main with a hand-built argument list, on tables
 * written to a temporary folder. The two success tests read the results back from disk and inflate
 * the zlib streams with Inflate, so they compare the text a reader would get and not the
 * compressed bytes. The last test checks exit codes and that failed runs leave no pack behind.
 */
#include "main/pack/PackTool.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>

#include "app/FileOpUtils.h"
#include "app/FileReader.h"
#include "tests/support/TempDir.h"

namespace tez::tools {
namespace {

std::string Inflate(const std::vector<uint8_t>& z, size_t size) {
    std::string out(size, '\0');
    // On entry len is the buffer's capacity, on return the bytes written: with size 100, the
    // 9-byte text {"ver":1} cuts out to 9. A text longer than size fails the check.
    uLongf len = size;
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(out.data()), &len, z.data(), z.size()), Z_OK);
    out.resize(len);
    return out;
}

TEST(PackTool, PacksJsonTablesInNameOrder) {
    test::TempDir dir;
    std::ofstream(dir / "zed.json") << "{\"ver\":1}";
    // The text starts with a three-byte UTF-8 byte order mark, which the stored text must not
    // have.
    std::ofstream(dir / "___cfgVers.json") << "\xEF\xBB\xBF{\"zed\":1}";
    std::ofstream(dir / "notes.txt") << "skipped";
    std::string out = dir / "allcfg";
    std::string folder = dir.Path();
    const char* argv[] = {"tez-pack", folder.c_str(), out.c_str()};
    ASSERT_EQ(PackTool::Main(3, const_cast<char**>(argv)), 0);

    auto bytes = FileOpUtils::SafeReadAllBytes(out);
    ASSERT_TRUE(bytes);
    auto dic = FileReader::ReadFile_BytesDic(*bytes);
    ASSERT_EQ(dic.size(), 2u);
    // '_' (0x5F) sorts before 'z' (0x7A), so this entry comes first although its file was written
    // second.
    EXPECT_EQ(dic[0].first, "___cfgVers");
    EXPECT_EQ(Inflate(dic[0].second, 100), "{\"zed\":1}");
    EXPECT_EQ(dic[1].first, "zed");
    EXPECT_EQ(Inflate(dic[1].second, 100), "{\"ver\":1}");
}

// With --assets each table is also a length-prefixed asset under the label "Cfgs"; the label
// file's other labels stay.
TEST(PackTool, WritesEachTableAsALabelledAsset) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "tables");
    std::filesystem::create_directories(dir / "root");
    std::ofstream(dir / "tables/zed.json") << "{\"ver\":1}";
    std::ofstream(dir / "tables/___cfgVers.json") << "{\"zed\":1}";
    std::ofstream(dir / "root/labels.json") << R"({"Other": ["a.txt"], "Cfgs": ["old.bytes"]})";
    std::string tables = dir / "tables", out = dir / "allcfg", root = dir / "root";
    const char* argv[] = {"tez-pack", tables.c_str(), out.c_str(), "--assets", root.c_str()};
    ASSERT_EQ(PackTool::Main(5, const_cast<char**>(argv)), 0);

    auto bytes = FileOpUtils::SafeReadAllBytes(dir / "root/Cfgs/zed.bytes");
    ASSERT_TRUE(bytes);
    ASSERT_GT(bytes->size(), 4u);
    // The prefix is little-endian and counts the stream alone, without its own four bytes.
    const uint32_t length = (*bytes)[0] | (*bytes)[1] << 8 | (*bytes)[2] << 16 | (*bytes)[3] << 24;
    EXPECT_EQ(length, bytes->size() - 4);
    EXPECT_EQ(Inflate(std::vector<uint8_t>(bytes->begin() + 4, bytes->end()), 100), "{\"ver\":1}");
    // The old "Cfgs" list is replaced, not added to: old.bytes is gone.
    EXPECT_EQ(FileOpUtils::ReadAll(dir / "root/labels.json"),
              R"({"Other":["a.txt"],"Cfgs":["Cfgs/___cfgVers.bytes","Cfgs/zed.bytes"]})");
}

TEST(PackTool, RejectsBadInput) {
    test::TempDir dir;
    std::ofstream(dir / "名.json") << "{}";
    std::string folder = dir.Path(), out = dir / "allcfg";
    const char* argv[] = {"tez-pack", folder.c_str(), out.c_str()};
    EXPECT_EQ(PackTool::Main(3, const_cast<char**>(argv)), 1);
    // A count of 2 hides the output argument.
    EXPECT_EQ(PackTool::Main(2, const_cast<char**>(argv)), 2);
    std::string missing = dir / "none";
    const char* argv2[] = {"tez-pack", missing.c_str(), out.c_str()};
    EXPECT_EQ(PackTool::Main(3, const_cast<char**>(argv2)), 1);
    EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace tez::tools

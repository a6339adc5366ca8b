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
    uLongf len = size;
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(out.data()), &len, z.data(), z.size()), Z_OK);
    out.resize(len);
    return out;
}

TEST(PackTool, PacksJsonTablesInNameOrder) {
    test::TempDir dir;
    std::ofstream(dir / "zed.json") << "{\"ver\":1}";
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
    EXPECT_EQ(dic[0].first, "___cfgVers");
    EXPECT_EQ(Inflate(dic[0].second, 100), "{\"zed\":1}");
    EXPECT_EQ(dic[1].first, "zed");
    EXPECT_EQ(Inflate(dic[1].second, 100), "{\"ver\":1}");
}

TEST(PackTool, RejectsBadInput) {
    test::TempDir dir;
    std::ofstream(dir / "名.json") << "{}";
    std::string folder = dir.Path(), out = dir / "allcfg";
    const char* argv[] = {"tez-pack", folder.c_str(), out.c_str()};
    EXPECT_EQ(PackTool::Main(3, const_cast<char**>(argv)), 1);
    EXPECT_EQ(PackTool::Main(2, const_cast<char**>(argv)), 2);
    std::string missing = dir / "none";
    const char* argv2[] = {"tez-pack", missing.c_str(), out.c_str()};
    EXPECT_EQ(PackTool::Main(3, const_cast<char**>(argv2)), 1);
    EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace tez::tools

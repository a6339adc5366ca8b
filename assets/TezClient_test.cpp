// The built tez-client program, run on temporary data folders: its exit codes and the summary
// lines it prints from the sample pack, and a clear failure for bad input.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace tez::test {
namespace {

struct RunResult {
    int code = -1;
    std::string out;  // stdout and stderr together
};

std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

RunResult RunClient(const std::vector<std::string>& args) {
    std::string cmd = Quote(TEZ_CLIENT_PATH);
    for (const std::string& a : args) cmd += " " + Quote(a);
    cmd += " 2>&1";
    RunResult r;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (pipe == nullptr) return r;
    std::array<char, 4096> buf{};
    size_t n = 0;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) r.out.append(buf.data(), n);
    const int status = pclose(pipe);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class TezClient : public ::testing::Test {
  protected:
    TempDir dir;
    std::string DataDir() const { return dir / "data"; }
};

TEST_F(TezClient, PrintsTheSummaryOfTheSamplePack) {
    const std::vector<std::string> lines = {
        "tez-client: configuration ready (language simplified)\n",
        "generals: 6 (刘备, 关羽, 张飞, 诸葛亮, 曹操, 夏侯惇)\n",
        "skills: 10 (弓箭射击, 盾兵击打, 骑兵冲击, 长枪突刺, 仁德, 武圣, 咆哮, 火计, 奸雄, 刚烈)\n",
        "stages: 3 (桃园初战, 博望坡火攻, 校场演武)\n",
    };
    // The first run rebuilds the cache from the pack, the second finds it valid and keeps it.
    for (const char* run : {"rebuild", "cached"}) {
        SCOPED_TRACE(run);
        RunResult r = RunClient({"--data-dir", DataDir(), "--list-stages"});
        EXPECT_EQ(r.code, 0) << r.out;
        for (const std::string& line : lines) EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
        EXPECT_NE(r.out.find("root0_s2\t博望坡火攻\n"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("开始拷贝工程目录配置") != std::string::npos, std::string(run) == "rebuild")
            << r.out;
    }
    EXPECT_TRUE(std::filesystem::exists(DataDir() + "/Cfgs_v123/simplified/configures.bytes"));
    // Without --list-stages the stage lines are left out.
    EXPECT_EQ(RunClient({"--data-dir", DataDir()}).out.find("root0_s1\t"), std::string::npos);
}

TEST_F(TezClient, BadInputEndsWithAMessageAndAnExitCode) {
    const std::string damaged = dir / "damaged";
    std::filesystem::create_directories(damaged + "/Cfgs/simplified");
    {
        std::ifstream in(std::string(TEZ_SAMPLE_ASSET_DIR) + "/Cfgs/simplified/allcfg", std::ios::binary);
        std::string pack((std::istreambuf_iterator<char>(in)), {});
        ASSERT_GT(pack.size(), 200u);
        std::ofstream(damaged + "/Cfgs/simplified/allcfg", std::ios::binary)
            << pack.substr(0, pack.size() / 2);
    }
    std::ofstream(dir / "plainfile") << "x";

    struct Case {
        const char* name;
        std::vector<std::string> args;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {"unknown option", {"--data-dir", dir / "a", "--fast"}, 2, "unknown argument '--fast'"},
        {"option without folder", {"--data-dir"}, 2, "--data-dir needs a folder"},
        {"missing pack", {"--data-dir", dir / "b", "--assets", dir / "none"}, 1, "is missing or damaged"},
        {"damaged pack", {"--data-dir", dir / "c", "--assets", damaged}, 1, "is missing or damaged"},
        {"data folder not writable", {"--data-dir", dir / "plainfile/sub"}, 3, "cannot be written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunResult r = RunClient(c.args);
        EXPECT_EQ(r.code, c.code) << r.out;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("configuration ready"), std::string::npos) << r.out;
    }
    // A damaged pack leaves no marker, so the next start tries the rebuild again.
    EXPECT_FALSE(std::filesystem::exists(dir / "c/Cfgs_v123/simplified/configures.bytes"));

    // A cache file damaged after a good start: the table reads as missing, the run says which.
    ASSERT_EQ(RunClient({"--data-dir", dir / "e"}).code, 0);
    std::ofstream(dir / "e/Cfgs_v123/simplified/genCon.bytes", std::ios::trunc) << R"({"g_x": {"xing": )";
    RunResult r = RunClient({"--data-dir", dir / "e"});
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("the configuration lacks the tables: genCon\n"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace tez::test

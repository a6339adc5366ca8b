// The built tez-client program, run on temporary data folders: its exit codes and the summary
// lines it prints from the sample pack, a clear failure for bad input, and the battles it plays
// on the sample stages against golden files.
//
// The golden files are assets/golden/<stage>.json (the replay and the result record, written by
// --replay-out, the creation time left out) and <stage>.txt (the printed battle). After a
// deliberate change of the battle rules, the AI or the sample tables, rewrite them with
//     TEZ_UPDATE_GOLDEN=1 ./tez_main_tests --gtest_filter='TezClient.*Golden*'
// and review the difference before committing it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/json/JsonData.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonWriter.h"
#include "tests/support/FileText.h"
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

// stderr goes with stdout unless `stdoutOnly` (the progress line and the log depend on timing).
RunResult RunClient(const std::vector<std::string>& args, bool stdoutOnly = false) {
    std::string cmd = Quote(TEZ_CLIENT_PATH);
    for (const std::string& a : args) cmd += " " + Quote(a);
    cmd += stdoutOnly ? " 2>/dev/null" : " 2>&1";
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

// A run that must fail: its exit code, a part of its message, and a text it must not print.
struct ExitCase {
    const char* name;
    std::vector<std::string> args;
    int code;
    const char* message;
};

// `lead` goes before each case's own arguments.
void ExpectExits(const std::vector<ExitCase>& cases, const std::string& absent,
                 const std::vector<std::string>& lead = {}) {
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = lead;
        args.insert(args.end(), c.args.begin(), c.args.end());
        RunResult r = RunClient(args);
        EXPECT_EQ(r.code, c.code) << r.out;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("stopped with exit code " + std::to_string(c.code) + "\n"), std::string::npos)
            << r.out;
        EXPECT_EQ(r.out.find(absent), std::string::npos) << r.out;
    }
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
    // The first run rebuilds the cache from the pack, the second finds it valid and keeps it;
    // --verbose echoes the engine log, which tells the two apart.
    for (const char* run : {"rebuild", "cached"}) {
        SCOPED_TRACE(run);
        RunResult r = RunClient({"--data-dir", DataDir(), "--list-stages", "--verbose"});
        EXPECT_EQ(r.code, 0) << r.out;
        for (const std::string& line : lines) EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
        EXPECT_NE(r.out.find("root0_s2\t博望坡火攻\n"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("[Log] tez-client started"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("开始拷贝工程目录配置") != std::string::npos, std::string(run) == "rebuild")
            << r.out;
    }
    EXPECT_TRUE(std::filesystem::exists(DataDir() + "/Cfgs_v123/simplified/configures.bytes"));
    // Without --list-stages the stage lines are left out.
    EXPECT_EQ(RunClient({"--data-dir", DataDir()}).out.find("root0_s1\t"), std::string::npos);
}

// A start on a fresh data folder prints the program's own lines only; its log file holds the
// engine's lines, and no error among them.
TEST_F(TezClient, QuietStartLogsToTheFileOnly) {
    RunResult r = RunClient({"--data-dir", DataDir(), "--list-stages"});
    ASSERT_EQ(r.code, 0) << r.out;
    for (const char* engine : {"[Log]", "[Warning]", "[Error]", "开始拷贝工程目录配置"})
        EXPECT_EQ(r.out.find(engine), std::string::npos) << engine << "\n" << r.out;
    std::string log;
    for (const auto& entry : std::filesystem::directory_iterator(DataDir() + "/log"))
        log += ReadFileText(entry.path().string());
    EXPECT_NE(log.find("开始拷贝工程目录配置"), std::string::npos) << log;
    EXPECT_EQ(log.find("[Error]"), std::string::npos) << log;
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

    ExpectExits(
        {
            {"unknown option", {"--data-dir", dir / "a", "--fast"}, 2, "unknown argument '--fast'"},
            {"option without folder", {"--data-dir"}, 2, "--data-dir needs a folder"},
            {"missing pack", {"--data-dir", dir / "b", "--assets", dir / "none"}, 1, "is missing or damaged"},
            {"damaged pack", {"--data-dir", dir / "c", "--assets", damaged}, 1, "is missing or damaged"},
            {"data folder not writable", {"--data-dir", dir / "plainfile/sub"}, 3, "cannot be written"},
        },
        "configuration ready");
    // A damaged pack leaves no marker, so the next start tries the rebuild again.
    EXPECT_FALSE(std::filesystem::exists(dir / "c/Cfgs_v123/simplified/configures.bytes"));

    // A cache file damaged after a good start: the table reads as missing, the run says which.
    ASSERT_EQ(RunClient({"--data-dir", dir / "e"}).code, 0);
    std::ofstream(dir / "e/Cfgs_v123/simplified/genCon.bytes", std::ios::trunc) << R"({"g_x": {"xing": )";
    RunResult r = RunClient({"--data-dir", dir / "e"});
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("the configuration lacks the tables: genCon\n"), std::string::npos) << r.out;
}

// The replay file as compared: the creation time of the fight record is the clock's, so it
// is left out, and the text is indented for readable differences.
std::string Normalised(const std::string& text) {
    TezJson::JsonData file = TezJson::JsonMapper::ToObject(text);
    for (const char* part : {"replay", "result"}) {
        TezJson::JsonData additional = file[part]["additional"];
        if (additional.IsObject()) additional.Remove("create_time");
    }
    TezJson::JsonWriter writer;
    writer.PrettyPrint(true);
    file.ToJson(writer);
    return writer.ToString() + "\n";
}

// The printed battle: the lines from the stage line to the end line.
std::string BattleLines(const std::string& out) {
    const size_t from = out.find("\nStage ");
    const size_t over = out.find("\nBattle over", from);
    if (from == std::string::npos || over == std::string::npos) return std::string();
    return out.substr(from + 1, out.find('\n', over + 1) - from);
}

void CompareWithGolden(const std::string& name, const std::string& actual) {
    const std::string path = std::string(TEZ_GOLDEN_DIR) + "/" + name;
    if (std::getenv("TEZ_UPDATE_GOLDEN") != nullptr) {
        WriteFileText(path, actual);
        return;
    }
    const std::string golden = ReadFileText(path);
    ASSERT_FALSE(golden.empty()) << "no golden file " << path << " (see the top of this file)";
    EXPECT_EQ(actual, golden) << path;
}

TEST_F(TezClient, PlaysEachSampleStageAsItsGoldenReplay) {
    for (const char* stage : {"root0_s1", "root0_s2", "nor_YWT0"}) {
        SCOPED_TRACE(stage);
        const std::string file = dir / (std::string(stage) + ".json");
        const RunResult r =
            RunClient({"--data-dir", DataDir(), "--stage", stage, "--seed", "7", "--replay-out", file}, true);
        ASSERT_EQ(r.code, 0) << r.out;
        const std::string lines = BattleLines(r.out);
        EXPECT_EQ(lines.rfind(std::string("Stage ") + stage + " ", 0), 0u) << r.out;
        EXPECT_NE(lines.find("\nBattle over in round "), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("Replay and result written to " + file + "\n"), std::string::npos) << r.out;
        CompareWithGolden(std::string(stage) + ".txt", lines);
        CompareWithGolden(std::string(stage) + ".json", Normalised(ReadFileText(file)));
    }
}

TEST_F(TezClient, TheSameSeedPlaysTheSameBattle) {
    std::vector<RunResult> runs;
    std::vector<std::string> files;
    for (const char* run : {"a.json", "b.json"}) {
        files.push_back(dir / run);
        runs.push_back(
            RunClient({"--data-dir", DataDir(), "--seed", "12345", "--replay-out", files.back()}, true));
        ASSERT_EQ(runs.back().code, 0) << runs.back().out;
    }
    EXPECT_FALSE(BattleLines(runs[0].out).empty()) << runs[0].out;
    EXPECT_EQ(BattleLines(runs[0].out), BattleLines(runs[1].out));
    EXPECT_EQ(Normalised(ReadFileText(files[0])), Normalised(ReadFileText(files[1])));
    // The default stage is the first of the stage table.
    EXPECT_NE(runs[0].out.find("\nStage root0_s1 桃园初战, seed 12345: "), std::string::npos) << runs[0].out;
}

TEST_F(TezClient, ForecastsTheStage) {
    const RunResult r = RunClient({"--data-dir", DataDir(), "--stage", "nor_YWT0", "--forecast"});
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("Forecast: "), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Battle over"), std::string::npos) << r.out;
}

TEST_F(TezClient, BadBattleOptionsEndWithAMessageAndAnExitCode) {
    std::filesystem::create_directories(dir / "folder");
    ExpectExits(
        {
            {"unknown stage",
             {"--stage", "nope"},
             2,
             "unknown stage 'nope' (known stages: root0_s1, root0_s2, nor_YWT0)"},
            {"seed not a number", {"--seed", "12a"}, 2, "--seed needs a whole number"},
            {"negative seed", {"--seed", "-1"}, 2, "--seed needs a whole number"},
            {"seed without value", {"--seed"}, 2, "--seed needs a value"},
            {"stage without value", {"--stage", ""}, 2, "--stage needs a value"},
            {"forecast with an output file",
             {"--forecast", "--replay-out", dir / "x.json"},
             2,
             "--replay-out needs a played battle"},
            {"output folder missing",
             {"--replay-out", dir / "none/x.json"},
             4,
             "cannot be written: its folder"},
            {"output is a folder", {"--replay-out", dir / "folder"}, 4, "cannot be written: it is a folder"},
        },
        "Battle over", {"--data-dir", DataDir()});
    EXPECT_FALSE(std::filesystem::exists(dir / "none"));
}

TEST_F(TezClient, AStageThatBuildsNoBattleEndsWithAMessage) {
    // A pack of the sample tables whose stage table also holds damaged stages.
    const std::string tables = dir / "tables";
    std::filesystem::copy(TEZ_SAMPLE_TABLE_DIR, tables);
    TezJson::JsonData stages =
        TezJson::JsonMapper::ToObject(ReadFileText(tables + "/barriers_child_nor.json"));
    const auto damaged = [&](const char* id) {
        stages.SetJsonData(id, TezJson::JsonMapper::ToObject(stages["nor_YWT0"].ToJson()));
        return stages[id];
    };
    damaged("no_sides").Remove("teamList");
    damaged("one_side").SetJsonData("teamList", TezJson::JsonMapper::ToObject("[{}]"));
    damaged("no_id")["teamList"][1]["genList"].SetJsonData(0, TezJson::JsonMapper::ToObject(R"({"lv": 1})"));
    WriteFileText(tables + "/barriers_child_nor.json", stages.ToJson());
    const std::string pack = dir / "assets/Cfgs/simplified/allcfg";
    std::filesystem::create_directories(dir / "assets/Cfgs/simplified");
    ASSERT_EQ(
        std::system((Quote(TEZ_PACK_PATH) + " " + Quote(tables) + " " + Quote(pack) + " >/dev/null").c_str()),
        0);

    ExpectExits(
        {
            {"no sides", {"--stage", "no_sides"}, 1, "stage no_sides cannot be built: "},
            {"one side", {"--stage", "one_side"}, 1, "stage one_side does not hold two sides"},
            {"a general without an id", {"--stage", "no_id"}, 1, "stage no_id cannot be built: "},
        },
        "Battle over", {"--data-dir", DataDir(), "--assets", dir / "assets"});
}

}  // namespace
}  // namespace tez::test

// The built tez-client program, run on temporary data folders: its exit codes and the summary
// lines it prints from the sample pack, a clear failure for bad input, and the battles it plays
// on the sample stages against golden files.
//
// The golden files are assets/golden/<stage>_<player>.json (the board's replay, the result record
// and the game server's answer, written by --replay-out, the creation times left out) and
// <stage>_<player>.txt (the printed battle and answer), for the scripted player's taps and the
// window's automatic play. After a deliberate change of the battle rules, the AI, the battle
// window or the sample tables, rewrite them with
//     TEZ_UPDATE_GOLDEN=1 ./tez_client_runs_tests --gtest_filter='TezClient.*Golden*'
// and review the difference before committing it.
#include <gtest/gtest.h>
#include <cctype>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/json/JsonData.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonWriter.h"
#include "tests/support/FileText.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempDir.h"

namespace tez::test {
namespace {

using RunResult = CommandResult;

// The battle mode. stderr goes with stdout unless `stdoutOnly` (the progress line and the log
// depend on timing). `shell` goes before the command (limits for the run).
RunResult RunClient(std::vector<std::string> args, bool stdoutOnly = false, const std::string& shell = "") {
    args.insert(args.begin(), "battle");
    return RunCommand(shell + CommandLine(TEZ_CLIENT_PATH, args) + (stdoutOnly ? " 2>/dev/null" : " 2>&1"));
}

// A run that must fail: its exit code, a part of its message, and a text it must not print.
struct ExitCase {
    const char* name;
    std::vector<std::string> args;
    int code;
    std::string message;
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
        if (r.out.find("--help)\n") != std::string::npos) {
            // A bad command line is one line, the usage left to --help.
            EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
        } else {
            EXPECT_NE(r.out.find("stopped with exit code " + std::to_string(c.code) + "\n"),
                      std::string::npos)
                << r.out;
        }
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
        "generals: 14 (刘备, 关羽, 张飞, 诸葛亮, 曹操, 夏侯惇, 赵云, 华佗, 糜竺, 孙尚香, 貂蝉, 吕布, 简雍, "
        "周仓)\n",
        "skills: 10 (弓箭射击, 盾兵击打, 骑兵冲击, 长枪突刺, 仁德, 武圣, 咆哮, 火计, 奸雄, 刚烈)\n",
        "stages: 5 (桃园初战, 博望坡火攻, 资源点争夺, 资源点激战, 校场演武)\n",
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
// engine's lines, and no error among them; nor does a battle played after it.
TEST_F(TezClient, QuietStartLogsToTheFileOnly) {
    RunResult r = RunClient({"--data-dir", DataDir(), "--list-stages"});
    ASSERT_EQ(r.code, 0) << r.out;
    for (const char* engine : {"[Log]", "[Warning]", "[Error]", "开始拷贝工程目录配置"})
        EXPECT_EQ(r.out.find(engine), std::string::npos) << engine << "\n" << r.out;
    const auto logText = [this] {
        std::string log;
        for (const auto& entry : std::filesystem::directory_iterator(DataDir() + "/log"))
            log += ReadFileText(entry.path().string());
        return log;
    };
    std::string log = logText();
    EXPECT_NE(log.find("开始拷贝工程目录配置"), std::string::npos) << log;
    EXPECT_EQ(log.find("[Error]"), std::string::npos) << log;

    ASSERT_EQ(RunClient({"--data-dir", DataDir(), "--stage", "root0_s1"}).code, 0);
    log = logText();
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
    std::filesystem::create_directories(dir / "emptyassets/Cfgs");
    std::filesystem::create_directories(dir / "b");

    ExpectExits(
        {
            {"unknown option",
             {"--data-dir", dir / "a", "--fast"},
             2,
             "tez-client battle: unknown option '--fast' (see tez-client battle --help)\n"},
            {"option without folder", {"--data-dir"}, 2, "--data-dir needs a value"},
            {"flag with a value", {"--forecast=yes"}, 2, "--forecast takes no value"},
            {"missing asset folder",
             {"--data-dir", dir / "b", "--assets", dir / "none"},
             2,
             "the asset folder " + dir / "none" + " does not exist (see tez-client battle --help)\n"},
            {"asset folder without assets",
             {"--data-dir", dir / "b", "--assets", dir / "b"},
             2,
             "holds neither"},
            {"data folder a file",
             {"--data-dir", dir / "plainfile"},
             2,
             "the data folder " + dir / "plainfile" + " is not a folder"},
            {"missing pack",
             {"--data-dir", dir / "b", "--assets", dir / "emptyassets"},
             1,
             "is missing or damaged"},
            {"damaged pack", {"--data-dir", dir / "c", "--assets", damaged}, 1, "is missing or damaged"},
            {"data folder not writable", {"--data-dir", dir / "plainfile/sub"}, 3, "cannot be written"},
        },
        "configuration ready");
    // A damaged pack leaves no marker, so the next start tries the rebuild again.
    EXPECT_FALSE(std::filesystem::exists(dir / "c/Cfgs_v123/simplified/configures.bytes"));
    // A cache file damaged after a good start: see DamagedDataFolderIsRepairedOrSaysWhatFailed.

    // Messages leave the process with their secrets masked, as the log does.
    std::ofstream(dir / "token=SECRET1") << "x";
    const RunResult masked = RunClient({"--data-dir", dir / "token=SECRET1/sub"});
    EXPECT_EQ(masked.code, 3) << masked.out;
    EXPECT_NE(masked.out.find("token=*** cannot be written"), std::string::npos) << masked.out;
    EXPECT_EQ(masked.out.find("SECRET1"), std::string::npos) << masked.out;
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

// The battle through the window: from the stage line to the last line of the game server's
// answer (one line per general of the player's side), the scripted player's own lines left out.
std::string WindowBattleLines(const std::string& printed) {
    std::string out;
    std::istringstream in(printed);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("  [player] ", 0) != 0) out += line + "\n";
    const size_t from = out.find("\nStage ");
    const size_t result = out.find("\nResult from the game server: ", from);
    if (from == std::string::npos || result == std::string::npos) return std::string();
    size_t end = out.find('\n', result + 1);
    // then the general lines, "<name>: lv ..."
    for (size_t next = end; next != std::string::npos;) {
        const size_t lineEnd = out.find('\n', next + 1);
        if (lineEnd == std::string::npos) break;
        const std::string line = out.substr(next + 1, lineEnd - next - 1);
        if (line.find(": lv ") == std::string::npos) break;
        end = next = lineEnd;
    }
    return out.substr(from + 1, end - from);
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

std::string CacheFile(const std::string& data, const std::string& table) {
    return data + "/Cfgs_v123/simplified/" + table + ".bytes";
}

// A data folder damaged after a good start, the ways phones damage it: each ends in a repaired
// start that plays the same battle as an undamaged folder, or in its exit code and a message
// saying what failed. None crashes, none plays a battle on damaged data.
// The ways a data folder is found damaged; each runs a whole battle, so each is a test of its own.
struct DamageCase {
    const char* name;
    std::function<void(const std::string& data)> damage;
    int code;  // 0: the battle as from an undamaged folder
    const char* message;
    std::string shell = {};  // put before the command (limits, traps)
};

// The replay written beside the data folder, and a killed write's leftover of it.
std::string ReplayOf(const std::string& data) {
    return data + ".r.json";
}
std::string ReplayLeftover(const std::string& data) {
    const std::filesystem::path path(data);
    return (path.parent_path() / ("." + path.filename().string() + ".r.json.tmp-Ab12Cd")).string();
}

const std::vector<DamageCase>& DamageCases() {
    namespace fs = std::filesystem;
    static const std::vector<DamageCase> cases = {
        {"a table cut short", [](const std::string& d) { fs::resize_file(CacheFile(d, "genCon"), 1000); }, 0,
         ""},
        {"a table deleted", [](const std::string& d) { fs::remove(CacheFile(d, "genCon")); }, 0, ""},
        {"a table overwritten with noise",
         [](const std::string& d) {
             std::string noise;
             for (int i = 0; i < 300; ++i) noise.push_back(static_cast<char>((i * 7919 + 13) % 256));
             WriteFileText(CacheFile(d, "basic"), noise);
         },
         0, ""},
        {"the stage table cut short",
         [](const std::string& d) { fs::resize_file(CacheFile(d, "barriers_child_root0"), 100); }, 0, ""},
        {"a table changed in place, same length",
         [](const std::string& d) {
             std::string text = ReadFileText(CacheFile(d, "basic"));
             text[text.find_first_of("123456789")] = '0';
             WriteFileText(CacheFile(d, "basic"), text);
         },
         0, ""},
        {"the versions record cut (rebuild)",
         [](const std::string& d) { fs::resize_file(CacheFile(d, "___cfgVers"), 10); }, 0, ""},
        {"the check record deleted (rebuild)",
         [](const std::string& d) { fs::remove(CacheFile(d, "___cfgChecks")); }, 0, ""},
        {"leftovers of killed writes",
         [](const std::string& d) {
             WriteFileText(d + "/ShareObject00/.ShareObject_basic.tmp-Ab12Cd", "{");
             WriteFileText(CacheFile(d, ".genCon") + ".tmp-123456", "{");
             WriteFileText(ReplayLeftover(d), std::string(440 * 1024, 'x'));
             // A folder the program does not write is not its to clean.
             fs::create_directories(d + "/photos");
             WriteFileText(d + "/photos/.holiday.jpg.tmp-Ab12Cd", "x");
         },
         0, ""},
        {"the cache folder is a file",
         [](const std::string& d) {
             fs::remove_all(d + "/Cfgs_v123");
             WriteFileText(d + "/Cfgs_v123", "x");
         },
         3, "cannot be written: Not a directory"},
        // A file size limit stands for a full disk: the rebuild's first large table fails.
        {"a full disk during the rebuild", [](const std::string& d) { fs::remove_all(d + "/Cfgs_v123"); }, 3,
         "/Cfgs_v123/simplified/ cannot be written: File too large", "trap '' XFSZ; ulimit -f 2; "},
        {"a folder in place of a table file",
         [](const std::string& d) {
             fs::remove(CacheFile(d, "genCon"));
             fs::create_directories(CacheFile(d, "genCon") + "/inner");
         },
         0, ""},
        {"a sparse 1 GB file in place of a table file",
         [](const std::string& d) { fs::resize_file(CacheFile(d, "basic"), uint64_t{1} << 30); }, 0, ""},
        {"a folder in place of the settings file",
         [](const std::string& d) {
             fs::remove(d + "/ShareObject00/ShareObject_basic");
             fs::create_directories(d + "/ShareObject00/ShareObject_basic/inner");
         },
         0, ""},
    };
    return cases;
}

class TezClientDamagedFolder : public TezClient, public ::testing::WithParamInterface<size_t> {};

TEST_P(TezClientDamagedFolder, IsRepairedOrSaysWhatFailed) {
    const std::string undamaged = ReadFileText(std::string(TEZ_GOLDEN_DIR) + "/root0_s1_taps.txt");
    ASSERT_FALSE(undamaged.empty());
    namespace fs = std::filesystem;
    const DamageCase& c = DamageCases()[GetParam()];
    SCOPED_TRACE(c.name);
    const std::string data = dir / "damaged";
    ASSERT_EQ(RunClient({"--data-dir", data, "--list-stages"}).code, 0);
    c.damage(data);
    const RunResult r =
        RunClient({"--data-dir", data, "--stage", "root0_s1", "--seed", "7", "--replay-out", ReplayOf(data)},
                  false, c.shell);
    EXPECT_EQ(r.code, c.code) << r.out;
    if (c.code == 0) {
        EXPECT_EQ(WindowBattleLines(r.out), undamaged) << r.out;
        // Repaired for good: the next start finds nothing to repair.
        const RunResult again = RunClient({"--data-dir", data, "--list-stages", "--verbose"});
        EXPECT_EQ(again.out.find("taken again from the pack"), std::string::npos) << again.out;
        EXPECT_EQ(again.out.find("开始拷贝工程目录配置"), std::string::npos) << again.out;
    } else {
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("stopped with exit code " + std::to_string(c.code) + "\n"), std::string::npos)
            << r.out;
        EXPECT_EQ(r.out.find("Battle over"), std::string::npos) << r.out;
    }
    if (std::string(c.name) == "leftovers of killed writes") {
        for (const std::string& left :
             {data + "/ShareObject00/.ShareObject_basic.tmp-Ab12Cd",
              data + "/Cfgs_v123/simplified/.genCon.bytes.tmp-123456", ReplayLeftover(data)})
            EXPECT_FALSE(fs::exists(left)) << left;
        EXPECT_TRUE(fs::exists(data + "/photos/.holiday.jpg.tmp-Ab12Cd"));
    }
}

// Each case named after its damage: "a table cut short" runs as ATableCutShort.
std::string DamageName(const ::testing::TestParamInfo<size_t>& info) {
    std::string name;
    bool upper = true;
    for (const char* c = DamageCases()[info.param].name; *c != '\0'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c)) == 0) {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        upper = false;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EachDamage, TezClientDamagedFolder,
                         ::testing::Range<size_t>(0, DamageCases().size()), DamageName);

// Without a log file or kept settings the battle still runs; each lack is said once.
TEST_F(TezClient, UnwritableLogOrSettingsFoldersAreSaidOnce) {
    namespace fs = std::filesystem;
    const std::string data = DataDir();
    fs::create_directories(data);
    // Files where the folders belong: nothing can be made under them, even as root.
    WriteFileText(data + "/log", "x");
    WriteFileText(data + "/ShareObject00", "x");
    const RunResult r = RunClient({"--data-dir", data, "--list-stages"});
    EXPECT_EQ(r.code, 0) << r.out;
    for (const std::string said : {"the log folder " + data + "/log/ cannot be written",
                                   "the settings folder " + data + "/ShareObject00/ cannot be written"}) {
        const size_t at = r.out.find(said);
        EXPECT_NE(at, std::string::npos) << r.out;
        EXPECT_EQ(r.out.find(said, at + 1), std::string::npos) << r.out;
    }
}

// The numbers of results the stand-in's snapshots held, from the --verbose end line; empty
// when the line is missing.
std::vector<int> SnapshotResults(const std::string& out) {
    const std::string lead = "battle snapshots (after results";
    const size_t at = out.find(lead);
    std::vector<int> counts;
    if (at == std::string::npos) return counts;
    std::istringstream in(out.substr(at + lead.size(), out.find(')', at) - at - lead.size()));
    for (int n = 0; in >> n;) counts.push_back(n);
    return counts;
}

// The stand-in kept one snapshot after each batch the player's step played: never two of the
// same results, and between two moves of the player's side in one step always one.
void ExpectASnapshotAfterEachBatch(const TezJson::JsonData& actions, const std::vector<int>& kept) {
    ASSERT_FALSE(kept.empty());
    EXPECT_TRUE(std::adjacent_find(kept.begin(), kept.end(), std::greater_equal<int>()) == kept.end());
    EXPECT_LE(kept.back(), actions.Count());
    int lastMove = -1;
    for (int i = 0; i < actions.Count(); ++i) {
        const TezJson::JsonData r = actions[i];
        const std::string type = r.IsObject() && r.ContainsKey("t") ? r["t"].ToText() : std::string();
        if (type == "round") lastMove = -1;
        if (type != "move" || !r.ContainsKey("teamIndex") || r["teamIndex"].ToInt() != 0) continue;
        if (lastMove >= 0) {
            SCOPED_TRACE("the move at result " + std::to_string(i));
            EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [&](int n) { return n > lastMove && n <= i; }));
        }
        lastMove = i;
    }
}

// Each sample stage played through the battle window against the embedded stand-in with a fixed
// seed, the player's side by the scripted player's taps or by the window's automatic play: the
// lines as the board plays them and the game server's answer, and the written replay, equal to
// the golden files assets/golden/<stage>_<mode>.txt and .json; one round count throughout; a
// snapshot after each batch of the player's steps; a normal battle logs no error; the written
// replay played back prints the same battle.
void PlayEachSampleStage(const std::string& mode, const TempDir& dir) {
    const std::string dataDir = dir / "data";
    const auto logErrors = [&dataDir] {
        std::string found;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir + "/log", ec)) {
            std::istringstream in(ReadFileText(entry.path().string()));
            for (std::string line; std::getline(in, line);)
                if (line.find("][Error]") != std::string::npos ||
                    line.find("][Exception]") != std::string::npos)
                    found += line + "\n";
        }
        return found;
    };
    for (const char* stage : {"root0_s1", "root0_s2", "nor_YWT0"}) {
        SCOPED_TRACE(std::string(stage) + " " + mode);
        const std::string name = std::string(stage) + "_" + mode;
        const std::string file = dir / (name + ".json");
        const RunResult r = RunClient({"--data-dir", dataDir, "--stage", stage, "--seed", "7", "--player",
                                       mode, "--verbose", "--replay-out", file},
                                      true);
        ASSERT_EQ(r.code, 0) << r.out;
        const std::string lines = WindowBattleLines(r.out);
        ASSERT_FALSE(lines.empty()) << r.out;
        EXPECT_EQ(lines.rfind(std::string("Stage ") + stage + " ", 0), 0u) << r.out;
        if (mode == "auto") EXPECT_NE(r.out.find("  [player] press AutoBut"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("Replay and result written to " + file + "\n"), std::string::npos) << r.out;
        // One round count: the end line's, the result record's, the replay's last result's.
        const size_t over = lines.find("\nBattle over in round ");
        ASSERT_NE(over, std::string::npos) << lines;
        const TezJson::JsonData written = TezJson::JsonMapper::ToObject(ReadFileText(file));
        const int rounds = written["result"]["rounds"].ToInt();
        const TezJson::JsonData actions = written["replay"]["actionList"];
        int lastRound = -1;
        for (int i = 0; i < actions.Count(); ++i) {
            if (actions[i].IsObject() && actions[i].ContainsKey("nowRound"))
                lastRound = std::max(lastRound, actions[i]["nowRound"].ToInt());
        }
        EXPECT_EQ(lastRound, rounds);
        EXPECT_NE(lines.find("(" + std::to_string(rounds) + (rounds == 1 ? " round" : " rounds") + " played)",
                             over),
                  std::string::npos)
            << lines;
        ExpectASnapshotAfterEachBatch(actions, SnapshotResults(r.out));
        CompareWithGolden(name + ".txt", lines);
        CompareWithGolden(name + ".json", Normalised(ReadFileText(file)));
        EXPECT_EQ(logErrors(), "");

        const RunResult replayed = RunClient({"--data-dir", dataDir, "--replay", file}, true);
        ASSERT_EQ(replayed.code, 0) << replayed.out;
        EXPECT_NE(replayed.out.find("Replay of stage " + std::string(stage) + " "), std::string::npos)
            << replayed.out;
        const std::string battle =
            lines.substr(lines.find('\n') + 1, lines.find('\n', over + 1) - lines.find('\n'));
        EXPECT_NE(replayed.out.find(battle), std::string::npos) << replayed.out;
    }
}

TEST_F(TezClient, PlaysEachSampleStageByTapsAsItsGoldenBattle) {
    PlayEachSampleStage("taps", dir);
}

TEST_F(TezClient, PlaysEachSampleStageByAutomaticPlayAsItsGoldenBattle) {
    PlayEachSampleStage("auto", dir);
}

// A replay written through the window plays back through the window's replay mode with the same
// battle lines; a short fight prints its loading text, the outcome and the result lines; a replay
// file that is not one, and an unknown stage, are refused with exit 2 naming what is wrong.
TEST_F(TezClient, TheWindowReplaysWhatItWroteAndSettlesAShortFight) {
    const std::string file = dir / "played.json";
    const RunResult played =
        RunClient({"--data-dir", DataDir(), "--seed", "3", "--player", "auto", "--replay-out", file}, true);
    ASSERT_EQ(played.code, 0) << played.out;
    EXPECT_NE(played.out.find("Replay and result written to " + file + "\n"), std::string::npos)
        << played.out;
    const RunResult replayed = RunClient({"--data-dir", DataDir(), "--replay", file}, true);
    ASSERT_EQ(replayed.code, 0) << replayed.out;
    const auto battle = [](const std::string& out) {
        const size_t from = out.find(" deploys: ");
        const size_t over = out.find("\nBattle over", from);
        return from == std::string::npos || over == std::string::npos
                   ? std::string()
                   : out.substr(from, out.find('\n', over + 1) - from);
    };
    ASSERT_FALSE(battle(played.out).empty()) << played.out;
    EXPECT_EQ(battle(replayed.out), battle(played.out)) << replayed.out;
    EXPECT_NE(replayed.out.find("Replay of stage root0_s1 "), std::string::npos) << replayed.out;
    // The replay prints what the window played, not what the file holds: a second end the file
    // carries is not played again, so its line is not printed.
    TezJson::JsonData doubled = TezJson::JsonMapper::ToObject(ReadFileText(file));
    TezJson::JsonData actions = doubled["replay"]["actionList"];
    ASSERT_GT(actions.Count(), 0);
    ASSERT_EQ(actions[actions.Count() - 1]["t"].ToText(), "gameOver");
    actions.AddJsonData(TezJson::JsonMapper::ToObject(actions[actions.Count() - 1].ToJson()));
    WriteFileText(dir / "doubled.json", doubled.ToJson());
    const RunResult twice = RunClient({"--data-dir", DataDir(), "--replay", dir / "doubled.json"}, true);
    ASSERT_EQ(twice.code, 0) << twice.out;
    EXPECT_EQ(battle(twice.out), battle(played.out)) << twice.out;
    size_t ends = 0;
    for (size_t at = twice.out.find("\nBattle over"); at != std::string::npos;
         at = twice.out.find("\nBattle over", at + 1))
        ++ends;
    EXPECT_EQ(ends, 1u) << twice.out;

    // the battle window over the board plan after round 2
    const std::string picture = dir / "window.png";
    const RunResult drawn = RunClient(
        {"--data-dir", DataDir(), "--snapshot", picture, "--snapshot-round", "2", "--snapshot-text", "cells"},
        true);
    ASSERT_EQ(drawn.code, 0) << drawn.out;
    EXPECT_NE(drawn.out.find("Battle window after round 2 drawn to " + picture + "\n"), std::string::npos)
        << drawn.out;
    EXPECT_EQ(ReadFileText(picture).substr(1, 3), "PNG");

    const RunResult settled = RunClient({"--data-dir", DataDir(), "--short"}, true);
    ASSERT_EQ(settled.code, 0) << settled.out;
    EXPECT_NE(settled.out.find("Short fight of stage root0_s1: 自动战斗中"), std::string::npos)
        << settled.out;
    EXPECT_NE(settled.out.find("\nResult from the game server: "), std::string::npos) << settled.out;
    EXPECT_NE(settled.out.find("\n关羽: lv "), std::string::npos) << settled.out;

    WriteFileText(dir / "not-a-replay.json", R"({"replay":{"teamList":[]}})");
    ExpectExits({{"not a replay",
                  {"--replay", dir / "not-a-replay.json"},
                  2,
                  "it is not a replay written by --replay-out"},
                 {"no such file", {"--replay", dir / "missing.json"}, 2, "missing.json cannot be played"},
                 {"unknown stage", {"--player", "taps", "--stage", "nowhere"}, 2, "unknown stage 'nowhere'"}},
                "Result from the game server", {"--data-dir", DataDir()});
}

// The scripted player retreats by taps after round 1: the information button, the detail
// dialog's retreat and the question's confirm; the result window and the game server's request
// both carry the withdrawal, and the battle is lost.
TEST_F(TezClient, TheScriptedPlayerRetreatsByTaps) {
    const RunResult r = RunClient({"--data-dir", DataDir(), "--retreat-after", "1", "--verbose"}, true);
    ASSERT_EQ(r.code, 0) << r.out;
    for (const char* line :
         {"\n  [player] press InfoBut\n  [player] press RetreatBut\nThe player retreats after round 1\n",
          "\n  [player] press EnterBtn\n", "\nResult from the game server: lost\n",
          "\nWithdrawal: the result window's \"withdraw\" 1, the game server's c2s_battle_result "
          "\"withdraw\" 1\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
    ExpectExits({{"retreat round 0", {"--retreat-after", "0"}, 2, "--retreat-after needs a round from 1"},
                 {"retreat in automatic play",
                  {"--retreat-after", "1", "--player", "auto"},
                  2,
                  "it cannot go with --player auto"}},
                "Result from the game server", {"--data-dir", DataDir()});
}

// From the same data folder state: a played battle leaves its formation in the settings, which the
// next battle's deployment starts from.
TEST_F(TezClient, TheSameSeedPlaysTheSameBattle) {
    std::vector<RunResult> runs;
    std::vector<std::string> files;
    for (const std::string run : {"a", "b"}) {
        files.push_back(dir / (run + ".json"));
        runs.push_back(RunClient(
            {"--data-dir", dir / (run + "-data"), "--seed", "12345", "--replay-out", files.back()}, true));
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

// The fight preview of the sample city attack against the stand-in: its title and estimate, and
// with an attack the confirmed battle played to its end; an unknown stage is a bad command line.
TEST_F(TezClient, PreviewsTheSampleCityAttackAndPlaysItsBattle) {
    const auto preview = [this](const std::vector<std::string>& extra) {
        std::vector<std::string> args{"preview", "--data-dir", DataDir()};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunCommand(CommandLine(TEZ_CLIENT_PATH, args) + " 2>&1");
    };
    const RunResult shown = preview({"--stage", "root0_s1"});
    ASSERT_EQ(shown.code, 0) << shown.out;
    EXPECT_NE(shown.out.find("Fight preview: 广宗 (stage root0_s1, fight type i1, city c_guangzong)\n"),
              std::string::npos)
        << shown.out;
    EXPECT_NE(shown.out.find("Estimate: 胜算"), std::string::npos) << shown.out;
    EXPECT_NE(
        shown.out.find("Side 0: 刘备 (我方), 总兵力：3600\n  generals: 刘备 10级, 关羽 10级, 张飞 10级\n"),
        std::string::npos)
        << shown.out;
    EXPECT_NE(shown.out.find("Side 1: 曹军前锋 (敌方), 总兵力：1000\n  generals: 夏侯惇 8级\n"),
              std::string::npos)
        << shown.out;
    EXPECT_NE(shown.out.find("Bar: 75 / 25\n"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("Closed without attacking (the opener's cancellation called)\n"),
              std::string::npos)
        << shown.out;
    // the arena's panel: its own kinds, its condition text and its attack times
    const RunResult arena = preview({"--stage", "nor_YWT0", "--fight-type", "ywt"});
    ASSERT_EQ(arena.code, 0) << arena.out;
    EXPECT_NE(arena.out.find("(进攻方)"), std::string::npos) << arena.out;
    EXPECT_NE(arena.out.find("Condition 1: 演武台挑战不消耗兵力与体力\n"), std::string::npos) << arena.out;
    EXPECT_NE(arena.out.find("Arena: 今日挑战次数：0/0, short fight off\n"), std::string::npos) << arena.out;
    const RunResult boss = preview({"--stage", "root0_s1", "--fight-type", "world_boss_0"});
    ASSERT_EQ(boss.code, 0) << boss.out;
    EXPECT_NE(boss.out.find("World boss: mission P_WorldBoss/wb_root0_s1"), std::string::npos) << boss.out;
    // a resource point: the city's points as the stand-in reports them, then the point's preview
    const RunResult point = preview({"--stage", "root0_resPoint_Lv0_0", "--fight-type", "res1"});
    ASSERT_EQ(point.code, 0) << point.out;
    EXPECT_NE(point.out.find("Resource points of 涿郡: 2 held, 1 of them yours; wood level 1 #0 yours\n"),
              std::string::npos)
        << point.out;
    EXPECT_NE(
        point.out.find(
            "Fight preview: 涿郡·1级木材 (stage root0_resPoint_Lv0_0, fight type res1, city c_zhuojun)"),
        std::string::npos)
        << point.out;
    EXPECT_EQ(shown.out.find("Battle over"), std::string::npos) << shown.out;
    const RunResult attacked = preview({"--stage", "root0_s1", "--attack"});
    ASSERT_EQ(attacked.code, 0) << attacked.out;
    EXPECT_NE(attacked.out.find("Confirmed with {}\n"), std::string::npos) << attacked.out;
    // 关羽's vice 周仓 and wife 貂蝉 pass him their shares, which he stands on the board with.
    EXPECT_NE(attacked.out.find("关羽's vices and wives add: attack +2.3 / +1.1, defence +3.0 / +0.9; on the "
                                "board: attack 158.9 / 128.0, defence 107.1 / 88.4\n"),
              std::string::npos)
        << attacked.out;
    EXPECT_NE(attacked.out.find("Stage root0_s1 桃园初战, seed 1: 刘备 (刘备, 关羽, 张飞) against"),
              std::string::npos)
        << attacked.out;
    EXPECT_NE(attacked.out.find("Battle over"), std::string::npos) << attacked.out;
    const RunResult unknown = preview({"--stage", "nowhere"});
    EXPECT_EQ(unknown.code, 2) << unknown.out;
    EXPECT_NE(unknown.out.find("tez-client preview: unknown stage 'nowhere'"), std::string::npos)
        << unknown.out;
}

// One stratagem on the sample enemy city through the windows, against the stand-in: the three
// proposals with their chances, the outcome, the enemy weakened in the rebuilt preview; with an
// attack the weakened battle is played.
TEST_F(TezClient, PreviewWorksAStratagemOnTheEnemyCity) {
    const RunResult r =
        RunCommand(CommandLine(TEZ_CLIENT_PATH, {"preview", "--data-dir", DataDir(), "--stage", "root0_s2",
                                                 "--stratagem", "--attack"}) +
                   " 2>&1");
    ASSERT_EQ(r.code, 0) << r.out;
    for (const char* line : {
             "Stratagems: 徐州, 剩余用计次数：3/3, 城中松懈，计策成功率提高10%\n",
             "Proposal 1: 刘备 (trick_huogong) ",
             " | 体力100  智力74 | 兵力降低15%~25% | 成功率：55%\n",
             "Proposal 3: 张飞 (trick_lijian) ",
             "Dialogue (g_liubei): 敌营多草木，夜间纵火，可焚其兵。 -> 依计行事（消耗体力10）\n",
             "Outcome: success: 敌军兵力降低20%\n",
             "Side 1: 曹军 (敌方), 总兵力：1120\n",
             "Estimate after the stratagem: ",
             "Battle over",
         })
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
    EXPECT_NE(r.out.find("Side 1: 曹军 (敌方), 总兵力：1400\n"), std::string::npos) << "before: " << r.out;
}

TEST_F(TezClient, BadBattleOptionsEndWithAMessageAndAnExitCode) {
    std::filesystem::create_directories(dir / "folder");
    ExpectExits(
        {
            {"unknown stage",
             {"--stage", "nope"},
             2,
             "unknown stage 'nope' (known stages: root0_s1, root0_s2, root0_resPoint_Lv0_0, "
             "root0_resPoint_Lv1_0, nor_YWT0)"},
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
            {"forecast with a picture",
             {"--forecast", "--snapshot", dir / "x.png"},
             2,
             "--snapshot needs a played battle"},
            {"picture round without a picture", {"--snapshot-round", "2"}, 2, "go with --snapshot FILE"},
            {"picture round too late",
             {"--snapshot", dir / "x.png", "--snapshot-round", "100001"},
             2,
             "a round from 0"},
            {"picture text unknown",
             {"--snapshot", dir / "x.png", "--snapshot-text", "big"},
             2,
             "cells or glyphs"},
            {"picture folder missing",
             {"--snapshot", dir / "none/x.png"},
             4,
             "cannot be written: its folder"},
        },
        "Battle over", {"--data-dir", DataDir()});
    EXPECT_FALSE(std::filesystem::exists(dir / "none"));
}

// The built assets, in `folder`, with a pack of the sample tables whose stage table
// "barriers_child_nor" also holds stages made from "nor_YWT0" by `damage` (each under the id it
// names), its text then passed through `text`; returns the asset folder.
std::string PackWithStages(
    const std::string& folder,
    const std::vector<std::pair<const char*, std::function<void(TezJson::JsonData&)>>>& damage,
    const std::function<std::string(std::string)>& text = nullptr) {
    const std::string tables = folder + "/tables";
    std::filesystem::create_directories(folder);
    std::filesystem::copy(TEZ_SAMPLE_TABLE_DIR, tables);
    TezJson::JsonData stages =
        TezJson::JsonMapper::ToObject(ReadFileText(tables + "/barriers_child_nor.json"));
    for (const auto& [id, edit] : damage) {
        stages.SetJsonData(id, TezJson::JsonMapper::ToObject(stages["nor_YWT0"].ToJson()));
        TezJson::JsonData stage = stages[id];
        edit(stage);
    }
    WriteFileText(tables + "/barriers_child_nor.json", text ? text(stages.ToJson()) : stages.ToJson());
    // The rest of the shipped assets (the windows' templates) as built.
    std::filesystem::copy(TEZ_SAMPLE_ASSET_DIR, folder + "/assets", std::filesystem::copy_options::recursive);
    const std::string pack = folder + "/assets/Cfgs/simplified/allcfg";
    const std::string cmd =
        ShellQuote(TEZ_PACK_PATH) + " " + ShellQuote(tables) + " " + ShellQuote(pack) + " >/dev/null";
    return std::system(cmd.c_str()) == 0 ? folder + "/assets" : std::string();
}

// The cache knows the pack it was built from: a repacked table given with --assets is played on
// the old data folder, and the console says whether the cache was rebuilt or reused.
TEST_F(TezClient, AChangedPackRebuildsTheCacheOfAnOldDataFolder) {
    const std::string before = PackWithStages(dir / "before", {});
    const std::string after = PackWithStages(dir / "after", {{"nor_EDITED", [](TezJson::JsonData&) {}}});
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(after.empty());
    const RunResult first = RunClient({"--data-dir", DataDir(), "--assets", before, "--list-stages"});
    ASSERT_EQ(first.code, 0) << first.out;
    EXPECT_NE(first.out.find(
                  "tez-client: configuration cache rebuilt from the built-in pack (no complete cache)\n"),
              std::string::npos)
        << first.out;
    EXPECT_EQ(first.out.find("nor_EDITED"), std::string::npos) << first.out;
    const RunResult again = RunClient({"--data-dir", DataDir(), "--assets", before, "--list-stages"});
    EXPECT_NE(again.out.find("tez-client: configuration cache reused from the last start\n"),
              std::string::npos)
        << again.out;

    const RunResult edited = RunClient({"--data-dir", DataDir(), "--assets", after, "--stage", "nor_EDITED"});
    ASSERT_EQ(edited.code, 0) << edited.out;
    EXPECT_NE(
        edited.out.find("tez-client: configuration cache rebuilt from the built-in pack (the built-in pack "
                        "changed: "),
        std::string::npos)
        << edited.out;
    EXPECT_NE(edited.out.find("\nStage nor_EDITED "), std::string::npos) << edited.out;
    EXPECT_NE(edited.out.find("\nBattle over in round "), std::string::npos) << edited.out;
}

// Four battles started together on one fresh data folder: each waits for the cache the first
// one builds, none fails on another's files, and all play the same battle.
TEST_F(TezClient, FourStartsTogetherOnOneFreshFolderAllSucceed) {
    for (int trial = 0; trial < 2; ++trial) {
        SCOPED_TRACE(trial);
        std::filesystem::remove_all(DataDir());
        std::string script;
        for (int i = 0; i < 4; ++i) {
            script +=
                CommandLine(TEZ_CLIENT_PATH, {"battle", "--data-dir", DataDir(), "--stage", "root0_s1"}) +
                " > " + ShellQuote(dir / ("out" + std::to_string(i))) + " 2>&1 & p" + std::to_string(i) +
                "=$!; ";
        }
        script += "codes=''; for p in $p0 $p1 $p2 $p3; do wait $p; codes=\"$codes$?\"; done; echo $codes";
        // Bounded for a hang, not for speed: under the sanitizers four starts take minutes.
        const RunResult r = RunCommand("timeout 400 bash -c " + ShellQuote(script));
        std::string outs;
        for (int i = 0; i < 4; ++i) outs += ReadFileText(dir / ("out" + std::to_string(i)));
        EXPECT_EQ(r.out, "0000\n") << outs;
        // One builds the cache; the others find it whole and for this client, and none pulls it
        // from under a battle by building it again.
        size_t rebuilds = 0;
        for (size_t at = outs.find("configuration cache rebuilt"); at != std::string::npos;
             at = outs.find("configuration cache rebuilt", at + 1))
            ++rebuilds;
        EXPECT_EQ(rebuilds, 1u) << outs;
        // Each start keeps a log file of its own, even when they start in the same moment.
        size_t logs = 0;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(DataDir()) / "log"))
            logs += entry.path().filename().string().starts_with("log_game") ? 1 : 0;
        EXPECT_EQ(logs, 4u);
        const std::string first = BattleLines(ReadFileText(dir / "out0"));
        EXPECT_FALSE(first.empty()) << outs;
        for (int i = 1; i < 4; ++i)
            EXPECT_EQ(BattleLines(ReadFileText(dir / ("out" + std::to_string(i)))), first);
    }
}

// Ctrl-C at points spread over a first start of each mode (the cache rebuild, the settings' first
// write, the login box's answer, the typed login, the battle) ends the program as the signal, or
// it has already ended, and leaves no temporary file. The runs of a mode start together, each on a
// folder of its own.
TEST_F(TezClient, AnInterruptLeavesNoTemporaryFile) {
    struct Mode {
        const char* name;
        std::vector<std::string> args;
        std::vector<const char*> after;
    };
    const Mode modes[] = {
        {"battle",
         {"battle", "--stage", "root0_s2"},
         {"0.02", "0.025", "0.03", "0.035", "0.04", "0.045", "0.05", "0.055", "0.06", "0.065", "0.07", "0.08",
          "0.1", "0.12", "0.15", "0.2", "0.3"}},
        {"preview", {"preview", "--stage", "root0_s2"}, {"0.05", "0.1", "0.2", "0.4", "0.8", "1.5", "2.5"}},
        {"main job", {}, {"0.1", "0.3", "0.6", "1", "1.5", "2", "3", "4", "6"}},
    };
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.name);
        std::vector<std::string> args = mode.args;
        args.push_back("--data-dir");
        // Job control on: a background command of a shell without it starts with SIGINT ignored, so
        // an interrupt before the program sets its own handler was lost and the run played on.
        std::string script = "set -m; for t in";
        for (const char* t : mode.after) script += std::string(" ") + t;
        script += "; do ( d=" + ShellQuote(dir / (std::string(mode.name) + "_")) + "$t; " +
                  CommandLine(TEZ_CLIENT_PATH, args) +
                  " \"$d\" >/dev/null 2>&1 & p=$!; sleep $t; kill -INT $p 2>/dev/null; wait $p; c=$?; "
                  "echo \"$t $c $(find \"$d\" -name '*.tmp-*' 2>/dev/null | wc -l)\" ) & done; wait";
        // Bounded for a hang, not for speed: under the sanitizers four starts take minutes.
        const RunResult r = RunCommand("timeout 400 bash -c " + ShellQuote(script));
        std::istringstream lines(r.out);
        std::string when;
        int code = 0, left = 0;
        size_t runs = 0;
        while (lines >> when >> code >> left) {
            SCOPED_TRACE(when);
            ++runs;
            EXPECT_TRUE(code == 0 || code == 128 + 2) << code;  // done, or ended by SIGINT
            EXPECT_EQ(left, 0);
        }
        EXPECT_EQ(runs, mode.after.size()) << r.out;
    }
}

// A battle the window can never end runs to the road's bound of game time and says so. Each
// stage plays 600 s of game time, so each has a test of its own.
TEST_F(TezClient, ABoardOfNoColumnsRunsToTheGameTimeBound) {
    using TezJson::JsonData;
    // The window cannot play a board of no cells: it never gets past the start.
    const std::string assets =
        PackWithStages(dir.Path(), {{"no_columns", [](JsonData& s) { s.SetInt("gridXNum", 0); }}});
    ASSERT_FALSE(assets.empty());
    ExpectExits(
        {{"a board of no columns",
          {"--stage", "no_columns"},
          1,
          "the battle of stage no_columns did not reach its result window within 600 s of game time"}},
        "Battle over", {"--data-dir", DataDir(), "--assets", assets});
}

TEST_F(TezClient, SidesThatCanNeverMeetRunToTheGameTimeBound) {
#if defined(__SANITIZE_ADDRESS__)
#define TEZ_TEST_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TEZ_TEST_UNDER_ASAN 1
#endif
#endif
#if defined(TEZ_TEST_UNDER_ASAN)
    GTEST_SKIP()
        << "the 600 s of game time of a played board take longer than a test's bound under the sanitizers";
#endif
    using TezJson::JsonData;
    using TezJson::JsonMapper;
    const auto cell = [](int x, int y) {
        return JsonMapper::ToObject(R"({"x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y) + "}");
    };
    // No round limit, and four walled columns between the sides: no side can ever win.
    const std::string assets =
        PackWithStages(dir.Path(), {{"walled_apart", [&](JsonData& s) {
                                         s.SetJsonData("endJudgmentInfo",
                                                       JsonMapper::ToObject(R"({"maxRoundNum_Fail": -1})"));
                                         JsonData wall = JsonData::NewArray();
                                         for (int x = -2; x <= 1; ++x)
                                             for (int y = -3; y <= 2; ++y) wall.AddJsonData(cell(x, y));
                                         s.SetJsonData("blockGrid", wall);
                                     }}});
    ASSERT_FALSE(assets.empty());
    ExpectExits(
        {{"sides that can never meet",
          {"--stage", "walled_apart"},
          1,
          "the battle of stage walled_apart did not reach its result window within 600 s of game time"}},
        "Battle over", {"--data-dir", DataDir(), "--assets", assets});
}

TEST_F(TezClient, AStageThatBuildsNoBattleEndsWithAMessage) {
    using TezJson::JsonData;
    using TezJson::JsonMapper;
    const std::string assets = PackWithStages(
        dir.Path(),
        {
            {"no_sides", [](JsonData& s) { s.Remove("teamList"); }},
            {"one_side", [](JsonData& s) { s.SetJsonData("teamList", JsonMapper::ToObject("[{}]")); }},
            {"no_id",
             [](JsonData& s) {
                 s["teamList"][1]["genList"].SetJsonData(0, JsonMapper::ToObject(R"({"lv": 1})"));
             }},
            {"negative_columns", [](JsonData& s) { s.SetInt("gridXNum", -5); }},
            {"columns_past_the_cell_key", [](JsonData& s) { s.SetInt("gridXNum", 100000); }},
            {"fractional_entrance", [](JsonData& s) { s["entranceGrid"][0].SetDouble("x", 0.5); }},
        });
    ASSERT_FALSE(assets.empty());

    ExpectExits(
        {
            {"no sides", {"--stage", "no_sides"}, 1, "stage no_sides cannot be built: "},
            {"one side", {"--stage", "one_side"}, 1, "stage one_side does not hold two sides"},
            {"a general without an id", {"--stage", "no_id"}, 1, "stage no_id cannot be built: "},
            {"a board of negative size",
             {"--stage", "negative_columns"},
             1,
             "stage negative_columns cannot be built: The stage's board of gridXNum -5"},
            {"a board the cell key cannot hold",
             {"--stage", "columns_past_the_cell_key"},
             1,
             "stage columns_past_the_cell_key cannot be built: The stage's board of gridXNum 100000"},
        },
        "Battle over", {"--data-dir", DataDir(), "--assets", assets});
    // An entrance cell that is no whole number: the general may keep its cell, else the battle's
    // own failure is told; never a battle that merely did not end.
    const RunResult entrance =
        RunClient({"--data-dir", DataDir(), "--assets", assets, "--stage", "fractional_entrance"});
    EXPECT_TRUE(entrance.code == 0
                    ? entrance.out.find("\nBattle over") != std::string::npos
                    : entrance.code == 1 && entrance.out.find("failed in round 1: ") != std::string::npos)
        << entrance.out;

    // A stage whose table does not read: the table and why, not a bad command line.
    const std::string unreadable = PackWithStages(
        dir / "unreadable",
        {{"huge_life", [](JsonData& s) { s["teamList"][1]["genList"][0].SetInt("life", 987654321); }}},
        [](std::string text) { return text.replace(text.find("987654321"), 9, "1e30"); });
    ASSERT_FALSE(unreadable.empty());
    ExpectExits(
        {
            {"a stage in a table that does not read",
             {"--stage", "huge_life"},
             1,
             "stage huge_life is in the stage table barriers_child_nor, which does not read: "
             "barriers_child_nor ("},
            {"an unknown stage beside a table that does not read",
             {"--stage", "nope"},
             1,
             "unknown stage 'nope' (known stages: root0_s1, root0_s2, root0_resPoint_Lv0_0, "
             "root0_resPoint_Lv1_0); the stage tables that do not read: "
             "barriers_child_nor ("},
        },
        "Battle over", {"--data-dir", dir / "unreadable/data", "--assets", unreadable});
}

}  // namespace
}  // namespace tez::test

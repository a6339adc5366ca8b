// The built tez-client's main job, run on temporary data folders: the start-up to the Login
// scene, the login into the world map and the first mission's story played through taps, against
// the embedded stand-in or against tez-local-server run alone; its exit codes, and a log that
// keeps the launch configuration's secrets out.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/json/JsonMapper.h"
#include "main/LoginJob.h"
#include "main/MissionJob.h"
#include "main/StartUpJob.h"
#include "tests/support/FileText.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempDir.h"

namespace tez::test {
namespace {

namespace fs = std::filesystem;
using TezJson::JsonData;

// stderr goes with stdout.
CommandResult RunMain(const std::vector<std::string>& args) {
    return RunCommand(CommandLine(TEZ_CLIENT_PATH, args) + " 2>&1");
}

// The main job's last line: after the first mission, the team sent by taps on the map to the
// first neighbour of 涿郡, 平原.
const std::string kLastLine = "team 0 arrived at 平原";
// On a data folder of an earlier run the team may start where that run's walk ended (the cached
// role data before the server's), and walk to that city's first neighbour.
const std::string kArrivalPrefix = "team 0 arrived at ";

std::string LastLine(const std::string& out) {
    std::string text = out;
    while (text.ends_with("\n")) text.pop_back();
    return text.substr(text.rfind('\n') + 1);
}

// Everything the run's log files hold.
std::string LogText(const std::string& dataDir) {
    std::string text;
    for (const auto& entry : fs::directory_iterator(dataDir + "/log"))
        text += ReadFileText(entry.path().string());
    return text;
}

class TezClientStartUp : public ::testing::Test {
  protected:
    TempDir dir;
    std::string DataDir() const { return dir / "data"; }
    // The asset folder as built, with this launch configuration; its path.
    std::string PackageWith(const std::string& launchConfiguration) const {
        const std::string assets = dir / "assets";
        fs::copy(TEZ_SAMPLE_ASSET_DIR, assets,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        WriteFileText(assets + "/aa/Android/configok.json", launchConfiguration);
        return assets;
    }
};

TEST_F(TezClientStartUp, LogsInAndPlaysTheFirstMissionAgainstTheEmbeddedStandIn) {
    const CommandResult r = RunMain({"--data-dir", DataDir()});
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(LastLine(r.out), kLastLine) << r.out;
    size_t at = 0;
    for (const char* stage :
         {"tez-client: local stand-in servers at http://127.0.0.1:", "launch configuration:",
          "app information:", "settings: ready", "configuration cache: rebuilding from the built-in pack",
          "configuration sync: done", "templates: preloaded", "fonts: 1 loaded", StartUpJob::kLoginLine,
          "account window: LoginMobileMod (phone account)", "phone account: accepted by the login server",
          "account verified: uid 100002, 4 servers, 0 roles", "main screen: server 1 桃园",
          "enter the game: role created, ", "enter the game: role token", "enter the game: game link",
          "enter the game: role login", "enter the game: configuration re-sync",
          "enter the game: role data, ", "enter the game: data services started", "world-map scene loaded",
          "World map shown: root0 (第一章 桃园起兵), 12 cities (4 the player's), 2 teams",
          // the first mission: its story through the story windows and its guide
          "\nmissions: first forced refresh of AREA_P_Pve, P_Nor_Miss, storyCfg_extendAtv\n",
          "\nmissions arrived: ", "\nmissions regrouped: ",
          "\nstory started: P_Nor_Miss nor_first 乱世初起 (story story_first",
          "\nparagraph s0: story window StoryPlayerStyle1Mod, 刘备: 黄巾四起",
          "\ntap: StoryPlayerStyle1Mod/DialogueBack\n",
          "\nparagraph s1: story window StoryPlayerStyle1Mod, 关羽: 兄长若举义兵，关某愿誓死相随！ "
          "[同举义兵, 再作计较]\n",
          "\ntap: StoryPlayerStyle1Mod/Btn_Style0\n",
          "\nparagraph s2: story window StoryPlayerStyle0Mod, narration: ",
          "\nparagraph s3: term check gen_0\n", "\n  term check: passed, on to s4\n",
          "\nparagraph s4: guide wz_first_miss\n", "\nguide started: 2 steps\n",
          "\nguide step 1/2: ObjClick on ButMissionInfoBack in WorldMapPVEMod (strict)",
          "\ntap: WorldMapPVEMod/ButMissionInfoBack (the guide's target)\n",
          "\nguide step 2/2: TabClick on TypeTabList tab 1 in MissionListMod (strict)",
          "\ntap: MissionListMod/TypeTabList tab 1 (the guide's target)\n", "\nguide done\n",
          "\nparagraph s5: server paragraph (completes the mission; goes on to s6)\n",
          "\n  server paragraph result: nor_first s5 -> success\n",
          "\nparagraph s6: fly-up tip, 乱世初起：义兵已成\n", "\nstory ended: P_Nor_Miss nor_first\n",
          // the mission list, left open by the guide, shows it done
          "\ntap: MissionListMod/TypeTabList tab 0\n", "\nmission list: tab 主线, nor_first done",
          "\nmission record: P_Nor_Miss nor_first complete\n",
          "\nMission complete: P_Nor_Miss nor_first 乱世初起\n",
          // back on the map: a city and its tip's Move, by taps
          "\ntap: MissionListMod/Back\n", "\ntap: WorldMapPVEMod/CityClick|c_pingyuan (平原)\n",
          "\ntap: 平原's tip/BtnMove\n"}) {
        SCOPED_TRACE(stage);
        const size_t found = r.out.find(stage, at);
        ASSERT_NE(found, std::string::npos) << r.out;
        at = found;
    }
    // The slideshow's line comes when its 2.4 s are over, among the others.
    EXPECT_NE(r.out.find("\nlogo: slideshow of 2 pictures\n"), std::string::npos) << r.out;
    // The narration jumps on by itself before its click lock is over; the mission list's first
    // opening plays its own short story meanwhile.
    EXPECT_EQ(r.out.find("tap: StoryPlayerStyle0Mod"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nstory started: P_Nor_Miss modRunFirst_MissionListMod "), std::string::npos)
        << r.out;
    // Its server paragraph's success index is -1: the story ends there.
    EXPECT_NE(r.out.find("\nparagraph s1: server paragraph (completes the mission; the story ends)\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("goes on to s-"), std::string::npos) << r.out;
    EXPECT_TRUE(fs::exists(DataDir() + "/Cfgs_v123/simplified"));
}

// Two normal starts on a fresh data folder, the first rebuilding the cache and the second reusing
// it: neither log holds an error, which the printed lines would have hidden.
TEST_F(TezClientStartUp, TwoNormalStartsLogNoError) {
    // The second start logs in with the saved account, its password from the protected store.
    const struct {
        const char* cache;
        const char* account;
    } runs[] = {
        {"configuration cache: rebuilt", "\nphone account: accepted"},
        {"configuration cache: reused from the last start",
         "\naccount: the saved account, its password from the protected store\nphone account: accepted"}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.cache);
        const CommandResult r = RunMain({"--data-dir", DataDir()});
        ASSERT_EQ(r.code, 0) << r.out;
        EXPECT_NE(r.out.find(run.cache), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(run.account), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("Shu2026han"), std::string::npos);
        EXPECT_EQ(LastLine(r.out).rfind(kArrivalPrefix, 0), 0u) << r.out;
    }
    size_t logs = 0;
    for (const auto& entry : fs::directory_iterator(DataDir() + "/log")) {
        SCOPED_TRACE(entry.path().string());
        ++logs;
        std::istringstream lines(ReadFileText(entry.path().string()));
        for (std::string line; std::getline(lines, line);) {
            for (const char* kind : {"[Error]", "[Exception]", "[Assert]"})
                EXPECT_EQ(line.find(kind), std::string::npos) << line;
        }
    }
    EXPECT_EQ(logs, 2u);
    // Everything the runs wrote is the player's own: files 0600, folders 0700.
    EXPECT_EQ(fs::status(DataDir()).permissions() & fs::perms::mask, fs::perms::owner_all);
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(DataDir())) {
        SCOPED_TRACE(entry.path().string());
        const fs::perms bits = entry.symlink_status().permissions() & fs::perms::mask;
        if (entry.is_directory()) {
            EXPECT_EQ(bits, fs::perms::owner_all);
        } else {
            ++files;
            EXPECT_EQ(bits, fs::perms::owner_read | fs::perms::owner_write);
        }
    }
    EXPECT_GT(files, 10) << "the role's cache, the configuration cache, the settings and the logs";
    // The settings hold the saved account, never its password.
    const std::string settings = ReadFileText(DataDir() + "/ShareObject00/ShareObject_basic");
    EXPECT_NE(settings.find("13900000002"), std::string::npos);
    EXPECT_EQ(settings.find("Shu2026han"), std::string::npos);
    EXPECT_EQ(settings.find("\"pwd\""), std::string::npos);
}

// The scripted player's taps are real presses: one cued on another element of the world map
// during the guide's strict step is refused with the guide's warning, and the guide goes on at
// the next tap, on its target.
TEST_F(TezClientStartUp, TheStrictGuideRefusesAWrongTapAndGoesOnAtTheRightOne) {
    const CommandResult r = RunCommand(std::string(MissionJob::kWrongTapVariable) + "=1 " +
                                       CommandLine(TEZ_CLIENT_PATH, {"--data-dir", DataDir()}) + " 2>&1");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(LastLine(r.out), kLastLine) << r.out;
    size_t at = 0;
    for (const char* stage :
         {"\nguide step 1/2: ObjClick on ButMissionInfoBack", " (not the guide's target)\n",
          "\ntap refused by the guide: ", "\ntap: WorldMapPVEMod/ButMissionInfoBack (the guide's target)\n",
          "\nguide step 2/2: ", "\nguide done\n"}) {
        SCOPED_TRACE(stage);
        const size_t found = r.out.find(stage, at);
        ASSERT_NE(found, std::string::npos) << r.out;
        at = found;
    }
    EXPECT_NE(
        LogText(DataDir()).find("----WorldMapPVEMod----ObjClick, 应该点：ButMissionInfoBack | ObjClick"),
        std::string::npos)
        << "the guide's warning";
}

TEST_F(TezClientStartUp, BadOptionsEndWithExitCodeTwo) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {"plain http to another host",
         {"--init-url", "http://init.example.com/init"},
         "needs an https address"},
        // libcurl sends this one to evil.test, in plain http.
        {"a backslash before a user part",
         {"--init-url", "http://127.0.0.1:1\\@evil.test:18080/init/ok"},
         "needs an https address"},
        {"no address", {"--init-url"}, "--init-url needs a value"},
        {"four init servers",
         {"--init-url", "https://a.example/i", "--init-url", "https://b.example/i", "--init-url",
          "https://c.example/i", "--init-url", "https://d.example/i"},
         "at most three"},
        {"a battle option without the mode", {"--stage", "root0_s1"}, "unknown option '--stage'"},
        {"an asset folder that does not exist", {"--assets", dir / "none"}, "the asset folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args{"--data-dir", DataDir()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CommandResult r = RunMain(args);
        EXPECT_EQ(r.code, 2) << r.out;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("(see tez-client --help)\n"), std::string::npos) << r.out;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    }
}

// Without a readable built-in pack there are no tables to go on with: start-up stops at the
// configuration cache with exit 1, naming it, and the log names the pack.
TEST_F(TezClientStartUp, AMissingOrDamagedPackStopsAtTheConfigurationCache) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "missing");
        fs::remove_all(DataDir());
        const std::string assets =
            PackageWith(R"({"appVersion":"1.0.0","source":"config_channel","logoType":1})");
        const std::string pack = assets + "/Cfgs/simplified/allcfg";
        if (damaged) {
            WriteFileText(pack, "not a pack");
        } else {
            fs::remove(pack);
        }
        const CommandResult r = RunMain({"--data-dir", DataDir(), "--assets", assets});
        EXPECT_EQ(r.code, 1) << r.out;
        EXPECT_NE(r.out.find("\nconfiguration cache: failed (the built-in pack " + pack +
                             (damaged ? " is damaged: " : " is missing)")),
                  std::string::npos)
            << r.out;
        EXPECT_NE(r.out.find("tez-client: start-up cannot go on (configuration cache: failed"),
                  std::string::npos)
            << r.out;
        EXPECT_EQ(r.out.find(StartUpJob::kLoginLine), std::string::npos) << r.out;
        EXPECT_NE(LogText(DataDir()).find("Cfgs/simplified/allcfg"), std::string::npos);
    }
}

// The launch configuration carries an app key, a sign key and the client key, the player types a
// password: none of them is logged or printed in a full run, a second one (the saved account, its
// password from the protected store) or a failed one (a wrong password, refused).
TEST_F(TezClientStartUp, TheLogOfAFullASecondAndAFailedRunHoldsNoSecret) {
    const std::string assets = PackageWith(
        R"({"gameType":"tez","appVersion":"1.0.0","source":"config_channel","logoType":1,)"
        R"("appId":"10001","appKey":"APPKEY-7f3a91","sdkPrivace":"signkey=SIGN-55c2e0",)"
        R"("publisherClientId":"tezstandin0client1","publisherClientToken":"CLIENTKEY-0d9be4","loginMode":1})");
    const std::string failedDir = dir / "failed";
    const struct {
        const char* name;
        std::string prefix;
        std::string dataDir;
        int code;
        const char* line;
    } runs[] = {
        {"full", "", DataDir(), 0, "\nphone account: accepted"},
        {"second", "", DataDir(), 0, "\naccount: the saved account, its password from the protected store\n"},
        {"failed", "TEZ_ACCOUNT_PASSWORD=Wrong2026pass ", failedDir, 1, "\nphone account: failed ("},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        const CommandResult r = RunCommand(
            run.prefix +
            CommandLine(TEZ_CLIENT_PATH, {"--data-dir", run.dataDir, "--assets", assets, "--verbose"}) +
            " 2>&1");
        ASSERT_EQ(r.code, run.code) << r.out;
        EXPECT_NE(r.out.find(run.line), std::string::npos) << r.out;
        const std::string log = LogText(run.dataDir);
        EXPECT_NE(log.find("\"appKey\""), std::string::npos) << "the launch configuration is logged, masked";
        // The sample player's password, typed into the phone-account window or read from the store.
        for (const char* secret :
             {"APPKEY-7f3a91", "SIGN-55c2e0", "CLIENTKEY-0d9be4", "Shu2026han", "Wrong2026pass"}) {
            SCOPED_TRACE(secret);
            EXPECT_EQ(log.find(secret), std::string::npos);
            EXPECT_EQ(r.out.find(secret), std::string::npos) << "nor printed with --verbose";
        }
    }
}

// Killed at points spread over the start-up (before, during and after the cache rebuild and the
// settings' first write), the client starts whole the next time, and a start after that finds
// the cache and the settings it left valid.
TEST_F(TezClientStartUp, KilledDuringStartUpItStartsWholeTheNextTime) {
    // No slideshow: the whole start-up is a fraction of a second, so the kill points cover it.
    const std::string assets = PackageWith(
        R"({"gameType":"tez","appVersion":"1.0.0","source":"config_channel","logoType":1,"loginMode":1})");
    const std::vector<std::string> args{"--data-dir", DataDir(), "--assets", assets};
    for (const char* seconds : {"0.01", "0.05", "0.1", "0.15", "0.2", "0.3", "0.45", "0.7"}) {
        SCOPED_TRACE(seconds);
        fs::remove_all(DataDir());
        const std::string kill = CommandLine(TEZ_CLIENT_PATH, args) +
                                 " > /dev/null 2>&1 & client=$!; sleep " + seconds +
                                 "; kill -9 $client 2>/dev/null; wait $client; exit 0";
        (void)RunCommand("bash -c " + ShellQuote(kill));
        const CommandResult next = RunMain(args);
        ASSERT_EQ(next.code, 0) << next.out;
        EXPECT_EQ(LastLine(next.out).rfind(kArrivalPrefix, 0), 0u) << next.out;
        const CommandResult after = RunMain(args);
        ASSERT_EQ(after.code, 0) << after.out;
        EXPECT_NE(after.out.find("configuration cache: reused from the last start"), std::string::npos)
            << after.out;
    }
}

// Killed as given stage lines of the way in appear (on a first login, around the settings' and
// the protected store's writes; on later ones, at the role login and once the data services ran),
// the client reaches the world map the next time, and the start after a whole one finds the
// settings, the cache and the saved account it left.
TEST_F(TezClientStartUp, KilledOnTheWayInItReachesTheWorldMapTheNextTime) {
    const std::string assets = PackageWith(
        R"({"gameType":"tez","appVersion":"1.0.0","source":"config_channel","logoType":1,"loginMode":1})");
    const std::vector<std::string> args{"--data-dir", DataDir(), "--assets", assets};
    const std::string killedOut = dir / "killed.txt";
    // One data folder all along: the first kill is on a fresh one, the later ones have a saved account.
    for (const char* line : {"phone account: accepted by the login server", "enter the game: role login",
                             "enter the game: data services started"}) {
        SCOPED_TRACE(line);
        const std::string kill = CommandLine(TEZ_CLIENT_PATH, args) + " > " + ShellQuote(killedOut) +
                                 " 2>&1 & client=$!; for i in $(seq 3000); do grep -qF " + ShellQuote(line) +
                                 " " + ShellQuote(killedOut) +
                                 " && break; sleep 0.01; done; kill -9 $client 2>/dev/null; " +
                                 "wait $client; echo $?";
        const CommandResult killed = RunCommand("bash -c " + ShellQuote(kill));
        const std::string killedText = ReadFileText(killedOut);
        ASSERT_NE(killedText.find(line), std::string::npos) << killedText;
        EXPECT_EQ(killed.out, "137\n") << "killed before its end\n" << killedText;
        const CommandResult next = RunMain(args);
        ASSERT_EQ(next.code, 0) << next.out;
        EXPECT_EQ(LastLine(next.out).rfind(kArrivalPrefix, 0), 0u) << next.out;
        const CommandResult after = RunMain(args);
        ASSERT_EQ(after.code, 0) << after.out;
        EXPECT_EQ(LastLine(after.out).rfind(kArrivalPrefix, 0), 0u) << after.out;
        for (const char* stage :
             {"\nconfiguration cache: reused from the last start\n",
              "\naccount: the saved account, its password from the protected store\nphone "
              "account: accepted by the login server\n"})
            EXPECT_NE(after.out.find(stage), std::string::npos) << stage << after.out;
    }
}

// Four start-ups together on one fresh data folder all reach the Login scene: one builds the
// cache, the others wait for it and reuse it.
TEST_F(TezClientStartUp, FourStartsTogetherOnOneFreshFolderAllReachLogin) {
    std::string script;
    for (int i = 0; i < 4; ++i) {
        script += CommandLine(TEZ_CLIENT_PATH, {"--data-dir", DataDir()}) + " > " +
                  ShellQuote(dir / ("out" + std::to_string(i))) + " 2>&1 & p" + std::to_string(i) + "=$!; ";
    }
    script += "codes=''; for p in $p0 $p1 $p2 $p3; do wait $p; codes=\"$codes$?\"; done; echo $codes";
    const CommandResult r = RunCommand("timeout 150 bash -c " + ShellQuote(script));
    std::string outs;
    int rebuilt = 0;
    for (int i = 0; i < 4; ++i) {
        const std::string out = ReadFileText(dir / ("out" + std::to_string(i)));
        outs += out;
        EXPECT_EQ(LastLine(out).rfind(kArrivalPrefix, 0), 0u) << out;
        if (out.find("configuration cache: rebuilt\n") != std::string::npos) ++rebuilt;
    }
    EXPECT_EQ(r.out, "0000\n") << outs;
    EXPECT_EQ(rebuilt, 1) << outs;
}

// A loopback port bound by this test. Held, it is never listened on: a connection to it is
// refused, and no server of a test running beside this one can take it meanwhile.
class LoopbackPort {
  public:
    LoopbackPort() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port_ = ntohs(a.sin_port);
    }
    ~LoopbackPort() { Release(); }
    LoopbackPort(const LoopbackPort&) = delete;
    LoopbackPort& operator=(const LoopbackPort&) = delete;
    int port() const { return port_; }
    // Lets the port go, for a server that is to bind it (free a moment ago, no more).
    void Release() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }

  private:
    int fd_ = -1;
    int port_ = 0;
};

// tez-local-server alone, its init server on the port asked for, serves a full run of tez-client
// given its address, and with --verbose tells each request it answered and each command sent.
TEST_F(TezClientStartUp, TheLocalServerRunAloneServesAFullRun) {
    const std::string serverOut = dir / "server.txt";
    LoopbackPort held;
    const int port = held.port();
    ASSERT_GT(port, 0);
    held.Release();
    const std::string script =
        CommandLine(TEZ_LOCAL_SERVER_PATH, {"--port=" + std::to_string(port), "--verbose"}) + " > " +
        ShellQuote(serverOut) + " 2>&1 & server=$!; " + "for i in $(seq 100); do grep -q 'init address' " +
        ShellQuote(serverOut) + " && break; sleep 0.1; done; " +
        "url=$(sed -n 's/^tez-local-server: init address //p' " + ShellQuote(serverOut) + "); " +
        CommandLine(TEZ_CLIENT_PATH, {"--data-dir", DataDir()}) + " --init-url \"$url\" 2>&1; code=$?; " +
        "kill $server; wait $server; exit $code";
    const CommandResult r = RunCommand("bash -c " + ShellQuote(script));
    ASSERT_EQ(r.code, 0) << r.out << ReadFileText(serverOut);
    EXPECT_EQ(LastLine(r.out), kLastLine) << r.out;
    EXPECT_EQ(r.out.find("local stand-in servers"), std::string::npos) << "no stand-in embedded" << r.out;
    const std::string served = ReadFileText(serverOut);
    // What the game server was sent: the timer's first forced refresh, the completing paragraph's
    // story command and the guide's statistics action.
    std::vector<JsonData> refreshes, stories, actions;
    std::istringstream lines(served);
    for (std::string line; std::getline(lines, line);) {
        constexpr std::string_view kCommand = "tez-local-server: game command ";
        if (!line.starts_with(kCommand)) continue;
        // (a masked secret may leave a line no JSON)
        JsonData js{nullptr};
        try {
            js = TezJson::JsonMapper::ToObject(line.substr(kCommand.size()));
        } catch (const std::exception&) {
            continue;
        }
        if (!js.IsObject() || !js.ContainsKey("cmd") || !js.ContainsKey("info")) continue;
        const std::string cmd = js["cmd"].ToText();
        if (cmd == "c2s_rid_mission" && js["info"]["actType"].ToInt() == 0) refreshes.push_back(js["info"]);
        if (cmd == "c2s_rid_mission_story") stories.push_back(js["info"]);
        if (cmd == "c2s_any_client_action") actions.push_back(js["info"]);
    }
    ASSERT_FALSE(refreshes.empty()) << served;
    // The same members and values, in any order.
    const JsonData expected = TezJson::JsonMapper::ToObject(
        R"({"actType": 0, "areaList": ["AREA_P_Pve", "P_Nor_Miss", "storyCfg_extendAtv"], "justTimeRelated": 0})");
    ASSERT_EQ(refreshes[0].Count(), expected.Count()) << refreshes[0].ToJson();
    for (const auto& member : expected.Members()) {
        SCOPED_TRACE(std::string(member.key.View()));
        ASSERT_TRUE(refreshes[0].ContainsKey(member.key.View()));
        EXPECT_EQ(refreshes[0][member.key.View()].ToJson(), member.value.ToJson());
    }
    EXPECT_TRUE(std::any_of(stories.begin(), stories.end(), [](const JsonData& info) {
        return info["missId"].ToText() == "nor_first" && info["parIndex"].ToInt() == 5;
    })) << served;
    ASSERT_EQ(actions.size(), 1u) << served;
    EXPECT_EQ(actions[0]["actionKey"].ToText(), "wizard_first_missBtn");
    EXPECT_NE(
        served.find("tez-local-server: init address http://127.0.0.1:" + std::to_string(port) + "/init\n"),
        std::string::npos)
        << served;
    EXPECT_NE(served.find(" /init 200\n"), std::string::npos) << served;
    EXPECT_NE(served.find("tez-local-server: stopped"), std::string::npos) << served;
}

// An init server that does not answer: after ten seconds without a stage line, stderr says what
// start-up waits on (the run is stopped before the minute's bound).
TEST_F(TezClientStartUp, AStartThatWaitsSaysOnWhat) {
    const LoopbackPort held;
    const int port = held.port();
    ASSERT_GT(port, 0);
    const CommandResult r =
        RunCommand("timeout 12 " +
                   CommandLine(TEZ_CLIENT_PATH, {"--data-dir", DataDir(), "--init-url",
                                                 "http://127.0.0.1:" + std::to_string(port) + "/init"}) +
                   " 2>&1");
    EXPECT_NE(r.out.find("\ntez-client: waiting for the init server: "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(" tries failed, last: "), std::string::npos) << r.out;
}

}  // namespace
}  // namespace tez::test

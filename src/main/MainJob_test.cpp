// tez-client's main job end to end in this process, as the program runs it, on a stepped clock
// against the stand-in servers: the start-up, the scripted player's login, the way into the game
// and the world map; a second start in the same data folder, with a new stand-in as each run of
// the program has; the failures it reports; and no secret in what leaves the process.
#include "main/MainJob.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/ApplicationEvent.h"
#include "app/ApplicationState.h"
#include "app/CookieUtils.h"
#include "app/LaunchManager.h"
#include "config/Configures.h"
#include "config/LanguageCFG.h"
#include "core/LogMask.h"
#include "core/Logger.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonReads.h"
#include "login/LoginEnterBtnControl.h"
#include "login/base/AccountCls.h"
#include "login/base/LoginManager.h"
#include "main/ClientTestFixture.h"
#include "main/StartUpJob.h"
#include "main/Startup.h"
#include "main/standin/LocalServers.h"
#include "net/HttpNetworkManager.h"
#include "platform/frame/Clock.h"
#include "platform/frame/Engine.h"
#include "platform/frame/EngineLog.h"
#include "platform/io/SecureStore.h"
#include "tests/support/FileText.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "ui/controls/MobileText.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {
namespace {

namespace fs = std::filesystem;
using platform::Engine;
using platform::LogType;

constexpr const char* kWorldMapLine =
    "World map shown: root0 (第一章 桃园起兵), 12 cities (4 the player's), 2 teams";
constexpr const char* kMissionCompleteLine = "Mission complete: P_Nor_Miss nor_first 乱世初起";
// The team stands in 涿郡, whose first neighbour in the sample chapter on the screen is 平原.
const std::vector<std::string> kMapLines = {"tap: MissionListMod/Back",
                                            "tap: WorldMapPVEMod/CityClick|c_pingyuan (平原)",
                                            "tap: 平原's tip/BtnMove", "team 0 arrived at 平原"};
constexpr const char* kSavedAccountLine = "account: the saved account, its password from the protected store";
constexpr const char* kTypedAgainLine =
    "account: the protected store holds no password for the saved account, typing the sample password";

// What one run printed and how it ended.
struct RunResult {
    int code = -1;
    // The lines up to the world map's; the first mission's stage after it in `mission`.
    std::vector<std::string> lines;
    std::vector<std::string> mission;
    std::string err;
};

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class MainJobRun : public ::testing::Test {
  protected:
    MainJobRun() { Restart(); }
    ~MainJobRun() override {
        ResetAll();
        servers.reset();
    }
    static void ResetAll() { test::ResetClientForTests(); }
    // The process anew, the data folder kept: quitting writes the settings store. The stand-in
    // is new too, as the program embeds one per run.
    void Restart() {
        Engine::Quit();
        ResetAll();
        servers.reset();
        Configures::bufferInitComplete = false;
        RegisterSubsystems();
        clock_ = &Engine::UseManualClock();
        log.Reattach();
        // As the program: the engine log leaves the process masked.
        platform::EngineLog::SetMessageFilter([](std::string_view text) { return LogMask::Mask(text); });
        servers = std::make_unique<standin::LocalServers>(TEZ_STANDIN_TABLE_DIR, TEZ_STANDIN_ANSWER_DIR);
        LaunchManager::publisherServerOverride = servers->Host();
    }
    // The launch configuration's value for the key, put in (or replaced) before the start.
    void SetLaunch(const std::string& key, int value) {
        const std::string file = package / "aa/Android/configok.json";
        TezJson::JsonData launch = TezJson::JsonMapper::ToObject(test::ReadFileText(file));
        launch.SetInt(key, value);
        test::WriteFileText(file, launch.ToJson());
    }
    // One run of the main job, its streams masked as the program's are. The clock follows real
    // time, a frame interval at most per frame: the stand-in answers in real time, and the waits
    // of the way in keep their device limits. The job's own bounds end a run that does not arrive.
    RunResult Start(const LoginCredentials& credentials = Sample()) {
        std::ostringstream out;
        std::ostringstream err;
        RunResult result;
        {
            MaskedLineBuf maskedOut(out);
            MaskedLineBuf maskedErr(err);
            auto last = std::chrono::steady_clock::now();
            result.code = MainJob::Run({servers->InitUrl()}, credentials, out, err, [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                const auto now = std::chrono::steady_clock::now();
                clock_->AdvanceSeconds(std::min(std::chrono::duration<double>(now - last).count(), 1.0 / 30));
                last = now;
                Engine::RunFrame();
            });
        }
        result.lines = SplitLines(out.str());
        if (const auto map = std::find(result.lines.begin(), result.lines.end(), kWorldMapLine);
            map != result.lines.end()) {
            result.mission.assign(map + 1, result.lines.end());
            result.lines.erase(map + 1, result.lines.end());
            // A run that reaches the map goes on to play the first mission to its end, then sends
            // the team to a neighbouring city by taps on the map.
            if (result.code == 0) {
                const auto complete =
                    std::find(result.mission.begin(), result.mission.end(), kMissionCompleteLine);
                EXPECT_NE(complete, result.mission.end());
                // (on a data folder of an earlier run the team may start where that walk ended)
                const std::vector<std::string> map(complete == result.mission.end() ? complete : complete + 1,
                                                   result.mission.end());
                EXPECT_TRUE(map == kMapLines ||
                            (map.size() == 4 && map[0] == kMapLines[0] &&
                             map[1].starts_with("tap: WorldMapPVEMod/CityClick|") &&
                             map[2].ends_with("'s tip/BtnMove") && map[3].starts_with("team 0 arrived at ")))
                    << testing::PrintToString(map);
            }
        }
        result.err = err.str();
        printed_ += out.str() + err.str();
        return result;
    }
    static LoginCredentials Sample() {
        return LoginJob::ReadCredentials(std::string(TEZ_STANDIN_ANSWER_DIR) + "/player.json");
    }
    // Every secret of the sample data and of the runs so far, none in a line printed or logged:
    // the password, the launch configuration's client key, the account's token, the role tokens.
    void NoteSecrets() {
        secrets_.push_back(Sample().password);
        const TezJson::JsonData launch =
            TezJson::JsonMapper::ToObject(test::ReadFileText(package / "aa/Android/configok.json"));
        secrets_.push_back(TezJson::JsonReads::TextIfText(launch, "publisherClientToken"));
        if (AccountCls::token != 0) secrets_.push_back(std::to_string(AccountCls::token));
        for (const auto& [id, role] : AccountCls::roles)
            if (!role.token.empty()) secrets_.push_back(role.token);
    }
    void ExpectNoSecret() {
        std::string logged;
        for (const auto& m : log.Messages()) logged += m.message + "\n" + m.stackTrace + "\n";
        for (const std::string& secret : secrets_) {
            ASSERT_GE(secret.size(), 6u) << "a secret of the sample data";
            EXPECT_EQ(printed_.find(secret), std::string::npos) << "printed: " << secret;
            EXPECT_EQ(logged.find(secret), std::string::npos) << "logged: " << secret;
        }
    }
    std::string Errors() const {
        std::string text;
        for (const auto& m : log.Messages())
            if (m.type == LogType::Error || m.type == LogType::Exception) text += m.message + "\n";
        return text;
    }

    test::TempDir data;
    test::TempDir package;
    test::ClientFolders folders{data.Path(), package.Path()};
    test::LogCapture log;
    std::unique_ptr<standin::LocalServers> servers;
    platform::ManualClock* clock_ = nullptr;

  private:
    std::string printed_;
    std::vector<std::string> secrets_;
};

// Each line starts with its stage's text, in this order; the slideshow's line, which comes when
// its 2.4 s are over, anywhere among them.
void ExpectStages(std::vector<std::string> lines, const std::vector<std::string>& stages) {
    const auto slideshow = std::find_if(lines.begin(), lines.end(),
                                        [](const std::string& line) { return line.starts_with("logo: "); });
    ASSERT_NE(slideshow, lines.end()) << ::testing::PrintToString(lines);
    lines.erase(slideshow);
    ASSERT_EQ(lines.size(), stages.size()) << ::testing::PrintToString(lines);
    for (size_t i = 0; i < stages.size(); ++i) EXPECT_TRUE(lines[i].starts_with(stages[i])) << lines[i];
}

// The phone account's way in after start-up, on a first start (typed) or a later one (saved).
std::vector<std::string> PhoneStages(const std::string& cacheLine, const std::vector<std::string>& account) {
    std::vector<std::string> stages{"launch configuration: source config_channel, version 1.0.0",
                                    "app information: configuration server ", "settings: ready"};
    if (cacheLine == "configuration cache: rebuilt")
        stages.emplace_back("configuration cache: rebuilding from the built-in pack");
    stages.push_back(cacheLine);
    for (const char* stage :
         {"configuration sync: asking", "configuration sync: done", "templates: preloaded (7)",
          "fonts: 1 loaded", StartUpJob::kLoginLine, "account window: LoginMobileMod (phone account)"})
        stages.emplace_back(stage);
    stages.insert(stages.end(), account.begin(), account.end());
    for (const char* stage :
         {"phone account: accepted by the login server", "account verified: uid 100002, 4 servers, 0 roles",
          "main screen: server 1 桃园, role (none yet)", "enter the game: role created, ",
          "enter the game: role token", "enter the game: game link", "enter the game: role login",
          "enter the game: configuration re-sync", "enter the game: role data, ",
          "enter the game: data services started", "world-map scene loaded", kWorldMapLine})
        stages.emplace_back(stage);
    return stages;
}

// The sample phone account has no role: the way in creates one. The second start in the same data
// folder logs in with the saved account, its password from the protected store; the settings never
// hold it. Neither run writes an error or lets a secret out.
TEST_F(MainJobRun, AFirstAndASecondStartLogInAndShowTheWorldMap) {
    const struct {
        const char* name;
        const char* cacheLine;
        std::vector<std::string> account;
    } runs[] = {{"first", "configuration cache: rebuilt", {"privacy agreement: confirmed"}},
                {"second", "configuration cache: reused from the last start", {kSavedAccountLine}}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        if (&run != runs) Restart();
        const RunResult r = Start();
        EXPECT_EQ(r.code, 0) << r.err << ::testing::PrintToString(r.lines);
        EXPECT_EQ(r.err, "");
        ExpectStages(r.lines, PhoneStages(run.cacheLine, run.account));
        ASSERT_FALSE(r.lines.empty());
        EXPECT_EQ(r.lines.back(), kWorldMapLine);
        const std::string created = "enter the game: role created, " + AccountCls::current_role_id;
        EXPECT_NE(std::find(r.lines.begin(), r.lines.end(), created), r.lines.end())
            << "the role the way in made";
        EXPECT_EQ(AccountCls::roles.size(), 1u);
        EXPECT_EQ(Errors(), "");
        NoteSecrets();
    }
    // Written on quitting, as the program does.
    Engine::Quit();
    const std::string settings = test::ReadFileText(data / "ShareObject00/ShareObject_basic");
    EXPECT_NE(settings.find("13900000002"), std::string::npos) << "the saved account";
    EXPECT_EQ(settings.find("\"pwd\""), std::string::npos);
    EXPECT_TRUE(fs::exists(fs::path(data.Path()) / "SecureStore" / platform::FileSecureStore::kDataFile));
    ExpectNoSecret();
}

// The role login never answered: the enter-game sequence gives up after its wait with the box's
// text, which the failed stage's line names, and the run ends with exit 1; still no secret out.
TEST_F(MainJobRun, AWithheldRoleLoginEndsWithTheEnterGameFailureAndExitOne) {
    SetLaunch("logoType", 1);
    servers->SetWithholdRoleLogin(true);
    const RunResult r = Start();
    EXPECT_EQ(r.code, MainJob::kExitFailed) << r.err;
    ASSERT_FALSE(r.lines.empty());
    EXPECT_TRUE(r.lines.back().starts_with("enter the game: failed after step ")) << r.lines.back();
    EXPECT_TRUE(r.lines.back().ends_with(" (" + LanguageCFG::GetText("net_ErrorToReconnect") + ")"))
        << r.lines.back();
    EXPECT_NE(std::find(r.lines.begin(), r.lines.end(), "enter the game: game link"), r.lines.end());
    for (const std::string& line : r.lines)
        EXPECT_FALSE(line.starts_with("enter the game: role login")) << line;
    NoteSecrets();
    ExpectNoSecret();
}

// A game server that cuts its role-login answer mid-frame every time: the sequence starts again
// by the reconnection's rule, then ends with the link's error after its tries, one link each; the
// restarts show the loading screen afresh without an error line about it.
TEST_F(MainJobRun, ARoleLoginAnswerCutEveryTimeEndsAfterTheReconnectionsTries) {
    SetLaunch("logoType", 1);
    servers->SetCutRoleLogin(true);
    const RunResult r = Start();
    EXPECT_EQ(r.code, MainJob::kExitFailed) << r.err;
    ASSERT_FALSE(r.lines.empty());
    EXPECT_TRUE(r.lines.back().starts_with("enter the game: failed after step ")) << r.lines.back();
    EXPECT_TRUE(r.lines.back().ends_with(" (" + LanguageCFG::GetText("net_long_link_error") + ")"))
        << r.lines.back();
    EXPECT_EQ(servers->GameLinks(), LoginManager::kMaxTryLongNetTimes);
    EXPECT_EQ(Errors().find("SetNextLoading"), std::string::npos) << Errors();
    NoteSecrets();
    ExpectNoSecret();
}

// Every role-data value of the login fetch malformed: no role-data success line, the way in
// fails at that step with the data's error, exit 1.
TEST_F(MainJobRun, RoleDataThatDoesNotReadFailsTheWayInWithoutASuccessLine) {
    SetLaunch("logoType", 1);
    servers->SetMalformedRoleData(true);
    const RunResult r = Start();
    EXPECT_EQ(r.code, MainJob::kExitFailed) << r.err;
    for (const std::string& line : r.lines)
        EXPECT_FALSE(line.starts_with("enter the game: role data")) << line;
    ASSERT_FALSE(r.lines.empty());
    EXPECT_TRUE(r.lines.back().ends_with(" (" + std::string(LoginEnterBtnControl::kMainDataError) + ")"))
        << r.lines.back();
    EXPECT_NE(Errors().find("RDataSystem: the login data lacks "), std::string::npos) << Errors();
}

// An account verification ("role_login") answered with what the client cannot use, after the
// phone login it follows was accepted.
struct VerifyFault {
    const char* name;
    std::function<standin::HttpAnswer(standin::HttpAnswer)> edit;
    // The request's time-out is brought down to this for silence (0: as configured).
    int64_t totalTimeoutMs = 0;
};

standin::HttpAnswer EditRecord(standin::HttpAnswer answer, void (*change)(TezJson::JsonData&)) {
    TezJson::JsonData record = TezJson::JsonMapper::ToObject(answer.body);
    change(record);
    answer.body = record.ToJson();
    return answer;
}

TezJson::JsonData FirstServer(TezJson::JsonData& record) {
    return record["server_list"]["servers"][0];
}

const VerifyFault kVerifyFaults[] = {
    {"CutText", [](standin::HttpAnswer a) { return a.body.resize(a.body.size() / 2), a; }},
    {"UidAnArray",
     [](standin::HttpAnswer a) {
         return EditRecord(std::move(a),
                           [](TezJson::JsonData& r) { r.SetJsonData("uid", TezJson::JsonData::NewArray()); });
     }},
    {"AnArray", [](standin::HttpAnswer a) { return a.body = "[" + a.body + "]", a; }},
    {"CutConnection", [](standin::HttpAnswer a) { return a.cut = true, a; }},
    {"OverTheSizeLimit",
     [](standin::HttpAnswer a) { return a.body += std::string(5 * 1024 * 1024, ' '), a; }},
    {"RefusedRedirect",
     [](standin::HttpAnswer a) {
         a.status = 302;
         a.headers.emplace_back("Location", "http://127.0.0.1:9/user?role_login");
         return a;
     }},
    {"PortAText",
     [](standin::HttpAnswer a) {
         return EditRecord(std::move(a), [](TezJson::JsonData& r) { FirstServer(r).SetString("port", "x"); });
     }},
    {"NoIp",
     [](standin::HttpAnswer a) {
         return EditRecord(std::move(a), [](TezJson::JsonData& r) { FirstServer(r).Remove("ip"); });
     }},
    {"Silence", [](standin::HttpAnswer a) { return a.delay = std::chrono::seconds(10), a; }, 2000},
};

class MainJobVerifyFault : public MainJobRun, public ::testing::WithParamInterface<VerifyFault> {};

// The player sees the network's failure in the start window's box, as after a phone login that
// fails; the main job prints it and ends with exit 1 (not at its own bound), with no role asked.
TEST_P(MainJobVerifyFault, EndsTheLoginWithTheReasonShown) {
    SetLaunch("logoType", 1);
    if (GetParam().totalTimeoutMs > 0) HttpNetworkManager::totalTimeoutMs = GetParam().totalTimeoutMs;
    servers->SetVerifyAnswerEdit(GetParam().edit);
    const RunResult r = Start();
    EXPECT_EQ(r.code, MainJob::kExitFailed) << r.err;
    ASSERT_FALSE(r.lines.empty());
    EXPECT_EQ(r.lines.back(), "account verification: failed (" + LanguageCFG::GetText("net_error") + ")")
        << testing::PrintToString(r.lines);
    EXPECT_EQ(servers->GameLinks(), 0);
    NoteSecrets();
    ExpectNoSecret();
}

INSTANTIATE_TEST_SUITE_P(Answers, MainJobVerifyFault, ::testing::ValuesIn(kVerifyFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// The test login of the launch configuration's loginMode 3, the uid typed: the stand-in's sample
// account, whose role is preselected and taken in without creating one. No window asked for the
// agreement on the way, so the enter button's gate does, and the player confirms it.
TEST_F(MainJobRun, TheTestLoginTakesTheSampleRoleIn) {
    SetLaunch("loginMode", 3);
    const RunResult r = Start();
    EXPECT_EQ(r.code, 0) << r.err << ::testing::PrintToString(r.lines);
    const auto at = std::find(r.lines.begin(), r.lines.end(), StartUpJob::kLoginLine);
    ASSERT_NE(at, r.lines.end()) << ::testing::PrintToString(r.lines);
    const std::vector<std::string> login(at + 1, r.lines.end());
    const std::vector<std::string> expected{"account window: QDSDKClientEditorLoginMod (test login)",
                                            "account verified: uid 100001, 4 servers, 2 roles",
                                            "main screen: server 1 桃园, role 刘备",
                                            "privacy agreement: confirmed",
                                            "enter the game: role token",
                                            "enter the game: game link",
                                            "enter the game: role login",
                                            "enter the game: configuration re-sync",
                                            "enter the game: role data, ",
                                            "enter the game: data services started",
                                            "world-map scene loaded",
                                            kWorldMapLine};
    ASSERT_EQ(login.size(), expected.size()) << ::testing::PrintToString(login);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(login[i].starts_with(expected[i])) << login[i];
    EXPECT_EQ(AccountCls::current_role_id, "1001");
    EXPECT_EQ(Errors(), "");
}

// A protected store that no longer opens on the second start: the saved account's password is
// gone with it, so the player types the sample password (said in a line), and the store, written
// anew, serves the third start.
TEST_F(MainJobRun, ADamagedProtectedStoreFallsBackToTypingThePassword) {
    SetLaunch("logoType", 1);
    ASSERT_EQ(Start().code, 0);
    const fs::path store = fs::path(data.Path()) / "SecureStore";
    const fs::path kept = fs::path(package.Path()) / "kept-store";
    fs::copy(store, kept, fs::copy_options::recursive);
    const struct {
        const char* name;
        std::function<void()> damage;
    } cases[] = {
        {"secrets not of the store's layout",
         [&] {
             test::WriteFileText((store / platform::FileSecureStore::kDataFile).string(), "not secrets");
         }},
        {"secrets cut short",
         [&] {
             const std::string file = (store / platform::FileSecureStore::kDataFile).string();
             const std::string bytes = test::ReadFileText(file);
             test::WriteFileText(file, bytes.substr(0, bytes.size() - 5));
         }},
        {"another key",
         [&] {
             test::WriteFileText((store / platform::FileSecureStore::kKeyFile).string(),
                                 std::string(32, 'k'));
         }},
        {"the key gone", [&] { fs::remove(store / platform::FileSecureStore::kKeyFile); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(store);
        fs::copy(kept, store, fs::copy_options::recursive);
        c.damage();
        Restart();
        const int warned = log.Count(LogType::Warning, "the saved account has no stored password");
        const RunResult r = Start();
        EXPECT_EQ(r.code, 0) << r.err << ::testing::PrintToString(r.lines);
        const auto saved = std::find(r.lines.begin(), r.lines.end(), kSavedAccountLine);
        ASSERT_NE(saved, r.lines.end()) << ::testing::PrintToString(r.lines);
        ASSERT_NE(saved + 1, r.lines.end());
        EXPECT_EQ(*(saved + 1), kTypedAgainLine);
        EXPECT_EQ(*(saved + 2), "phone account: accepted by the login server");
        EXPECT_EQ(r.lines.back(), kWorldMapLine);
        EXPECT_EQ(log.Count(LogType::Warning, "the saved account has no stored password"), warned + 1);
    }
    Restart();
    const RunResult third = Start();
    EXPECT_EQ(third.code, 0);
    EXPECT_EQ(std::count(third.lines.begin(), third.lines.end(), kTypedAgainLine), 0)
        << ::testing::PrintToString(third.lines);
    EXPECT_EQ(std::count(third.lines.begin(), third.lines.end(), kSavedAccountLine), 1);
    EXPECT_EQ(third.lines.back(), kWorldMapLine);
}

}  // namespace
}  // namespace tez

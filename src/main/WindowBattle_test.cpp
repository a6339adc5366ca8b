// The battle mode's road through the battle window in the test's own process, on the built pack
// and the embedded stand-in: the way into the game as a player comes in (the test login's account
// verified by the stand-in's login server, the role token, the enter button's sequence to its
// hand-over), a way in that fails ends the job with exit 1 and what the client showed, and a
// result the game server never answers ends it with exit 1 and a message that names the command,
// after the battle itself has played to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "app/ApplicationEvent.h"
#include "app/LaunchManager.h"
#include "core/MathUtils.h"
#include "core/Notice.h"
#include "login/base/AccountCls.h"
#include "main/BattleJob.h"
#include "main/ClientTestFixture.h"
#include "main/ConfigStart.h"
#include "main/Startup.h"
#include "main/WindowBattle.h"
#include "main/standin/LocalServers.h"
#include "platform/frame/Engine.h"
#include "platform/io/AppPaths.h"
#include "tests/support/TempDir.h"

namespace tez {
namespace {

// Counts the hand-overs of the enter-game sequence while it lives.
struct HandOvers {
    int n = 0;
    NoticeSubscription sub;
    HandOvers() {
        sub = Notice::AddListener(ApplicationEvent::LOGIN, NoticeCallback::Of<&HandOvers::On>(this), 0);
    }
    HandOvers(const HandOvers&) = delete;
    HandOvers& operator=(const HandOvers&) = delete;
    void On(const std::string&, const std::any&) { ++n; }
};

class WindowBattleRun : public ::testing::Test {
  protected:
    WindowBattleRun() {
        // The reset puts the folders back too, so they are set after it.
        ResetSubsystemsForTests();
        platform::AppPaths::SetPersistentDataPath(data.Path());
        platform::AppPaths::SetStreamingAssetsPath(TEZ_SAMPLE_ASSET_DIR);
        RegisterSubsystems();
        ConfigStart start;
        start.Begin();
        for (int i = 0; i < 300 && start.state() == ConfigStart::State::Waiting; ++i)
            platform::Engine::Step();
        start.End();
        ready = start.state() == ConfigStart::State::Ready;
        LaunchManager::IsBanhao();
        options.stageID = "root0_s1";
        options.playerAuto = true;
        options.tableDir = TEZ_STANDIN_TABLE_DIR;
        options.answerDir = TEZ_STANDIN_ANSWER_DIR;
    }
    ~WindowBattleRun() override { ResetSubsystemsForTests(); }

    int Play() {
        int code = 0;
        MathUtils::random.Seed(1);
        const auto battle = BattleJob::CreateBattle(options.stageID, err, code);
        if (battle == nullptr) {
            ADD_FAILURE() << err.str();
            return -1;
        }
        return WindowBattle::Play(battle, options, options.stageID, out, err);
    }

    test::TempDir data;
    bool ready = false;
    BattleJobOptions options;
    std::ostringstream out, err;
};

// The stand-in's login server verifies the test login's uid and issues the role token; the
// sequence hands over to the map once; the account is the stand-in's sample account with its
// role; then the battle plays and its result is answered.
TEST_F(WindowBattleRun, TheBattleComesThroughTheWayIntoTheGame) {
    ASSERT_TRUE(ready);
    std::mutex mutex;
    std::vector<std::string> answered;
    options.cueStandIn = [&](standin::LocalServers& servers) {
        servers.OnAnswered([&](const std::string& line) {
            const std::lock_guard lock(mutex);
            answered.push_back(line);
        });
    };
    const HandOvers handOvers;
    EXPECT_EQ(Play(), BattleJob::kExitDone) << err.str();
    EXPECT_NE(out.str().find("Result from the game server: "), std::string::npos) << out.str();
    EXPECT_EQ(handOvers.n, 1);
    EXPECT_EQ(AccountCls::uid, 100001);
    EXPECT_EQ(AccountCls::current_role_id, "1001");
    // The role token of the sequence's request, which the role login then showed.
    const RoleCls* role = AccountCls::GetRoleCls("1001");
    ASSERT_NE(role, nullptr);
    EXPECT_FALSE(role->token.empty());
    // The account's verification and the role token, each a login-server request answered.
    const std::lock_guard lock(mutex);
    EXPECT_GE(std::count(answered.begin(), answered.end(), "POST /user 200"), 2)
        << ::testing::PrintToString(answered);
}

// A way in that does not arrive ends the job before any battle, with exit 1 and why.
TEST_F(WindowBattleRun, AFailedWayIntoTheGameEndsWithExitOneAndWhatTheClientShowed) {
    ASSERT_TRUE(ready);
    const struct {
        const char* name;
        std::function<void(standin::LocalServers&)> cue;
        // The line's start and end: the step a wait ended at depends on when the answer came.
        const char* said;
        const char* end;
    } cases[] = {
        {"the role login refused", [](standin::LocalServers& s) { s.SetRefuseRoleLogin(true); },
         "the way into the game failed after step ", "of the enter-game sequence (\"角色令牌无效\")\n"},
        {"the role token refused", [](standin::LocalServers& s) { s.SetRoleTokenError("角色不存在"); },
         "the way into the game failed after step ",
         "of the enter-game sequence (角色验证失败，请重新登录。)\n"},
        {"the login server down", [](standin::LocalServers& s) { s.SetLoginDown(true); },
         "the test login was not verified by the stand-in's login server (", ")\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        out.str("");
        err.str("");
        options.cueStandIn = c.cue;
        EXPECT_EQ(Play(), BattleJob::kExitConfig);
        const std::string said = err.str();
        const size_t at = said.find(std::string("tez-client: ") + c.said);
        ASSERT_NE(at, std::string::npos) << said;
        EXPECT_NE(said.find(c.end, at), std::string::npos) << said;
        EXPECT_EQ(out.str().find("Battle over"), std::string::npos) << out.str();
        test::ResetSubsystemsAndStatesForTests();
        RegisterSubsystems();
    }
}

TEST_F(WindowBattleRun, AResultTheServerDoesNotAnswerEndsWithExitOneNamingTheCommand) {
    ASSERT_TRUE(ready);
    options.holdResult = true;
    EXPECT_EQ(Play(), BattleJob::kExitConfig);
    EXPECT_NE(out.str().find("\nBattle over in round "), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("Result from the game server"), std::string::npos) << out.str();
    EXPECT_NE(err.str().find("did not answer the battle's result (c2s_battle_result) within 10 s"),
              std::string::npos)
        << err.str();
}

}  // namespace
}  // namespace tez

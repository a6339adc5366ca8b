// The battle mode's road through the battle window in the test's own process, on the built pack
// and the embedded stand-in: a result the game server never answers ends the job with exit 1 and
// a message that names the command, after the battle itself has played to its end.
#include <gtest/gtest.h>

#include <sstream>

#include "app/LaunchManager.h"
#include "core/MathUtils.h"
#include "main/BattleJob.h"
#include "main/ConfigStart.h"
#include "main/Startup.h"
#include "main/WindowBattle.h"
#include "platform/frame/Engine.h"
#include "platform/io/AppPaths.h"
#include "tests/support/TempDir.h"

namespace tez {
namespace {

TEST(WindowBattle, AResultTheServerDoesNotAnswerEndsWithExitOneNamingTheCommand) {
    test::TempDir data;
    platform::AppPaths::SetPersistentDataPath(data.Path());
    platform::AppPaths::SetStreamingAssetsPath(TEZ_SAMPLE_ASSET_DIR);
    ResetSubsystemsForTests();
    RegisterSubsystems();
    ConfigStart start;
    start.Begin();
    for (int i = 0; i < 300 && start.state() == ConfigStart::State::Waiting; ++i) platform::Engine::Step();
    start.End();
    ASSERT_EQ(start.state(), ConfigStart::State::Ready);
    LaunchManager::IsBanhao();

    BattleJobOptions options;
    options.stageID = "root0_s1";
    options.throughWindow = true;
    options.playerAuto = true;
    options.tableDir = TEZ_STANDIN_TABLE_DIR;
    options.answerDir = TEZ_STANDIN_ANSWER_DIR;
    options.holdResult = true;
    std::ostringstream out, err;
    int code = 0;
    MathUtils::random.Seed(1);
    const auto battle = BattleJob::CreateBattle(options.stageID, err, code);
    ASSERT_NE(battle, nullptr) << err.str();
    EXPECT_EQ(WindowBattle::Play(battle, options, options.stageID, out, err), BattleJob::kExitConfig);
    EXPECT_NE(out.str().find("\nBattle over in round "), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("Result from the game server"), std::string::npos) << out.str();
    EXPECT_NE(err.str().find("did not answer the battle's result (c2s_battle_result) within 10 s"), std::string::npos)
        << err.str();
    ResetSubsystemsForTests();
}

}  // namespace
}  // namespace tez

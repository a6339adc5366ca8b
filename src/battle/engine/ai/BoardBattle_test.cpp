// The sample battle root0_s1 played through the board: the AI on both sides takes its turns
// from the board's default selection, every order goes through the order channel and every
// result is played back on the board's copy, on a stepped clock. The battle window is not built
// yet; a headless stand-in answers its hooks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "battle/board/BattleBoardRegistration.h"
#include "battle/board/BoardWindow.h"
#include "battle/board/MapLogic.h"
#include "battle/board/ServerToClient.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/TeamData.h"
#include "battle/engine/WarData.h"
#include "battle/engine/WarDataUtils.h"
#include "battle/engine/ai/BattleAIRegistration.h"
#include "battle/engine/ai/EvaluationTestReset.h"
#include "battle/engine/ai/WarChessCombatEvaluation.h"
#include "battle/testing/BattleTestFixture.h"
#include "config/GameCFG.h"
#include "config/tables/GenCFG.h"
#include "core/MathUtils.h"
#include "core/json/JsonMapper.h"
#include "platform/frame/Engine.h"
#include "tests/support/FreshEngine.h"

namespace tez::test {

using TezJson::JsonData;

namespace {

// Binary mode keeps the bytes as stored. A file that cannot be opened gives empty text, not an
// exception.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Sets the battle up on the sample tables: each JSON file in the sample folder is installed under
// its file name, so genCon.json becomes the table "genCon".
class BoardBattle : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        ResetEvaluationState();
        RegisterBattleBoard();
        RegisterBattleAI();
        // These two are nulled before the loop, so a sample file of the same name would still take
        // effect.
        GameCFG::SetConfigForTests("equipBag", JsonData(nullptr));
        GameCFG::SetConfigForTests("propCon", JsonData(nullptr));
        for (const auto& entry : std::filesystem::directory_iterator(TEZ_SAMPLE_TABLE_DIR)) {
            if (entry.path().extension() != ".json") continue;
            const std::string name = entry.path().stem().string();
            JsonData table = TezJson::JsonMapper::ToObject(ReadText(entry.path()));
            if (name == "genCon") table.Remove("ver");
            GameCFG::SetConfigForTests(name, table);
        }
        // General records cached earlier would hide the sample ones, so the cache goes after the
        // tables are in and before InitCFG.
        GenCFG::ClearCache();
        BasicDataLogic::InitCFG(true);
    }
    void TearDown() override {
        ResetEvaluationState();
        BattleTest::TearDown();
    }
    // A member, so it is built before SetUp runs and destroyed after TearDown.
    FreshEngine engine;
};

}  // namespace

TEST_F(BoardBattle, TheSampleBattlePlaysToItsEndAndTheBoardLogsWhatTheEngineLogs) {
    platform::Engine::UseManualClock();
    // Seeded before the battle is made, so that random draws during its creation repeat from run
    // to run too.
    MathUtils::random.Seed(7);
    const JsonData stage = WarDataUtils::CreateWarData("", "root0_s1", "", JsonData(nullptr));
    ASSERT_FALSE(stage.IsNull());
    const WarDataPtr engineBattle = WarData::GetWarData(stage, false);
    ASSERT_NE(engineBattle, nullptr);
    // A general's own aiType of 1 or more still wins over the team's. Under type 1 a general that
    // may move weighs cells by walking distance to the nearest enemy; types 3 and 4 would hold it
    // to its own cell.
    for (const TeamDataPtr& team : engineBattle->teamList) team->aiType = 1;
    // Deployment as the evaluation does it: the player's generals on their entrance cells.
    WarChessCombatEvaluation::GetEntranceWarData(engineBattle);
    ASSERT_EQ(ServerLogic::warData, engineBattle);
    MapLogic::Init();
    // The board gets a copy of its own; sharing the engine's battle would make the comparisons
    // below hold trivially.
    MapLogic::SetWarData(engineBattle->Clone(true));

    bool over = false;
    BoardWindow::exists.Install([] { return true; });
    BoardWindow::defSelectGen.Install([] { MapLogic::DefSelectGen(); });
    // The routine ends at once and only sets the flag, which it holds by reference.
    BoardWindow::gameOver.Install([&over](JsonData) -> platform::Routine {
        over = true;
        co_return;
    });
    // Starts the first turn; later selections come through the defSelectGen hook.
    MapLogic::DefSelectGen();
    // The end is reported while results may still be playing back, so the loop also waits for the
    // order channel to finish. The cap of 200000 steps of 0.05 s is 10000 s on the manual clock.
    for (int i = 0; i < 200000 && !(over && !ServerToClient::IsTaking()); ++i) platform::Engine::StepSeconds(0.05);
    std::string lines;
    for (const auto& m : logs.Messages()) lines += m.message + "\n";
    ASSERT_TRUE(over) << "the battle did not end; board at round " << MapLogic::warData->nowRound << "\n" << lines.substr(0, 3000);
    const auto& boardLog = MapLogic::warData->actionList;
    const auto& engineLog = ServerLogic::warData->actionList;
    ASSERT_EQ(boardLog.size(), engineLog.size());
    // A normal battle writes no error of the playback.
    for (const char* line : {"err hash", "GenData中没有找到节点", "节点类型有问题", "未指定节点t", "客户端执行缺少t节点"})
        EXPECT_EQ(logs.Count(platform::LogType::Error, line), 0) << line;
    // Without a skill in the log, matching logs would prove only that moves play back alike.
    bool skills = false;
    for (const JsonData& r : engineLog) skills = skills || r["t"].ToString() == "skill";
    EXPECT_TRUE(skills);
    // Stops at the first differing entry and prints its index, since later entries would probably
    // differ as a consequence.
    for (size_t i = 0; i < engineLog.size(); ++i) ASSERT_EQ(boardLog[i].ToJson(), engineLog[i].ToJson()) << i;
    // The board's copy followed the engine's: the same generals standing, with the same life and cell.
    ASSERT_EQ(MapLogic::warData->teamList.size(), ServerLogic::warData->teamList.size());
    for (size_t t = 0; t < ServerLogic::warData->teamList.size(); ++t) {
        const auto& board = MapLogic::warData->teamList[t]->genList;
        const auto& engine = ServerLogic::warData->teamList[t]->genList;
        ASSERT_EQ(board.size(), engine.size()) << "team " << t;
        for (size_t g = 0; g < engine.size(); ++g) {
            EXPECT_EQ(board[g]->hash, engine[g]->hash);
            EXPECT_EQ(board[g]->life, engine[g]->life);
            EXPECT_EQ(board[g]->XY, engine[g]->XY);
        }
        const auto& boardDead = MapLogic::warData->teamList[t]->dieGenList;
        const auto& engineDead = ServerLogic::warData->teamList[t]->dieGenList;
        // Sizes are asserted before indexing, so the loop cannot run past the board's list. The
        // fallen are compared by hash and life, not by cell.
        ASSERT_EQ(boardDead.size(), engineDead.size()) << "team " << t;
        for (size_t g = 0; g < engineDead.size(); ++g) {
            EXPECT_EQ(boardDead[g]->hash, engineDead[g]->hash);
            EXPECT_EQ(boardDead[g]->life, engineDead[g]->life);
        }
    }
}

}  // namespace tez::test

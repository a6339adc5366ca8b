// Every sample stage played by the AI on both sides, for three seeds, against what the AI played
// when the records were made: the whole action list of the review battle, and for the forecast
// (whose copies are the lighter ones) the five grades and the sides where the last battle ended.
// The benchmarks' larger battle (ten generals a side, four skills each) is held to its records as
// digests. A change that makes the AI faster must leave every one of them as it was.
//
// After a deliberate change of the rules, the AI or the sample tables, rewrite the records with
//     TEZ_UPDATE_RECORDS=1 ./tez_battle_ai_tests --gtest_filter='RecordedBattles.*'
// and review the difference.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "BattleBenchSetup.h"
#include "battle/board/BattleBoardRegistration.h"
#include "battle/board/BoardWindow.h"
#include "battle/board/MapLogic.h"
#include "battle/board/ServerToClient.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/ClientToServer.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/TeamData.h"
#include "battle/engine/WarData.h"
#include "battle/engine/WarDataUtils.h"
#include "battle/engine/ai/BattleAIRegistration.h"
#include "battle/engine/ai/EvaluationTestReset.h"
#include "battle/engine/ai/WarChessCombatEvaluation.h"
#include "battle/testing/BattleTestFixture.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/tables/GenCFG.h"
#include "core/HashUtils.h"
#include "core/MathUtils.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonWriter.h"
#include "platform/frame/Engine.h"
#include "tests/support/FreshEngine.h"
#include "worldmap/base/WorldMapPVEModBase.h"

namespace tez::test {

using TezJson::JsonData;
using Eval = WarChessCombatEvaluation;

namespace {

const char* const kStages[] = {"root0_s1", "root0_s2", "nor_YWT0"};
// 7 is the seed of the golden replays.
const int kSeeds[] = {7, 1, 2};
// One frame plays one team step; the sample stages end well within this.
constexpr int kMaxFrames = 5000;

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

std::string Compact(const JsonData& value) {
    TezJson::JsonWriter writer;
    value.ToJson(writer);
    return writer.ToString();
}

class RecordedBattles : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        ResetEvaluationState();
        RegisterBattleBoard();
        RegisterBattleAI();
        // The sample tables as the program reads them; the fixture's small ones go.
        GameCFG::SetConfigForTests("equipBag", JsonData(nullptr));
        GameCFG::SetConfigForTests("propCon", JsonData(nullptr));
        for (const auto& entry : std::filesystem::directory_iterator(TEZ_SAMPLE_TABLE_DIR)) {
            if (entry.path().extension() != ".json") continue;
            const std::string name = entry.path().stem().string();
            JsonData table = TezJson::JsonMapper::ToObject(ReadText(entry.path()));
            // The general table's cache file holds no version, as the configuration store writes it.
            if (name == "genCon") table.Remove("ver");
            GameCFG::SetConfigForTests(name, table);
        }
        // Records read before (the fixture's generals) would hide the sample ones.
        GenCFG::ClearCache();
        BasicDataLogic::InitCFG(true);
    }
    void TearDown() override {
        ResetEvaluationState();
        BattleTest::TearDown();
    }

    static WarDataPtr Stage(const std::string& stageID) {
        const JsonData stage = WarDataUtils::CreateWarData("", stageID, "", JsonData(nullptr));
        return stage.IsNull() ? nullptr : WarData::GetWarData(stage, false);
    }

    // One evaluation of the battle made after seeding, to its report; false when it never reported.
    static bool Evaluate(const std::function<WarDataPtr()>& make, int seed, bool review) {
        MathUtils::random.Seed(seed);
        const WarDataPtr battle = make();
        if (!battle) return false;
        bool done = false;
        Eval::creatReviewData = review;
        Eval::CombatEvaluation_Start(battle, [&done](int) { done = true; });
        for (int frame = 0; frame < kMaxFrames && !done; ++frame) platform::Engine::RunFrame();
        Eval::creatReviewData = false;
        return done;
    }

    // What one stage and seed played: its review's action list, the forecast's grades and the
    // forecast's last battle's sides at its end.
    static JsonData Play(const std::function<WarDataPtr()>& make, int seed) {
        JsonData record = JsonData::NewObject();
        if (!Evaluate(make, seed, true)) return record;
        record.SetJsonData("actionList", Eval::reviewJsonData["actionList"]);
        if (!Evaluate(make, seed, false)) return record;
        JsonData grades = JsonData::NewArray();
        for (int grade : Eval::resultArr) grades.AddInt(grade);
        record.SetJsonData("forecastGrades", grades);
        JsonData sides = JsonData::NewArray();
        for (const TeamDataPtr& team : ServerLogic::warData->teamList) sides.AddJsonData(team->GetJson());
        record.SetJsonData("forecastLastSides", sides);
        return record;
    }

    FreshEngine engine;
};

}  // namespace

TEST_F(RecordedBattles, EachSampleStageAndSeedPlaysAsRecorded) {
    const std::filesystem::path dir = TEZ_AI_RECORD_DIR;
    const bool update = std::getenv("TEZ_UPDATE_RECORDS") != nullptr;
    for (const char* stage : kStages) {
        for (int seed : kSeeds) {
            SCOPED_TRACE(std::string(stage) + " seed " + std::to_string(seed));
            const JsonData record = Play([stage] { return Stage(stage); }, seed);
            ASSERT_TRUE(record.ContainsKey("forecastLastSides")) << "the battle did not end";
            const std::string actual = Compact(record) + "\n";
            const std::filesystem::path file =
                dir / (std::string(stage) + "_seed" + std::to_string(seed) + ".json");
            if (update) {
                std::ofstream(file, std::ios::binary) << actual;
                continue;
            }
            ASSERT_TRUE(std::filesystem::exists(file)) << file;
            const JsonData expected = TezJson::JsonMapper::ToObject(ReadText(file));
            // Compared part by part, so that a difference names what changed.
            for (const char* part : {"actionList", "forecastGrades", "forecastLastSides"}) {
                SCOPED_TRACE(part);
                const JsonData a = record[part], e = expected[part];
                ASSERT_EQ(a.Count(), e.Count());
                for (int i = 0; i < e.Count(); ++i) ASSERT_EQ(Compact(a[i]), Compact(e[i])) << "entry " << i;
            }
        }
    }
}

// The benchmarks' battle, sides apart and in contact, three seeds: each record's action list,
// grades and last sides by their digests.
TEST_F(RecordedBattles, TheBenchmarkBattlePlaysAsRecorded) {
    const std::filesystem::path file = std::filesystem::path(TEZ_AI_RECORD_DIR) / "bench_battle.json";
    const bool update = std::getenv("TEZ_UPDATE_RECORDS") != nullptr;
    bench::BattleBenchSetup::InstallTables();
    JsonData digests = JsonData::NewObject();
    for (int front : {2, -1}) {
        for (int seed : kSeeds) {
            const JsonData record =
                Play([front] { return bench::BattleBenchSetup::MakeBattle(front); }, seed);
            ASSERT_TRUE(record.ContainsKey("forecastLastSides")) << "the battle did not end";
            JsonData d = JsonData::NewObject();
            d.SetInt("actions", record["actionList"].Count());
            d.SetString("actionList", HashUtils::Sha256Hex(Compact(record["actionList"])));
            d.SetJsonData("forecastGrades", record["forecastGrades"]);
            d.SetString("forecastLastSides", HashUtils::Sha256Hex(Compact(record["forecastLastSides"])));
            digests.SetJsonData("front " + std::to_string(front) + " seed " + std::to_string(seed), d);
        }
    }
    if (update) {
        std::ofstream(file, std::ios::binary) << Compact(digests) << "\n";
        return;
    }
    const JsonData expected = TezJson::JsonMapper::ToObject(ReadText(file));
    ASSERT_TRUE(expected.IsObject()) << file;
    for (const auto& member : expected.Members()) {
        SCOPED_TRACE(std::string(member.key.View()));
        ASSERT_TRUE(digests.ContainsKey(member.key.View()));
        EXPECT_EQ(Compact(digests[member.key.View()]), Compact(member.value));
    }
}

// The records agree with what the program itself plays: seed 7's review is the golden replay.
TEST_F(RecordedBattles, TheGoldenSeedsRecordIsTheGoldenReplay) {
    for (const char* stage : kStages) {
        SCOPED_TRACE(stage);
        const JsonData golden = TezJson::JsonMapper::ToObject(
            ReadText(std::filesystem::path(TEZ_GOLDEN_DIR) / (std::string(stage) + ".json")));
        const JsonData record = TezJson::JsonMapper::ToObject(
            ReadText(std::filesystem::path(TEZ_AI_RECORD_DIR) / (std::string(stage) + "_seed7.json")));
        EXPECT_EQ(Compact(record["actionList"]), Compact(golden["replay"]["actionList"]));
    }
}

// The sample battle root0_s1 played through the board: the AI on both sides takes its turns from
// the board's default selection, every order goes through the order channel and every result is
// played back on the board's copy, on a stepped clock. The battle window is not built yet; a
// headless stand-in answers its hooks.
TEST_F(RecordedBattles, TheSampleBattlePlayedThroughTheBoardLogsWhatTheEngineLogs) {
    platform::Engine::UseManualClock();
    MathUtils::random.Seed(7);
    const WarDataPtr engineBattle = Stage("root0_s1");
    ASSERT_NE(engineBattle, nullptr);
    for (const TeamDataPtr& team : engineBattle->teamList) team->aiType = 1;
    // Deployment as the evaluation does it: the player's generals on their entrance cells.
    WarChessCombatEvaluation::GetEntranceWarData(engineBattle);
    ASSERT_EQ(ServerLogic::warData, engineBattle);
    MapLogic::Init();
    MapLogic::SetWarData(engineBattle->Clone(true));

    // A window that selects the next general as the board does and notes the end.
    struct Window : BoardWindow {
        bool over = false;
        bool exists() override { return true; }
        void defSelectGen() override { MapLogic::DefSelectGen(); }
        platform::Routine gameOver(JsonData) override {
            over = true;
            co_return;
        }
    } window;
    const BoardWindow::Slot slot = BoardWindow::Fill(window);
    const bool& over = window.over;
    MapLogic::DefSelectGen();
    for (int i = 0; i < 200000 && !(over && !ServerToClient::IsTaking()); ++i)
        platform::Engine::StepSeconds(0.05);
    std::string lines;
    for (const auto& m : logs.Messages()) lines += m.message + "\n";
    ASSERT_TRUE(over) << "the battle did not end; board at round " << MapLogic::warData->nowRound << "\n"
                      << lines.substr(0, 3000);
    const auto& boardLog = MapLogic::warData->actionList;
    const auto& engineLog = ServerLogic::warData->actionList;
    ASSERT_EQ(boardLog.size(), engineLog.size());
    // A normal battle writes no error of the playback.
    for (const char* line :
         {"err hash", "GenData中没有找到节点", "节点类型有问题", "未指定节点t", "客户端执行缺少t节点"})
        EXPECT_EQ(logs.Count(platform::LogType::Error, line), 0) << line;
    bool skills = false;
    for (const JsonData& r : engineLog) skills = skills || r["t"].ToString() == "skill";
    EXPECT_TRUE(skills);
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
        ASSERT_EQ(boardDead.size(), engineDead.size()) << "team " << t;
        for (size_t g = 0; g < engineDead.size(); ++g) {
            EXPECT_EQ(boardDead[g]->hash, engineDead[g]->hash);
            EXPECT_EQ(boardDead[g]->life, engineDead[g]->life);
        }
    }
}

}  // namespace tez::test

/*
 * Prepares a registered board on a manual clock for each test and records the batches the engine
 * hands to it before they go on to playback. The helpers install a small skill table, read marker
 * cells and result kinds in comparable form, block playback and step time. SetUp must come first,
 * since it installs the recording hook and gives MapLogic the battle.
 */
#include "battle/board/BoardTestFixture.h"

#include <algorithm>

#include "battle/board/BattleBoardRegistration.h"
#include "battle/board/ServerToClient.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/ClientToServer.h"
#include "config/GameCFG.h"
#include "platform/frame/Engine.h"

namespace tez::test {

using TezJson::JsonData;

void BoardTest::SetUp() {
    BattleRulesTest::SetUp();
    platform::Engine::UseManualClock();
    RegisterBattleBoard();
    // The batches go on to the real playback; the suites read what the engine handed back.
    handedBack.clear();
    // RegisterBattleBoard has just installed ServerToClient::TakeOrders here, so the hook is
    // cleared before the recording version goes in.
    ClientToServer::boardTakeOrders.ResetForTests();
    ClientToServer::boardTakeOrders.Install([](JsonData batch) {
        // Recorded before it is passed on, so the batch is listed whatever playback does with it.
        handedBack.push_back(batch);
        ServerToClient::TakeOrders(batch);
    });
    MapLogic::warData = war;
}

void BoardTest::TearDown() {
    BattleRulesTest::TearDown();
    StartOverForTests();
    // The reset dropped the log's receivers; a case that starts over is still recorded.
    logs.Reattach();
}

std::string BoardTest::SkillTable(const std::string& moreSkills, const std::string& moreAreas) {
    return R"({
 "skillObj": {
  "pg": {"type": 0, "uniqueID": 1, "name": "普攻", "selAreaID": ["cross4"],
         "effArr": [{"runAreaID": "origin", "runListEffect": "att", "hitRateRel": 0}]},
  "cd": {"type": 0, "uniqueID": 20, "MP": 2, "mode": 0, "name": "冷却技", "selAreaID": ["cross4"],
         "effArr": [{"runAreaID": "origin", "runListEffect": "att", "hitRateRel": 0}]})" +
           moreSkills + R"(
 },
 "areaObj": {"cross4": {"area": [[1], [2], [3], [4]], "target": 8}, "origin": {"area": [[]], "target": 8})" +
           moreAreas + R"(},
 "effectObj": {
  "att": {"effType": 0, "caseTarget": 1, "mode": 3, "hitRate": [1], "lvArr": [0.5], "preEffValRel": 0}
 },
 "effectiveObj": {}, "effectivePointObj": {}, "aniObj": {},
 "summonObj": {}
})";
}

void BoardTest::InstallSkills(const std::string& table) {
    // The table goes into GameCFG before InitCFG is called, so the initialisation runs with the
    // new skills in place.
    GameCFG::SetConfigForTests("warChessSkill", Parse(table));
    BasicDataLogic::InitCFG(true);
}

// Takes a copy, so the caller's list keeps its order while tests compare cells regardless of
// marker order.
BoardTest::Cells BoardTest::Sorted(Cells cells) {
    std::sort(cells.begin(), cells.end());
    return cells;
}

BoardTest::Cells BoardTest::CellsOf(const std::vector<BoardMarker>& list) {
    Cells cells;
    for (BoardMarker m : list) {
        // Markers that are no longer live are left out, so the result can be shorter than the
        // list.
        auto it = View().Live().find(m);
        if (it != View().Live().end()) cells.emplace_back(it->second.x, it->second.y);
    }
    return Sorted(cells);
}

std::vector<std::string> BoardTest::PlayedKinds() {
    std::vector<std::string> kinds;
    // No batch yet gives an empty list, and front() is never called on an empty vector.
    if (handedBack.empty()) return kinds;
    for (const JsonData& r : handedBack.front().Elements()) kinds.push_back(r["t"].ToString());
    return kinds;
}

void BoardTest::HoldPlayback() {
    // Fills the playback handle with a routine that never ends by itself.
    ServerToClient::takeOrdersCor = platform::RoutineHost::Persistent().Start([]() -> platform::Routine {
        for (;;) co_await platform::NextFrame();
    }());
}

void BoardTest::RunSeconds(double seconds) {
    // Rounds up to whole frames: 0.05 s takes three steps, 0.06 s in all. The small tolerance
    // keeps rounding error from adding a frame to exact multiples.
    for (int i = 0; i * 0.02 < seconds - 1e-9; ++i) platform::Engine::StepSeconds(0.02);
}

}  // namespace tez::test

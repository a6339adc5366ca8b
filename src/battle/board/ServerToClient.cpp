/*
 * Passes orders between the board and the battle engine, one at a time and in order, through two
 * queues. DispatchOrders queues arrays for the engine in waitDispatchOrders, and DispatchOrdersIE
 * hands them to ClientToServer. TakeOrders queues batches for the board in waitRunOrders;
 * TakeOrdersIE takes them out and TakeOrder plays each order by its "t", stopping at
 * TakeOrderPause for the window's story and round cases. Each queue has one routine that empties
 * it, and the handles and flags kept beside it decide whether new work joins that routine or
 * starts another.
 */
#include "battle/board/ServerToClient.h"

#include <utility>

#include "battle/board/BoardWindow.h"
#include "battle/board/MapLogic.h"
#include "battle/board/SkillShow.h"
#include "battle/board/internal/JsonKinds.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/ClientToServer.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/TeamData.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/engine/WarData.h"
#include "core/Logger.h"
#include "core/json/JsonReads.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

using board::internal::IsArr;
using board::internal::IsObj;
using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

// No current scene counts as not paused.
bool ScenePaused() {
    return UIClass::nowScene && UIClass::nowScene->pauseStatus;
}

// The static flag is tested first, so this also works before any war data exists.
bool InReplay() {
    return MapLogic::isRePlay || (MapLogic::warData && MapLogic::warData->isRePlay);
}

platform::RoutineHandle StartPersistent(platform::Routine routine) {
    return platform::RoutineHost::Persistent().Start(std::move(routine));
}

}  // namespace

// Step 3 at cell 4, 5 gives "t3_4_5"; GenKey puts the general's id in front, as in "g7_t3_4_5".
std::string ServerToClient::CellKey(int step, int x, int y) {
    return "t" + std::to_string(step) + "_" + std::to_string(x) + "_" + std::to_string(y);
}

std::string ServerToClient::GenKey(const std::string& id, int step, int x, int y) {
    return id + "_" + CellKey(step, x, y);
}

void ServerToClient::DispatchOrders(JsonData _jsonDatas) {
    // In a replay new orders are dropped, not queued.
    if (InReplay()) return;
    // The AI test runs the orders directly, with no queue, routine or loading lock.
    if (ServerLogic::isAITest) {
        ClientToServer::TakeOrdersRun(_jsonDatas);
        return;
    }
    if (BoardWindow::Current().exists()) BoardWindow::Current().lockLoading(0, "加载中...");
    // A second array in the same frame waits its turn: replacing the routine would stop the first.
    waitDispatchOrders.push_back(std::move(_jsonDatas));
    if (dispatching) return;
    platform::RoutineHandle handle = StartPersistent(DispatchOrdersIE());
    // In fast mode the whole queue may have gone through inside Start.
    if (handle.IsRunning()) dispatchOrdersCor = std::move(handle);
}

platform::Routine ServerToClient::DispatchOrdersIE() {
    // Set from the routine's start, before its handle is kept: an array dispatched from inside
    // the engine's pass joins this queue rather than starting a second routine.
    struct Running {
        Running() { dispatching = true; }
        // The destructor clears the flag on every way out of the body, an exception included. If
        // it stayed set, DispatchOrders would go on queueing arrays and start no routine for them.
        ~Running() { dispatching = false; }
    } running;
    while (!waitDispatchOrders.empty()) {
        // Enemy steps with their animations skipped run without the frame's wait.
        if (!MapLogic::IsFastMode()) co_await platform::NextFrame();
        // The queue may have been emptied during the frame's wait, and front() on an empty queue
        // is undefined.
        if (waitDispatchOrders.empty()) break;
        // Copied, because pop_front destroys the element. It leaves the queue before the engine
        // runs, so arrays added meanwhile simply line up behind.
        JsonData next = waitDispatchOrders.front();
        waitDispatchOrders.pop_front();
        co_await ClientToServer::TakeOrders(std::move(next));
    }
    // The routine lets go of its own handle before clearing it, since dropping a handle that still
    // holds a running routine would stop it.
    dispatchOrdersCor.Detach();
    dispatchOrdersCor = {};
}

void ServerToClient::TakeOrders(JsonData _jsonDatas) {
    waitRunOrders.push_back(std::move(_jsonDatas));
    // A running loop picks the new batch up by itself; a second one would play orders side by
    // side.
    if (!takeOrdersCor.IsRunning()) StartTakeOrders(false);
}

void ServerToClient::StartTakeOrders(bool _isCreatGen) {
    // The loop runs up to its first wait inside Start: when it has let go of the handle by then,
    // the new handle is not kept either.
    clearedEarly = false;
    platform::RoutineHandle handle = StartPersistent(TakeOrdersIE(_isCreatGen));
    if (clearedEarly)
        handle.Detach();
    else
        takeOrdersCor = std::move(handle);
}

// Batches left waiting while the scene is paused count too, although no routine runs then.
bool ServerToClient::IsTaking() {
    return dispatchOrdersCor.IsRunning() || takeOrdersCor.IsRunning() || !waitRunOrders.empty();
}

// Stops only the routine. The batch in play is lost, as it has already left the queue, but waiting
// batches stay and are played after the next TakeOrders or AppFocus.
void ServerToClient::StopTakeOrdersCor() {
    if (!takeOrdersCor.IsRunning()) return;
    Logger::Info("StopTakeOrdersCor()");
    takeOrdersCor.Stop();
    takeOrdersCor = {};
}

void ServerToClient::AppFocus(const std::string&, const std::any&) {
    if (ScenePaused() || waitRunOrders.empty()) return;
    Logger::Info("后台回来啦，有事情做咯");
    // Passes on the old isCreatGen, so a joinGen played before the break still keeps later orders
    // out of the action list. TakeOrders starts with false instead.
    if (!takeOrdersCor.IsRunning()) StartTakeOrders(isCreatGen);
}

void ServerToClient::ClearTakeOrdersCor() {
    // Called from inside the routine: the handle lets go without stopping it.
    takeOrdersCor.Detach();
    takeOrdersCor = {};
    clearedEarly = true;
}

platform::Routine ServerToClient::TakeOrdersIE(bool _isCreatGen) {
    isCreatGen = _isCreatGen;
    while (!waitRunOrders.empty()) {
        const JsonData batch = waitRunOrders.front();
        waitRunOrders.pop_front();
        // A batch that isn't an array is logged and dropped, and the loop goes on with the next
        // one.
        if (IsArr(batch)) {
            const int n = batch.Count();
            for (int i = 0; i < n; ++i) {
                // Last in its own batch, not in the whole queue: with three orders it is true for
                // i 2, even if more batches wait.
                isLastOrder = i == n - 1;
                co_await TakeOrder(batch[i]);
            }
        } else {
            Logger::Error("客户端执行缺少t节点，无法获知指令类型: {0}",
                          batch.IsNull() ? "null" : batch.ToJson());
        }
        // Tested between batches, not between orders, so a batch that has begun is played to its
        // end. Those still waiting stay in the queue for AppFocus.
        if (ScenePaused()) {
            Logger::Info("退到后台啦，等会再说咯");
            ClearTakeOrdersCor();
            co_return;
        }
    }
    // Let go before the closing steps and their waits: a batch that arrives during them finds no
    // running routine and starts a new one.
    ClearTakeOrdersCor();
    MapLogic::ShowGenDefAction();
    if (nearTakeOrder != "entranceDone") {
        if (!MapLogic::IsFastMode()) co_await platform::WaitSeconds(WarBasicCfg::fightGenCaseDelay);
        BoardWindow::Current().defSelectGen();
    }
    if (!MapLogic::IsFastMode()) co_await platform::NextFrame();
    if (BoardWindow::Current().exists()) BoardWindow::Current().unLockLoading();
}

platform::Routine ServerToClient::TakeOrderPause(int _type, int _parInt, std::any _par) {
    BoardWindow::Current().startGameCase(false);
    // Cleared before the window is called, so a release given during that call still counts.
    // Cleared afterwards, it would be lost and the loop would wait on.
    takeOrderPauseBol = false;
    if (_type == 99)
        BoardWindow::Current().casePlayRound(99, _parInt, _par);
    else
        BoardWindow::Current().caseStory(_type, _parInt, _par);
    while (!takeOrderPauseBol) co_await platform::NextFrame();
}

// Pauses first for the cell at the current step, then for the general standing there, if there is
// one. The general is looked up after the first pause, so a change made during it is seen.
platform::Routine ServerToClient::PauseAtCell(int x, int y) {
    const WarDataPtr war = MapLogic::warData;
    if (!war) co_return;
    const std::string cellKey = CellKey(war->nowRoundStep, x, y);
    co_await TakeOrderPause(-1, -1, std::any(cellKey));
    const GenDataPtr gen = BasicDataLogic::GetGenData(x, y, *war);
    if (!gen) co_return;
    const std::string genKey = GenKey(gen->id, war->nowRoundStep, x, y);
    co_await TakeOrderPause(-1, -1, std::any(genKey));
}

namespace {

platform::Routine PlayMove(JsonData result) {
    const WarDataPtr war = MapLogic::warData;
    const JsonData route = result.ContainsKey("moveRouteList") ? result["moveRouteList"] : JsonData(nullptr);
    const bool hasCells = IsArr(route) && route.Count() > 0;
    const int teamIndex = JsonReads::IntIfNumber(result, "teamIndex", -1);
    const int genIndex = JsonReads::IntIfNumber(result, "genIndex", -1);
    // A replay first selects the general and previews the way to the route's entry 0, then waits
    // for the preview to end before the real move starts.
    if (InReplay() && hasCells) {
        MapLogic::ClickGen(teamIndex, genIndex, true);
        MapLogic::CaseGotoGrid(JsonReads::IntIfNumber(route[0], "x", -1),
                               JsonReads::IntIfNumber(route[0], "y", -1), false, false);
        while (MapLogic::movePreviewCor.IsRunning()) co_await platform::NextFrame();
    }
    co_await MapLogic::MoveRunIE(result);
    // The war data is tested again because the move may have taken many frames. An order without a
    // route array gets no pause.
    if (IsArr(route) && MapLogic::warData) {
        // INT_MIN stands for "no cell found" and skips the pause below.
        int x = INT_MIN, y = INT_MIN;
        if (hasCells) {
            x = JsonReads::IntIfNumber(route[0], "x", INT_MIN);
            // An empty route falls back on the general's own cell after the move, with both
            // indexes checked against the lists.
            y = JsonReads::IntIfNumber(route[0], "y", INT_MIN);
        } else if (war && teamIndex >= 0 && teamIndex < static_cast<int>(war->teamList.size()) &&
                   war->teamList[teamIndex] && genIndex >= 0 &&
                   genIndex < static_cast<int>(war->teamList[teamIndex]->genList.size()) &&
                   war->teamList[teamIndex]->genList[genIndex]) {
            const GridCell xy = war->teamList[teamIndex]->genList[genIndex]->XY;
            x = xy.x;
            y = xy.y;
        }
        if (x != INT_MIN && y != INT_MIN) co_await ServerToClient::PauseAtCell(x, y);
    }
    if (InReplay()) MapLogic::ClearSelect(true);
}

}  // namespace

// Takes a snapshot of deaths, life and places, plays the skill, then compares and pauses for each
// difference: deaths first, then moves and lost life.
platform::Routine ServerToClient::SkillIE(JsonData result) {
    const WarDataPtr war = MapLogic::warData;
    if (!war) co_return;
    std::vector<size_t> deadBefore;
    for (const TeamDataPtr& team : war->teamList) {
        // A missing team still gets a 0, so that deadBefore keeps the same indexes as teamList.
        deadBefore.push_back(team ? team->dieGenList.size() : 0);
        if (!team) continue;
        for (const GenDataPtr& g : team->genList) {
            if (!g) continue;
            genLifeBack[g->hash] = g->life;
            genXBack[g->hash] = g->XY.x;
            genYBack[g->hash] = g->XY.y;
        }
    }
    co_await SkillShow::SkillShowIE(result);
    // The board supports two sides: deaths are counted for teams 0 and 1.
    for (int y = 0; y < 2 && y < static_cast<int>(war->teamList.size()); ++y) {
        const TeamDataPtr team = war->teamList[y];
        if (!team) continue;
        const int s = static_cast<int>(team->dieGenList.size());
        // With 3 dead before and 5 now, n is 2: the pauses carry the counts 4 and 5, and the ids
        // are read from the end of the list backwards.
        const int n = s - static_cast<int>(deadBefore[y]);
        for (int k = 0; k < n; ++k) {
            co_await TakeOrderPause(6, y, std::any(s - n + k + 1));
            // Arguments are built before the co_await: GCC 12 mishandles temporaries inside one.
            const GenDataPtr dead = team->dieGenList[s - 1 - k];
            std::string deadId;
            if (dead) deadId = dead->id;
            co_await TakeOrderPause(5, y, std::any(deadId));
        }
    }
    for (int y = 0; y < static_cast<int>(war->teamList.size()); ++y) {
        const TeamDataPtr team = war->teamList[y];
        if (!team) continue;
        // A pause may change the list: walk a copy.
        const std::vector<GenDataPtr> gens = team->genList;
        for (const GenDataPtr& g : gens) {
            // A general who joined during the skill has no snapshot and is skipped. Without the
            // test, operator[] would create zeros and report a move that never happened.
            if (!g || g->isDie || !genLifeBack.contains(g->hash)) continue;
            if (g->XY.x != genXBack[g->hash] || g->XY.y != genYBack[g->hash]) {
                const int step = war->nowRoundStep;
                const std::string cellKey = CellKey(step, g->XY.x, g->XY.y);
                const std::string genKey = GenKey(g->id, step, g->XY.x, g->XY.y);
                co_await TakeOrderPause(-1, -1, std::any(cellKey));
                co_await TakeOrderPause(-1, -1, std::any(genKey));
            }
            if (g->life < genLifeBack[g->hash]) {
                // A general without a maximum pauses with 0 percent rather than a division by zero.
                const int percent =
                    g->maxLife > 0 ? static_cast<int>(static_cast<double>(g->life) / g->maxLife * 100) : 0;
                const std::string id = g->id;
                co_await TakeOrderPause(8, percent + 1000 * y, std::any(id));
            }
        }
    }
}

// Plays one order, then runs the steps that follow it. An order without "t", or a start order
// without a board window, returns early and skips those steps. It calls itself for the extra
// orders of a replayed entranceDone.
platform::Routine ServerToClient::TakeOrder(JsonData result) {
    if (!IsObj(result) || !result.ContainsKey("t")) {
        Logger::Error("客户端执行缺少t节点，无法获知指令类型: {0}",
                      result.IsNull() ? "null" : result.ToJson());
        co_return;
    }
    const std::string t = JsonReads::TextForm(result, "t");
    // Kept in a member because TakeOrdersIE also reads it once the queue is empty.
    nearTakeOrder = t;
    bool toActList = true;
    bool played = true;
    if (t == "startGame") {
        if (!BoardWindow::Current().exists()) {
            Logger::Error("开始游戏出错，warChessMod模块不存在。");
            co_return;
        }
        co_await BoardWindow::Current().startGame(result);
        toActList = false;
    } else if (t == "initGame") {
        BoardWindow::Current().initGame(result);
    } else if (t == "entranceDone") {
        if (!BoardWindow::Current().exists()) {
            Logger::Error("开始游戏出错，warChessMod模块不存在。");
            co_return;
        }
        if (!InReplay()) {
            BoardWindow::Current().entranceDone(result);
        } else {
            const WarDataPtr board = MapLogic::warData;
            const WarDataPtr engine = ServerLogic::warData;
            if (board && engine && !board->teamList.empty() && !engine->teamList.empty() &&
                board->teamList[0] && engine->teamList[0]) {
                // Gives the engine's generals of team 0 the places they have on the board. They
                // are matched by index, and the shorter list sets the limit.
                const auto& from = board->teamList[0]->genList;
                const auto& to = engine->teamList[0]->genList;
                for (size_t i = 0; i < from.size() && i < to.size(); ++i)
                    if (from[i] && to[i]) to[i]->XY = from[i]->XY;
            }
            JsonData friendly(TezJson::JsonType::Array);
            const bool stamped = engine && engine->cVer != 0;
            if (!stamped && engine) {
                // A record from before the version stamp: the friendly reinforcements come now.
                ServerLogic::CaseFriendly(friendly, *engine);
                for (const JsonData& r : friendly.Elements()) co_await TakeOrder(r);
            }
            if (board) {
                BasicDataLogic::EntranceDone(result, *board);
                MapLogic::SetGenMoveToPos(board->userTeamIndex);
            }
            co_await platform::WaitSeconds(0.5);
            // initGame is played again only when reinforcements were added above.
            if (!stamped && friendly.Count() > 0) {
                JsonData init(TezJson::JsonType::Object);
                init.Add("t", JsonData("initGame"));
                co_await TakeOrder(init);
            }
            BoardWindow::Current().entranceDone(result);
        }
        // Makes entranceDone go through the last-order steps below even when more orders follow in
        // its batch; the loop sets the flag anew for the next one.
        isLastOrder = true;
    } else if (t == "move") {
        co_await PlayMove(result);
    } else if (t == "round") {
        co_await TakeOrderPause(1, -1, std::any());
        co_await TakeOrderPause(10, -1, std::any());
        co_await MapLogic::RoundIE(result);
    } else if (t == "joinGen") {
        // Stays set for the rest of this routine, so later orders are not put in the action list
        // or submitted either. An order with inReplayList 1 leaves it alone.
        if (JsonReads::IntIfNumber(result, "inReplayList", 0) != 1) isCreatGen = true;
        co_await MapLogic::JoinGen(result);
    } else if (t == "skill") {
        co_await SkillIE(result);
    } else if (t == "gameOver") {
        // A battle ends once. Orders sent after its end (its end list may send some) get the
        // engine's verdict again: played or logged, it would end the battle once more.
        if (MapLogic::isGameOver) {
            Logger::Info("gameOver after the end of the battle, not played again");
            played = false;
        } else {
            co_await BoardWindow::Current().gameOver(result);
            MapLogic::SetActionList(result);
        }
        // The action list was already written above, so the shared step at the end must not add
        // the order again.
        toActList = false;
    } else {
        Logger::Error("未指定节点t，无法执行: {0}", result.ToJson());
        played = false;
    }
    // Unknown orders and a repeated gameOver are left out of the replay's record, as is startGame.
    if (played && t != "startGame" && InReplay()) replayPlayed.push_back(result);

    if (!BoardWindow::Current().exists()) co_return;
    if (isLastOrder) {
        MapLogic::CaseGenDarken(true);
        MapLogic::ShowDangerArea_Ref();
        while (MapLogic::isPause) co_await platform::NextFrame();
    }
    // Asked again, as the window may have closed during the waits above.
    if (!BoardWindow::Current().exists()) co_return;
    BoardWindow::Current().refUI(false);
    if (nearTakeOrder == "entranceDone" || nearTakeOrder == "round") {
        co_await TakeOrderPause(99, -1, std::any());
        MapLogic::CaseGenDarken(true);
        co_await TakeOrderPause(0, -1, std::any());
        co_await TakeOrderPause(9, -1, std::any());
    }
    // With an entrance phase still to come, only a replay has something to do here. Otherwise a
    // general is selected and pause 7 has to end before the judge info is hidden and a replay
    // starts.
    if (nearTakeOrder == "startGame") {
        if (MapLogic::warData && MapLogic::warData->isEntrance != 0) {
            if (InReplay()) MapLogic::StartRePlay();
        } else {
            BoardWindow::Current().defSelectGen();
            co_await TakeOrderPause(7, -1, std::any());
            BoardWindow::Current().showJudgeInfo(false);
            if (InReplay()) MapLogic::StartRePlay();
        }
    }
    // Only live play is recorded. The war data is submitted once per batch, after its last order
    // has entered the list, so that the submission covers the whole batch.
    if (toActList && !InReplay() && !isCreatGen) {
        MapLogic::SetActionList(result);
        if (isLastOrder && BoardWindow::Current().exists()) BoardWindow::Current().submitWarData();
    }
}

}  // namespace tez

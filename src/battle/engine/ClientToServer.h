// Both ends of the order channel inside the engine: builds the orders the battle window issues
// and runs order arrays, as a routine pass that judges the end and hands the results to the
// board (TakeOrders), or at once on a battle copy for the AI (TakeOrdersRun). The board and the
// window framework sit above the engine and install the hooks below at start-up; until then the
// defaults beside them answer: the results go nowhere and the scene never pauses. Main thread
// only.
#pragma once

#include <memory>
#include <string>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "platform/frame/Routine.h"

namespace tez {

class GenData;

class ClientToServer {
  public:
    using JsonData = TezJson::JsonData;

    // ---- hooks of the board (default: nothing happens, no cells)
    // ServerToClient.TakeOrders: queues one result array for playback.
    static inline ServiceHook<void(JsonData)> boardTakeOrders{"ClientToServer.boardTakeOrders",
                                                              [](JsonData) {}};
    // ServerToClient.DispatchOrders: runs one order array through the board's dispatcher.
    static inline ServiceHook<void(JsonData)> boardDispatchOrders{"ClientToServer.boardDispatchOrders",
                                                                  [](JsonData) {}};
    // MapLogic.ClearEntrance and MapLogic.GetUserTeamXY (array of [x, y]; default none).
    static inline ServiceHook<void()> boardClearEntrance{"ClientToServer.boardClearEntrance", [] {}};
    static inline ServiceHook<JsonData()> boardGetUserTeamXY{"ClientToServer.boardGetUserTeamXY",
                                                             [] { return JsonData(nullptr); }};
    // MapLogic.HighlightGen(hash, dispatchEvent) and MapLogic.GenDie(general, toLive).
    static inline ServiceHook<void(int, bool)> boardHighlightGen{"ClientToServer.boardHighlightGen",
                                                                 [](int, bool) {}};
    static inline ServiceHook<void(const std::shared_ptr<GenData>&, bool)> boardGenDie{
        "ClientToServer.boardGenDie", [](const std::shared_ptr<GenData>&, bool) {}};
    // ---- hook of the window framework
    // UIClass.nowScene.pauseStatus; default false.
    static inline ServiceHook<bool()> scenePaused{"ClientToServer.scenePaused", [] { return false; }};

    // ---- orders of the battle window
    static void StartGame(const std::string& stageID, const JsonData& stageData);
    static void InitGame();
    static void EntranceDone();
    static JsonData GetInitGameJson();
    static JsonData GetEntranceJson();

    // ---- running orders
    // One pass: every order, the end judgement, the automatic step end, the replay log, then
    // the board.
    static platform::Routine TakeOrders(JsonData jsonDatas);
    // At once, without judgement or step end; clears ServerLogic::isAITest.
    static void TakeOrdersRun(const JsonData& jsonDatas);
    static platform::Routine TakeOrder(JsonData jsonData, JsonData returnDatas);
    static void TakeOrderRun(const JsonData& jsonData, JsonData returnDatas);
    static void TakeOrderRun(const JsonData& jsonData);
    // Null adds nothing, an array adds its elements, anything else adds itself.
    static void AddJson(JsonData returnDatas, const JsonData& value);
};

}  // namespace tez

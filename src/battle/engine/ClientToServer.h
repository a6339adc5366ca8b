// Both ends of the order channel inside the engine: builds the orders the battle window issues
// and runs order arrays, as a routine pass that judges the end and hands the results to the
// board (TakeOrders), or at once on a battle copy for the AI (TakeOrdersRun). The board and the
// window framework sit above the engine and install the hooks below at start-up; until then the
// results go nowhere and the scene never pauses. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/json/JsonData.h"
#include "platform/frame/Routine.h"

namespace tez {

class GenData;

class ClientToServer {
  public:
    using JsonData = TezJson::JsonData;

    // ---- hooks of the board and the window framework
    // ServerToClient.TakeOrders: queues one result array for playback.
    static inline std::function<void(JsonData)> boardTakeOrders;
    // ServerToClient.DispatchOrders: runs one order array through the board's dispatcher.
    static inline std::function<void(JsonData)> boardDispatchOrders;
    // MapLogic.ClearEntrance and MapLogic.GetUserTeamXY (array of [x, y]).
    static inline std::function<void()> boardClearEntrance;
    static inline std::function<JsonData()> boardGetUserTeamXY;
    // MapLogic.HighlightGen(hash, dispatchEvent) and MapLogic.GenDie(general, toLive).
    static inline std::function<void(int, bool)> boardHighlightGen;
    static inline std::function<void(const std::shared_ptr<GenData>&, bool)> boardGenDie;
    // UIClass.nowScene.pauseStatus.
    static inline std::function<bool()> scenePaused;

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

    static void ResetForTests();
};

}  // namespace tez

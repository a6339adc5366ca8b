/*
 * Carries battle orders from the senders to the rules and their results back to the board.
 * StartGame, InitGame and EntranceDone wrap an order in an array and dispatch it through a board
 * hook. TakeOrders runs such an array as a coroutine, judges the end of the battle and hands the
 * results to the board, while TakeOrdersRun runs orders straight through without judgement or
 * board. Both rely on RunShared for the common order types and on the static battle state in
 * ServerLogic.
 */
#include "battle/engine/ClientToServer.h"

#include <optional>
#include <string>

#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/EndJudgment.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/SkillLogic.h"
#include "battle/engine/internal/OrderKeys.h"
#include "core/Logger.h"

namespace tez {

using TezJson::JsonData;

namespace {

void Dispatch(const JsonData& orders) {
    ClientToServer::boardDispatchOrders(orders);
}

// The order's type; none without "t", "" for a "t" that is not a text (an unknown type).
std::optional<std::string> OrderType(const JsonData& order) {
    // The two cases end differently: no type goes to MissingType, while the empty text matches no
    // handler and goes to Unknown.
    const JsonData t = battle::internal::Member(order, "t");
    if (t.IsNull()) return std::nullopt;
    return t.IsString() ? t.ToString() : std::string();
}

// The handlers every path shares; returns false for a type it does not know.
bool RunShared(const std::string& t, const JsonData& order, JsonData returnDatas) {
    if (t == "initGame") {
        ClientToServer::AddJson(returnDatas, WarChess::SkillLogic::InitGame(order));
    } else if (t == "move") {
        ClientToServer::AddJson(returnDatas, ServerLogic::Move(order));
    } else if (t == "roundOver") {
        ClientToServer::AddJson(returnDatas, ServerLogic::RoundOver(order));
    } else if (t == "skill") {
        // The list is static and gathers the generals created while the skill runs. Clearing it
        // before keeps out leftovers, and clearing it after keeps these generals from being
        // created again by a later order.
        ServerLogic::creatGenList.clear();
        // The skill's own results are added before CreatSingleGen receives the array, so the
        // creation comes after the skill that caused it.
        ClientToServer::AddJson(returnDatas, WarChess::SkillLogic::Skill(order));
        if (!ServerLogic::creatGenList.empty() && ServerLogic::warData)
            ServerLogic::CreatSingleGen(returnDatas, *ServerLogic::warData, ServerLogic::creatGenList);
        ServerLogic::creatGenList.clear();
    } else {
        return false;
    }
    return true;
}

// "XYData" must be [x, y] integer pairs on the board before the deployment reads them.
bool EntranceCellsOnBoard(const JsonData& order, const WarData& war) {
    // The checks go from shape to type to range, since indexing and GetInt need the earlier ones
    // to hold. Values after the first two of a pair are ignored, and one bad cell refuses the
    // whole list.
    if (!battle::internal::ArrayKey(order, "XYData")) return false;
    const JsonData cells = order["XYData"];
    for (int i = 0; i < cells.Count(); ++i) {
        const JsonData pair = cells[i];
        if (pair.IsNull() || !pair.IsArray() || pair.Count() < 2) return false;
        const JsonData x = pair[0], y = pair[1];
        if (x.IsNull() || y.IsNull() || !x.IsInt() || !y.IsInt()) return false;
        if (!BasicDataLogic::CaseInArea(x.GetInt(), y.GetInt(), war)) return false;
    }
    return true;
}

void Unknown(const JsonData& order) {
    battle::internal::Refuse("未指定节点t，无法执行: ", order);
}

void MissingType(const JsonData& order) {
    battle::internal::Refuse("服务端执行缺少t节点，无法获知指令类型: ", order);
}

}  // namespace

void ClientToServer::StartGame(const std::string& stageID, const JsonData& stageData) {
    JsonData order = JsonData::NewObject();
    order.SetString("t", "startGame");
    order.SetString("stageID", stageID);
    // The "stage" key is left out for null data, so a reader must test for the key.
    if (!stageData.IsNull()) order.SetJsonData("stage", stageData);
    JsonData orders = JsonData::NewArray();
    orders.AddJsonData(order);
    Dispatch(orders);
}

void ClientToServer::InitGame() {
    Dispatch(GetInitGameJson());
}

void ClientToServer::EntranceDone() {
    // Runs before GetEntranceJson asks the board for the team positions, so the order carries what
    // the board reports after the clearing.
    boardClearEntrance();
    Dispatch(GetEntranceJson());
}

JsonData ClientToServer::GetInitGameJson() {
    JsonData order = JsonData::NewObject();
    order.SetString("t", "initGame");
    JsonData orders = JsonData::NewArray();
    orders.AddJsonData(order);
    return orders;
}

JsonData ClientToServer::GetEntranceJson() {
    JsonData order = JsonData::NewObject();
    order.SetString("t", "entranceDone");
    JsonData xy = boardGetUserTeamXY();
    // A null answer becomes an empty array, so "XYData" is present in every order built here.
    order.SetJsonData("XYData", xy.IsNull() ? JsonData::NewArray() : xy);
    JsonData orders = JsonData::NewArray();
    orders.AddJsonData(order);
    return orders;
}

// Takes its parameter by value because a coroutine can outlive the caller's expression; a
// reference could dangle after the first suspension.
platform::Routine ClientToServer::TakeOrders(JsonData jsonDatas) {
    JsonData results = JsonData::NewArray();
    if (!jsonDatas.IsNull() && jsonDatas.IsArray()) {
        // Each order is finished before the next starts, so a later order sees the state left by
        // the earlier ones.
        for (int i = 0; i < jsonDatas.Count(); ++i) co_await TakeOrder(jsonDatas[i], results);
    }
    // Without a battle record, judgement and round step are skipped, but the results still go to
    // the board.
    if (ServerLogic::warData) {
        WarData& war = *ServerLogic::warData;
        // Index 0 means the battle goes on. Any other value ends it here, and the round step is
        // not run.
        int index = EndJudgment::CaseEndJudgment(war, war.endJudgmentInfo.get());
        if (index != 0) {
            results.AddJsonData(EndJudgment::GetGameOverData(index, 0));
        } else {
            // The step can itself end the battle, hence the second judgement. If the first gives 0
            // and the second gives 2, the results get GetGameOverData(2, 1) and stepEnd is
            // dropped; if both give 0, stepEnd is added.
            const JsonData stepEnd = ServerLogic::CaseRoundStep();
            index = EndJudgment::CaseEndJudgment(*ServerLogic::warData,
                                                 ServerLogic::warData->endJudgmentInfo.get());
            // The decision is the second judgement's, not the first's (which is 0 here).
            if (index == 0)
                AddJson(results, stepEnd);
            else
                results.AddJsonData(EndJudgment::GetGameOverData(index, 1));
        }
    }
    // Every result is passed to the action list before the wait, so a paused scene holds back only
    // the hand-over to the board.
    for (int i = 0; i < results.Count(); ++i) ServerLogic::SetActionList(results[i]);
    while (scenePaused()) co_await platform::NextFrame();
    boardTakeOrders(results);
}

// Does not suspend, so it knows only the types in RunShared: "startGame" and "entranceDone" end up
// in Unknown here.
void ClientToServer::TakeOrdersRun(const JsonData& jsonDatas) {
    const BasicDataLogic::SteadyTables steady;
    if (!jsonDatas.IsNull() && jsonDatas.IsArray()) {
        if (ServerLogic::creatReviewData) {
            JsonData results = JsonData::NewArray();
            for (int i = 0; i < jsonDatas.Count(); ++i) TakeOrderRun(jsonDatas[i], results);
            for (int i = 0; i < results.Count(); ++i) ServerLogic::SetActionList(results[i]);
        } else {
            // The results are dropped: the records they would hold are not built at all.
            struct DropRecords {
                // Keeps the earlier value so that the destructor restores it, also when an order
                // throws, instead of forcing the flag to false.
                bool was = ServerLogic::recordsDropped;
                DropRecords() { ServerLogic::recordsDropped = true; }
                ~DropRecords() { ServerLogic::recordsDropped = was; }
            } drop;
            for (int i = 0; i < jsonDatas.Count(); ++i) TakeOrderRun(jsonDatas[i]);
        }
    }
    // Cleared after the run whatever the input was, so a caller must set it again before each run
    // that needs it.
    ServerLogic::isAITest = false;
}

// returnDatas is a handle to the caller's array, so entries appended here show up in the results
// of TakeOrders although it is passed by value.
platform::Routine ClientToServer::TakeOrder(JsonData jsonData, JsonData returnDatas) {
    const auto t = OrderType(jsonData);
    if (!t) {
        MissingType(jsonData);
        co_return;
    }
    const std::string type = *t;
    if (type == "startGame") {
        co_await ServerLogic::StartGame(jsonData);
        // The order itself serves as the result record, added only once StartGame has finished.
        returnDatas.AddJsonData(jsonData);
    } else if (type == "entranceDone") {
        if (!ServerLogic::warData) co_return;
        // Checked before EntranceDone touches the battle, so a refused order changes nothing and
        // adds no record.
        if (!EntranceCellsOnBoard(jsonData, *ServerLogic::warData)) {
            battle::internal::Refuse("entranceDone XYData is not a list of cells on the board: ", jsonData);
            co_return;
        }
        BasicDataLogic::EntranceDone(jsonData, *ServerLogic::warData);
        // Added before CaseFriendly gets the array, so the deployment precedes whatever that call
        // appends.
        returnDatas.AddJsonData(jsonData);
        if (ServerLogic::warData) ServerLogic::CaseFriendly(returnDatas, *ServerLogic::warData);
    } else if (!RunShared(type, jsonData, returnDatas)) {
        Unknown(jsonData);
    }
}

void ClientToServer::TakeOrderRun(const JsonData& jsonData, JsonData returnDatas) {
    const auto t = OrderType(jsonData);
    if (!t) {
        MissingType(jsonData);
        return;
    }
    if (!RunShared(*t, jsonData, returnDatas)) Unknown(jsonData);
}

void ClientToServer::TakeOrderRun(const JsonData& jsonData) {
    // The results are dropped; a scratch array keeps one code path.
    TakeOrderRun(jsonData, JsonData::NewArray());
}

// Flattens one level: [a, b] adds a and b, [a, [b, c]] adds a and the inner array, and a single
// object adds itself. Null adds nothing, so handlers may return null for no result.
void ClientToServer::AddJson(JsonData returnDatas, const JsonData& value) {
    if (value.IsNull() || returnDatas.IsNull()) return;
    if (value.IsArray()) {
        for (int i = 0; i < value.Count(); ++i) returnDatas.AddJsonData(value[i]);
    } else {
        returnDatas.AddJsonData(value);
    }
}

}  // namespace tez

#include "battle/board/MapLogic.h"

#include <algorithm>

#include "battle/board/ServerToClient.h"
#include "battle/engine/BattleServices.h"
#include "battle/engine/ClientToServer.h"

namespace tez {

using TezJson::JsonData;

void MapLogic::HighlightGen(int genHash, bool) {
    highlightedHash = genHash;
}

void MapLogic::GenDie(const GenDataPtr& genData, bool toLive) {
    if (!warData || !genData) return;
    for (const TeamDataPtr& team : warData->teamList) {
        if (!team) continue;
        auto it = std::find(team->genList.begin(), team->genList.end(), genData);
        if (it == team->genList.end()) continue;
        team->genList.erase(it);
        if (!toLive) team->dieGenList.push_back(genData);
        return;
    }
}

void MapLogic::ClearEntrance() {}

JsonData MapLogic::GetUserTeamXY() {
    JsonData cells = JsonData::NewArray();
    if (!warData || warData->userTeamIndex < 0 ||
        warData->userTeamIndex >= static_cast<int>(warData->teamList.size()))
        return cells;
    const TeamDataPtr& team = warData->teamList[warData->userTeamIndex];
    if (!team) return cells;
    for (const GenDataPtr& gen : team->genList) {
        JsonData pair = JsonData::NewArray();
        pair.AddInt(gen->XY.x);
        pair.AddInt(gen->XY.y);
        cells.AddJsonData(pair);
    }
    return cells;
}

void MapLogic::Install() {
    ClientToServer::boardTakeOrders = [](JsonData r) { ServerToClient::TakeOrders(r); };
    ClientToServer::boardDispatchOrders = [](JsonData o) { ServerToClient::DispatchOrders(o); };
    ClientToServer::boardClearEntrance = [] { ClearEntrance(); };
    ClientToServer::boardGetUserTeamXY = [] { return GetUserTeamXY(); };
    ClientToServer::boardHighlightGen = [](int hash, bool dispatch) { HighlightGen(hash, dispatch); };
    ClientToServer::boardGenDie = [](const GenDataPtr& gen, bool toLive) { GenDie(gen, toLive); };
    BattleServices::boardWarData = [] { return warData; };
    BattleServices::boardIsLose = [] { return isLose; };
}

void MapLogic::ResetForTests() {
    warData = nullptr;
    isLose = false;
    isGameOver = false;
    showShadows = false;
    highlightedHash = -1;
}

}  // namespace tez

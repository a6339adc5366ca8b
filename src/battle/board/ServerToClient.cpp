#include "battle/board/ServerToClient.h"

#include <algorithm>

#include "battle/board/MapLogic.h"
#include "battle/engine/ClientToServer.h"
#include "battle/engine/ServerLogic.h"
#include "core/json/JsonReads.h"

namespace tez {

using TezJson::JsonData;

void ServerToClient::TakeOrders(JsonData jsonDatas) {
    playQueue.push_back(jsonDatas);
    isPlaying = true;
    if (jsonDatas.IsNull() || !jsonDatas.IsArray()) return;
    for (const JsonData& result : jsonDatas.Elements())
        if (TezJson::JsonReads::TextIfText(result, "t") == "joinGen") joinQueue.push_back(result);
    if (!joinQueue.empty() && !joinCor.IsRunning())
        joinCor = platform::RoutineHost::Persistent().Start(JoinGensIE());
}

platform::Routine ServerToClient::JoinGensIE() {
    while (!joinQueue.empty()) {
        const JsonData result = joinQueue.front();
        joinQueue.pop_front();
        co_await MapLogic::JoinGen(result);
    }
}

void ServerToClient::DispatchOrders(JsonData jsonDatas) {
    if (MapLogic::warData && MapLogic::warData->isRePlay) return;
    if (ServerLogic::isAITest) {
        ClientToServer::TakeOrdersRun(jsonDatas);
        return;
    }
    lockText = "加载中...";
    // Finished passes are dropped first so the list only holds running ones.
    std::erase_if(passes, [](const platform::RoutineHandle& h) { return !h.IsRunning(); });
    passes.push_back(platform::RoutineHost::Persistent().Start(PassIE(jsonDatas)));
}

platform::Routine ServerToClient::PassIE(JsonData jsonDatas) {
    // Enemy steps with their animations skipped run without the frame's wait.
    if (!MapLogic::IsFastMode()) co_await platform::NextFrame();
    co_await ClientToServer::TakeOrders(jsonDatas);
    lockText.clear();
    takeOrderPauseBol = true;
}

int ServerToClient::RunningPasses() {
    return static_cast<int>(
        std::count_if(passes.begin(), passes.end(), [](const auto& h) { return h.IsRunning(); }));
}

void ServerToClient::ResetForTests() {
    passes.clear();
    joinCor.Stop();
    joinQueue.clear();
    playQueue.clear();
    isPlaying = false;
    lockText.clear();
    takeOrderPauseBol = true;
}

}  // namespace tez

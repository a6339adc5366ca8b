/*
 * Keeps one process-wide JSON tree that is written by key path, and runs a request-and-answer
 * exchange over Notice events. The request subscribes a single handler to both answer events
 * before it sends; the handler unsubscribes from both, notes a success in initSrvDataGetComplete
 * and raises a follow-up event. Path writes are independent of that exchange and announce
 * themselves with their own event. Starting and stopping are guarded by the running flag and carry
 * SrvWorld's listener along.
 */
#include "roledata/SrvGameDtSystem.h"

#include "core/Logger.h"
#include "core/Notice.h"
#include "core/json/JsonObjectUtils.h"
#include "roledata/SrvWorld.h"

namespace tez {

namespace {
const NoticeCallback kAnswer = NoticeCallback::Of<&SrvGameDtSystem::ReqSrvGameMainDtAnswerEvt>();
}  // namespace

void SrvGameDtSystem::Init() {
    if (running) return;
    running = true;
    SrvWorld::Init();
}

void SrvGameDtSystem::Dispose() {
    if (!running) return;
    running = false;
    SrvWorld::Dispose();
}

SrvGameDtSystem::JsonData& SrvGameDtSystem::TotalSrvGameData() {
    static JsonData data(TezJson::JsonType::Object);  // kept: a new object at each reset, by ResetForTests
    return data;
}

SrvGameDtSystem::JsonData SrvGameDtSystem::SrvGameMainDtInfo(const std::vector<std::string>& keys,
                                                             bool loginGetData) {
    JsonData info(TezJson::JsonType::Object);
    info.SetInt("actType", 0);
    JsonData dataKeys(TezJson::JsonType::Array);
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) dataKeys.AddString(*it);
    info.SetJsonData("dataKeys", dataKeys);
    info.SetInt("loginGetData", loginGetData ? 1 : 0);
    return info;
}

void SrvGameDtSystem::PrepareSrvGameMainInitData() {
    // A static handler, taken away by identity when either answer came.
    Notice::AddListener(NAME, SRV_GAME_MAIN_DATA_GET_COMPLETE, kAnswer, 0).Keep();
    Notice::AddListener(NAME, SRV_GAME_MAIN_DATA_GET_ERROR, kAnswer, 0).Keep();
    putCommand(CMD_SRV_GAME_MAIN_DT_GET, SrvGameMainDtInfo(SrvGameDataKey::SRV_GAME_DATA_LIST, true));
}

void SrvGameDtSystem::ReqSrvGameMainDtAnswerEvt(const std::string& evt, const std::any&) {
    // Both listeners go before the follow-up event is raised, so a receiver that starts a new
    // request from that event keeps its fresh subscriptions.
    Notice::RemoveListener(NAME, SRV_GAME_MAIN_DATA_GET_COMPLETE, kAnswer);
    Notice::RemoveListener(NAME, SRV_GAME_MAIN_DATA_GET_ERROR, kAnswer);
    if (evt == SRV_GAME_MAIN_DATA_GET_COMPLETE) {
        // Set before the dispatch, so receivers already read true. The error branch leaves the
        // flag as it was and does not clear an earlier success.
        initSrvDataGetComplete = true;
        Notice::DispatchEvent(SRV_WORLD_INIT_MAIN_DATA_COMPLETE);
    } else {
        Notice::DispatchEvent(SRV_WORLD_INIT_MAIN_DATA_ERROR);
    }
}

void SrvGameDtSystem::OverrideSrvMainDt(const std::vector<std::string>& path, const JsonData& value) {
    if (!path.empty()) {
        // A JsonData copy shares its node, so reassigning this handle walks down the stored tree
        // and the writes below land in it.
        JsonData at = TotalSrvGameData();
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            // A step that is absent, null or not an object is replaced by an empty object, and
            // what stood there is dropped from the tree: with {"a":{"b":[2]}}, the path a, b, c
            // discards [2] and ends as {"a":{"b":{"c":value}}}.
            if (!at.ContainsKey(path[i]) || at[path[i]].IsNull() || !at[path[i]].IsObject())
                at.SetJsonData(path[i], JsonData(TezJson::JsonType::Object));
            at = at[path[i]];
        }
        const std::string& last = path.back();
        if (at.ContainsKey(last)) {
            // Holders of the old value see it emptied, as the server replaced it.
            const JsonData old = at[last];
            if (!old.IsNull() && (old.IsObject() || old.IsArray()))
                TezJson::JsonObjectUtils::ClearJsonForceOrNot(old);
        }
        at.SetJsonData(last, TezJson::JsonObjectUtils::Clone(value));
    }
    // Raised after the write, so listeners that look up the path find the new value.
    Notice::DispatchEvent(SRV_MAIN_DATA_OVERRIDE, path);
}

void SrvGameDtSystem::DropCommand(std::string_view cmd) {
    Logger::Warning("SrvGameDtSystem: no game connection to send {0}", cmd);
}

void SrvGameDtSystem::ResetForTests() {
    Dispose();
    // Dispose does not touch the answer listeners, so a request still waiting for its answer has
    // to be unhooked here.
    Notice::RemoveListener(NAME, SRV_GAME_MAIN_DATA_GET_COMPLETE, kAnswer);
    Notice::RemoveListener(NAME, SRV_GAME_MAIN_DATA_GET_ERROR, kAnswer);
    initSrvDataGetComplete = false;
    TotalSrvGameData() = JsonData(TezJson::JsonType::Object);
    putCommand.ResetForTests();
}

}  // namespace tez

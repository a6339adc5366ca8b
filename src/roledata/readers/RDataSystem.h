// Keeps the role-data tree in step with the game server under per-key version counters: builds
// the tree (one root key per frame, seeded from the role's cache folder), runs the login fetch
// with its re-requests, applies override and update pushes, re-requests stale keys once per
// frame, and drives the data services' life at login and logout. Outside input (pushes, cache
// files) that is malformed is logged and dropped, one value at a time. Main thread only.
//
// The data services above this library are reached through named slots ("RTime.Start"), filled
// once by each subsystem's registration; a slot left empty costs one log line when its step runs.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"

namespace tez {

class RDataSystem {
  public:
    using JsonData = TezJson::JsonData;

    static constexpr std::string_view RID_INIT_MAIN_DATA_COMPLETE = "RID_INIT_MAIN_DATA_COMPLETE";
    static constexpr std::string_view RID_INIT_MAIN_DATA_ERROR = "RID_INIT_MAIN_DATA_ERROR";
    // Raised by the handler of "s2c_rid_main_dt_get_login".
    static constexpr std::string_view RID_MAIN_DATA_GET_COMPLETE = "RID_MAIN_DATA_GET_COMPLETE";
    static constexpr std::string_view RID_MAIN_DATA_GET_ERROR = "RID_MAIN_DATA_GET_ERROR";
    static constexpr std::string_view LOCAL_DATA_VER = "localDataVer";

    static inline ProgramState<bool> running{"RDataSystem.running", false};
    static inline ProgramState<bool> done{"RDataSystem.done", false};
    static inline ProgramState<bool> initDataPrepareComplete{"RDataSystem.initDataPrepareComplete", false};
    // The cache folder's files seed the tree (decided by Init).
    static inline ProgramState<bool> localDataValid{"RDataSystem.localDataValid", false};
    // Root key -> counter (-1 = no data held), plus "localDataVer".
    static inline ProgramState<JsonData> RIDValTimeCount{"RDataSystem.RIDValTimeCount", nullptr};
    static inline ProgramState<JsonData> initTotalUDt{"RDataSystem.initTotalUDt", nullptr};
    static inline ProgramState<std::vector<std::string>> ReqMainDtKeys{"RDataSystem.ReqMainDtKeys"};
    static inline ProgramState<std::unordered_map<std::string, int64_t>> UpdateValCountDict{
        "RDataSystem.UpdateValCountDict"};
    static inline ProgramState<std::vector<std::string>> reReqChildKeys{"RDataSystem.reReqChildKeys"};
    static inline ProgramState<std::vector<std::string>> keysAfterLogin{"RDataSystem.keysAfterLogin"};
    static inline ProgramState<std::vector<std::string>> keysLogin{"RDataSystem.keysLogin"};
    static inline ProgramState<std::vector<std::string>> keysLoginTotal{"RDataSystem.keysLoginTotal"};
    // The root keys the login fetch applied, and those whose value it dropped as malformed, in
    // the order they came; emptied when a login fetch starts. A refused key left without data
    // fails the fetch ("RID_INIT_MAIN_DATA_ERROR").
    static inline ProgramState<std::vector<std::string>> loginKeysRead{"RDataSystem.loginKeysRead"};
    static inline ProgramState<std::vector<std::string>> loginKeysRefused{"RDataSystem.loginKeysRefused"};
    static inline const std::vector<std::string> extraKeysAfterLogin{"equips", "props",     "pays",
                                                                     "skills", "resPoints", "skill_shops"};
    static inline ProgramState<platform::RoutineHandle> corRidFrameEvt{"RDataSystem.corRidFrameEvt"};
    static inline ProgramState<platform::RoutineHandle> initUserDataCor{"RDataSystem.initUserDataCor"};

    // The default of reqRIDMainDtList: {"actType": 0, "dataTimestamps": {key: counter, from the
    // last key to the first}, "loginGetData": 0/1} as "c2s_rid_main_dt_get".
    static void SendRIDMainDtList(const std::vector<std::string>& keys, bool loginGetData);

    // The window manager's routine host (UIClass.StartRoutine); installed by the window
    // framework. Default: the engine's persistent host, which lives as long.
    static inline ServiceHook<platform::RoutineHandle(platform::Routine)> startRoutine{
        "RDataSystem.startRoutine",
        [](platform::Routine r) { return platform::RoutineHost::Persistent().Start(std::move(r)); }};
    // ReqRIDMainDt.ReqRIDMainDtList of the request classes. Default: the same command, formed
    // here and sent with LongConnection::PutCommand.
    static inline ServiceHook<void(const std::vector<std::string>& keys, bool loginGetData)> reqRIDMainDtList{
        "ReqRIDMainDt.ReqRIDMainDtList", &SendRIDMainDtList};

    static void Init(bool doDebug);
    static void Start();
    static void Dispose();

    static void PrepareRIDInitData();
    static void PrepareRIDInitDataAfterLogin();
    static void PrepareRIDInitDataTotal();
    // 0: the login set, 1: the after-login set, any other: every root key. Only doInit rebuilds.
    static const std::vector<std::string>& GetDataKeys(int type, bool doInit);
    // The client's counter of a root key; -1 when it has none.
    static int64_t GetMainDtTimeChangeVal(std::string_view key);

    // 1 applied; 0 not running or malformed (logged).
    static int32_t OverrideAreaMainDt(const std::string& area, const std::string& key, const JsonData& value);
    // 1 applied; 0 recorded during the login fetch, not running, or malformed (logged); -1 counter
    // mismatch (the key is requested again).
    static int32_t UpdateAreaMainDt(const std::string& area, const std::string& key, const JsonData& value);
    static void AddWaitReqChildDataList(const std::string& key);
    static void TryReqMainChildDataList();
    static void ReqRIDMainDtAnswerEvt(const std::string& evt, const std::any& body);

    // --- data-service slots
    enum class Step { Init, Start, Dispose };
    // The services of each step, in the order the step runs them.
    static const std::vector<std::string_view>& SlotOrder(Step step);
    // Fills the slot of `service` at `step`. InvalidOperationException for a service the step
    // does not run, a slot filled already, or an empty action.
    static void FillSlot(std::string_view service, Step step, std::function<void()> action);
    // Empties every slot (the reset after each test does this too).
    static void ClearSlotsForTests();
    // Empties every slot of the service (a registration's reset).
    static void ClearSlotsForTests(std::string_view service);

    // Back to the start of the process, also mid-test: stops listening to the login fetch's
    // answers, and resets the tree and the cache writer (the reset after each test does this
    // too).
    static void ResetForTests();
    static inline StateReset resetForTests{"RDataSystem.ResetForTests", &ResetForTests};

  private:
    static platform::Routine InitUserData(bool doDebug);
    static platform::Routine RidFrameEvt();
    static void RunSlots(Step step);
    static void ApplyCacheTree();
    static void SetCounter(const std::string& key, int64_t count);
    static void QueueKeyFiles(const std::string& key);
};

}  // namespace tez

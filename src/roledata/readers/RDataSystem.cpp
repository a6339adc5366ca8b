/*
 * Turns cached files, server answers and pushes into one role-data tree plus a counter per root
 * key; a push changes the tree first and its counter after. Init starts a routine that fills the
 * tree over several frames, while Start and Dispose run the registered service actions in fixed
 * orders. PrepareRIDInitData opens the login fetch and builds the key sets the two later requests
 * use, so it has to come first. Until ReqRIDMainDtAnswerEvt ends that fetch, update pushes are
 * only noted. Afterwards a push that does not continue the local counter queues its key, and the
 * frame routine sends the queue.
 */
#include "roledata/readers/RDataSystem.h"

#include <algorithm>
#include <array>
#include <exception>
#include <map>
#include <utility>

#include "config/GameCFG.h"
#include "config/tables/BasicCFG.h"
#include "core/CoreExceptions.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonReads.h"
#include "net/LongConnection.h"
#include "roledata/DataManage.h"
#include "roledata/RoleDataClass.h"
#include "roledata/RoleDataKey.h"
#include "roledata/SrvGameDtSystem.h"
#include "roledata/readers/GameLocalData.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

// End of the tree build: the tree's own readers, then the data services' initialisation.
const std::vector<std::string_view> kInitOrder{
    "AreaMissions", "RProps",    "RCurMapInfo",   "RMails",                         // readers
    "RTime",        "RAtvMiCai", "RGenComboList", "ROthers", "RYwt", "RShopList"};  // services
// After the login fetch.
const std::vector<std::string_view> kStartOrder{"RCurMapInfo",
                                                "AreaMissions",
                                                "RResPoints",
                                                "RTeamDataSimple",
                                                "RCityResPoints",
                                                "ChatRoomLongConnectionManager",  // readers
                                                "MissionModRunStory",
                                                "RTime",
                                                "RAtvMiCai",
                                                "RGenComboList",
                                                "RConf",
                                                "RAtvWorldBoss",
                                                "RFighting",
                                                "RTrick",
                                                "RGM",
                                                "RGenAffairs"};  // services
// At logout: RGM and RGenAffairs stay started.
const std::vector<std::string_view> kDisposeOrder{
    "RShopList",       "RYwt",          "RFighting", "RTrick",        "MissionModRunStory", "RTime",
    "RAtvMiCai",       "RGenComboList", "RConf",     "RAtvWorldBoss",
    "ROthers",  // services
    "RCurMapInfo",     "RSkills",       "RProps",    "AreaMissions",  "RResPoints",         "RCityResPoints",
    "RTeamDataSimple", "RMails"};  // readers

// Gives the second half of a slot's name in logs and exceptions, as in "RTime.Start".
const char* StepName(RDataSystem::Step step) {
    switch (step) {
        case RDataSystem::Step::Init:
            return "Init";
        case RDataSystem::Step::Start:
            return "Start";
        case RDataSystem::Step::Dispose:
            return "Dispose";
    }
    return "";
}

// One map per step, indexed by the numeric value of Step, so a further step needs a larger array.
// The transparent std::less<> lets a string_view be looked up without building a string.
std::array<std::map<std::string, std::function<void()>, std::less<>>, 3>& Slots() {
    static ProgramState<std::array<std::map<std::string, std::function<void()>, std::less<>>, 3>> slots{
        "RDataSystem.slots"};
    return slots;
}

bool IsRootKey(std::string_view key) {
    return RoleDataClass::Instance().GetProperty(key) != nullptr;
}

// Map keys are the ones whose override may carry a null "data"; for other root keys a null there
// is malformed.
bool IsMapKey(std::string_view key) {
    const DataProperty* p = RoleDataClass::Instance().GetProperty(key);
    return p != nullptr && p->kind == DataPropertyKind::Map;
}

// A member holding an object, or (allowNull) null.
bool HoldsObject(const JsonData& obj, std::string_view key, bool allowNull) {
    const JsonData v = obj[key];
    return v.IsNull() ? allowNull : v.IsObject();
}

// An integer counter (Int or Long; a text or a fraction is none).
bool IsCounter(const JsonData& v) {
    return JsonReads::IsNumber(v) && !v.IsDouble();
}

// Keeps the order of first arrival; a key that is already listed stays where it is.
void AddOnce(std::vector<std::string>& keys, const std::string& key) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
}

// Logs the value's fault; the push's result for a dropped value.
int32_t DropMalformed(const char* op, const std::string& key, const std::string& why) {
    Logger::Error(std::string("RDataSystem.") + op + " malformed value dropped, key = " + key + ": " + why);
    // Refusals are noted only while the system runs and the login fetch is open, because
    // ReqRIDMainDtAnswerEvt reads this list to decide whether the fetch failed.
    if (RDataSystem::running && !RDataSystem::initDataPrepareComplete)
        AddOnce(RDataSystem::loginKeysRefused, key);
    return 0;
}

void ListenAnswers(bool on) {
    const NoticeCallback cb = NoticeCallback::Of<&RDataSystem::ReqRIDMainDtAnswerEvt>();
    for (std::string_view evt :
         {RDataSystem::RID_MAIN_DATA_GET_COMPLETE, RDataSystem::RID_MAIN_DATA_GET_ERROR}) {
        // Removing first, also when switching on, keeps one registration per event if a login
        // fetch is started twice. Otherwise one answer would run the handler twice.
        Notice::RemoveListener(evt, cb);
        // A static handler, taken away by identity above.
        if (on) Notice::AddListener(evt, cb, 0).Keep();
    }
}

}  // namespace

// --- life

void RDataSystem::Init(bool doDebug) {
    // A second call does nothing until Dispose has run, so the tree under construction is not
    // started over.
    if (running) return;
    running = true;
    SrvGameDtSystem::Init();
    // Dispose leaves these two flags as they were, so they are cleared here for the next role.
    done = false;
    initDataPrepareComplete = false;
    RIDValTimeCount = JsonData::NewObject();
    localDataValid = false;
    if (!doDebug) {
        GameLocalData::Init();
        RIDValTimeCount = GameLocalData::GetRIDDtValCountJsObj();
        // The cache counts only if it was written under the current data version. A missing or
        // non-numeric version reads as 0.
        localDataValid = JsonReads::IntIfNumber(RIDValTimeCount, LOCAL_DATA_VER, 0) ==
                         static_cast<int32_t>(RoleDataKey::localDataVer);
    }
    RoleDataClass& root = RoleDataClass::Instance();
    root.Init();
    // Shares ownership of the root with its holder; Dispose gives this reference up again.
    DataManage::gameData = root.shared_from_this();
    // The build is spread over frames, so Init can return before the tree is filled; done turns
    // true at the end of the routine.
    initUserDataCor = startRoutine(InitUserData(doDebug));
}

platform::Routine RDataSystem::InitUserData(bool doDebug) {
    RoleDataClass& root = RoleDataClass::Instance();
    if (doDebug) {
        const JsonData maps = GameCFG::GetConfig("allMapInfo");
        if (!maps.IsNull() && maps.IsObject() && HoldsObject(maps, "root0", false)) {
            // Going through text makes a separate copy, so writing map_id below does not alter the
            // configuration table.
            JsonData clone = TezJson::JsonMapper::ToObject(maps["root0"].ToJson());
            clone.SetString("map_id", "root0");
            JsonData whole = JsonData::NewObject();
            whole.SetJsonData(RoleDataKey::RID_DATA_MAP_INFO, clone);
            try {
                root.SetData(whole, "user_data");
            } catch (const std::exception& e) {
                Logger::Error(std::string("RDataSystem debug map_info refused: ") + e.what());
            }
        } else {
            Logger::Warning("RDataSystem debug: no entry root0 in allMapInfo");
        }
    } else {
        initTotalUDt = JsonData::NewObject();
        const auto& keys = RoleDataKey::RID_ROOT_KEY_LIST;
        // Walks the root keys from last to first, the same direction ApplyCacheTree uses. Each key
        // ends up in initTotalUDt, with cached data or with an empty object.
        for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
            const std::string& key = *it;
            JsonData data = nullptr;
            // A cache file is read only if the version matched and the key has an integer counter.
            // Data without a counter could not be compared with what the server announces.
            if (localDataValid && RIDValTimeCount.ContainsKey(key) && IsCounter(RIDValTimeCount[key])) {
                data = GameLocalData::GetRIDChildData(key);
                if (!data.IsNull() && !data.IsObject()) {
                    Logger::Error("RDataSystem: cache file of " + key +
                                  " holds no object, key starts without data");
                    data = nullptr;
                }
            }
            // Covers a key without usable cache as well as a file that gave null. The counter
            // becomes -1 even if the cache listed one, for example 7; otherwise requests would
            // claim data the tree does not hold.
            if (data.IsNull()) {
                SetCounter(key, -1);
                data = JsonData::NewObject();
            }
            initTotalUDt.SetJsonData(key, data);
            // One key per frame spreads the file reading, so 20 root keys take about 20 frames.
            co_await platform::NextFrame();
        }
        ApplyCacheTree();
        initTotalUDt = nullptr;
    }
    // Started only after the cached data and counters are in place, so this routine's requests
    // carry the final counters and not half-loaded ones.
    corRidFrameEvt = startRoutine(RidFrameEvt());
    // The services initialise on a filled tree, but done is still false while they run.
    RunSlots(Step::Init);
    Logger::Info(" RDataSystem done");
    done = true;
}

// The whole-tree SetData, one key at a time, so a cache file the node classes refuse costs only
// its own key.
void RDataSystem::ApplyCacheTree() {
    RoleDataClass& root = RoleDataClass::Instance();
    // Sets up the tree from an empty object first, so the loop below only has to update single
    // keys.
    root.SetData(JsonData::NewObject(), "user_data");
    const auto& keys = RoleDataKey::RID_ROOT_KEY_LIST;
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
        try {
            root.DoRootChildUpdate(*it, initTotalUDt[*it]);
        } catch (const std::exception& e) {
            Logger::Error("RDataSystem: cache file of " + *it +
                          " refused, key starts without data: " + e.what());
            // Clears whatever the refused update had already built, and the counter of -1 then
            // matches the empty key.
            root.DoRootChildReset(*it);
            SetCounter(*it, -1);
        }
    }
}

void RDataSystem::Start() {
    // Start may come without an earlier Init; it then takes the normal path with the cache, not
    // the debug one.
    if (!running) Init(false);
    RunSlots(Step::Start);
}

// Ends the role's session in the reverse sense of Init: services first, then listeners and
// routines, then the queues, and the tree last. A call while not running has no effect.
void RDataSystem::Dispose() {
    if (!running) return;
    // Cleared before the slots run, so a push that arrives during the teardown is answered with 0
    // and does not touch the tree.
    running = false;
    // Runs while the tree and gameData still exist, so the services can read role data as they
    // shut down.
    RunSlots(Step::Dispose);
    ListenAnswers(false);
    corRidFrameEvt.Stop();
    // Logout may come in the middle of the tree build; a routine left alive would go on filling
    // the tree after it was disposed.
    initUserDataCor.Stop();
    // Nothing of this role may reach the next one's requests.
    ReqMainDtKeys.clear();
    reReqChildKeys.clear();
    UpdateValCountDict.clear();
    initTotalUDt = nullptr;
    GameLocalData::Dispose();
    RoleDataClass::Instance().Dispose();
    DataManage::gameData.reset();
    SrvGameDtSystem::Dispose();
}

// --- key sets and requests

const std::vector<std::string>& RDataSystem::GetDataKeys(int type, bool doInit) {
    // Rebuilds the three sets from the "datasAfterLogin" list, the fixed extras and the root keys.
    // A root key named "equips" is one of the extras, so it lands in the after-login and total
    // sets but not in the login set. The result refers to the stored vector, so a later rebuild
    // changes what the caller sees.
    if (doInit) {
        keysAfterLogin.clear();
        keysLogin.clear();
        keysLoginTotal.clear();
        const JsonData pub = BasicCFG::publicObj();
        if (!pub.IsNull() && pub.IsObject() && pub.ContainsKey("datasAfterLogin")) {
            const JsonData arr = pub["datasAfterLogin"];
            if (!arr.IsNull() && arr.IsArray())
                for (const JsonData& e : arr.Elements()) keysAfterLogin.push_back(JsonReads::TextForm(e));
        }
        // The extras are added even if the configuration has no list, and are not doubled if it
        // names them already.
        for (const std::string& key : extraKeysAfterLogin)
            if (std::find(keysAfterLogin.begin(), keysAfterLogin.end(), key) == keysAfterLogin.end())
                keysAfterLogin.push_back(key);
        for (const std::string& key : RoleDataKey::RID_ROOT_KEY_LIST) {
            if (std::find(keysAfterLogin.begin(), keysAfterLogin.end(), key) == keysAfterLogin.end())
                keysLogin.push_back(key);
            keysLoginTotal.push_back(key);
        }
    }
    if (type == 1) return keysAfterLogin;
    if (type == 0) return keysLogin;
    return keysLoginTotal;
}

int64_t RDataSystem::GetMainDtTimeChangeVal(std::string_view key) {
    if (RIDValTimeCount.IsNull() || !RIDValTimeCount.IsObject() || !RIDValTimeCount.ContainsKey(key))
        return -1;
    const JsonData v = RIDValTimeCount[key];
    // A counter that is a text or a fraction counts as no data, the same answer as for an unknown
    // key.
    return IsCounter(v) ? v.ToLong() : -1;
}

void RDataSystem::SendRIDMainDtList(const std::vector<std::string>& keys, bool loginGetData) {
    JsonData info = JsonData::NewObject();
    info.SetInt("actType", 0);
    JsonData stamps = JsonData::NewObject();
    // Keys without data go out as -1. For the keys a and b, with 5 held for a and nothing for b,
    // the object is {"b": -1, "a": 5}.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) stamps.SetInt64(*it, GetMainDtTimeChangeVal(*it));
    info.SetJsonData("dataTimestamps", stamps);
    info.SetInt("loginGetData", loginGetData ? 1 : 0);
    Logger::Info("[ReqRIDMainDt] ReqRIDMainDtList pm = " + info.ToJson());
    LongConnection::PutCommand("c2s_rid_main_dt_get", info);
}

// Forgets the notes of an earlier fetch and listens before it sends, so an answer cannot arrive
// unheard. This is the one request that rebuilds the key sets.
void RDataSystem::PrepareRIDInitData() {
    UpdateValCountDict.clear();
    loginKeysRead.Get().clear();
    loginKeysRefused.Get().clear();
    ListenAnswers(true);
    reqRIDMainDtList(GetDataKeys(0, true), true);
}

// Uses the sets built by PrepareRIDInitData; without that call the list is empty. Its request is
// marked as not belonging to the login fetch.
void RDataSystem::PrepareRIDInitDataAfterLogin() {
    reqRIDMainDtList(GetDataKeys(1, false), false);
}

void RDataSystem::PrepareRIDInitDataTotal() {
    reqRIDMainDtList(GetDataKeys(2, false), false);
}

// Closes a round of the login fetch. Keys that pushes announced as newer than the local data are
// requested again, and the fetch ends only with a round that leaves no such key. Both the complete
// and the error event take this path; the event's kind matters only for the final result.
void RDataSystem::ReqRIDMainDtAnswerEvt(const std::string& evt, const std::any&) {
    if (!ReqMainDtKeys.empty()) {
        for (auto it = ReqMainDtKeys.rbegin(); it != ReqMainDtKeys.rend(); ++it) {
            const auto rec = UpdateValCountDict.find(*it);
            // With 12 announced, a local counter of 10 is requested again and one of 12 is not. A
            // queued key without a record counts as 0, so it is requested only while its local
            // counter is negative.
            const int64_t announced = rec == UpdateValCountDict.end() ? 0 : rec->second;
            if (GetMainDtTimeChangeVal(*it) < announced) reReqChildKeys.push_back(*it);
        }
        ReqMainDtKeys.clear();
    }
    if (!reReqChildKeys.empty()) {
        // The list is taken out and emptied before the request is sent, so keys noted during the
        // call belong to the next round.
        const std::vector<std::string> keys = std::move(reReqChildKeys);
        reReqChildKeys.clear();
        reqRIDMainDtList(keys, true);
        // The listeners stay on and initDataPrepareComplete stays false, because the answer to
        // this request comes back to this handler.
        return;
    }
    ListenAnswers(false);
    // Set before the final event goes out, so update pushes from then on are applied instead of
    // noted, even those its listeners cause.
    initDataPrepareComplete = true;
    // A login key the server sent only in a form that does not read leaves the role without it.
    std::string lacking;
    for (const std::string& key : loginKeysRefused.Get())
        if (std::find(keysLogin.Get().begin(), keysLogin.Get().end(), key) != keysLogin.Get().end() &&
            GetMainDtTimeChangeVal(key) < 0)
            lacking += (lacking.empty() ? "" : ", ") + key;
    if (evt == RID_MAIN_DATA_GET_COMPLETE && !lacking.empty())
        Logger::Error("RDataSystem: the login data lacks " + lacking + " (their values did not read)");
    // Success needs both a complete answer and no lacking key. A refused login key that still
    // holds data, say from the cache with counter 7, does not fail the fetch; one at -1 does.
    Notice::DispatchEvent(evt == RID_MAIN_DATA_GET_COMPLETE && lacking.empty() ? RID_INIT_MAIN_DATA_COMPLETE
                                                                               : RID_INIT_MAIN_DATA_ERROR);
}

// Several pushes for one key before the next send lead to a single request for it.
void RDataSystem::AddWaitReqChildDataList(const std::string& key) {
    if (std::find(ReqMainDtKeys.begin(), ReqMainDtKeys.end(), key) == ReqMainDtKeys.end())
        ReqMainDtKeys.push_back(key);
}

void RDataSystem::TryReqMainChildDataList() {
    if (ReqMainDtKeys.empty()) return;
    // Emptied before sending, so a key queued during the call waits for the next frame and is not
    // lost.
    const std::vector<std::string> keys = std::move(ReqMainDtKeys);
    ReqMainDtKeys.clear();
    reqRIDMainDtList(keys, false);
}

// Runs until its handle is stopped by Dispose or the test reset; the loop has no exit of its own.
platform::Routine RDataSystem::RidFrameEvt() {
    co_await platform::NextFrame();
    while (true) {
        if (!initDataPrepareComplete) co_await platform::NextFrame();
        TryReqMainChildDataList();
        co_await platform::NextFrame();
    }
}

// --- pushes

void RDataSystem::SetCounter(const std::string& key, int64_t count) {
    // A push can bring the first counter while no counter object exists, so one is made on demand.
    if (RIDValTimeCount.IsNull() || !RIDValTimeCount.IsObject()) RIDValTimeCount = JsonData::NewObject();
    RIDValTimeCount.SetInt64(key, count);
}

void RDataSystem::QueueKeyFiles(const std::string& key) {
    // The version travels with the counters, because the next Init compares it before it accepts
    // the cache.
    RIDValTimeCount.SetInt64(LOCAL_DATA_VER, RoleDataKey::localDataVer);
    // The key's data and the counter table are queued together. A stored counter newer than the
    // stored data would make the next login believe it holds data it lacks.
    GameLocalData::SetRIDChildFlush(key);
    GameLocalData::SetRIDValCountFlush();
}

// Replaces a root key's data whole and takes over the server's counter without comparing it to the
// local one. The shape checks come before the tree is touched, so a value they refuse leaves the
// old data and counter in place. The first parameter is not used.
int32_t RDataSystem::OverrideAreaMainDt(const std::string&, const std::string& key, const JsonData& value) {
    if (!running) return 0;
    const char* op = "OverrideAreaMainDt";
    if (value.IsNull() || !value.IsObject() || !value.ContainsKey("data") || !value.ContainsKey("valCount"))
        return DropMalformed(op, key, "no \"data\" or \"valCount\"");
    if (!IsRootKey(key)) return DropMalformed(op, key, "no root key");
    const JsonData count = value["valCount"];
    if (!IsCounter(count)) return DropMalformed(op, key, "\"valCount\" is no integer");
    if (!HoldsObject(value, "data", IsMapKey(key)))
        return DropMalformed(op, key, "\"data\" of the wrong kind");
    RoleDataClass& root = RoleDataClass::Instance();
    try {
        root.DoRootChildOverride(key, value["data"]);
    } catch (const std::exception& e) {
        // Half-built: start the key over without data, so the next request asks for all of it.
        root.DoRootChildReset(key);
        SetCounter(key, -1);
        return DropMalformed(op, key, e.what());
    }
    // Only set once the data is in the tree; after a failed override the counter must not claim
    // the new state.
    SetCounter(key, count.ToLong());
    QueueKeyFiles(key);
    if (!initDataPrepareComplete) AddOnce(loginKeysRead, key);
    return 1;
}

// Merges a partial change, which is valid only on top of the exact state the server started from.
// That is why it compares counters, unlike OverrideAreaMainDt.
int32_t RDataSystem::UpdateAreaMainDt(const std::string&, const std::string& key, const JsonData& value) {
    if (!running) return 0;
    const char* op = "UpdateAreaMainDt";
    if (value.IsNull() || !value.IsObject()) return DropMalformed(op, key, "no object");
    if (!IsRootKey(key)) return DropMalformed(op, key, "no root key");
    const JsonData count = value.ContainsKey("valCount") ? value["valCount"] : JsonData(nullptr);
    if (!initDataPrepareComplete) {
        // During the login fetch a push without a counter announces nothing that could be compared
        // later, so it is passed over without a log line.
        if (!value.ContainsKey("valCount")) return 0;
        if (!IsCounter(count)) return DropMalformed(op, key, "\"valCount\" is no integer");
        // The latest announcement wins: after 11 and then 12 the record is 12. The change itself
        // is not kept, since the key is requested again if the fetched data turns out older.
        UpdateValCountDict[key] = count.ToLong();
        AddWaitReqChildDataList(key);
        return 0;
    }
    if (!value.ContainsKey("valCountStart") || !value.ContainsKey("updateObj") ||
        !value.ContainsKey("valCount"))
        return DropMalformed(op, key, "no \"valCountStart\", \"valCount\" or \"updateObj\"");
    const JsonData start = value["valCountStart"];
    if (!IsCounter(start) || !IsCounter(count)) return DropMalformed(op, key, "a counter is no integer");
    if (!HoldsObject(value, "updateObj", true))
        return DropMalformed(op, key, "\"updateObj\" of the wrong kind");
    const int64_t local = GetMainDtTimeChangeVal(key);
    // With a local counter of 10, a push from 10 to 11 is applied and leaves 11. A push from 12 to
    // 13 means that changes were missed, so the tree stays as it is and the key is queued.
    if (local != start.ToLong()) {
        Logger::Info("       更新出错了 UpdateAreaMainDt Error Reload ChildKey = " + key + " localCount = " +
                     std::to_string(local) + " srvCount = " + std::to_string(start.ToLong()));
        AddWaitReqChildDataList(key);
        return -1;
    }
    RoleDataClass& root = RoleDataClass::Instance();
    const JsonData update = value["updateObj"];
    try {
        // A null "updateObj" is a valid change: it empties the key, and the counter still advances
        // to the server's value.
        if (update.IsNull()) {
            root.DoRootChildReset(key);
        } else {
            root.DoRootChildUpdate(key, update);
        }
    } catch (const std::exception& e) {
        // A merge may stop half-way: the key is fetched whole again.
        AddWaitReqChildDataList(key);
        return DropMalformed(op, key, e.what());
    }
    SetCounter(key, count.ToLong());
    QueueKeyFiles(key);
    return 1;
}

// --- slots

const std::vector<std::string_view>& RDataSystem::SlotOrder(Step step) {
    switch (step) {
        case Step::Init:
            return kInitOrder;
        case Step::Start:
            return kStartOrder;
        case Step::Dispose:
            return kDisposeOrder;
    }
    return kInitOrder;
}

// Registers one service's action for one step. The same service may fill several steps, each with
// its own action, as RTime can for Init, Start and Dispose.
void RDataSystem::FillSlot(std::string_view service, Step step, std::function<void()> action) {
    const std::string name = std::string(service) + "." + StepName(step);
    const auto& order = SlotOrder(step);
    // Checked against the fixed order because RunSlots walks that list; an action under another
    // name would be stored and not run.
    if (std::find(order.begin(), order.end(), service) == order.end())
        throw InvalidOperationException("RDataSystem has no slot " + name);
    if (!action) throw InvalidOperationException("RDataSystem slot " + name + " filled with nothing");
    auto& slots = Slots()[static_cast<size_t>(step)];
    // emplace leaves an existing entry untouched, so the first registration survives when a second
    // one throws.
    if (!slots.emplace(std::string(service), std::move(action)).second)
        throw InvalidOperationException("RDataSystem slot " + name + " is filled already");
}

void RDataSystem::RunSlots(Step step) {
    const auto& slots = Slots()[static_cast<size_t>(step)];
    // The order comes from the fixed list and not from the map, whose sorting by name would ignore
    // dependencies between services. An exception from an action ends the step, and the services
    // after it do not run.
    for (std::string_view service : SlotOrder(step)) {
        const auto it = slots.find(service);
        if (it == slots.end()) {
            Logger::Info("RDataSystem: no service in the slot " + std::string(service) + "." +
                         StepName(step));
            continue;
        }
        it->second();
    }
}

void RDataSystem::ClearSlotsForTests() {
    for (auto& slots : Slots()) slots.clear();
}

// Clears the service in all three steps, and steps it never filled are passed over, so a
// registration can be repeated without the exception for a filled slot.
void RDataSystem::ClearSlotsForTests(std::string_view service) {
    for (auto& slots : Slots()) {
        const auto it = slots.find(service);
        if (it != slots.end()) slots.erase(it);
    }
}

// Stops the listeners and routines before it clears the state, so none of them resumes on a tree
// that is being reset. The slots stay filled; ClearSlotsForTests empties those.
void RDataSystem::ResetForTests() {
    ListenAnswers(false);
    corRidFrameEvt.Stop();
    initUserDataCor.Stop();
    running = false;
    done = false;
    initDataPrepareComplete = false;
    localDataValid = false;
    RIDValTimeCount = nullptr;
    initTotalUDt = nullptr;
    ReqMainDtKeys.clear();
    UpdateValCountDict.clear();
    reReqChildKeys.clear();
    keysAfterLogin.clear();
    keysLogin.clear();
    keysLoginTotal.clear();
    startRoutine.ResetForTests();
    reqRIDMainDtList.ResetForTests();
    GameLocalData::ResetForTests();
    RoleDataClass::ResetForTests();
    DataManage::gameData.reset();
}

}  // namespace tez

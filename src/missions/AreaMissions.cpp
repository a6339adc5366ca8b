/*
 * Answers questions about an area's missions by joining the player's record in the role data with
 * the mission's configuration. State and value queries mostly go through GetMissObj, which finds
 * the area's record map, picks the record and hides it when no configuration object exists for it.
 * Three caches sit behind this: record maps for the length of a table-memo pass, a legality
 * verdict per mission, and a Mission view per mission. On top of them are the term query, the
 * search for a mission that can be finished, and the sort weights for lists. The legality check
 * can send a delete request and so change the records while a query is under way.
 */
#include "missions/AreaMissions.h"
#include "missions/internal/JsonKinds.h"

#include <algorithm>
#include <array>
#include <exception>

#include "app/GameTime.h"
#include "config/LanguageCFG.h"
#include "config/tables/EntryMemo.h"
#include "config/tables/GenCFG.h"
#include "config/tables/MissionCFG.h"
#include "config/tables/MissionCFGInfo.h"
#include "config/tables/MissionCFGTerm.h"
#include "core/Logger.h"
#include "core/PowerSort.h"
#include "core/json/JsonObjectUtils.h"
#include "core/state/ProgramState.h"
#include "missions/MissSltTerm.h"
#include "missions/MissionCity.h"
#include "missions/MissionFun.h"
#include "missions/base/MissionCondition.h"
#include "net/requests/ReqMission.h"
#include "roledata/DataDictionary.h"
#include "roledata/MissDicCls.h"
#include "roledata/RDicValues.h"
#include "roledata/RoleDataClass.h"
#include "ui/controls/FlyUpText.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using TezJson::JsonObjectUtils;

namespace {

// Makes an owned string, for map keys and for joining texts.
std::string Key(std::string_view s) {
    return std::string(s);
}

// The record's fields for the error lines.
std::string RecordText(const MissDicCls& r) {
    return "{\"cfgMissId\":\"" + r.cfgMissId + "\",\"state\":" + std::to_string(r.state) +
           ",\"start_timestamp\":" + std::to_string(r.start_timestamp) +
           ",\"finish_timestamp\":" + std::to_string(r.finish_timestamp) +
           ",\"close_timestamp\":" + std::to_string(r.close_timestamp) + "}";
}

}  // namespace

// ---- records

namespace {

std::shared_ptr<DataDictionary> LookUpMissObjs(std::string_view area) {
    RoleDataClass& root = RoleDataClass::Instance();
    // Null stands for every way of having no records: role data not running, an empty area, no
    // root key, or a value that is not a dictionary.
    if (!root.running || area.empty()) return nullptr;
    const std::optional<std::string> rootKey = MissionCFGInfo::GetAreaRIDRootKey(area);
    if (!rootKey || rootKey->empty()) return nullptr;
    const DataValue value = root.Get_Item(*rootKey);
    if (const auto* map = std::get_if<std::shared_ptr<DataDictionary>>(&value)) return *map;
    return nullptr;
}

// The areas' record maps found in the open pass of the table memo: within it neither the role
// data nor the tables change.
struct PassRecords {
    // Zero marks a slot never filled. GetMissObjs does not use the slots while the pass epoch is
    // zero, so such a slot cannot match.
    uint64_t epoch = 0;
    std::string area;
    std::shared_ptr<DataDictionary> records;
};
// Room for six areas in one pass; further areas are simply looked up on each call.
ProgramState<std::array<PassRecords, 6>> passRecords{"AreaMissions.passRecords"};

}  // namespace

std::shared_ptr<DataDictionary> AreaMissions::GetMissObjs(std::string_view area) {
    const uint64_t epoch = MissionCFG::PassEpoch();
    // With no pass open the records may change between calls, so nothing is remembered.
    if (epoch == 0) return LookUpMissObjs(area);
    PassRecords* free = nullptr;
    for (PassRecords& slot : passRecords) {
        // A stored null is an answer too: an area without records is not looked up again in the
        // same pass.
        if (slot.epoch == epoch && slot.area == area) return slot.records;
        // A slot from another epoch is free, so nobody has to clear the slots when a pass ends.
        // With epoch 7 and slots (7, A) and (6, B), a question for B does not match the second
        // slot but takes it over as (7, B). The scan goes on after finding a free slot, since a
        // later one may still match.
        if (slot.epoch != epoch && free == nullptr) free = &slot;
    }
    auto records = LookUpMissObjs(area);
    // The epoch is compared again because the pass may have ended during the lookup; the result is
    // then returned but not kept.
    if (free != nullptr && MissionCFG::PassEpoch() == epoch) {
        free->epoch = epoch;
        free->area.assign(area);
        free->records = records;
    }
    return records;
}

AreaMissions::Record AreaMissions::GetMissObj(std::string_view area, std::string_view missId) {
    if (missId.empty()) return nullptr;
    const auto map = GetMissObjs(area);
    if (!map) return nullptr;
    auto record = map->Get<MissDicCls>(missId);
    // The legality check may change the records through a delete request; the shared pointers held
    // here keep the map and the record alive meanwhile. An illegal record looks to callers just
    // like a missing one.
    if (!record || !IsMissObjLegal(area, missId, record.get())) return nullptr;
    return record;
}

namespace {

AreaMissions::ViewMap<int>& LegalityOf(std::string_view area) {
    // Searched by view first, so a key string is built only for an area not seen before.
    auto areaIt = AreaMissions::missionChace.find(area);
    if (areaIt == AreaMissions::missionChace.end())
        areaIt = AreaMissions::missionChace.emplace(Key(area), AreaMissions::ViewMap<int>{}).first;
    return areaIt->second;
}

bool LegalIn(AreaMissions::ViewMap<int>& byId, std::string_view area, std::string_view missId,
             const MissDicCls* record);

}  // namespace

bool AreaMissions::IsMissObjLegal(std::string_view area, std::string_view missId, const MissDicCls* record) {
    return LegalIn(LegalityOf(area), area, missId, record);
}

bool AreaMissions::AreaLegality::IsLegal(std::string_view missId, const MissDicCls* record) {
    const uint64_t now = MissionCFG::PassEpoch();
    // The pointer to the area's verdicts is reused only within one open pass. Outside a pass, or
    // in a new one, the outer map may have changed, so it is looked up again.
    if (byId == nullptr || now == 0 || now != epoch) {
        byId = &LegalityOf(area);
        epoch = now;
    }
    return LegalIn(*byId, area, missId, record);
}

namespace {

bool LegalIn(AreaMissions::ViewMap<int>& byId, std::string_view area, std::string_view missId,
             const MissDicCls* record) {
    using AM = AreaMissions;
    // The verdict is formed at the first question and then kept by mission id; later calls do not
    // look at the record they pass.
    auto it = byId.find(missId);
    if (it == byId.end()) {
        // An entry that is not an object is no configuration either.
        const bool legal = IsJsonObject(MissionCFG::GetMissCFG(area, missId, record));
        // Stored before the delete request below, so a question about the same mission raised
        // during that request finds the verdict instead of starting over.
        it = byId.emplace(Key(missId), legal ? 1 : 0).first;
        // The report key is the mission id without its area, and emplace succeeds only for a new
        // key, so an id already in the dictionary sends no further request.
        if (!legal && AM::errorMissReportDict.emplace(Key(missId), 1).second) {
            ReqMission::TryDeleteErrMission(area, missId);
            // The answer may already have changed the records.
            MissionCFG::ForgetPass();
        }
    }
    return it->second == 1;
}

}  // namespace

Mission* AreaMissions::GetMission(std::string_view area, std::string_view missId, bool force) {
    const auto map = GetMissObjs(area);
    if (!map || missId.empty()) return nullptr;
    const auto record = map->Get<MissDicCls>(missId);
    if (!record) return nullptr;
    // force skips the legality check only; a mission without a record still gives null.
    if (!force && !IsMissObjLegal(area, missId, record.get())) return nullptr;
    return CachedView(area, missId);
}

namespace {

AreaMissions::ViewMap<Mission*>& ViewsOf(std::string_view area) {
    auto& views = AreaMissions::TotalAreaMissionDic;
    auto areaIt = views.find(area);
    if (areaIt == views.end()) areaIt = views.emplace(Key(area), AreaMissions::ViewMap<Mission*>{}).first;
    return areaIt->second;
}

Mission* ViewIn(AreaMissions::ViewMap<Mission*>& byId, std::string_view area, std::string_view missId);

}  // namespace

// Checks neither record nor legality; GetMission does that before it comes here.
Mission* AreaMissions::CachedView(std::string_view area, std::string_view missId) {
    return ViewIn(ViewsOf(area), area, missId);
}

Mission* AreaMissions::AreaViews::View(std::string_view missId) {
    const uint64_t now = MissionCFG::PassEpoch();
    // Same rule as in AreaLegality::IsLegal: the pointer is reused only within one open pass.
    if (byId == nullptr || now == 0 || now != epoch) {
        byId = &ViewsOf(area);
        epoch = now;
    }
    return ViewIn(*byId, area, missId);
}

namespace {

Mission* ViewIn(AreaMissions::ViewMap<Mission*>& byId, std::string_view area, std::string_view missId) {
    // Found by view; the texts are built only for a new entry.
    auto it = byId.find(missId);
    if (it == byId.end()) it = byId.emplace(Key(missId), nullptr).first;
    Mission*& slot = it->second;  // a reference stays valid if the view's reset grows the map
    // The slot is entered as null and filled afterwards. If no object comes back it stays null,
    // and the next call tries again.
    if (!slot) slot = Mission::GetObject(area, missId);
    return slot;
}

}  // namespace

// ---- states

bool AreaMissions::IsMissComplete(std::string_view Area, std::string_view MID) {
    RecordRead read;
    return IsMissComplete(Area, MID, read);
}

// Besides the answer, read gives the caller the record that was found, so it need not be looked up
// twice. done is set once the lookup has returned, even when it found nothing, so a null record
// with done set means there is none.
bool AreaMissions::IsMissComplete(std::string_view Area, std::string_view MID, RecordRead& read) {
    Record& record = read.record;
    // Declared outside the try block, like record, so that the error lines can print them.
    JsonData cfg(nullptr);
    try {
        record = GetMissObj(Area, MID);
        read.done = true;
        if (!record) return false;
        // With skipRunning a running record is answered without reading its configuration,
        // whatever its timestamps say.
        if (read.skipRunning && record->state == MissionState::RUNNING) return false;
        cfg = MissionCFG::GetMissCFG(Area, MID, record.get());
        if (cfg.IsNull()) return false;
        const int64_t start = record->start_timestamp;
        const int64_t finish = record->finish_timestamp;
        const int64_t close = record->close_timestamp;
        const JsonData finishType = EntryMember(cfg, "finishType");
        // A missing finishType counts as 0.
        if ((finishType.IsNull() ? 0 : finishType.GetInt(0)) == MissionCFG::FINISH_TYPE_ONCE_EVERYDAY) {
            // A once-a-day mission is complete only if it started today and ended no earlier than
            // that start. With a start of 1000, a finish of 900 belongs to an earlier run and does
            // not count, while a finish of 1200 does, until the day changes.
            return std::max(close, finish) >= start && GameTime::IsTimestampToday(start);
        }
        // For the other types one end timestamp is enough; the record's state is not asked.
        return finish != 0 || close != 0;
    } catch (const std::exception&) {
        // A failure while judging is logged and counts as not complete.
        Logger::Error("IsMissComplete ====== 判断出错 " + Key(Area) + " " + Key(MID));
        Logger::Error("missObj0 = " + (record ? RecordText(*record) : std::string("null")));
        if (record) Logger::Error("missCfg0 = " + cfg.ToJson());
        return false;
    }
}

bool AreaMissions::IsMissRunning(std::string_view Area, std::string_view MID) {
    return IsMissRunning(Area, MID, GetMissObj(Area, MID).get());
}

bool AreaMissions::IsMissRunning(std::string_view Area, std::string_view MID, const MissDicCls* record) {
    // Without a record, a mission configured as needing no start counts as running. Callers that
    // pass GetMissObj's result also come here for an illegal record.
    if (!record) return MissionCFG::IsMissNeedNotStart(Area, MID);
    return record->state == MissionState::RUNNING;
}

bool AreaMissions::IsMissFinish(std::string_view Area, std::string_view MID) {
    const Record record = GetMissObj(Area, MID);
    // The state alone is not enough: the configuration for this record must exist as well.
    return record && record->state == MissionState::FINISH &&
           !MissionCFG::GetMissCFG(Area, MID, record.get()).IsNull();
}

bool AreaMissions::IsMissClosed(std::string_view Area, std::string_view MID) {
    const Record record = GetMissObj(Area, MID);
    return record && record->state == MissionState::CLOSE &&
           !MissionCFG::GetMissCFG(Area, MID, record.get()).IsNull();
}

bool AreaMissions::IsMissAborted(std::string_view Area, std::string_view MID) {
    const Record record = GetMissObj(Area, MID);
    return record && record->state == MissionState::ABORT_FINISH;
}

// Goes by the FINISH state, whereas IsMissComplete goes by timestamps and also accepts a closed
// mission. For a daily mission the finish must belong to a run started today.
bool AreaMissions::CaseMissFinished(std::string_view Area, std::string_view MID) {
    const Record record = GetMissObj(Area, MID);
    if (!record || record->state != MissionState::FINISH) return false;
    if (MissionCFG::GetMissCFG(Area, MID, record.get()).IsNull()) return false;
    if (!MissionCFG::IsDailyMission(Area, MID)) return true;
    const int64_t start = record->start_timestamp;
    return GameTime::IsTimestampToday(start) &&
           std::max<int64_t>(record->close_timestamp, record->finish_timestamp) >= start;
}

bool AreaMissions::CaseMissClosedAndFinishSign(std::string_view Area, std::string_view MID) {
    // A closed record does not tell by its state whether the mission had been finished; the
    // record's own "finish" value of 1 does.
    return IsMissClosed(Area, MID) && GetInt(Area, MID, "finish") == 1;
}

bool AreaMissions::IsMissListAllComplete(std::string_view Area, const JsonData& missList) {
    // A list that is missing or not an array sets no condition, so it counts as complete, just as
    // an empty one does.
    if (!IsJsonArray(missList)) return true;
    for (int i = missList.Count() - 1; i >= 0; --i) {
        if (!IsMissComplete(Area, missList[i].ToText())) return false;
    }
    return true;
}

bool AreaMissions::IsMissListAllComplete(std::string_view Area, const std::vector<std::string>& missList) {
    // An empty list is complete. The walk runs from the last entry back and stops at the first
    // incomplete mission.
    for (auto it = missList.rbegin(); it != missList.rend(); ++it) {
        if (!IsMissComplete(Area, *it)) return false;
    }
    return true;
}

bool AreaMissions::IsMissListAllComplete_0(std::string_view Area,
                                           const std::vector<std::string_view>& missList) {
    for (auto it = missList.rbegin(); it != missList.rend(); ++it) {
        if (!IsMissComplete(Area, *it)) return false;
    }
    return true;
}

namespace {

// Takes the group's mission ids from the area's index and counts those that pass the test. An
// unknown area or group gives 0, because a missing child is not an array.
template <class Test>
int CountGroup(std::string_view Area, std::string_view Group, Test test) {
    const TezJson::JsonData index = MissionCFG::GetMissionCache(Area);
    const TezJson::JsonData groups = JsonObjectUtils::GetChild(index, "gpMissIdsObj");
    const TezJson::JsonData ids = JsonObjectUtils::GetChild(groups, Group);
    if (!IsJsonArray(ids)) return 0;
    int n = 0;
    for (int i = 0; i < ids.Count(); ++i) {
        if (test(Area, ids[i].ToText())) ++n;
    }
    return n;
}

}  // namespace

// Ids come from the configuration, not from the records, so missions that need no start are
// counted here even without a record.
int AreaMissions::GetGroupRunningMissNum(std::string_view Area, std::string_view Group) {
    return CountGroup(Area, Group,
                      [](std::string_view a, const std::string& id) { return IsMissRunning(a, id); });
}

int AreaMissions::GetGroupCompleteMissNum(std::string_view Area, std::string_view Group) {
    return CountGroup(Area, Group,
                      [](std::string_view a, const std::string& id) { return IsMissComplete(a, id); });
}

// ---- timestamps and values

namespace {

// A field of the legal record, 0 without one.
int32_t RecordField(std::string_view Area, std::string_view MID, int32_t MissDicCls::*field) {
    // The field is chosen by a member pointer, so the getters below share one lookup. A result of
    // 0 can mean a stored zero or no legal record.
    const AreaMissions::Record r = AreaMissions::GetMissObj(Area, MID);
    return r ? (*r).*field : 0;
}

}  // namespace

int64_t AreaMissions::GetMissStartTimestamp(std::string_view Area, std::string_view MID) {
    return RecordField(Area, MID, &MissDicCls::start_timestamp);
}

int64_t AreaMissions::GetMissFinishTimestamp(std::string_view Area, std::string_view MID) {
    return RecordField(Area, MID, &MissDicCls::finish_timestamp);
}

int64_t AreaMissions::GetMissCloseTimestamp(std::string_view Area, std::string_view MID) {
    return RecordField(Area, MID, &MissDicCls::close_timestamp);
}

int AreaMissions::GetMissFinishTimes(std::string_view Area, std::string_view MID) {
    return RecordField(Area, MID, &MissDicCls::finish_times);
}

int AreaMissions::GetMissState(std::string_view Area, std::string_view MID) {
    return RecordField(Area, MID, &MissDicCls::state);
}

int64_t AreaMissions::GetMissCustTimestamp(std::string_view Cust, std::string_view Area,
                                           std::string_view MID) {
    if (Cust == "start") return GetMissStartTimestamp(Area, MID);
    if (Cust == "finish") return GetMissFinishTimestamp(Area, MID);
    if (Cust == "close") return GetMissCloseTimestamp(Area, MID);
    // The later of the two; with a finish of 500 and no close (0) this gives 500.
    if (Cust == "finishOrclose")
        return std::max(GetMissCloseTimestamp(Area, MID), GetMissFinishTimestamp(Area, MID));
    // An unknown name gives 0, like a missing record.
    return 0;
}

int64_t AreaMissions::GetShowStartTS(std::string_view Area, std::string_view MID) {
    return GetInt(Area, MID, "show_start_ts");
}

int64_t AreaMissions::GetAutoCloseTS(std::string_view Area, std::string_view MID) {
    return GetInt(Area, MID, "auto_close_ts");
}

int64_t AreaMissions::GetStpIndex(std::string_view Area, std::string_view MID) {
    return GetInt(Area, MID, "stpIndex");
}

int64_t AreaMissions::GetInt(std::string_view Area, std::string_view MID, std::string_view K,
                             int64_t DefVal) {
    const Record r = GetMissObj(Area, MID);
    return r ? RDicValues::GetDictInt(r->ints, K, DefVal) : DefVal;
}

// Looks in the record first, then in the role-wide values, and falls back to DefVal last. -1
// serves as the mark for "not there" in both places, so a stored -1 is passed over too.
int64_t AreaMissions::GetIntChkDic(std::string_view Area, std::string_view MID, std::string_view K,
                                   int64_t DefVal) {
    const Record r = GetMissObj(Area, MID);
    if (r) {
        const int64_t own = RDicValues::GetDictInt(r->ints, K, -1);
        if (own != -1) return own;
    }
    // The role-wide key joins the three parts: area "P_Nor_Miss", mission "12" and key "stpIndex"
    // give "P_Nor_Miss_12_stpIndex".
    const int64_t role = RDicValues::GetInt(Key(Area) + "_" + Key(MID) + "_" + Key(K), -1);
    if (role != -1) return role;
    return DefVal;
}

double AreaMissions::GetFloat(std::string_view Area, std::string_view MID, std::string_view K, int DefVal) {
    const Record r = GetMissObj(Area, MID);
    return r ? RDicValues::GetDictDouble(r->floats, K, DefVal) : DefVal;
}

std::optional<std::string> AreaMissions::GetString(std::string_view Area, std::string_view MID,
                                                   std::string_view K, std::optional<std::string> DefVal) {
    const Record r = GetMissObj(Area, MID);
    // DefVal is for a missing record, dictionary or key; a key that is present does not fall back
    // to it here.
    if (!r || !r->strings || !r->strings->ContainsKey(K)) return DefVal;
    return RDicValues::GetDictString(r->strings, K);
}

TezJson::JsonData AreaMissions::GetJsonData(std::string_view Area, std::string_view MID, std::string_view K,
                                            const JsonData& DefVal) {
    const std::optional<std::string> text = GetString(Area, MID, K);
    // An empty text counts as missing and is not parsed.
    if (!text || text->empty()) return DefVal;
    return JsonObjectUtils::GetJsonData(*text);
}

std::string AreaMissions::GetMissCFGMissID(std::string_view Area, std::string_view MID) {
    const Record r = GetMissObj(Area, MID);
    // The record may name another configuration entry than its own id; without such a name the id
    // itself is used.
    if (r && !r->cfgMissId.empty()) return r->cfgMissId;
    return Key(MID);
}

// ---- configuration view

MissCFGCacheDirect& AreaMissions::GetMissCFGValueDirect(std::string_view Area, std::string_view MID) {
    // summary is a reference, so the record's names are written into the very object that
    // MissionCFG hands out, not into a copy.
    MissCFGCacheDirect& summary = MissionCFG::GetMissCFGValueDirect(Area, MID);
    const std::string showGenId = GetString(Area, MID, "show_gen_id").value_or("");
    const std::string showGenName = GetString(Area, MID, "show_gen_name").value_or("");
    if (!showGenId.empty()) summary.genID = showGenId;
    if (!showGenName.empty()) summary.genName = showGenName;
    // Only a general named by the record supplies a missing name.
    if (summary.genName.empty() && !showGenId.empty()) summary.genName = GenCFG::GetGenName(showGenId, 0, 0);
    return summary;
}

std::string AreaMissions::GetShowGenName(std::string_view Area, std::string_view MID) {
    return GetMissCFGValueDirect(Area, MID).genName;
}

// ---- city

std::optional<std::string> AreaMissions::GetMissCity(std::string_view Area, std::string_view MID,
                                                     const MissDicCls* record) {
    // Holds the record that was looked up, so the plain pointer stays valid to the end of the
    // call.
    Record looked;
    if (!record) {
        looked = GetMissObj(Area, MID);
        record = looked.get();
    }
    // The city in the record wins over the configured one. Below this line record may still be
    // null.
    if (record && !record->city.empty()) return GetSortedCityKey(record->city);
    const std::optional<std::string> city = MissionCFG::GetMissCity(Area, MID, record);
    if (!city) return std::nullopt;
    return GetSortedCityKey(*city);
}

// For callers that have already read the configured city; the record's city wins here as well.
std::optional<std::string> AreaMissions::GetMissCity(const MissDicCls& record,
                                                     const std::optional<std::string>& cfgCity) {
    if (!record.city.empty()) return GetSortedCityKey(record.city);
    if (!cfgCity) return std::nullopt;
    return GetSortedCityKey(*cfgCity);
}

// Replaces the symbolic capital keys by the current map's real ones and returns other keys
// unchanged.
std::string AreaMissions::GetSortedCityKey(std::string_view cityKey) {
    if (cityKey == "capital" || cityKey == "capital_com") return RCurMapInfo::GetCapital();
    static constexpr std::string_view kNear[] = {"capNearA", "capNearB", "capNearC", "capNearD", "capNearE"};
    for (std::string_view near : kNear) {
        // Accepts the bare key or the key with "_com" directly after it; the length test rules out
        // anything in between. "capNearA_com" has 8 + 4 characters and matches "capNearA", while
        // "capNearAB_com" has 13 and does not.
        if (cityKey == near ||
            (cityKey.size() == near.size() + 4 && cityKey.starts_with(near) && cityKey.ends_with("_com"))) {
            return RCurMapInfo::GetSpecitalCityKey(near);
        }
    }
    return Key(cityKey);
}

// ---- queries

Mission::List* AreaMissions::GetMissVecMatchTerm(MissSltTerm& missSltTerm, Mission::List* rtnVec) {
    // Without rtnVec the list comes from Mission::GetObjectVec, and the caller gives it back with
    // DisObjectVec, as GetAnyTypeMissionCanFinish does.
    Mission::List* list = rtnVec ? rtnVec : Mission::GetObjectVec();
    // Whatever a passed list held before is dropped.
    list->clear();
    MissionCity::ClearSpeicalCityKeyList();
    const auto& areas = MissionCFG::TotalAreaKeyVec;
    for (auto a = areas.rbegin(); a != areas.rend(); ++a) {
        const std::string& area = *a;
        if (!missSltTerm.IsAreaLegal(area)) continue;
        const auto map = GetMissObjs(area);
        if (!map) continue;
        for (const auto& [missId, node] : *map) {
            // Entries of the map that are not mission records are skipped.
            const auto record = std::dynamic_pointer_cast<MissDicCls>(node);
            if (!record) continue;
            if (!MissSltTerm::IsMissMatchSltTerm(missSltTerm, area, missId, record.get())) continue;
            // Forced, because the record is in hand and has just passed the term; legality is not
            // asked again at this point.
            if (Mission* m = GetMission(area, missId, true)) list->push_back(m);
        }
    }
    // The result is the list that GetSortedVec returns, so callers should go on with the returned
    // pointer.
    return &missSltTerm.GetSortedVec(*list, missSltTerm.sortType);
}

namespace {

// The first configured "needNotStart" mission of type mType that is not complete and can be
// finished now.
std::optional<std::string> FindNeedNotStart(std::string_view area, int mType) {
    const TezJson::JsonData table = MissionCFG::GetAreaMissCFGs(area);
    if (!IsJsonObject(table)) return std::nullopt;
    for (const auto& member : table.Members()) {
        const std::string id(member.key.View());
        // The "ver" member is not treated as a mission, and neither is an entry that is no object
        // or has no type.
        if (id == "ver" || !IsJsonObject(member.value) || !member.value.ContainsKey("type")) continue;
        if (JsonObjectUtils::GetInt(member.value, "type", -1) != mType) continue;
        if (JsonObjectUtils::GetString(member.value, "group", "") != MissionCFG::NEED_NOT_START_GROUP)
            continue;
        // The tests on the configuration come first; only a mission that passes them costs a
        // record lookup and an evaluation of its finish terms.
        if (AreaMissions::IsMissComplete(area, id)) continue;
        if (MissionFun::CanMissFinish(area, id, 0, true)) return id;
    }
    return std::nullopt;
}

}  // namespace

// Looks among the running missions that have a record first, then among the configured ones that
// need no start, and returns the id of the first that can be finished now.
std::optional<std::string> AreaMissions::GetAnyTypeMissionCanFinish(int type) {
    MissSltTerm& term = MissSltTerm::GetInstance(true)
                            .SetArea("P_Nor_Miss", "", "", "", "", "")
                            .SetMissType(type, -1, -1, -1, -1, -1)
                            .SetState(MissionState::RUNNING, -1, -1, -1, -1);
    Mission::List* list = GetMissVecMatchTerm(term);
    std::optional<std::string> found;
    // Walks the sorted list from its end and stops at the first hit.
    for (auto it = list->rbegin(); it != list->rend() && !found; ++it) {
        Mission* m = *it;
        // A mission made of steps is judged by its current step, any other by the mission as a
        // whole.
        const bool can = MissionCFG::IsStpMission(m->area(), m->id())
                             ? MissionFun::CanMissCurrentStepFinish(m->area(), m->id(), 0, true)
                             : MissionFun::CanMissFinish(m->area(), m->id(), 0, true);
        if (can) found = m->id();
    }
    // The id was copied into found, so the list can be handed back before the result is returned.
    Mission::DisObjectVec(list);
    if (found) return found;
    // The query above walks records only, so a mission that needs no start and has none would be
    // missed without this.
    return FindNeedNotStart("P_Nor_Miss", type);
}

std::optional<std::string> AreaMissions::GetAnyTypeMissionNewOpen(int) {
    return std::nullopt;
}

Mission* AreaMissions::GetWaitingFinishMissionNeedNotStart(std::string_view area, int mType) {
    const std::optional<std::string> id = FindNeedNotStart(area, mType);
    // The object comes straight from Mission::GetObject and is not entered among the views that
    // CachedView keeps.
    return id ? Mission::GetObject(area, *id) : nullptr;
}

Mission::List& AreaMissions::GetSortedMissList_SortType0(Mission::List& missList) {
    const int n = static_cast<int>(missList.size());
    // The display states ask the term queries, which may sort too: weigh first, then fill.
    std::vector<double> weights(n);
    std::string termKey;
    for (int i = 0; i < n; ++i) {
        int state = 0;
        GetCheckStpOrNorMissStateErrTermKey(missList[i]->area(), missList[i]->id(), state, termKey);
        // The state picks the band and the group index orders within it. With group index 3, a
        // mission ready to finish weighs 2097, an unfinished one 1097 and a complete one 97. Bands
        // stay apart as long as group indexes differ by less than 1000.
        const double band = state == 1 ? 2000 : state == 2 ? 0 : 1000;
        weights[i] = band + 100 - missList[i]->groupIndex();
    }
    // PowVec is shared by all sorts, so nothing that could sort may run between this reset and the
    // sort below.
    PowerSort::Reset(n);
    for (int i = 0; i < n; ++i) PowerSort::PowVec[i] = weights[i];
    return PowerSort::GetSortedVec(missList, 0, n);
}

// Sets state to 2 for complete, 1 for ready to finish and 0 for neither, and errTermKey to the key
// of the term to show for it. A mission with steps is judged by its step index, any other by its
// finish terms.
void AreaMissions::GetCheckStpOrNorMissStateErrTermKey(std::string_view area, std::string_view missId,
                                                       int& state, std::string& errTermKey) {
    if (MissionCFG::IsStpMission(area, missId)) {
        int index = static_cast<int>(GetStpIndex(area, missId));
        const int stpNum = MissionCFG::GetStpNum(area, missId);
        // An index at or past the step count means all steps are done. The index then goes back to
        // the last step so that the key names one that exists: with 3 steps, index 3 becomes 2.
        if (index >= stpNum) {
            state = 2;
            index = stpNum - 1;
        } else {
            state = MissionFun::CanMissStepFinish(area, missId, index, 0, true) ? 1 : 0;
        }
        errTermKey = MissionCFGTerm::GetStpTermKey(index, 0);
        return;
    }
    std::vector<std::string> finishTerms = MissionCFGTerm::GetFinishTermList(area, missId);
    // The position of the first term whose result is 0: results 1, 1, 0 give 2. When no term gives
    // 0 it stays at 0, and the key is that of the first term.
    int blocking = 0;
    for (int i = 0; i < static_cast<int>(finishTerms.size()); ++i) {
        if (MissionFun::GetTermResult(area, missId, finishTerms[i], 0) == 0) {
            blocking = i;
            break;
        }
    }
    errTermKey = MissionCFGTerm::GetFinishKey(blocking);
    // Completion is tested first, so a finished mission gives 2 even if its terms would still
    // allow finishing.
    if (IsMissComplete(area, missId)) {
        state = 2;
    } else {
        state = MissionFun::CanMissFinish(area, missId, 0, true) ? 1 : 0;
    }
}

bool AreaMissions::CheckCanRunMissAction(std::string_view Area, std::string_view MID, bool MsgIfNot) {
    // A mission that is running but could already be closed counts as over, so the action is
    // refused.
    if (IsMissRunning(Area, MID) && !MissionFun::CanMissClose(Area, MID, 0, true)) return true;
    if (MsgIfNot) FlyUpText::AddFlyUpText(LanguageCFG::GetText("atv_run_canNot_isOver"));
    return false;
}

void AreaMissions::TryReqCompleteIfNotComplete(std::string_view area, std::string_view missId,
                                               const std::vector<std::string>& extOpenMissArr) {
    // Avoids a request for a mission already complete; extOpenMissArr is then not sent either.
    if (IsMissComplete(area, missId)) return;
    ReqMission::ReqCompleteMission(area, missId, extOpenMissArr);
}

bool AreaMissions::CanMissShowExtendCheck(std::string_view, std::string_view) {
    return true;
}

}  // namespace tez

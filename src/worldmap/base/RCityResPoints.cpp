/*
 * Keeps the cached resource point records in step with the server and answers ownership, timing
 * and count questions from them. A city request brings a batch that is merged into the cache
 * before one event goes out, while a refresh push is applied entry by entry with an event for each
 * change. Lookups treat a missing record as null, and the checks built on them read that as
 * unowned. Limits per level come from the map configuration instead of the cache. Stopping the
 * service drops the subscriptions first and then empties the records.
 */
#include "worldmap/base/RCityResPoints.h"

#include <charconv>
#include <utility>
#include <vector>

#include "app/GameTime.h"
#include "core/Notice.h"
#include "core/json/JsonReads.h"
#include "login/base/AccountCls.h"
#include "net/LongCmdDispatchValue.h"
#include "net/LongConnection.h"
#include "worldmap/base/RCurMapInfo.h"
#include "worldmap/base/RResPoints.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

// The member, or null when absent.
JsonData MemberOf(const JsonData& obj, std::string_view key) {
    return !obj.IsNull() && obj.IsObject() && obj.ContainsKey(key) ? obj[key] : JsonData(nullptr);
}

// The player's role id as RBasic.CaseSelf compares it (the current role id in its decimal form);
// 0 when there is none, which no record's owner matches.
int64_t SelfRoleID() {
    const std::string& text = AccountCls::current_role_id;
    int64_t id = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The number must print back to exactly the same text. "42" gives 42, while "042", "42x", an
    // empty text and a value too large for 64 bits all give 0.
    if (ec != std::errc() || end != text.data() + text.size() || std::to_string(id) != text) return 0;
    return id;
}

// A filter text: empty matches anything, else the record's text must equal it.
bool TextMatches(const JsonData* v, std::string_view want) {
    // A record whose member is absent or is not a string fails any non-empty filter.
    return want.empty() || (v != nullptr && !v->IsNull() && v->IsString() && v->GetString().View() == want);
}

// The members a count reads, taken in one pass over the record (null when absent).
struct CountedFields {
    // These point into the record passed to the constructor, so they must not outlive it or be
    // used after it is changed.
    const JsonData* owner = nullptr;
    const JsonData* city = nullptr;
    const JsonData* id = nullptr;
    const JsonData* lv = nullptr;

    explicit CountedFields(const JsonData& record) {
        for (const auto& member : record.Members()) {
            const std::string_view key = member.key.View();
            if (key == "role_id")
                owner = &member.value;
            else if (key == "city")
                city = &member.value;
            else if (key == "id")
                id = &member.value;
            else if (key == "lv")
                lv = &member.value;
        }
    }
};

}  // namespace

void RCityResPoints::InitEvt() {
    DataExtendSingleton::InitEvt();
    rfInfoSub_ = Notice::AddListener(NAME, S2C_RF_INFO,
                                     NoticeCallback::Of<&RCityResPoints::s2c_resPoint_rf_info>(this), 0);
    getInfoSub_ = Notice::AddListener(NAME, S2C_GET_INFO,
                                      NoticeCallback::Of<&RCityResPoints::s2c_resPoint_get_info>(this), 0);
}

void RCityResPoints::DisEvt() {
    // Both subscriptions end before the cache is emptied, so no push can fill it again during the
    // shutdown.
    rfInfoSub_.Reset();
    getInfoSub_.Reset();
    ClearRpDict();
    DataExtendSingleton::DisEvt();
}

void RCityResPoints::GetInfo(const std::string& city) {
    // One object for every command: what an earlier command wrote does not travel along.
    if (!atkJs) atkJs = JsonData(TezJson::JsonType::Object);
    atkJs.Clear();
    atkJs.SetString("city", city);
    LongConnection::PutCommand("c2s_resPoint_get_info", atkJs);
}

// Stores the records before announcing the reply, so a listener can already look them up by key. A
// payload that is not an object is dropped without an event.
void RCityResPoints::s2c_resPoint_get_info(const std::string&, const std::any& data) {
    const JsonData* pushed = LongCmdDispatchValue::ValueOf(data);
    if (pushed == nullptr || pushed->IsNull() || !pushed->IsObject()) return;
    JsonData value = *pushed;
    if (value.ContainsKey("rps")) {
        JsonData rps = value["rps"];
        if (!rps.IsNull() && rps.IsObject()) {
            RfCacheCityRps(rps);
            rps.Clear();
        }
        // Listeners receive the reply with "rps" set to null and have to read the records from the
        // cache.
        value.SetJsonData("rps", JsonData(nullptr));
    }
    Notice::DispatchEvent(EVT_GetCityRpObjs, value);
}

// An object entry adds or replaces a record, and any other value, such as null, removes the one
// under that key. Keys the push does not name stay as they are.
void RCityResPoints::s2c_resPoint_rf_info(const std::string&, const std::any& data) {
    const JsonData* pushed = LongCmdDispatchValue::ValueOf(data);
    if (pushed == nullptr || pushed->IsNull() || !pushed->IsObject() || !pushed->ContainsKey("rps")) return;
    JsonData rps = (*pushed)["rps"];
    if (rps.IsNull() || !rps.IsObject()) return;
    // Listeners run inside the loop: they see the push's entries as they were.
    std::vector<std::pair<std::string, JsonData>> entries;
    for (const auto& member : rps.Members()) entries.emplace_back(member.key.str(), member.value);
    for (auto& [key, entry] : entries) {
        // Looked up anew for each entry, because listeners of an earlier entry may have changed
        // the cache.
        auto found = cacheCityRpDict.find(key);
        if (!entry.IsNull() && entry.IsObject()) {
            entry.SetString("K", key);
            if (found != cacheCityRpDict.end()) {
                // The new record is in place before the old one is emptied. The identity check
                // matters when both are the same object, since clearing the old one would then
                // wipe the record just stored.
                JsonData old = std::exchange(found->second, entry);
                if (old && old.Identity() != entry.Identity()) old.Clear();
            } else {
                cacheCityRpDict.emplace(key, entry);
            }
            Notice::DispatchEvent(EVT_GetCity_Ref_K_Obj, entry);
        } else if (found != cacheCityRpDict.end()) {
            // Absent for every lookup while its listeners hear of it.
            JsonData old = std::exchange(found->second, JsonData(nullptr));
            // The push carries no data for a removed point, so the event hands out the old record,
            // whose "K" still tells which point it was. A key that was not cached raises no event.
            if (old) Notice::DispatchEvent(EVT_GetCity_Ref_K_Obj, old);
            // The earlier iterator may no longer be valid after the listeners ran. The entry is
            // erased only if it is still null, so a record stored by a listener in the meantime
            // survives.
            const auto again = cacheCityRpDict.find(key);
            if (again != cacheCityRpDict.end() && again->second.IsNull()) cacheCityRpDict.erase(again);
        }
    }
    rps.Clear();
}

// Merges into the cache: records under other keys remain, and members that are not objects are
// skipped instead of removing anything. No event is sent from here; the caller announces the
// batch.
void RCityResPoints::RfCacheCityRps(const JsonData& rps) {
    if (rps.IsNull() || !rps.IsObject()) return;
    for (const auto& member : rps.Members()) {
        JsonData record = member.value;
        if (record.IsNull() || !record.IsObject()) continue;
        const std::string key = member.key.str();
        record.SetString("K", key);
        cacheCityRpDict[key] = record;
    }
}

void RCityResPoints::ClearRpDict() {
    // Taken out first: a record's holder may react by reading the cache.
    auto records = std::exchange(cacheCityRpDict.Get(), {});
    // Emptying each record also reaches code that still holds one. Entries left null by a removal
    // in progress are skipped.
    for (auto& [key, record] : records)
        if (record) record.Clear();
}

TezJson::JsonData RCityResPoints::GetRpObj(std::string_view key) const {
    const auto found = cacheCityRpDict.find(std::string(key));
    return found != cacheCityRpDict.end() ? found->second : JsonData(nullptr);
}

bool RCityResPoints::CaseRpHasOwner(std::string_view key) const {
    return GetOwnerID(GetRpObj(key)) != 0;
}

bool RCityResPoints::CaseRpMy(std::string_view key) const {
    const int64_t owner = GetOwnerID(GetRpObj(key));
    // The test against 0 is needed because SelfRoleID also gives 0 without a valid role, and a
    // free point would otherwise pass as the player's.
    return owner != 0 && owner == SelfRoleID();
}

int64_t RCityResPoints::CaseRpOccupyEndT(std::string_view key) const {
    const JsonData record = GetRpObj(key);
    return record ? JsonReads::LongIfNumber(record, "t", 0) : 0;
}

bool RCityResPoints::CaseRpOccupyComplete(std::string_view key) const {
    // Strictly less: with "t" at 100 the occupation is unfinished at second 100 and complete at
    // 101. A point without a record has end time 0 and so counts as complete.
    return CaseRpOccupyEndT(key) < GameTime::GetTimestamp();
}

// Given three cached level 3 points of a city, one owned by the player, one by someone else and
// one free, asking for level 3 yields Num 2 and myNum 1. Both outputs are reset first, so old
// values in them do not matter.
void RCityResPoints::CalcRpNumCityIDLv(int& Num, int& myNum, std::string_view city, std::string_view id,
                                       int lv) const {
    Num = 0;
    myNum = 0;
    const int64_t self = SelfRoleID();
    for (const auto& [key, record] : cacheCityRpDict) {
        if (record.IsNull() || !record.IsObject()) continue;
        const CountedFields fields(record);
        // free records never count
        const int64_t owner =
            fields.owner != nullptr && JsonReads::IsNumber(*fields.owner) ? fields.owner->ToLong() : 0;
        if (owner == 0) continue;
        if (!TextMatches(fields.city, city) || !TextMatches(fields.id, id)) continue;
        // A record with no numeric level can match only when the level filter is off.
        if (lv != -1 && (fields.lv == nullptr || JsonReads::IntIfNumber(*fields.lv, -1) != lv)) continue;
        ++Num;
        if (owner == self) ++myNum;
    }
}

// The two configuration lists run in parallel, and the first position holding the level decides.
// With "resPointLv" [1, 3] and "resPointNum" [4, 2], level 3 gives 2 and level 2 gives 0. The type
// is not looked at, so the answer is the same for each.
int RCityResPoints::GetRpMaxNumCityIDLv(std::string_view city, std::string_view, int lv) const {
    const JsonData cfg = RCurMapInfo::GetCityCFG(city);
    if (cfg.IsNull() || !cfg.IsObject()) return 0;
    const JsonData lvs = MemberOf(cfg, "resPointLv");
    const JsonData nums = MemberOf(cfg, "resPointNum");
    if (lvs.IsNull() || !lvs.IsArray()) return 0;
    for (int j = 0; j < lvs.Count(); ++j) {
        if (JsonReads::IntIfNumber(lvs[j], -1) != lv) continue;
        // a shorter count list offers no point at that level
        return !nums.IsNull() && nums.IsArray() && j < nums.Count() ? JsonReads::IntIfNumber(nums[j], 0) : 0;
    }
    return 0;
}

bool RCityResPoints::CaseCityResListExist(const std::string& city) {
    const JsonData cfg = RCurMapInfo::GetCityCFG(city);
    if (cfg.IsNull() || !cfg.IsObject()) return false;
    const JsonData lvs = MemberOf(cfg, "resPointLv");
    return !lvs.IsNull() && lvs.IsArray() && lvs.Count() > 0;
}

// Builds the text the cache is searched by, so its form has to match the server's keys exactly.
// Map "root0", city "c1", type "a", level 2 and index 0 give "rp_root0_c1_a_lv2_i0".
std::string RCityResPoints::GetRpK(std::string_view City, std::string_view ID, int LV, int I,
                                   std::string_view MapID) {
    const std::string map = MapID.empty() ? RCurMapInfo::GetMapID() : std::string(MapID);
    std::string key = "rp_";
    key.append(map).append("_").append(City).append("_").append(ID);
    key.append("_lv").append(std::to_string(LV)).append("_i").append(std::to_string(I));
    return key;
}

int64_t RCityResPoints::GetOwnerID(const JsonData& record) {
    if (record.IsNull() || !record.IsObject()) return 0;
    // A "role_id" that is missing or not a number reads as 0, which the checks here take as a free
    // point.
    return JsonReads::LongIfNumber(record, "role_id", 0);
}

std::string RCityResPoints::GetFightType(const JsonData& record) {
    return GetOwnerID(record) != 0 ? "res2" : "res1";
}

int RCityResPoints::GetResPointNum() const {
    return RResPoints::instance().GetResPointNum();
}

const RCityResPoints::CacheOutputValue& RCityResPoints::GetOutputPerHour() const {
    // The result lives in one shared object that each call fills again, so a caller who needs the
    // figures later should copy them.
    CacheOutputValue& value = CacheOutputValue::instance();
    FillResPointOutput(value.len, value.outpuList);
    return value;
}

void RCityResPoints::ResetForTests() {
    DataExtendSingleton<RCityResPoints>::ResetForTests();
}

}  // namespace tez

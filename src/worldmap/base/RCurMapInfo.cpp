#include "worldmap/base/RCurMapInfo.h"

#include <array>
#include <memory>
#include <set>
#include <typeinfo>
#include <vector>

#include "app/GameTime.h"
#include "core/CoreExceptions.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "core/json/JsonKeyHash.h"
#include "core/json/JsonReads.h"
#include "core/state/ProgramState.h"
#include "net/LongCmdDispatchValue.h"
#include "roledata/CityRecordDicCls.h"
#include "roledata/DataDictionary.h"
#include "roledata/DicValues.h"
#include "roledata/RDicValues.h"
#include "roledata/RoleDataClass.h"
#include "roledata/StringDicCls.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

// Ids already reported as missing from the configuration, so a list that asks every frame
// writes one line.
std::set<std::string, std::less<>>& LoggedIds() {
    static ProgramState<std::set<std::string, std::less<>>> ids{"RCurMapInfo.LoggedIds"};
    return ids;
}

void LogOnce(std::string_view what, std::string_view id) {
    std::string key = std::string(what) + "|" + std::string(id);
    if (!LoggedIds().insert(key).second) return;
    Logger::Warning(std::string(what) + " " + std::string(id));
}

// The member, or null when the value is no object or lacks the key.
JsonData Child(const JsonData& obj, std::string_view key) {
    if (obj.IsNull() || !obj.IsObject() || !obj.ContainsKey(key)) return JsonData(nullptr);
    return obj[key];
}

// The map node while the role data runs, else null.
MapInfoDtCls* MapNode() {
    RoleDataClass& root = RoleDataClass::Instance();
    if (!root.running || !root.map_info) return nullptr;
    return root.map_info.get();
}

std::shared_ptr<CityRecordDicCls> CityRecord(std::string_view city) {
    MapInfoDtCls* node = MapNode();
    if (node == nullptr || !node->cityValues) return nullptr;
    return node->cityValues->Get<CityRecordDicCls>(city);
}

// What ownership reads of one map, looked up once for a walk over many cities.
struct MapView {
    std::string mapID;
    JsonData cityDict{nullptr};
    std::string capital;
    std::shared_ptr<DataDictionary> strings;
    std::shared_ptr<DataDictionary> cityValues;
    // "map_kingID_<map>_", the dictionary keys' common head.
    std::string kingKey;
};

MapView ViewOf(const std::string& mapID, const JsonData& mapCfg) {
    MapView view{mapID, Child(mapCfg, "cityDict"), JsonReads::TextForm(mapCfg, "capitalID"), nullptr, nullptr,
                 {}};
    RoleDataClass& root = RoleDataClass::Instance();
    view.strings = root.strings;
    if (MapInfoDtCls* node = MapNode()) view.cityValues = node->cityValues;
    // The head depends on the map alone: made again only when the map changes.
    static ProgramState<std::string> headMapID{"RCurMapInfo.headMapID"};
    static ProgramState<std::string> head{"RCurMapInfo.head", DicValues::city_kingID(headMapID, "")};
    if (mapID != headMapID) {
        headMapID = mapID;
        head = DicValues::city_kingID(mapID, "");
    }
    view.kingKey = head;
    return view;
}

// The member of a small record by a walk over its keys (cheaper than the keyed look-up for the
// handful of keys a city record has); null when absent.
JsonData SmallMember(const JsonData& obj, std::string_view key) {
    if (obj.IsNull() || !obj.IsObject()) return JsonData(nullptr);
    for (const auto& member : obj.Members())
        if (member.key.View() == key) return member.value;
    return JsonData(nullptr);
}

std::optional<std::string> DictKing(const MapView& view, std::string_view city) {
    if (!view.strings) return std::nullopt;
    // One buffer for the keys of a walk: most are longer than a short string holds.
    static ProgramState<std::string> key{"RCurMapInfo.kingKey"};
    key.assign(view.kingKey).append(city);
    const auto entry = view.strings->Get<StringDicCls>(key);
    // A king the general table does not know is ignored.
    if (!entry || entry->value.empty() || !RCurMapInfo::genKnown(entry->value)) return std::nullopt;
    return entry->value;
}

bool IsSelfKing(const JsonData& cityCfg) {
    const JsonData king = SmallMember(cityCfg, "kingID");
    return !king.IsNull() && king.IsString() && king.GetString().View() == "self";
}

bool IsMine(const MapView& view, std::string_view city, const JsonData& cityCfg) {
    if (DictKing(view, city)) return false;
    if ((!view.capital.empty() && view.capital == city) || IsSelfKing(cityCfg)) return true;
    if (!view.cityValues) return false;
    const auto record = view.cityValues->Get<CityRecordDicCls>(city);
    return record && record->value == 1;
}

MapView CurrentView() {
    const std::string mapID = RCurMapInfo::GetMapID();
    return ViewOf(mapID, RCurMapInfo::mapCFG(mapID));
}

int CityTypeOf(const JsonData& cityCfg) {
    return JsonReads::IntIfNumber(SmallMember(cityCfg, "cityType"), 0);
}

// The cities of one "cityDict" by position, with their links as positions: built once per table,
// so that the count and the hop search look no text up in the table in their loops. Tables are
// not changed once loaded (a reload brings new values, so a new index); a table whose number of
// cities changed is indexed again.
struct CityIndex {
    // A link to an id the table lacks, and an absent link (reading it raises, as it always has).
    static constexpr int32_t kUnknownLink = -1;
    static constexpr int32_t kAbsentLink = -2;

    // Held, so that its identity names no other table while the index lives.
    JsonData cityDict{nullptr};
    int size = 0;
    // The keys one after another; key i runs from keyStart[i] to keyStart[i + 1].
    std::string keys;
    std::vector<uint32_t> keyStart;
    // Open addressing by the key's hash: the hash's upper half over position + 1, 0 for an
    // empty slot; the upper half rules out nearly every other key without reading its text.
    std::vector<uint64_t> slots;
    // The city's type is not 2.
    std::vector<char> counted;
    int countedNum = 0;
    // Counted cities whose configured king is "self".
    std::vector<int> selfKings;
    // The links of city i are links[linkStart[i]] to links[linkStart[i + 1] - 1], in table order.
    std::vector<uint32_t> linkStart;
    std::vector<int32_t> links;

    std::string_view Name(int i) const {
        return std::string_view(keys).substr(keyStart[i], keyStart[i + 1] - keyStart[i]);
    }

    // The position of the city, -1 when the table lacks it.
    int Find(std::string_view key) const {
        const uint64_t hash = tez::core::internal::HashKey(key);
        const uint64_t tag = hash & ~uint64_t{0xFFFFFFFF};
        const size_t mask = slots.size() - 1;
        for (size_t i = hash & mask; slots[i] != 0; i = (i + 1) & mask) {
            if ((slots[i] & ~uint64_t{0xFFFFFFFF}) != tag) continue;
            const int pos = static_cast<int>(slots[i] & 0xFFFFFFFF) - 1;
            const uint32_t from = keyStart[pos];
            if (keyStart[pos + 1] - from == key.size() &&
                tez::core::internal::SameBytes(keys.data() + from, key.data(), key.size()))
                return pos;
        }
        return -1;
    }

    explicit CityIndex(const JsonData& dict) : cityDict(dict) {
        const auto members = dict.Members();
        size = static_cast<int>(members.size());
        keyStart.reserve(size + 1);
        keyStart.push_back(0);
        for (const auto& member : members) {
            keys.append(member.key.View());
            keyStart.push_back(static_cast<uint32_t>(keys.size()));
        }
        size_t capacity = 2;
        while (capacity < 2 * static_cast<size_t>(size)) capacity *= 2;
        slots.assign(capacity, 0);
        for (int i = 0; i < size; ++i) {
            const uint64_t hash = tez::core::internal::HashKey(Name(i));
            size_t slot = hash & (capacity - 1);
            while (slots[slot] != 0) slot = (slot + 1) & (capacity - 1);
            slots[slot] = (hash & ~uint64_t{0xFFFFFFFF}) | static_cast<uint64_t>(i + 1);
        }
        counted.resize(size);
        linkStart.reserve(size + 1);
        for (int i = 0; i < size; ++i) {
            // The three keys read here, in one walk over the city's members.
            JsonData type(nullptr), king(nullptr), cityLinks(nullptr);
            const JsonData& city = members[i].value;
            if (!city.IsNull() && city.IsObject()) {
                for (const auto& member : city.Members()) {
                    const std::string_view key = member.key.View();
                    if (key == "cityType" && type.IsNull())
                        type = member.value;
                    else if (key == "kingID" && king.IsNull())
                        king = member.value;
                    else if (key == "cityLinkIDArr" && cityLinks.IsNull())
                        cityLinks = member.value;
                }
            }
            counted[i] = JsonReads::IntIfNumber(type, 0) != 2;
            if (counted[i]) ++countedNum;
            if (counted[i] && !king.IsNull() && king.IsString() && king.GetString().View() == "self")
                selfKings.push_back(i);
            linkStart.push_back(static_cast<uint32_t>(links.size()));
            if (cityLinks.IsNull() || !cityLinks.IsArray()) continue;
            for (const JsonData& link : cityLinks.Elements()) {
                if (link.IsNull()) {
                    links.push_back(kAbsentLink);
                    continue;
                }
                const int found =
                    link.IsString() ? Find(link.GetString().View()) : Find(JsonReads::TextForm(link));
                links.push_back(found >= 0 ? found : kUnknownLink);
            }
        }
        linkStart.push_back(static_cast<uint32_t>(links.size()));
    }
};

// The last few tables indexed, the latest first: the current map's, and a few others the world
// map may ask about.
std::array<std::unique_ptr<CityIndex>, 4>& CityIndexes() {
    static ProgramState<std::array<std::unique_ptr<CityIndex>, 4>> indexes{"RCurMapInfo.CityIndexes"};
    return indexes;
}

const CityIndex& IndexOf(const JsonData& cityDict) {
    auto& indexes = CityIndexes();
    const void* identity = cityDict.Identity();
    const int size = cityDict.Count();
    size_t i = 0;
    while (i < indexes.size() && indexes[i] &&
           !(indexes[i]->cityDict.Identity() == identity && indexes[i]->size == size))
        ++i;
    if (i == indexes.size()) {
        --i;
        indexes[i].reset();
    }
    if (!indexes[i]) indexes[i] = std::make_unique<CityIndex>(cityDict);
    // The one found or built moves to the front.
    for (; i > 0; --i) std::swap(indexes[i], indexes[i - 1]);
    return *indexes[0];
}

}  // namespace

// ---- the map and chapter

std::string RCurMapInfo::GetMapID() {
    MapInfoDtCls* node = MapNode();
    return node != nullptr ? node->map_id : std::string("root0");
}

int RCurMapInfo::GetMapIndex() {
    MapInfoDtCls* node = MapNode();
    const int index = node != nullptr ? node->map_index : 0;
    if (index != _cacheMapIndex) {
        mapIndexChanged();
        _cacheMapIndex = index;
    }
    return index;
}

int RCurMapInfo::GetMapTime() {
    MapInfoDtCls* node = MapNode();
    return node != nullptr ? node->map_time : 0;
}

int RCurMapInfo::GetMapDayIndex(int64_t Ts) {
    if (Ts == 0) Ts = GameTime::GetTimestamp();
    return GameTime::GetDaysBetweenTms(Ts, GetMapTime());
}

std::string RCurMapInfo::GetPveArea() {
    return "storyCfg_" + GetMapID();
}

JsonData RCurMapInfo::GetPveMissCFG(std::string_view MID) {
    return missCFG(std::string(AREA_P_Pve), std::string(MID));
}

std::string RCurMapInfo::GetMapCardId() {
    return JsonReads::TextForm(indexMapCFG(GetMapIndex()), "card_id");
}

int RCurMapInfo::GetMapTopGenLv(int MapIndex) {
    if (MapIndex == -1) MapIndex = GetMapIndex();
    return JsonReads::IntIfNumber(indexMapCFG(MapIndex), "topGenLv", 1);
}

JsonData RCurMapInfo::GetCurMapCFG() {
    return mapCFG(GetMapID());
}

std::string RCurMapInfo::GetChapterName() {
    std::string title = RDicValues::GetString(DicValues::dic_str_mapTitle);
    if (!title.empty()) return title;
    return JsonReads::TextForm(indexMapCFG(GetMapIndex()), "name");
}

bool RCurMapInfo::CaseMapFanWai() {
    return RDicValues::GetInt(GetMapID() + "_fanwai", 0) == 1;
}

// ---- counts

void RCurMapInfo::CalcCityNum(int& curNum, int& topNum) {
    curNum = 0;
    topNum = 0;
    const MapView view = CurrentView();
    if (view.cityDict.IsNull() || !view.cityDict.IsObject()) return;
    const CityIndex& index = IndexOf(view.cityDict);
    topNum = index.countedNum;
    // A set king comes first, so only a city held by the capital rule, a "self" king or a record
    // needs the king's look-up; each is looked at once.
    static ProgramState<std::vector<char>> seen{"RCurMapInfo.seen"};
    seen.assign(index.size, 0);
    const auto consider = [&](int city) {
        if (city < 0 || !index.counted[city] || seen[city]) return;
        seen[city] = 1;
        if (!DictKing(view, index.Name(city))) ++curNum;
    };
    if (!view.capital.empty()) consider(index.Find(view.capital));
    for (const int city : index.selfKings) consider(city);
    if (!view.cityValues) return;
    for (const auto& [city, node] : *view.cityValues) {
        // The exact class first: cheaper than the cast, which still accepts a derived record.
        const DataBase* base = node.get();
        const auto* record = base != nullptr && typeid(*base) == typeid(CityRecordDicCls)
                                 ? static_cast<const CityRecordDicCls*>(base)
                                 : dynamic_cast<const CityRecordDicCls*>(base);
        if (record != nullptr && record->value == 1) consider(index.Find(city));
    }
}

std::string RCurMapInfo::GetCityNumStr(int style) {
    int curNum = 0;
    int topNum = 0;
    CalcCityNum(curNum, topNum);
    std::string cur = std::to_string(curNum);
    if (style != 1 && style != 11) return cur;
    if (topNum > 0 && curNum >= topNum) cur = addIndexColor(cur, 0);
    if (style == 1) return cur;
    return cur + "/" + std::to_string(topNum);
}

int RCurMapInfo::GetCanAttCityNum() {
    return JsonReads::IntIfNumber(GetCurMapCFG(), "canAttCityNum", 0);
}

int RCurMapInfo::GetPveCityNumAttacked() {
    MapInfoDtCls* node = MapNode();
    if (node == nullptr || !node->cityValues) return 0;
    const std::string mapID = node->map_id;
    const MapView view = ViewOf(mapID, mapCFG(mapID));
    int n = 0;
    for (const auto& [city, record] : *node->cityValues) {
        if (IsMine(view, city, Child(view.cityDict, city))) ++n;
    }
    return n;
}

int RCurMapInfo::GetPveCityNumLeftToWin() {
    return GetCanAttCityNum() - GetPveCityNumAttacked();
}

// ---- cities

JsonData RCurMapInfo::GetCityCFG(std::string_view city) {
    return Child(Child(GetCurMapCFG(), "cityDict"), city);
}

std::string RCurMapInfo::GetCityName(std::string_view city) {
    return JsonReads::TextForm(GetCityCFG(city), "cityName");
}

std::string RCurMapInfo::GetCityIntro(std::string_view city) {
    return JsonReads::TextForm(GetCityCFG(city), "cityIntro");
}

int RCurMapInfo::GetCityLv(std::string_view city) {
    return JsonReads::IntIfNumber(GetCityCFG(city), "cityLv", 0);
}

int RCurMapInfo::GetCityType(std::string_view city) {
    const JsonData cfg = GetCityCFG(city);
    if (cfg.IsNull() || !cfg.IsObject()) {
        LogOnce("RCurMapInfo: no configuration for the city", city);
        return -1;
    }
    return CityTypeOf(cfg);
}

bool RCurMapInfo::CaseCityType2(std::string_view city) {
    return GetCityType(city) == 2;
}

bool RCurMapInfo::CaseCanAtkType(std::string_view city) {
    const int type = GetCityType(city);
    return type == 0 || type == 1;
}

std::string RCurMapInfo::GetCapital() {
    const std::string mapID = GetMapID();
    const JsonData cfg = mapCFG(mapID);
    if (cfg.IsNull() || !cfg.IsObject()) {
        LogOnce("RCurMapInfo: no configuration for the map", mapID);
        return {};
    }
    return JsonReads::TextForm(cfg, "capitalID");
}

std::string RCurMapInfo::GetSpecitalCityKey(std::string_view specialKey) {
    const JsonData id = Child(Child(GetCurMapCFG(), "capNearID"), specialKey);
    return id.IsNull() ? std::string(specialKey) : JsonReads::TextForm(id);
}

std::optional<std::string> RCurMapInfo::GetDictCityKingID(std::string_view city) {
    return DictKing(CurrentView(), city);
}

int RCurMapInfo::GetDictCityMX(std::string_view city) {
    return static_cast<int>(RDicValues::GetInt(DicValues::city_mx(GetMapID(), city), 0));
}

std::optional<std::string> RCurMapInfo::GetCityKingID(std::string_view city) {
    if (auto king = GetDictCityKingID(city)) return king;
    const JsonData king = Child(GetCityCFG(city), "kingID");
    if (king.IsNull()) return std::nullopt;
    return JsonReads::TextForm(king);
}

std::optional<std::string> RCurMapInfo::GetCityFtTeamMainGenID(std::string_view city) {
    std::string def = customCityDefGenID(GetMapID() + "_" + std::string(city));
    if (!def.empty()) return def;
    return GetCityKingID(city);
}

std::string RCurMapInfo::GetCityFtTeamMainGenName(std::string_view city) {
    const auto id = GetCityFtTeamMainGenID(city);
    if (!id) return {};
    const auto rebel = rebelKingID0();
    if (rebel && *rebel == *id) return getText("city_mainGenName_rebel0");
    return genName(*id);
}

std::optional<std::string> RCurMapInfo::GetCityFightStageID(std::string_view city) {
    const JsonData stage = Child(GetCityCFG(city), "fightStageID");
    if (stage.IsNull()) return std::nullopt;
    return JsonReads::TextForm(stage);
}

bool RCurMapInfo::CaseMyCity(std::string_view city) {
    const MapView view = CurrentView();
    return IsMine(view, city, Child(view.cityDict, city));
}

std::shared_ptr<CityRecordDicCls> RCurMapInfo::GetCityData(std::string_view city) {
    return CityRecord(city);
}

int RCurMapInfo::GetCityRounds(std::string_view city) {
    const auto record = CityRecord(city);
    return record ? record->rounds : 0;
}

int RCurMapInfo::GetCityLife(std::string_view city) {
    const auto record = CityRecord(city);
    return record ? record->war_life : 0;
}

int RCurMapInfo::GetCityRecruitTime(std::string_view city) {
    const auto record = CityRecord(city);
    return record ? record->recruit_time : 0;
}

bool RCurMapInfo::CaseCityLinkMyCity(std::string_view checkCityID) {
    const MapView view = CurrentView();
    const JsonData links = Child(Child(view.cityDict, checkCityID), "cityLinkIDArr");
    if (links.IsNull() || !links.IsArray()) return false;
    for (int i = links.Count() - 1; i >= 0; --i) {
        const std::string id = JsonReads::TextForm(links[i]);
        if (IsMine(view, id, Child(view.cityDict, id))) return true;
    }
    return false;
}

bool RCurMapInfo::CanAttackTargetCityChkMissTermList(std::string_view City, bool MsgIfNot) {
    const std::string area(AREA_P_Pve);
    const std::string mid = "canAtkCity_" + std::string(City);
    if (missCFG(area, mid).IsNull()) return true;
    return canMissionCompleteRep(area, mid, MsgIfNot, false);
}

int RCurMapInfo::GetDisFromCapital(std::string_view city) {
    auto& byCity = disFromCapitals[GetMapID()];
    const std::string key(city);
    if (const auto it = byCity.find(key); it != byCity.end()) return it->second;
    int dis = DIS_UNKNOWN;
    try {
        dis = GetPatchLenBetweenCity(GetCurMapCFG(), GetCapital(), city);
    } catch (const std::exception& e) {
        Logger::Warning(std::string("RCurMapInfo: distance of ") + key +
                        " from the capital failed: " + e.what());
        dis = DIS_UNKNOWN;
    }
    byCity.emplace(key, dis);
    return dis;
}

int RCurMapInfo::GetPatchLenBetweenCity(const JsonData& rootConfig, std::string_view cityA,
                                        std::string_view cityB) {
    if (cityA == cityB) return 0;
    const JsonData cityDict = Child(rootConfig, "cityDict");
    if (cityDict.IsNull() || !cityDict.IsObject()) return DIS_UNKNOWN;
    const CityIndex& index = IndexOf(cityDict);
    const int start = index.Find(cityA);
    const int target = index.Find(cityB);
    if (start < 0 || target < 0) return DIS_UNKNOWN;
    // Each city is counted once, so cycles and one-way links end the search. A linked city
    // without a record fails the whole search when its turn comes, as a missing map does; -1
    // stands for it in the queue (the first one queued is the first one taken). The buffers are
    // kept between calls.
    constexpr int kUnknown = -1;
    static ProgramState<std::vector<int>> counts{"RCurMapInfo.counts"};
    static ProgramState<std::vector<int>> queue{"RCurMapInfo.queue"};
    counts.assign(index.size, -1);
    // Each city enters the queue once, and the unknown one once.
    if (queue.size() < static_cast<size_t>(index.size) + 1) queue.resize(index.size + 1);
    int* const count = counts.data();
    int* const queued = queue.data();
    const uint32_t* const linkStart = index.linkStart.data();
    const int32_t* const links = index.links.data();
    size_t tail = 0;
    bool unknownQueued = false;
    count[start] = 0;
    queued[tail++] = start;
    for (size_t head = 0; head < tail; ++head) {
        const int cur = queued[head];
        if (cur == kUnknown) return DIS_UNKNOWN;
        const int next = count[cur] + 1;
        for (uint32_t i = linkStart[cur]; i < linkStart[cur + 1]; ++i) {
            const int32_t link = links[i];
            // An absent link raises as reading it always has (GetDisFromCapital logs it).
            if (link == CityIndex::kAbsentLink)
                throw InvalidOperationException("Object reference not set to an instance of an object.");
            if (link == CityIndex::kUnknownLink) {
                if (!unknownQueued) queued[tail++] = kUnknown;
                unknownQueued = true;
                continue;
            }
            if (link == target) return next;
            if (count[link] < 0) {
                count[link] = next;
                queued[tail++] = link;
            }
        }
    }
    return DIS_UNKNOWN;
}

// ---- life and events

void RCurMapInfo::InitEvent() {
    if (evtExist) return;
    evtExist = true;
    // A static handler, taken away by identity in DisposeEvent.
    Notice::AddListener(NAME, PVE_MAP_TO_NEXT_COMPLETE,
                        NoticeCallback::Of<&RCurMapInfo::OnPveMapToNextComplete>(), 0)
        .Keep();
    ls_citys = newDataSyncListener("map_info.cityValues", "CurMapCityValueChangeEvt", 0.5f);
    ls_any_set_king = newDataSyncListener("any.set_city_king_times", "SetCityKingEvt", 0.5f);
}

void RCurMapInfo::DisposeEvent() {
    if (!evtExist) return;
    evtExist = false;
    Notice::RemoveListener(NAME, PVE_MAP_TO_NEXT_COMPLETE,
                           NoticeCallback::Of<&RCurMapInfo::OnPveMapToNextComplete>());
    ls_citys.reset();
    ls_any_set_king.reset();
}

void RCurMapInfo::CurMapCityValueChangeEvt() {
    Notice::DispatchEvent(CITY_OWNNER_CHANGE);
    statSetLevel();
}

void RCurMapInfo::SetCityKingEvt() {
    Notice::DispatchEvent(CITY_OWNNER_CHANGE);
}

void RCurMapInfo::OnPveMapToNextComplete(const std::string&, const std::any& data) {
    // The answer is read and not checked: a refused change rebuilds the map on the old chapter,
    // as the server's own client does.
    const JsonData* value = LongCmdDispatchValue::ValueOf(data);
    if (value != nullptr) {
        Logger::Info("RCurMapInfo: chapter change answered, map_index " +
                     JsonReads::TextForm(*value, "map_index") + ", map_id " +
                     JsonReads::TextForm(*value, "map_id") + ", result " +
                     JsonReads::TextForm(*value, "result"));
    }
    backToMainMapMod(true);
    statSetLevel();
}

}  // namespace tez

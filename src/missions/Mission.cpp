/*
 * Builds pooled mission views and answers questions about them from two sources: the configuration
 * entry stored at reset and the role-data record, fetched again when a query needs it. GetObject
 * takes a view and resets it; its extensions are attached on first use and returned when the
 * mission is disposed. Map bubble icons run from a style source through the shared MissSignList,
 * which turns up to three style texts into signs. That list is rewritten for each mission, so a
 * caller must finish with it before another is built.
 */
#include "missions/Mission.h"
#include "missions/internal/JsonKinds.h"

#include <algorithm>

#include "config/tables/EntryMemo.h"
#include "config/tables/MissionCFG.h"
#include "core/json/JsonObjectUtils.h"
#include "core/state/ProgramState.h"
#include "missions/AreaMissions.h"
#include "missions/MissionFun.h"
#include "roledata/MissDicCls.h"
#include "roledata/RDicValues.h"

namespace tez {

using TezJson::JsonObjectUtils;

namespace {

template <class Ext>
Ext* TakeExt(MissPool<Ext>& pool, Mission* m) {
    Ext* obj = pool.Take();
    // A pooled object may be a reused one, so it is bound to m before it leaves.
    obj->ResetMissionExt(m);
    return obj;
}

}  // namespace

// ---- Mission

Mission* Mission::GetObject(std::string_view area, std::string_view id) {
    Mission* m = pool.Take();
    m->ResetMission(area, id);
    return m;
}

Mission::List* Mission::GetObjectVec() {
    // release() passes ownership to the caller and leaves a null slot above the new length, which
    // DisObjectVec fills again.
    if (objVecCacheLen > 0) return objVecCache[--objVecCacheLen].release();
    return new List();
}

void Mission::DisObjectVec(List* list) {
    if (!list) return;
    // A list already free here would get two owners.
    for (int i = 0; i < objVecCacheLen; ++i) {
        // Slots from objVecCacheLen up are the nulls left by GetObjectVec, so the scan stops
        // there.
        if (objVecCache[i].get() == list) {
            Logger::Error("Mission.DisObjectVec: a list that is already free is not taken back twice");
            return;
        }
    }
    list->clear();
    auto owned = std::unique_ptr<List>(list);
    // Refills a released slot before growing: with 3 slots and 2 free lists, the list goes to slot
    // 2.
    if (objVecCacheLen < static_cast<int>(objVecCache.size())) {
        objVecCache[objVecCacheLen] = std::move(owned);
    } else {
        objVecCache.push_back(std::move(owned));
    }
    ++objVecCacheLen;
}

void Mission::ResetMission(std::string_view area, std::string_view id) {
    // Stored before ResetCfg, which looks the entry up by both.
    _area = std::string(area);
    _id = std::string(id);
    ResetCfg();
    Init();
}

void Mission::ResetCfg() {
    // The shared pointer is held in a local so that the record outlives the call that takes the
    // raw pointer.
    const auto record = AreaMissions::GetMissObj(_area, _id);
    _MissCFG = MissionCFG::GetMissCFG(_area, _id, record.get());
}

void Mission::DisposeFun() {
    _MissCFG = JsonData(nullptr);
    // Give ignores null, so an extension that was never attached needs no test here.
    MissStp::DisObject(_missStp);
    MissDicValues::DisObject(_missDicValues);
    MissAction::DisObject(_missAction);
    MissShowSign::DisObject(_missShowSign);
    // Cleared because the mission goes back to the pool: a stale pointer would make its next user
    // share an extension already handed to another mission.
    _missStp = nullptr;
    _missDicValues = nullptr;
    _missAction = nullptr;
    _missShowSign = nullptr;
}

std::shared_ptr<MissDicCls> Mission::missDtCls() const {
    return AreaMissions::GetMissObj(_area, _id);
}

std::optional<std::string> Mission::group() const {
    if (!IsJsonObject(_MissCFG) || !_MissCFG.ContainsKey("group")) return std::nullopt;
    const JsonData g = _MissCFG["group"];
    if (g.IsNull()) return std::nullopt;
    return g.ToText();
}

int Mission::groupIndex() const {
    return JsonObjectUtils::GetInt(_MissCFG, "groupIndex", 0);
}

int Mission::type() const {
    return _MissCFG["type"].ToInt();
}

std::string Mission::name() const {
    return _MissCFG["name"].ToText();
}

// An empty id in the record counts as none, and the mission's own id is used.
std::string Mission::cfgMissId() const {
    const auto record = missDtCls();
    if (record && !record->cfgMissId.empty()) return record->cfgMissId;
    return _id;
}

std::optional<std::string> Mission::cityKey() const {
    const auto record = missDtCls();
    return AreaMissions::GetMissCity(_area, _id, record.get());
}

bool Mission::isStpMiss() const {
    return MissionCFG::IsStpMission(_area, _id);
}

MissDicValues* Mission::dicValues() {
    if (!_missDicValues) _missDicValues = MissDicValues::GetObject(this);
    return _missDicValues;
}

MissAction* Mission::action() {
    if (!_missAction) _missAction = MissAction::GetObject(this);
    return _missAction;
}

MissShowSign* Mission::showSign() {
    if (!_missShowSign) _missShowSign = MissShowSign::GetObject(this);
    return _missShowSign;
}

bool Mission::CanShow() const {
    return MissionFun::CanMissShow(_area, _id, 0, true);
}
bool Mission::IsComplete() const {
    return AreaMissions::IsMissComplete(_area, _id);
}
bool Mission::IsRunning() const {
    return AreaMissions::IsMissRunning(_area, _id);
}

// A key missing from ruleObj is false without evaluating anything; a present one holds only when
// its result is exactly 1.
bool Mission::IsTermMatched(std::string_view termKey) const {
    const JsonData ruleObj = JsonObjectUtils::GetChild(_MissCFG, "ruleObj");
    if (!IsJsonObject(ruleObj) || !ruleObj.ContainsKey(termKey)) return false;
    return MissionFun::GetTermResult(_area, _id, termKey, 0) == 1;
}

// ---- extensions

MissAction* MissAction::GetObject(Mission* m) {
    return TakeExt(pool, m);
}
MissDicValues* MissDicValues::GetObject(Mission* m) {
    return TakeExt(pool, m);
}
MissShowSign* MissShowSign::GetObject(Mission* m) {
    return TakeExt(pool, m);
}
MissStp* MissStp::GetObject(Mission* m) {
    return TakeExt(pool, m);
}

int MissAction::actionType() const {
    return mission->missCfg()["actionType"].ToInt();
}

std::string MissAction::actionData() const {
    return JsonObjectUtils::GetString(mission->missCfg(), "actionData", "");
}

std::optional<std::string> MissAction::GetRealStoryId(int storyType) const {
    const auto record = mission->missDtCls();
    const int64_t rndIndex = record ? RDicValues::GetDictInt(record->ints, "storyRndIndex", 0) : 0;
    return AreaMissions::GetMissStoryID(mission->area(), mission->id(), storyType,
                                        static_cast<int>(rndIndex));
}

int64_t MissDicValues::GetInt(std::string_view intKey, int64_t defVal) const {
    const auto record = mission->missDtCls();
    if (!record) return defVal;
    return RDicValues::GetDictInt(record->ints, intKey, defVal);
}

// defVal covers a missing record, table or key; a key that is present never falls back to it.
std::optional<std::string> MissDicValues::GetString(std::string_view stringKey,
                                                    std::optional<std::string> defVal) const {
    const auto record = mission->missDtCls();
    if (!record || !record->strings || !record->strings->ContainsKey(stringKey)) return defVal;
    return RDicValues::GetDictString(record->strings, stringKey);
}

std::optional<std::string> MissShowSign::GetIndexStyle(int index) const {
    // StyleAt checks just the upper bound, so a negative index has to stop here.
    if (index < 0) return std::nullopt;
    return StyleAt(StylesOf(mission->missDtCls().get()), index);
}

// A record with the key wins even when its text is empty: the split then has one empty piece, and
// the entry's icons are not consulted.
MissShowSign::Styles MissShowSign::StylesOf(const MissDicCls* record) const {
    Styles styles;
    if (record && record->strings && record->strings->ContainsKey("genIcon")) {
        styles.split = &MissSignList::GetSplitArr(RDicValues::GetDictString(record->strings, "genIcon"), ',');
        return styles;
    }
    styles.icons = EntryMember(mission->missCfg(), "genIcon");
    return styles;
}

std::optional<std::string> MissShowSign::StyleAt(const Styles& styles, int index) {
    if (styles.split != nullptr) {
        if (index < static_cast<int>(styles.split->size())) return (*styles.split)[index];
        return std::nullopt;
    }
    if (IsJsonArray(styles.icons) && index < styles.icons.Count()) return styles.icons[index].ToText();
    return std::nullopt;
}

MissSignList& MissShowSign::missSignList() const {
    MissSignList& list = MissSignList::Instance();
    list.ResetMissionSign(*mission);
    return list;
}

std::string MissShowSign::GetGenIconID() const {
    return GetGenIconID(mission->missDtCls().get());
}

// A non-empty show_gen_id decides at once. Otherwise the first sign in style order gives its p1:
// the style x gives x, and cityBubble|a&b gives b.
std::string MissShowSign::GetGenIconID(const MissDicCls* record) const {
    if (record && record->strings) {
        std::string showGen = RDicValues::GetDictString(record->strings, "show_gen_id");
        if (!showGen.empty()) return showGen;
    }
    // The sign list of this mission, from the record read above (missSignList reads it again
    // for each style).
    MissSignList& list = MissSignList::Instance();
    list.ResetFrom(*mission->showSign(), record);
    for (int i = 0; i < list.signNum; ++i) {
        const MissSignUnit& unit = list.signList[i];
        if (unit.signType == MissSignList::DEFAULT || unit.signType == MissSignList::CITY_BUBBLE)
            return unit.p1;
    }
    return {};
}

// ---- signs

MissSignList& MissSignList::Instance() {
    static ProgramState<MissSignList> instance{"MissSignList.instance"};
    return instance;
}

// Empty pieces are kept: a,,b gives three pieces, and an empty source gives one empty piece. The
// result therefore has at least one element, which ResetFrom needs for parts[0].
const std::vector<std::string>& MissSignList::GetSplitArr(const std::string& source, char separator) {
    auto& bySource = splitCache[separator];
    auto it = bySource.find(source);
    if (it != bySource.end()) return it->second;
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = source.find(separator, start);
        parts.push_back(source.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return bySource.emplace(source, std::move(parts)).first->second;
}

bool MissSignList::IsSignLegal(std::string_view signType) {
    // Default is not in the list, so a style that spells it out before a bar is skipped; that type
    // comes from a style without a bar.
    return std::find(TOTAL_SIGN_TYPE_LIST.begin(), TOTAL_SIGN_TYPE_LIST.end(), signType) !=
           TOTAL_SIGN_TYPE_LIST.end();
}

void MissSignList::ResetMissionSign(Mission& mission) {
    MissShowSign& view = *mission.showSign();
    ResetFrom(view, view.mission->missDtCls().get());
}

void MissSignList::ResetFrom(const MissShowSign& view, const MissDicCls* record) {
    signNum = 0;
    // The styles' source read once for the three.
    const MissShowSign::Styles styles = view.StylesOf(record);
    // Skipped styles leave no gap: if style 0 is empty and style 1 is x, x lands in signList[0].
    // Entries from signNum up may hold old signs.
    for (int index = 0; index < MAX_SIGN_NUM; ++index) {
        const std::optional<std::string> style = MissShowSign::StyleAt(styles, index);
        if (!style || style->empty()) continue;
        if (style->find('|') == std::string::npos) {
            // Shared scratch array; ResetSign copies the texts out, so the next style may
            // overwrite it.
            DefStriArr[0] = std::string(DEFAULT);
            DefStriArr[1] = *style;
            signList[signNum++].ResetSign(DEFAULT, DefStriArr);
            continue;
        }
        const auto& parts = GetSplitArr(*style, '|');
        if (!IsSignLegal(parts[0])) continue;
        signList[signNum++].ResetSign(parts[0], parts);
    }
}

void MissSignUnit::ResetSign(std::string_view type, const std::vector<std::string>& styleArr) {
    // Emptied first, so an array with fewer than two elements leaves the type with empty values.
    Dispose();
    signType = std::string(type);
    if (styleArr.size() < 2) return;
    if (signType == MissSignList::DEFAULT) {
        SetPmStrArr(styleArr);
    } else if (signType == MissSignList::CITY_BUBBLE) {
        SetPmStrArr(MissSignList::GetSplitArr(styleArr[1], '&'));
    }
}

void MissSignUnit::SetPmStrArr(const std::vector<std::string>& array) {
    std::string* slots[] = {&p0, &p1, &p2, &p3, &p4};
    for (size_t i = 0; i < 5; ++i) *slots[i] = i < array.size() ? array[i] : std::string();
}

void MissSignUnit::Dispose() {
    signType.clear();
    p0.clear(), p1.clear(), p2.clear(), p3.clear(), p4.clear();
}

}  // namespace tez

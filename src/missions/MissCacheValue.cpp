/*
 * Builds each city's mission lists and reports when the derived ones change. The regroup fills
 * missInfo with AddMID and may attach what it already read with HandRead; RFOtherList then filters
 * missInfo into prepared entries for showInfo and textInfo, and SetFromPre compares these with the
 * lists in use before replacing them. Ranks in gpPows are shared by all lists, so ranks copied
 * from one list to another hold only until some list is cleared. Summaries come from GetObj and go
 * back through DisObj, keeping their list objects for the next user.
 */
#include "missions/MissCacheValue.h"

#include <algorithm>

#include "app/ResManager.h"
#include "config/CFGUtils.h"
#include "config/tables/EntryMemo.h"
#include "config/tables/MissionCFG.h"
#include "core/Notice.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "core/json/StpKeys.h"
#include "missions/AreaMissions.h"
#include "missions/Mission.h"
#include "missions/MissionFun.h"
#include "missions/internal/EntryFacts.h"
#include "missions/internal/KeepText.h"

namespace tez {

using TezJson::JsonObjectUtils;
using TezJson::JsonReads;
using TezJson::StpKeys;

namespace {

// Looks only at the first len entries, because the ones behind them are left over from longer
// lists. A len above the list's size is cut to that size.
bool Contains(const std::vector<std::string>& list, int len, const std::string& value) {
    const auto end = list.begin() + std::min<size_t>(static_cast<size_t>(len), list.size());
    return std::find(list.begin(), end, value) != end;
}

}  // namespace

namespace entry_facts {

namespace {
EntryMemo<EntryFacts> entryFacts(8192);
}  // namespace

const EntryFacts& FactsOf(const TezJson::JsonData& cfg) {
    return entryFacts.Find(cfg, [](const TezJson::JsonData& entry) {
        EntryFacts facts;
        // An entry without "tipColor" or "groupIndex" gives 0 for it. The city stays optional,
        // unlike the group, so a caller can still tell that none was read.
        facts.tipColor = JsonObjectUtils::GetInt(entry, "tipColor", 0);
        // A mission without a configured group ranks under the group "".
        facts.group = JsonReads::ToOptionalText(JsonObjectUtils::GetChild(entry, "group")).value_or("");
        facts.groupIndex = JsonObjectUtils::GetInt(entry, "groupIndex", 0);
        facts.city = JsonReads::ToOptionalText(EntryMember(entry, "city"));
        return facts;
    });
}

}  // namespace entry_facts

using entry_facts::EntryFacts;
using entry_facts::FactsOf;

// ---- MissCacheMissListValue

void MissCacheMissListValue::GrowToLen() {
    // The size of MIDs stands for all six arrays, so they have to grow together. With len 3 and
    // three stored entries one slot is added, which makes index 3 writable; with spare slots
    // nothing happens.
    while (static_cast<int>(MIDs.size()) <= len) {
        Areas.emplace_back();
        MIDs.emplace_back();
        Cities.emplace_back();
        gpDicIndex.push_back(0);
        gpIndex.push_back(0);
        tipColor.push_back(0);
    }
}

void MissCacheMissListValue::AddMID(std::string_view Area, std::string_view mid, std::string_view City) {
    AddMID(Area, mid, City, MissionCFG::GetMissCFG(Area, mid));
}

void MissCacheMissListValue::AddMID(std::string_view Area, std::string_view mid, std::string_view City,
                                    const TezJson::JsonData& cfg) {
    GrowToLen();
    // Assigned in place: a list that only grows keeps its texts' room from regroup to regroup.
    KeepText(Areas[len], Area);
    KeepText(MIDs[len], mid);
    KeepText(Cities[len], City);
    // One table look-up for the three values ("tipColor", "group", "groupIndex").
    const EntryFacts& facts = FactsOf(cfg);
    const int color = facts.tipColor;
    // A colour survives only if its bubble image exists; otherwise 0 is stored, the same value as
    // for a mission without a colour.
    tipColor[len] =
        color != 0 && MissCacheValue::CaseBubbleResExist(MissCacheValue::GetTopColorAtlas(color), color)
            ? color
            : 0;
    auto rank = gpPows.find(facts.group);
    // The map's size before the insert is the next free rank: with g1 at 0 and g2 at 1, a new
    // group gets 2. Ranks stay dense because single groups are never removed, only the whole map
    // is cleared.
    if (rank == gpPows.end()) rank = gpPows.emplace(facts.group, static_cast<int>(gpPows.size())).first;
    gpDicIndex[len] = rank->second;
    gpIndex[len] = facts.groupIndex;
    // The slot may still hold the reads of the mission that stood here before. Epoch 0 never
    // matches in HandedRead, so they cannot be taken for those of the new entry.
    if (static_cast<size_t>(len) < handed.size()) handed[len].epoch = 0;
    ++len;
}

// Belongs to the entry added last, so it has to be called after that entry's AddMID and before the
// next one. On an empty list it does nothing.
void MissCacheMissListValue::HandRead(uint64_t passEpoch, std::shared_ptr<MissDicCls> record, Mission* view,
                                      const TezJson::JsonData& cfg) {
    if (len == 0) return;
    // Entries that were added without a HandRead get default slots here, with epoch 0, and so
    // count as not read.
    if (handed.size() < static_cast<size_t>(len)) handed.resize(len);
    Handed& entry = handed[len - 1];
    entry.epoch = passEpoch;
    entry.record = std::move(record);
    entry.view = view;
    entry.cfg = cfg;
}

const MissCacheMissListValue::Handed* MissCacheMissListValue::HandedRead(int i, uint64_t passEpoch) const {
    if (passEpoch == 0 || i < 0 || static_cast<size_t>(i) >= handed.size() || i >= len) return nullptr;
    const Handed& entry = handed[i];
    return entry.epoch == passEpoch ? &entry : nullptr;
}

void MissCacheMissListValue::PreAddMID(std::string_view Area, std::string_view mid, std::string_view City) {
    while (static_cast<int>(preMIDs.size()) <= preLen) {
        preAreas.emplace_back();
        preMIDs.emplace_back();
        preCities.emplace_back();
        preFacts.emplace_back();
    }
    KeepText(preAreas[preLen], Area);
    KeepText(preMIDs[preLen], mid);
    KeepText(preCities[preLen], City);
    // Wipes the facts a former entry left in this slot. Without known set, SetFromPre goes through
    // AddMID and looks the mission up.
    preFacts[preLen] = Facts{};
    ++preLen;
}

void MissCacheMissListValue::PreAddFrom(const MissCacheMissListValue& from, int i) {
    PreAddMID(from.Areas[i], from.MIDs[i], from.Cities[i]);
    // PreAddMID has already moved preLen on, so the new entry is at preLen - 1. Its facts must be
    // written after that call, which resets them.
    preFacts[preLen - 1] = Facts{true, from.tipColor[i], from.gpDicIndex[i], from.gpIndex[i]};
}

void MissCacheMissListValue::Append(const std::string& Area, const std::string& mid, const std::string& City,
                                    const Facts& facts) {
    GrowToLen();
    KeepText(Areas[len], Area);
    KeepText(MIDs[len], mid);
    KeepText(Cities[len], City);
    tipColor[len] = facts.tipColor;
    gpDicIndex[len] = facts.gpDicIndex;
    gpIndex[len] = facts.gpIndex;
    ++len;
}

// Lists of different length always count as changed. For equal lengths the leading entries that
// match by position are skipped, and the rest are searched in the list in use, so a mere change of
// order is no change.
bool MissCacheMissListValue::SetFromPre() {
    bool changed = true;
    if (preLen == len) {
        // The same ids and cities in the same order: the usual regroup, no search needed.
        int same = 0;
        while (same < preLen && preMIDs[same] == MIDs[same] && preCities[same] == Cities[same]) ++same;
        changed = false;
        for (int i = same; i < preLen && !changed; ++i) {
            if (!Contains(MIDs, len, preMIDs[i]) || !Contains(Cities, len, preCities[i])) changed = true;
        }
    }
    // The comparison has to be finished by now, as the rebuild overwrites the old entries in
    // place.
    len = 0;
    for (int i = 0; i < preLen; ++i) {
        if (preFacts[i].known)
            Append(preAreas[i], preMIDs[i], preCities[i], preFacts[i]);
        else
            AddMID(preAreas[i], preMIDs[i], preCities[i]);
    }
    return changed;
}

void MissCacheMissListValue::Clear() {
    len = 0;
    preLen = 0;
    gpPows.clear();
}

// Entries with equal rank and index may change their relative order, since a swap can carry one of
// them past the other.
void MissCacheMissListValue::Sort() {
    for (int i = 0; i + 1 < len; ++i) {
        for (int j = i + 1; j < len; ++j) {
            if (gpDicIndex[j] < gpDicIndex[i] || (gpDicIndex[j] == gpDicIndex[i] && gpIndex[j] < gpIndex[i]))
                exchangeIndex(i, j);
        }
    }
}

// Every array that describes an entry must be swapped here, or a sorted mission would show another
// one's city, rank or colour.
void MissCacheMissListValue::exchangeIndex(int i, int j) {
    std::swap(Areas[i], Areas[j]);
    std::swap(MIDs[i], MIDs[j]);
    std::swap(Cities[i], Cities[j]);
    std::swap(gpDicIndex[i], gpDicIndex[j]);
    std::swap(gpIndex[i], gpIndex[j]);
    std::swap(tipColor[i], tipColor[j]);
}

// ---- MissCacheValue

MissCacheValue::~MissCacheValue() {
    delete missInfo;
    delete showInfo;
    delete textInfo;
}

std::vector<std::unique_ptr<MissCacheValue>>& MissCacheValue::Made() {
    static auto* made = new std::vector<std::unique_ptr<MissCacheValue>>();  // kept: every summary made
    return *made;
}

// The city is not set here: a reused summary still carries its former key until the caller assigns
// the new one.
MissCacheValue* MissCacheValue::GetObj() {
    MissCacheValue* obj = nullptr;
    if (objCacheLen > 0) {
        obj = objCache[--objCacheLen];
        objCache[objCacheLen] = nullptr;
    } else {
        Made().push_back(std::make_unique<MissCacheValue>());
        obj = Made().back().get();
    }
    obj->Init();
    rtnObj = obj;
    return obj;
}

// Give a summary back only once and stop using it afterwards. A second return would put it in the
// pool twice, and two later GetObj calls would hand out the same object.
void MissCacheValue::DisObj(MissCacheValue* returnDt) {
    if (returnDt == nullptr) return;
    returnDt->Clear();
    if (static_cast<int>(objCache.size()) <= objCacheLen) objCache.resize(objCacheLen + 1, nullptr);
    objCache[objCacheLen++] = returnDt;
}

void MissCacheValue::Init() {
    if (missInfo == nullptr) missInfo = new MissCacheMissListValue();
    if (showInfo == nullptr) showInfo = new MissCacheMissListValue();
    if (textInfo == nullptr) textInfo = new MissCacheMissListValue();
}

void MissCacheValue::Clear() {
    if (missInfo != nullptr) {
        // Clearing keeps the arrays' storage but also empties the shared group ranks, so it must
        // not happen between the AddMID calls of one regroup.
        missInfo->Clear();
        missInfo->ForgetHanded();
    }
    if (showInfo != nullptr) showInfo->Clear();
    if (textInfo != nullptr) textInfo->Clear();
}

void MissCacheValue::RFOtherList() {
    Init();
    showInfo->ClearPre();
    textInfo->ClearPre();
    for (int i = 0; i < missInfo->len; ++i) {
        const std::string& area = missInfo->Areas[i];
        const std::string& mid = missInfo->MIDs[i];
        // One record read for the show check, the view and the icon: nothing in between
        // changes the role data. Read by the regroup when it is from this same pass.
        const MissCacheMissListValue::Handed* handed = missInfo->HandedRead(i, MissionCFG::PassEpoch());
        AreaMissions::Record looked;
        if (handed == nullptr) looked = AreaMissions::GetMissObj(area, mid);
        const MissDicCls* record = handed != nullptr ? handed->record.get() : looked.get();
        const bool shows = handed != nullptr && !handed->cfg.IsNull()
                               ? MissionFun::CanMissShow(area, mid, record, handed->cfg, 0, true)
                               : MissionFun::CanMissShow(area, mid, record, 0, true);
        // Skipping here covers both lists, so every mission in textInfo is also in showInfo.
        if (!shows) continue;
        // GetMission finds no view exactly when there is no legal record.
        Mission* view = handed != nullptr ? handed->view
                        : record          ? AreaMissions::CachedView(area, mid)
                                          : nullptr;
        MissShowSign* sign = view != nullptr ? view->showSign() : nullptr;
        // This condition guards the text list only; a mission without a general's icon or name
        // still goes into the show list below.
        if (sign != nullptr && !sign->GetGenIconID(record).empty() &&
            !AreaMissions::GetShowGenName(area, mid).empty())
            textInfo->PreAddFrom(*missInfo, i);  // with the view's city key the regroup stored
        showInfo->PreAddFrom(*missInfo, i);
    }
    // A listener may change what the regroup's table memo holds.
    if (textInfo->SetFromPre()) {
        // Both lists were prepared before this first event, so the Show comparison below still
        // uses what the loop above read. Forgetting the pass after each event makes later cities
        // read anew what a listener may have changed.
        Notice::DispatchEvent(MissCacheEvent::MISS_VALUE_REFRESHED_TEXT, std::any(city));
        MissionCFG::ForgetPass();
    }
    if (showInfo->SetFromPre()) {
        Notice::DispatchEvent(MissCacheEvent::MISS_VALUE_REFRESHED_SHOW, std::any(city));
        MissionCFG::ForgetPass();
    }
}

std::string MissCacheValue::GetTopColorAtlas(int color) {
    // The limit of 100 must agree with the one in CaseBubbleResExist, which picks the asset type
    // by it: a sprite path asked for as a template would not be the same question.
    if (color < 100) return "Image/UI/Public/Common[icon_tishi" + std::to_string(color) + "]";
    return CFGUtils::GetStpString("basic", StpKeys::GetKeys("cityBubble", std::to_string(color), "itemPath"),
                                  "");
}

bool MissCacheValue::CaseBubbleResExist(const std::string& atlasPath, int colorType) {
    // The path alone is the key, so the first answer holds for later calls whatever colour they
    // pass, including an answer of false.
    if (const auto it = cacheSpExistDict.find(atlasPath); it != cacheSpExistDict.end()) return it->second;
    // A path the catalogue refuses (or an empty one) counts as missing.
    const bool exists = !atlasPath.empty() &&
                        ResManager::ResExists(atlasPath, colorType < 100 ? ResManager::AssetType::Sprite
                                                                         : ResManager::AssetType::Template);
    cacheSpExistDict.emplace(atlasPath, exists);
    return exists;
}

void MissCacheValue::FreePoolForTests() {
    // This destroys the summaries that objCache and rtnObj point to, so both are reset in the same
    // call. No one may still hold a summary at this point.
    Made().clear();
    objCache.clear();
    objCacheLen = 0;
    rtnObj = nullptr;
}

}  // namespace tez

#include "missions/MissCacheValue.h"

#include <algorithm>
#include <string>

#include "app/ResManager.h"
#include "config/CFGUtils.h"
#include "config/ExcelCfgInfo.h"
#include "config/tables/MissionCFG.h"
#include "core/Notice.h"
#include "core/json/StpKeys.h"
#include "missions/AreaMissions.h"
#include "missions/Mission.h"
#include "missions/MissionFun.h"
#include "roledata/DataDictionary.h"
#include "roledata/MissDicCls.h"

namespace tez {

namespace {

template <class T>
void Put(std::vector<T>& list, int at, T value) {
    if (static_cast<int>(list.size()) <= at) list.resize(static_cast<size_t>(at) + 1);
    list[static_cast<size_t>(at)] = std::move(value);
}

bool InUse(const std::vector<std::string>& list, int len, const std::string& value) {
    const auto end = list.begin() + std::min<ptrdiff_t>(len, static_cast<ptrdiff_t>(list.size()));
    return std::find(list.begin(), end, value) != end;
}

}  // namespace

// ---- one list

void MissCacheMissListValue::AddMID(const std::string& Area, const std::string& mid, const std::string& City) {
    Put(Areas, len, Area);
    Put(MIDs, len, mid);
    Put(Cities, len, City);
    const int color = MissionCFG::GetTipColor(Area, mid);
    Put(tipColor, len, MissCacheValue::CaseBubbleResExist(MissCacheValue::GetTopColorAtlas(color), color) ? color : 0);
    const std::string group = MissionCFG::GetMissGroup(Area, mid).value_or(std::string());
    const auto rank = gpPows.try_emplace(group, static_cast<int>(gpPows.size())).first->second;
    Put(gpDicIndex, len, rank);
    Put(gpIndex, len, MissionCFG::GetMissGroupIndex(Area, mid));
    ++len;
}

void MissCacheMissListValue::PreAddMID(const std::string& Area, const std::string& mid, const std::string& City) {
    Put(preAreas, preLen, Area);
    Put(preMIDs, preLen, mid);
    Put(preCities, preLen, City);
    ++preLen;
}

bool MissCacheMissListValue::SetFromPre() {
    bool changed = true;
    if (preLen == len) {
        changed = false;
        for (int i = 0; i < preLen && !changed; ++i) {
            const auto at = static_cast<size_t>(i);
            changed = !InUse(MIDs, len, preMIDs[at]) || !InUse(Cities, len, preCities[at]);
        }
    }
    len = 0;
    for (int i = 0; i < preLen; ++i) {
        const auto at = static_cast<size_t>(i);
        AddMID(preAreas[at], preMIDs[at], preCities[at]);
    }
    return changed;
}

void MissCacheMissListValue::Clear() {
    len = 0;
    preLen = 0;
    gpPows.clear();
}

void MissCacheMissListValue::Sort() {
    for (int i = 0; i + 1 < len; ++i) {
        for (int j = i + 1; j < len; ++j) {
            const auto a = static_cast<size_t>(i), b = static_cast<size_t>(j);
            if (gpDicIndex[b] < gpDicIndex[a] || (gpDicIndex[b] == gpDicIndex[a] && gpIndex[b] < gpIndex[a]))
                exchangeIndex(i, j);
        }
    }
}

void MissCacheMissListValue::exchangeIndex(int i, int j) {
    const auto a = static_cast<size_t>(i), b = static_cast<size_t>(j);
    std::swap(Areas[a], Areas[b]);
    std::swap(MIDs[a], MIDs[b]);
    std::swap(Cities[a], Cities[b]);
    std::swap(gpDicIndex[a], gpDicIndex[b]);
    std::swap(gpIndex[a], gpIndex[b]);
    std::swap(tipColor[a], tipColor[b]);
}

// ---- one city

void MissCacheValue::Init() {
    if (!missInfo) missInfo = std::make_shared<MissCacheMissListValue>();
    if (!showInfo) showInfo = std::make_shared<MissCacheMissListValue>();
    if (!textInfo) textInfo = std::make_shared<MissCacheMissListValue>();
}

void MissCacheValue::Clear() {
    Init();
    missInfo->Clear();
    showInfo->Clear();
    textInfo->Clear();
}

void MissCacheValue::RFOtherList() {
    Init();
    showInfo->ClearPre();
    textInfo->ClearPre();
    for (int i = 0; i < missInfo->len; ++i) {
        const auto at = static_cast<size_t>(i);
        const std::string& area = missInfo->Areas[at];
        const std::string& mid = missInfo->MIDs[at];
        if (!MissionFun::CanMissShow(area, mid, 0, true)) continue;
        Mission* view = AreaMissions::GetMission(area, mid, false);
        const std::string cityKey = view != nullptr ? view->cityKey().value_or(std::string()) : missInfo->Cities[at];
        MissShowSign* sign = view != nullptr ? view->showSign() : nullptr;
        if (sign != nullptr && !sign->GetGenIconID().empty() && !AreaMissions::GetShowGenName(area, mid).empty())
            textInfo->PreAddMID(area, mid, cityKey);
        showInfo->PreAddMID(area, mid, cityKey);
    }
    if (textInfo->SetFromPre()) Notice::DispatchEvent(MissCacheEvent::MISS_VALUE_REFRESHED_TEXT, city);
    if (showInfo->SetFromPre()) Notice::DispatchEvent(MissCacheEvent::MISS_VALUE_REFRESHED_SHOW, city);
}

std::string MissCacheValue::GetTopColorAtlas(int color) {
    if (color < 100) return "Image/UI/Public/Common[icon_tishi" + std::to_string(color) + "]";
    return CFGUtils::GetStpString(std::string(ExcelCfgInfo::basic),
                                  TezJson::StpKeys::GetKeys("cityBubble", std::to_string(color), "itemPath"), "");
}

bool MissCacheValue::CaseBubbleResExist(const std::string& atlasPath, int colorType) {
    if (atlasPath.empty()) return false;
    const auto it = cacheSpExistDict.find(atlasPath);
    if (it != cacheSpExistDict.end()) return it->second;
    const bool exists =
        ResManager::ResExists(atlasPath, colorType < 100 ? platform::AssetType::Sprite : platform::AssetType::Template);
    cacheSpExistDict.emplace(atlasPath, exists);
    return exists;
}

// ---- the registry's side

std::shared_ptr<MissCacheValue> AreaMissions::GetCacheMissValue(std::string_view city) {
    const auto* value = cityMissNumDict.Find(std::string(city));
    return value != nullptr ? *value : nullptr;
}

void AreaMissions::RefreshMissGroups(bool dataChanged) {
    for (auto& entry : cityMissNumDict) entry.value->missInfo->Clear();
    for (const std::string& area : ls_AreaKeyVec) {
        const auto records = GetMissObjs(area);
        if (!records) continue;
        for (const auto& [missId, node] : *records) {
            const auto record = std::dynamic_pointer_cast<MissDicCls>(node);
            if (!record || !IsMissObjLegal(area, missId, record.get()) || !IsMissRunning(area, missId)) continue;
            const std::string city = GetMissCity(area, missId, record.get()).value_or(std::string());
            auto& value = cityMissNumDict[city];
            if (!value) {
                value = std::make_shared<MissCacheValue>();
                value->Init();
            }
            Mission* view = GetMission(area, missId, false);
            const std::string cityKey = view != nullptr ? view->cityKey().value_or(std::string()) : city;
            value->missInfo->AddMID(area, missId, cityKey);
        }
    }
    for (auto& entry : cityMissNumDict) {
        entry.value->city = entry.key;
        entry.value->RFOtherList();
    }
    if (dataChanged) Notice::DispatchEvent(MissCacheEvent::MISS_VALUE_REFRESHED);
}

}  // namespace tez

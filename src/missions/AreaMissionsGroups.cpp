// The city mission groups: the running missions regrouped into their cities for the world map's
// bubbles and city tips.
#include "missions/AreaMissions.h"

#include <algorithm>
#include <optional>

#include "config/tables/MissionCFG.h"
#include "core/Notice.h"
#include "missions/MissCacheValue.h"
#include "missions/MissionFun.h"
#include "missions/internal/EntryFacts.h"
#include "roledata/DataDictionary.h"
#include "roledata/MissDicCls.h"

namespace tez {

using TezJson::JsonData;

void AreaMissions::Dispose_AreaMissionGroup() {
    if (!running_areaMissionGroup) return;
    running_areaMissionGroup = false;
    for (auto& [area, byId] : TotalAreaMissionDic) {
        for (auto& [id, mission] : byId) Mission::DisObject(mission);
    }
    TotalAreaMissionDic.clear();
    errorMissReportDict.clear();
    missionChace.clear();
    for (const std::string& city : cityMissNumOrder) MissCacheValue::DisObj(cityMissNumDict[city]);
    cityMissNumDict.clear();
    cityMissNumOrder.clear();
}

void AreaMissions::RefreshMissGroups(const std::vector<std::string>*, bool dataChanged) {
    // Each mission's entry is read several times in the regroup; the notice comes after.
    std::optional<MissionCFG::Pass> pass(std::in_place);
    for (const std::string& city : cityMissNumOrder) {
        if (MissCacheValue* value = cityMissNumDict[city]; value != nullptr && value->missInfo != nullptr)
            value->missInfo->Clear();
    }
    // Until a pseudo-city's check runs (it may start a story that changes the role data), the
    // record of each entry is the one GetMission would find.
    bool recordsAsRead = true;
    for (const std::string& area : ls_AreaKeyVec) {
        const auto records = GetMissObjs(area);
        if (!records) continue;
        AreaLegality legality{area};
        AreaViews views{area};
        for (const auto& [missId, node] : *records) {
            const auto* record = dynamic_cast<const MissDicCls*>(node.get());
            // With a legal record, running is its state.
            if (record == nullptr || !legality.IsLegal(missId, record) ||
                record->state != MissionState::RUNNING)
                continue;
            // The record and view read here are handed to the show list while the pass holds.
            const uint64_t epoch = recordsAsRead ? MissionCFG::PassEpoch() : 0;
            // A record that names its own id has the entry that GetMissCFG gives without the
            // record: looked up once here for the city, the list and the show terms.
            const JsonData cfg =
                record->cfgMissId == missId ? MissionCFG::GetMissCFG(area, missId) : JsonData(nullptr);
            // The city is also the view's city key (both read the record, then the table).
            const std::string city = (cfg.IsNull() ? GetMissCity(area, missId, record)
                                                   : GetMissCity(*record, entry_facts::FactsOf(cfg).city))
                                         .value_or("");
            MissCacheValue*& value = cityMissNumDict[city];
            if (value == nullptr) {
                value = MissCacheValue::GetObj();
                if (std::find(cityMissNumOrder.begin(), cityMissNumOrder.end(), city) ==
                    cityMissNumOrder.end())
                    cityMissNumOrder.push_back(city);
            }
            Mission* view =
                recordsAsRead && !missId.empty() ? views.View(missId) : GetMission(area, missId, false);
            // A pseudo-city is registered and checked at once: that check reads the show lists
            // of the previous regroup. Any other city would do nothing, so its show terms are
            // not asked here.
            if (MissSpecialCity::CaseAutoRunCity(city) && MissionFun::CanMissShow(area, missId, 0, true)) {
                recordsAsRead = false;
                TryAutoRunCityMission(city);
                MissionCFG::ForgetPass();
            }
            // Looked up again only after a check, which may have started a story that grew the map.
            MissCacheMissListValue& list = *(recordsAsRead ? value : cityMissNumDict[city])->missInfo;
            if (cfg.IsNull() || !recordsAsRead)
                list.AddMID(area, missId, city);
            else
                list.AddMID(area, missId, city, cfg);
            // GetMissObj gives no record for an empty id.
            if (epoch != 0 && epoch == MissionCFG::PassEpoch())
                list.HandRead(epoch, missId.empty() ? nullptr : std::static_pointer_cast<MissDicCls>(node),
                              missId.empty() ? nullptr : view, cfg);
        }
    }
    for (const std::string& city : cityMissNumOrder) {
        MissCacheValue* value = cityMissNumDict[city];
        value->city = city;
        value->RFOtherList();
    }
    pass.reset();
    if (dataChanged) Notice::DispatchEvent(MissCacheEvent::MISS_VALUE_REFRESHED);
}

MissCacheValue* AreaMissions::GetCacheMissValue(std::string_view city) {
    const auto it = cityMissNumDict.find(std::string(city));
    return it == cityMissNumDict.end() ? nullptr : it->second;
}

}  // namespace tez

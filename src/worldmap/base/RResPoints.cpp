/*
 * Answers queries about the player's resource points from the role data's resPoints root, which
 * each lookup reads afresh and which may be null. Key lookups end in GetResPointDicCls. The hourly
 * totals are rebuilt by FillResPointOutput into one shared value, from which GetIDOutputPerHour
 * picks its number, so a reference from GetOutputPerHour changes with the next query of either
 * kind.
 */
#include "worldmap/base/RResPoints.h"

#include "roledata/MaterialsDtCls.h"
#include "roledata/RoleDataClass.h"
#include "worldmap/base/RCityResPoints.h"

namespace tez {

void FillResPointOutput(int& len, std::vector<PerOutputValue>& outpuList) {
    const std::vector<std::string> ids = RResPoints::cfgRpIDs();
    const int n = static_cast<int>(ids.size());
    if (static_cast<int>(outpuList.size()) < n) outpuList.resize(static_cast<size_t>(n));
    for (int j = 0; j < n; ++j) {
        outpuList[static_cast<size_t>(j)].id = ids[static_cast<size_t>(j)];
        // The list is reused between queries, so without this zero the totals would grow with each
        // one.
        outpuList[static_cast<size_t>(j)].num = 0;
    }
    // Set before the null check, so that a player without point data still gets the configured
    // types, with zeros.
    len = n;
    const auto& points = RoleDataClass::Instance().resPoints;
    if (!points) return;
    for (const auto& [key, node] : *points) {
        const auto* point = dynamic_cast<const ResPointDicCls*>(node.get());
        if (point == nullptr) continue;
        for (int j = 0; j < n; ++j) {
            PerOutputValue& entry = outpuList[static_cast<size_t>(j)];
            // Points of one type add up: outputs of 100 and 250 give 350. A type missing from the
            // configuration matches no entry and adds nothing.
            if (entry.id != point->id) continue;
            entry.num += RResPoints::cfgRpOutputNum(point->id, point->lv);
            break;
        }
    }
}

bool RResPoints::CaseMyResPoint(std::string_view key) const {
    return GetResPointDicCls(key) != nullptr;
}

bool RResPoints::CaseMyResPoint(std::string_view city, std::string_view id, int lv, int index) const {
    return CaseMyResPoint(RCityResPoints::GetRpK(city, id, lv, index));
}

std::shared_ptr<ResPointDicCls> RResPoints::GetResPointDicCls(std::string_view key) const {
    const auto& points = RoleDataClass::Instance().resPoints;
    return points ? points->Get<ResPointDicCls>(key) : nullptr;
}

int RResPoints::GetResPointNum() const {
    const auto& points = RoleDataClass::Instance().resPoints;
    return points ? points->Count() : 0;
}

const RResPoints::CacheOutputValue& RResPoints::GetOutputPerHour() const {
    CacheOutputValue& value = CacheOutputValue::instance();
    FillResPointOutput(value.len, value.outpuList);
    return value;
}

int32_t RResPoints::GetIDOutputPerHour(std::string_view id) const {
    const CacheOutputValue& value = GetOutputPerHour();
    for (int j = 0; j < value.len; ++j)
        if (value.outpuList[static_cast<size_t>(j)].id == id)
            return static_cast<int32_t>(value.outpuList[static_cast<size_t>(j)].num);
    return 0;
}

bool RResPoints::CaseTopBarRpRedPoint() const {
    if (GetResPointNum() < 2) return false;
    const auto& materials = RoleDataClass::Instance().materials;
    return materials != nullptr && materials->book > 3;
}

void RResPoints::ResetForTests() {
    DataExtendSingleton<RResPoints>::ResetForTests();
}

}  // namespace tez

/*
 * Keeps one reusable city list per special city and compares a mission's city with a given one. A
 * lookup creates a missing list and refills an inactive one, so callers get an active list.
 */
#include "missions/MissionCity.h"

#include "missions/AreaMissions.h"

namespace tez {

void CityKeyList::Push(std::string_view city) {
    while (static_cast<int>(cityList.size()) <= len) cityList.emplace_back();
    // Writes at len rather than at the end, because Reset keeps the old strings for reuse.
    cityList[len] = std::string(city);
    ++len;
}

int CityKeyList::IndexOf(std::string_view city) const {
    if (!active) return -1;
    for (size_t i = 0; i < cityList.size(); ++i) {
        // A match at or past len is a leftover of an earlier fill; the scan runs upward, so no
        // valid match can follow.
        if (cityList[i] == city) return static_cast<int>(i) < len ? static_cast<int>(i) : -1;
    }
    return -1;
}

CityKeyList& MissionCity::GetSpeicalCityKeyList(std::string_view specialCity, bool clear) {
    auto it = specialCityListDict.find(std::string(specialCity));
    if (it == specialCityListDict.end())
        it = specialCityListDict.emplace(std::string(specialCity), std::make_unique<CityKeyList>()).first;
    CityKeyList& list = *it->second;
    if (clear) list.Clear();
    if (!list.Active()) ResortSpecialCityKeyList(specialCity, list);
    return list;
}

void MissionCity::ResortSpecialCityKeyList(std::string_view specialCity, CityKeyList& list) {
    list.Reset();
    list.Push(specialCity);
}

void MissionCity::ClearSpeicalCityKeyList() {
    for (auto& [key, list] : specialCityListDict) list->Clear();
}

bool MissionCity::IsMissionCityEqual(std::string_view area, std::string_view missId, std::string_view city) {
    const std::optional<std::string> missCity = AreaMissions::GetMissCity(area, missId);
    return missCity.value_or("") == city;
}

}  // namespace tez

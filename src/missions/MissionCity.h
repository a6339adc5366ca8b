// The special city lists that the mission selection marks invalid before each query
// (MissionCity, CityKeyList). An invalid list is rebuilt to hold just its special city.
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/state/ProgramState.h"

namespace tez {

class CityKeyList {
  public:
    // Only grows; the first `len` entries are in use.
    std::vector<std::string> cityList;
    int len = 0;
    bool active = false;

    bool Active() const { return active; }
    int Len() const { return len; }
    void Push(std::string_view city);
    void Reset() {
        active = true;
        len = 0;
    }
    void Clear() { active = false; }
    // The first occurrence below Len while valid; -1 otherwise.
    int IndexOf(std::string_view city) const;
};

class MissionCity {
  public:
    static inline ProgramState<std::unordered_map<std::string, std::unique_ptr<CityKeyList>>>
        specialCityListDict{"MissionCity.specialCityListDict"};

    static CityKeyList& GetSpeicalCityKeyList(std::string_view specialCity, bool clear);
    static void ClearSpeicalCityKeyList();
    static std::string GetMirrorCityForCityKey(std::string_view CityKey) { return std::string(CityKey); }
    static bool IsMissionCityEqual(std::string_view area, std::string_view missId, std::string_view city);
    static bool IsSpecialCityEqual(std::string_view rdCity, std::string_view city) { return rdCity == city; }

  private:
    static void ResortSpecialCityKeyList(std::string_view specialCity, CityKeyList& list);
};

}  // namespace tez

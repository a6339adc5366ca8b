// The builder of a mission refresh request: one shared instance, emptied on every read of
// Instance, so a caller builds and sends in one go. Setters return the instance, so calls chain:
//     ReqMission::RefreshAreaMission(RefMissPm::Instance().SetArea(a).SetGroup(g));
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonData.h"

namespace tez {

class RefMissPm {
  public:
    std::vector<std::string> citys;
    std::vector<std::string> areas;
    std::vector<std::string> missIds;
    // "" when unset.
    std::string group;
    // Judge only the time-related missions.
    bool timeRelatedJudge = false;

    // The shared instance, emptied.
    static RefMissPm& Instance();

    // Each of the up to seven ids that is not empty, in argument order.
    RefMissPm& SetArea(std::string_view a0, std::string_view a1 = {}, std::string_view a2 = {},
                       std::string_view a3 = {}, std::string_view a4 = {}, std::string_view a5 = {},
                       std::string_view a6 = {});
    RefMissPm& SetArea(const std::vector<std::string>& areaList);
    RefMissPm& SetCity(std::string_view city);
    RefMissPm& SetCity(const std::vector<std::string>& cityList);
    // The text of each element of a JSON array (null elements left out).
    RefMissPm& SetMiss(const TezJson::JsonData& missArr);
    RefMissPm& SetMiss(const std::vector<std::string>& missIDList);
    // Kept as it was when _group is empty.
    RefMissPm& SetGroup(std::string_view _group);
    RefMissPm& SetTimeRelatedJudge();

  private:
    void Clear();
};

}  // namespace tez

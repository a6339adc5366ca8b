/*
 * Collects the filters of a mission refresh in one shared object. Instance empties it and hands it
 * out, the list setters append to what is already there, and SetGroup and SetTimeRelatedJudge
 * overwrite a single value. Since the object is shared, a second call to Instance also wipes what
 * an earlier caller still holds by reference.
 */
#include "net/requests/RefMissPm.h"
#include "core/state/ProgramState.h"

#include <initializer_list>

namespace tez {

RefMissPm& RefMissPm::Instance() {
    static ProgramState<RefMissPm> instance{"RefMissPm.instance"};
    instance.Clear();
    return instance;
}

// Must reset every field, because a value left out here would leak into the next request.
void RefMissPm::Clear() {
    citys.clear();
    areas.clear();
    missIds.clear();
    group.clear();
    timeRelatedJudge = false;
}

RefMissPm& RefMissPm::SetArea(std::string_view a0, std::string_view a1, std::string_view a2,
                              std::string_view a3, std::string_view a4, std::string_view a5,
                              std::string_view a6) {
    for (std::string_view a : {a0, a1, a2, a3, a4, a5, a6}) {
        if (!a.empty()) areas.emplace_back(a);
    }
    return *this;
}

// Unlike the overload above, this one keeps empty strings: {"a5", ""} adds two entries.
RefMissPm& RefMissPm::SetArea(const std::vector<std::string>& areaList) {
    areas.insert(areas.end(), areaList.begin(), areaList.end());
    return *this;
}

RefMissPm& RefMissPm::SetCity(std::string_view city) {
    citys.emplace_back(city);
    return *this;
}

RefMissPm& RefMissPm::SetCity(const std::vector<std::string>& cityList) {
    citys.insert(citys.end(), cityList.begin(), cityList.end());
    return *this;
}

RefMissPm& RefMissPm::SetMiss(const TezJson::JsonData& missArr) {
    // A null value or one that is not an array adds nothing and leaves the chain usable.
    if (missArr && missArr.IsArray()) {
        // A null element is no mission id.
        for (const TezJson::JsonData& m : missArr.Elements()) {
            if (m) missIds.push_back(m.ToString());
        }
    }
    return *this;
}

RefMissPm& RefMissPm::SetMiss(const std::vector<std::string>& missIDList) {
    missIds.insert(missIds.end(), missIDList.begin(), missIDList.end());
    return *this;
}

RefMissPm& RefMissPm::SetGroup(std::string_view _group) {
    // A later group replaces an earlier one, and no setter can empty it again; that takes a new
    // call to Instance.
    if (!_group.empty()) group = _group;
    return *this;
}

RefMissPm& RefMissPm::SetTimeRelatedJudge() {
    timeRelatedJudge = true;
    return *this;
}

}  // namespace tez

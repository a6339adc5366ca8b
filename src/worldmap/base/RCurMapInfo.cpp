#include "worldmap/base/RCurMapInfo.h"

#include <algorithm>

namespace tez {

std::string RCurMapInfo::GetPveArea() {
    return "storyCfg_" + GetMapID();
}

int RCurMapInfo::GetMapIndex() {
    const int index = running_ ? mapIndex_ : 0;
    if (index != lastMapIndex_) {
        mapIndexChanged();
        lastMapIndex_ = index;
    }
    return index;
}

std::string RCurMapInfo::GetMapID() {
    return running_ ? mapID_ : std::string("root0");
}

bool RCurMapInfo::CaseMyCity(std::string_view cityId) {
    return std::find(myCities_.begin(), myCities_.end(), cityId) != myCities_.end();
}

void RCurMapInfo::SetRoleMapForTests(int mapIndex, std::string_view mapID) {
    running_ = true;
    mapIndex_ = mapIndex;
    mapID_ = mapID;
}

void RCurMapInfo::SetMyCitiesForTests(std::vector<std::string> cityIds) {
    myCities_ = std::move(cityIds);
}

void RCurMapInfo::ResetForTests() {
    running_ = false;
    mapIndex_ = 0;
    mapID_.clear();
    lastMapIndex_ = 0;
    myCities_.clear();
    mapIndexChanged.ResetForTests();
}

}  // namespace tez

#include "worldmap/base/RCurMapInfo.h"

#include <algorithm>

namespace tez {

std::string RCurMapInfo::GetPveArea() {
    return "storyCfg_" + GetMapID();
}

namespace {

// The test's map, else the role data's, else none.
bool RoleMap(bool testMap, int testIndex, const std::string& testID, int& index, std::string& id) {
    if (testMap) {
        index = testIndex;
        id = testID;
        return true;
    }
    return RCurMapInfo::readRoleMap(index, id);
}

}  // namespace

void RCurMapInfo::Start() {
    ++startCalls;
    started = true;
}

void RCurMapInfo::Dispose() {
    ++disposeCalls;
    started = false;
}

int RCurMapInfo::GetMapIndex() {
    int index = 0;
    std::string id;
    if (!RoleMap(running_, mapIndex_, mapID_, index, id)) index = 0;
    if (index != lastMapIndex_) {
        mapIndexChanged();
        lastMapIndex_ = index;
    }
    return index;
}

std::string RCurMapInfo::GetMapID() {
    int index = 0;
    std::string id;
    return RoleMap(running_, mapIndex_, mapID_, index, id) ? id : std::string("root0");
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
    readRoleMap.ResetForTests();
    initCalls = startCalls = disposeCalls = 0;
    started = false;
}

}  // namespace tez

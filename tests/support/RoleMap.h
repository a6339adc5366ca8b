// The role data's map node as the server sets it: the tree started when it is not, then root
// "map_info" replaced as an override of that root replaces it. For tests of code that reads the
// current map (RCurMapInfo); RoleDataClass::ResetForTests takes it away again.
#pragma once

#include <string>
#include <string_view>

#include "core/json/JsonMapper.h"
#include "roledata/RoleDataClass.h"

namespace tez::test {

// cityValues: the JSON object of the city records by city id, e.g. {"c1":{"value":1}}.
inline void OverrideRoleMap(int mapIndex, std::string_view mapID, std::string_view cityValues = "{}") {
    RoleDataClass& root = RoleDataClass::Instance();
    root.Init();
    TezJson::JsonData mapInfo =
        TezJson::JsonMapper::ToObject(std::string(cityValues.empty() ? "{}" : cityValues));
    TezJson::JsonData node = TezJson::JsonData::NewObject();
    node.SetString("map_id", mapID);
    node.SetInt("map_index", mapIndex);
    node.SetJsonData("cityValues", mapInfo);
    root.DoRootChildOverride("map_info", node);
}

// The cities the server marks as the player's (value 1) on the map the tree holds now, or on
// "root0" at index 0 when the tree holds none.
inline void OverrideRoleCities(std::string_view cityValues) {
    RoleDataClass& root = RoleDataClass::Instance();
    const bool has = root.running && root.map_info;
    OverrideRoleMap(has ? root.map_info->map_index : 0, has ? root.map_info->map_id : "root0", cityValues);
}

}  // namespace tez::test

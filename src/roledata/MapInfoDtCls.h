// The campaign map the player is on (root "map_info").
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "roledata/CityRecordDicCls.h"
#include "roledata/DataBase.h"
#include "roledata/DataDictionary.h"

namespace tez {

class MapInfoDtCls : public DataNode<MapInfoDtCls> {
  public:
    // Id of the current map (readers answer "root0" while the role data is not running)
    std::string map_id;
    // Index of the current map in the map list
    int32_t map_index = 0;
    // Start time (seconds) of the current map
    int32_t map_time = 0;
    // The player's records per city of the map, keyed by city id
    std::shared_ptr<DataDictionary> cityValues;

    static void BindProperties(DataPropertyBuilder<MapInfoDtCls>& t) {
        t.Add<&MapInfoDtCls::map_id>("map_id")
            .Add<&MapInfoDtCls::map_index>("map_index")
            .Add<&MapInfoDtCls::map_time>("map_time")
            .Map<&MapInfoDtCls::cityValues, CityRecordDicCls>("cityValues");
    }
};

}  // namespace tez

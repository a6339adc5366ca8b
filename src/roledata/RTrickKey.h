// Keys of the stratagem records in the role's generic maps.
#pragma once

#include <string>
#include <string_view>

namespace tez::ru3_data_key {

class RTrickKey {
  public:
    // The JSON text of a city's stratagem record, in "strings".
    static std::string trick_city_obj(std::string_view mapID, std::string_view cityID);
};

}  // namespace tez::ru3_data_key

/*
 * Fills the map id and then the city id into fixed key patterns: "1" and "2" give "map_mx_1_2".
 */
#include "roledata/DicValues.h"

#include "core/TextFormat.h"

namespace tez {

std::string DicValues::city_kingID(std::string_view mapID, std::string_view cityID) {
    return TextFormat::Format("map_kingID_{0}_{1}", mapID, cityID);
}

std::string DicValues::city_mx(std::string_view mapID, std::string_view cityID) {
    return TextFormat::Format("map_mx_{0}_{1}", mapID, cityID);
}

}  // namespace tez

/*
 * Joins a map id and a city id into one key: root1 and c5 give trick_v0_root1_c5.
 */
#include "roledata/RTrickKey.h"

#include "core/TextFormat.h"

namespace tez::ru3_data_key {

std::string RTrickKey::trick_city_obj(std::string_view mapID, std::string_view cityID) {
    return TextFormat::Format("trick_v0_{0}_{1}", mapID, cityID);
}

}  // namespace tez::ru3_data_key

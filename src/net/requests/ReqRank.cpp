/*
 * Asks for a city's rankings; the two requests have the same "city" key and differ only in the
 * command.
 */
#include "net/requests/ReqRank.h"

#include "net/requests/ReqInfo.h"

namespace tez {

void ReqRank::GetCityTimeRank(std::string_view cityId) {
    ReqInfo::Put("c2s_get_city_time", paramJson, "city", cityId);
}

void ReqRank::GetCityRoundsRank(std::string_view cityId) {
    ReqInfo::Put("c2s_get_city_round", paramJson, "city", cityId);
}

}  // namespace tez

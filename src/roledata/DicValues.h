// Keys into the role's generic maps: the city kings and values of a map in roots "strings" and
// "ints", and the current map title in "strings".
#pragma once

#include <string>
#include <string_view>

namespace tez {

class DicValues {
  public:
    // The general id of the city's king, in "strings".
    static std::string city_kingID(std::string_view mapID, std::string_view cityID);
    // In "ints".
    static std::string city_mx(std::string_view mapID, std::string_view cityID);
    static constexpr std::string_view dic_str_mapTitle = "mapTitle";
};

}  // namespace tez

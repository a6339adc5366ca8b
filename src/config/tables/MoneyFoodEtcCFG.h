// Names and inline icon marks of materials ("gold", "food" ...), from the localised texts.
#pragma once

#include <string>
#include <string_view>

namespace tez {

class MoneyFoodEtcCFG {
  public:
    static std::string GetMaterialsName(std::string_view id);
    // The text "materials_icon" with [p0] = id.
    static std::string GetMaterialsIcon(std::string_view id);
    static std::string GetMaterialsIconAndName(std::string_view id);
};

}  // namespace tez

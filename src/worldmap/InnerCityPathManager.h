// The two button templates that the map's widgets and the inner city's windows share.
#pragma once

#include <string_view>

namespace tez {

class InnerCityPathManager {
  public:
    static constexpr std::string_view BlueBtnPath = "Prefab/Control/CommonUIComp/Btn/Btn_Style1_2.prefab";
    static constexpr std::string_view YellowBtnPath = "Prefab/Control/CommonUIComp/Btn/Btn_Style1_1.prefab";
};

}  // namespace tez

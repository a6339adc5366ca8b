// The name flag of a city tip. So far it shows the city's name in "NoFlag/NoFlagBack/PreText_Name";
// the level mark, the tap that shows the city's description and the support sign come with the
// tip's children. Main thread only.
#pragma once

#include <string>

#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class CityTipFlagNameLvControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "CityTipFlagNameLvControl";

    std::string cityID;
    std::string kingID;
    std::string cityName;
    int cityLv = 0;
    bool pmSetting = false;

    void SetFlagNameLv(const std::string& city, const std::string& king, const std::string& name, int lv);
    void RefreshUi() override;
    void ClearUICtrl() override;

    template <class Table>
    static void BindJsonFields(Table&) {}
};

}  // namespace tez

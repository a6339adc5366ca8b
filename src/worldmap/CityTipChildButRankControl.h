// The stage-reward mark on a city tip's rank button. So far it keeps its city: the mark
// ("stageRwd_" + city, "1/1" or "0/1") comes with the tip's children. Main thread only.
#pragma once

#include <string>

#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class CityTipChildButRankControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "CityTipChildButRankControl";

    std::string cityID;
    bool pmSetting = false;

    void SetCity(const std::string& city) {
        cityID = city;
        pmSetting = true;
        RefreshUi();
    }
    void ClearUICtrl() override {
        TezCtrlExtend::ClearUICtrl();
        pmSetting = false;
    }

    template <class Table>
    static void BindJsonFields(Table&) {}
};

}  // namespace tez

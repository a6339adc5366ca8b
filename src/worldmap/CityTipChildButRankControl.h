// The stage-reward mark on a city tip's rank button: "1/1" once the city's stage-reward mission
// ("stageRwd_" + city, campaign area) is complete, "0/1" before, hidden when the mission is not
// configured. Main thread only.
#pragma once

#include <string>

#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class TextBase;

class CityTipChildButRankControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "CityTipChildButRankControl";

    std::string cityID;
    bool pmSetting = false;
    platform::SceneObject* DownMissRwd = nullptr;
    TextBase* PreText_ExtRwdInfo = nullptr;

    // Stores it and refreshes.
    void SetCity(const std::string& city);
    void RefreshUi() override;
    void ClearUICtrl() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
};

}  // namespace tez

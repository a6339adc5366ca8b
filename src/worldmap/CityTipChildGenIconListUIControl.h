// The attacker and defender icons of an opened city tip: the current team's first general on the
// left, the city's garrison main general on the right, each with its name. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/frame/Routine.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class GenCircleIconControl;
class TextBase;

class CityTipChildGenIconListUIControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "CityTipChildGenIconListUIControl";
    static constexpr const char* ItemPath = "Prefab/Main/WorldMapPVE/CityTipChildGenIconListUI.prefab";

    std::string cityID;
    GenCircleIconControl* LeftIcon = nullptr;
    GenCircleIconControl* RightIcon = nullptr;
    TextBase* AttIconPlayerName = nullptr;
    TextBase* DefIconPlayerName = nullptr;

    // Stores it and refreshes at once.
    virtual void SetCity(const std::string& city);
    void RefreshUi() override;
    void ClearUICtrl() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;

  private:
    platform::RoutineHandle adjustCor_;
};

}  // namespace tez

// One mission card of a city tip: the mission's display general in a round icon and its name.
// Setting the pair already shown redraws nothing. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/frame/Routine.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class GenCircleIconControl;
class PreText;
class TezUIBase;

class CityTipMissItemControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "CityTipMissItemControl";

    std::string Area;
    std::string MID;
    bool pmSetting = false;

    PreText* PreText_MissName = nullptr;
    GenCircleIconControl* genCircleIcon = nullptr;
    TezUIBase* Back = nullptr;

    void SetMissInfo(const std::string& area, const std::string& missionId);
    void RefreshUi() override;
    void ClearUICtrl() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;

  private:
    static platform::Routine AdjustIE(std::weak_ptr<platform::SceneObject> life);
    platform::RoutineHandle adjustCor_;
};

}  // namespace tez

// One general panel of the heads-up display: head icon, name, level, awakening and breakthrough,
// troop-kind or king/doctor sign, life bar, state icons and, in the expanded layout, eight
// attribute rows, the skill entries and the vice generals. Main thread only.
#pragma once

#include <any>
#include <string>

#include "battle/engine/GenData.h"
#include "battle/ui/VSGenInfoParts.h"
#include "platform/frame/Routine.h"
#include "ui/controls/TezCtrlExtend.h"
#include "ui/framework/ClickFunTable.h"

namespace tez {

class ArrangeChildren;

class VSGenInfoUIControl : public TezCtrlExtend, public VSGenInfoParts {
  public:
    static constexpr const char* NAME = "VSGenInfoUIControl";

    GenDataPtr genData;
    // 0 simple, 1 expanded.
    int style = 0;
    bool afterAct = false;
    // 0 board general, 1 king sign, 2 doctor.
    int genType = 0;

    // The elements shared with the tooltip are in VSGenInfoParts.
    platform::SceneObject* SimpleInfoUI = nullptr;
    platform::SceneObject* SwitchBtn = nullptr;

    void SetGenInfo(const GenDataPtr& _genData, int _style, bool _afterAct, int _genType);
    void SwitchUI();
    void RefreshUi() override;
    void ClearUICtrl() override;

    // ---- handlers by name
    void SwitchBtn_ClickFun(const std::any&, const std::string&) { SwitchUI(); }
    void ClickSimpleUI_ClickFun(const std::any&, const std::string&) { SwitchUI(); }
    void StateIcon_ClickFun(const std::any& eventData, const std::string& par);
    void BloodBar_ClickFun(const std::any& eventData, const std::string& par);
    static void BindClickFuns(ClickFunBinder<VSGenInfoUIControl>& t) {
        t.Class("VSGenInfoUIControl")
            .Inherit<TezControlBase>()
            .Fun("SwitchBtn_ClickFun", &VSGenInfoUIControl::SwitchBtn_ClickFun)
            .Fun("ClickSimpleUI_ClickFun", &VSGenInfoUIControl::ClickSimpleUI_ClickFun)
            .Fun("StateIcon_ClickFun", &VSGenInfoUIControl::StateIcon_ClickFun)
            .Fun("BloodBar_ClickFun", &VSGenInfoUIControl::BloodBar_ClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<VSGenInfoUIControl>(); }

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;

  private:
    static platform::Routine LayoutIE(std::weak_ptr<platform::SceneObject> life,
                                      platform::SceneObject* panel);
    static platform::Routine SkillLayoutIE(std::weak_ptr<platform::SceneObject> life,
                                           ArrangeChildren* arrange, platform::SceneObject* normal);
    platform::RoutineHandle layoutCor_;
    platform::RoutineHandle skillLayoutCor_;
};

}  // namespace tez

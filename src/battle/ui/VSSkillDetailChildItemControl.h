// One skill of the skill detail popup: name and level, the full description, quality, the
// cooldown rule and the selection and run-area diagrams. Main thread only.
#pragma once

#include <string>

#include "platform/frame/Routine.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class ImageGroupControl;
class VSSkillAreaUIControl;

class VSSkillDetailChildItemControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "VSSkillDetailChildItemControl";

    std::string skillID;
    int runR = 0;
    int lv = 0;
    ImageGroupControl* VSSkillLvSign = nullptr;
    // Each optional.
    platform::SceneObject* PreText_RoundLeft = nullptr;
    VSSkillAreaUIControl* SkillArea_Sel = nullptr;
    VSSkillAreaUIControl* SkillArea_Run = nullptr;

    void SetGenSkill(const std::string& _skillID, int _lv, int _runR);
    void RefreshUi() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;

  private:
    static platform::Routine LayoutIE(std::weak_ptr<platform::SceneObject> life,
                                      VSSkillDetailChildItemControl* self);
    platform::RoutineHandle layoutCor_;
};

}  // namespace tez

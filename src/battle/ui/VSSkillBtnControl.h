// One button of the battle window's skill bar: the skill's name, a frame by its mode (2 cooling
// down, 3 stand by), the rounds of cooldown left, the passive sign and the lock. Main thread only.
#pragma once

#include <string>

#include "battle/engine/GenData.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class ImageGroupControl;
namespace platform {
class SceneObject;
}

class VSSkillBtnControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "VSSkillBtnControl";
    static constexpr const char* DEF_STAND_BY = "standBy";

    std::string skillID;
    int skillLv = 0;
    // The round the skill was last used.
    int skillRunRound = 0;
    int skillIndex = 0;
    GenDataPtr genData;

    platform::SceneObject* PreText_SkillName = nullptr;
    ImageGroupControl* Back = nullptr;
    platform::SceneObject* RunRound = nullptr;
    platform::SceneObject* PreText_RunRound = nullptr;

    void SetSkill(const GenDataPtr& _genData, const std::string& _skillID, int _skillLv, int _skillRunRound,
                  int _skillIndex);
    // Layout-editor hook.
    void EditorSetSkill();
    static void CalcSkillValues(const std::string& skillID, int skillRunRound, const GenData* genData,
                                std::string& skillName, int& skillBackIndex, int& typeIndex, int& roundLeft,
                                bool& locked);
    void ClearUICtrl() override;
    void RefreshUi() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
};

}  // namespace tez

// The skill detail popup: a skill and, below it, the skill added to it. One pooled instance is
// the panel popup beside the HUD (ShowSkillDetail); the board's long press over a skill button
// makes another (longPressSkillUI). The popup stays transparent until its size has settled.
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "battle/engine/GenData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class TezUIBase;
class VSSkillDetailChildItemControl;

class VSSkillDetailUIControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "VSSkillDetailUIControl";
    static constexpr const char* prefabUrl = "Prefab/Main/WarChess/Comp/VSSkillDetailUI.prefab";
    static constexpr double waitfor1f = 0.1;

    static inline ProgramState<platform::SceneObject*> pubSkillDetailObj{
        "VSSkillDetailUIControl.pubSkillDetailObj", nullptr};
    static inline ProgramState<bool> skillDetailShowing{"VSSkillDetailUIControl.skillDetailShowing", false};
    static inline ProgramState<VSSkillDetailUIControl*> longPressSkillUI{
        "VSSkillDetailUIControl.longPressSkillUI", nullptr};

    std::string skillID = "PuGongGJ";
    int lv = 0;
    int runR = 0;
    std::string skillIDAdd;
    int lvAdd = 0;
    bool updateAutoHide = true;
    VSSkillDetailChildItemControl* SkillInfoUI = nullptr;
    VSSkillDetailChildItemControl* AddSkillInfoUI = nullptr;
    platform::SceneObject* UIContainer = nullptr;
    platform::SceneObject* Space1Line = nullptr;
    TezUIBase* Space2 = nullptr;

    // The panel popup under parentTf, once its template is loaded; genData is not read.
    static void ShowSkillDetail(platform::SceneObject* parentTf, const std::string& skillID, int lv, int runR,
                                const std::string& skillIDAdd, int lvAdd, const GenDataPtr& genData);
    // Returns the long-press popup to the pool.
    static void HideUI();
    // HideUI, and the panel popup back to the pool (after 0.2 s unless rightNow) unless shown
    // again meanwhile.
    static void HideSkillDetail(bool rightNow);
    void SetSkill(const std::string& _skillID, int _lv, int _runR, const std::string& _skillIDAdd,
                  int _lvAdd);
    // Layout-editor hook.
    void SetDefault() { SetSkill(skillID, lv, runR, skillIDAdd, lvAdd); }
    void ClearUICtrl() override;
    void RefreshUi() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
    void Update() override;

  private:
    static platform::Routine WaitTemplateIE(platform::SceneObject* parentTf, std::string skillID, int lv,
                                            int runR, std::string skillIDAdd, int lvAdd);
    static platform::Routine HideIE(bool rightNow);
    static platform::Routine SettleIE(std::weak_ptr<platform::SceneObject> life,
                                      VSSkillDetailUIControl* self);
    platform::RoutineHandle settleCor_;
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> pubLife_{
        "VSSkillDetailUIControl.pubLife_"};
};

}  // namespace tez

// The general tooltip: the general panel's content in a tip next to a tapped object, opened by
// the battle data preview. One tip is reused; previewSkillBrief holds for the next drawing only.
// Main thread only.
#pragma once

#include <string>

#include "battle/engine/GenData.h"
#include "battle/ui/VSGenInfoParts.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "ui/controls/TezTipUIControl.h"

namespace tez {

class VSBloodBarControl;

class VSGenDetailUIControl : public TezTipUIControl, public VSGenInfoParts {
  public:
    static constexpr const char* NAME = "VSGenDetailUIControl";
    static inline ProgramState<std::string> ItemPath{"VSGenDetailUIControl.ItemPath",
                                                     "Prefab/Main/WarChess/Comp/VSGenDetailUI.prefab"};
    static constexpr float itemWScale = 0.415f;
    static inline ProgramState<bool> previewSkillBrief{"VSGenDetailUIControl.previewSkillBrief", false};

    GenDataPtr genData;
    // 0 board general, 1 king sign, 2 doctor.
    int type = 0;

    // The panel's elements are in VSGenInfoParts; the first life bar below the tip.
    VSBloodBarControl* vsCtrl = nullptr;

    static void ShowUI(platform::SceneObject* clickGo, const GenDataPtr& genData, int type,
                       float _parentPivotX, float _parentPivotY, float _itemPivotX, float _itemPivotY);
    void SetGen(const GenDataPtr& _genData, int _type);
    void RefreshUi() override;
    void ClearUICtrl() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;

  private:
    static platform::Routine LayoutIE(std::weak_ptr<platform::SceneObject> life, VSGenDetailUIControl* self);
    platform::RoutineHandle layoutCor_;
};

}  // namespace tez

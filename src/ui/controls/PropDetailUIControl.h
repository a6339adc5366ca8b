// The tip beside a tapped prop that is not equipment: its item cell and its description (an
// equipment's led by its quality name). Opened through ShowUI; the tip base places and hides it.
// Main thread only.
#pragma once

#include <string>

#include "core/state/ProgramState.h"
#include "ui/controls/TezTipUIControl.h"

namespace tez {

class GridPropStyle0Control;
class RichTextControl;

class PropDetailUIControl : public TezTipUIControl {
  public:
    static constexpr const char* NAME = "PropDetailUIControl";
    static inline ProgramState<std::string> ItemPath{"PropDetailUIControl.ItemPath",
                                                     "Prefab/Main/Prop/Comp/PropDetailUI.prefab"};
    static constexpr float itemWScale = 0.5f;

    std::string propID;
    GridPropStyle0Control* GridPropCtrl = nullptr;
    RichTextControl* Text_Intro = nullptr;

    static void ShowUI(platform::SceneObject* clickGo, const std::string& propID, float parentPivotX,
                       float parentPivotY, float itemPivotX, float itemPivotY);
    void SetProp(const std::string& id);
    // The intro, an equipment's as "(quality)intro".
    static std::string GetIntro(const std::string& propID);
    void RefreshUi() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
};

}  // namespace tez

// The detail tip with a plain text only (skill and term explanations), as wide as the caller
// asks. Opened through ShowUI; the tip base places and hides it. Main thread only.
#pragma once

#include <string>

#include "core/state/ProgramState.h"
#include "ui/controls/TezTipUIControl.h"

namespace tez {

class RichTextControl;

class TextDetailUIControl : public TezTipUIControl {
  public:
    static constexpr const char* NAME = "TextDetailUIControl";
    static inline ProgramState<std::string> ItemPath{"TextDetailUIControl.ItemPath",
                                                     "Prefab/Main/Prop/Comp/TextDetailUI.prefab"};

    RichTextControl* Text_Intro = nullptr;

    const std::string& intro() const { return _intro; }
    static void ShowUI(platform::SceneObject* clickGo, const std::string& textInfo, float parentPivotX,
                       float parentPivotY, float itemPivotX, float itemPivotY, float itemWScale);
    void SetText(const std::string& intro);
    void RefreshUi() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;

  private:
    std::string _intro;
};

}  // namespace tez

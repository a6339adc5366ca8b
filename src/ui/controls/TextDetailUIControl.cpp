/*
 * Opens the detail tip and fills it: the callback given to ShowTipUI fits the width before it sets
 * the text, and SetText stores the string so that RefreshUi can lay it out again.
 */
#include "ui/controls/TextDetailUIControl.h"

#include "ui/controls/DetailTipLayout.h"
#include "ui/controls/RichTextControl.h"

namespace tez {

void TextDetailUIControl::ShowUI(platform::SceneObject* clickGo, const std::string& textInfo,
                                 float parentPivotX, float parentPivotY, float itemPivotX, float itemPivotY,
                                 float itemWScale) {
    ShowTipUI(ItemPath, clickGo, parentPivotX, parentPivotY, itemPivotX, itemPivotY,
              [textInfo, itemWScale](platform::SceneObject* tip) {
                  // The text and scale are captured by value, so the callback stays valid even if
                  // it runs after ShowUI has returned.
                  DetailTipLayout::FitWidth(tip, itemWScale);
                  if (auto* ctrl = tip->GetComponent<TextDetailUIControl>()) ctrl->SetText(textInfo);
              });
}

void TextDetailUIControl::SetText(const std::string& intro) {
    _intro = intro;
    RefreshUi();
}

void TextDetailUIControl::RefreshUi() {
    TezTipUIControl::RefreshUi();
    DetailTipLayout::ShowIntro(Object(), Text_Intro, _intro);
}

void TextDetailUIControl::IntUiFunc() {
    TezTipUIControl::IntUiFunc();
    Text_Intro = GetComponentByObjName<RichTextControl>("Text_Intro");
}

void TextDetailUIControl::DisUiFunc() {
    TezTipUIControl::DisUiFunc();
}

}  // namespace tez

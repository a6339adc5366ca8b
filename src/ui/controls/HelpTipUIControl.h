// The content of a help tip: the entry's text (or a literal text) in "PreText_Info", the tip
// kept on the screen horizontally and shrunk to its text with the letters keeping their size.
// The template's width rule and text size are saved when the control is made and restored when
// the tip goes back to the pool (ClearUICtrl). Main thread only.
#pragma once

#include <string>

#include "core/json/JsonData.h"
#include "platform/scene/SceneObject.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/base/ValType.h"

namespace tez {

class RichTextControl;

class HelpTipUIControl : public platform::Component {
  public:
    // The help id, or the literal text.
    std::string helpID;
    TezJson::JsonData helpCFG;
    RichTextControl* PreText_Info = nullptr;
    // The template's values.
    TezUIBase::KeepType keepType = TezUIBase::KeepType::free;
    ValType valType;
    float fontSizeByWidth = 0;

    void SetHelpTip(const std::string& id);
    void SetHelpTipByStr(const std::string& text);
    // The entry's "msg" when it has one, else helpID.
    std::string GetMsg() const;
    void RefreshUi();
    // Restores the template's values before the tip goes back to the pool.
    void ClearUICtrl();

    // Templates carry the control without fields: its state is the shown entry's.
    template <class Table>
    static void BindJsonFields(Table& /*t*/) {}

  protected:
    void Awake() override { Init(); }

  private:
    void Init();
    TezUIBase* ui_ = nullptr;
    bool saved_ = false;
};

}  // namespace tez

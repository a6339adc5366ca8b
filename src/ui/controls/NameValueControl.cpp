/*
 * Fills rows of name and value texts whose parts are looked up by object name on first use. Each
 * public method that shows something runs FindParts first, so callers need no setup call, but the
 * row's children must exist by then. Missing parts stay null and are skipped when shown.
 */
#include "ui/controls/NameValueControl.h"

#include "core/NumberUtils.h"
#include "core/TextFormat.h"
#include "ui/controls/CheckboxBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

namespace {

void Show(PreRichText* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

}  // namespace

// Also null when the row object carries no NameValueControl.
NameValueControl* NameValueControl::CreatControl(platform::SceneObject* parent) {
    platform::SceneObject* row = UIClass::GetUIComp_Buff(canvasPath, parent);
    return row != nullptr ? row->GetComponent<NameValueControl>() : nullptr;
}

void NameValueControl::FindParts() {
    if (found_) return;
    // Set before the lookups, so a part missing now is not searched for again, even if it is added
    // later.
    found_ = true;
    PreText_Name = GetComponentByObjName<PreRichText>("PreText_Name");
    PreText_Value = GetComponentByObjName<PreRichText>("PreText_Value");
    Img_Selected = GetObjByName("Img_Selected");
    Checkbox_Selected = GetComponentByObjName<CheckboxBase>("Checkbox_Selected");
}

void NameValueControl::ShowInfo(const std::string& nameStr, const std::string& costNum) {
    FindParts();
    Show(PreText_Name, nameStr);
    Show(PreText_Value, costNum);
    // Showing new content drops an earlier selection; call SetSelected(true) after ShowInfo, not
    // before.
    SetSelected(false);
}

void NameValueControl::SetSelected(bool selected) {
    FindParts();
    if (Img_Selected != nullptr) Img_Selected->SetActive(selected);
    if (Checkbox_Selected != nullptr) Checkbox_Selected->SetValue(selected);
}

void NameValueControl1::FindParts() {
    if (found_) return;
    found_ = true;
    PreText_Name = GetComponentByObjName<PreRichText>("PreText_Name");
    PreText_Value0 = GetComponentByObjName<PreRichText>("PreText_Value0");
    PreText_Value1 = GetComponentByObjName<PreRichText>("PreText_Value1");
}

void NameValueControl1::ShowInfo(const std::string& nameStr, const std::string& value0,
                                 const std::string& value1) {
    FindParts();
    Show(PreText_Name, nameStr);
    Show(PreText_Value0, value0);
    Show(PreText_Value1, value1);
}

void NameValueControl1::ShowInfo1(float costNum0, float costNum1) {
    FindParts();
    Show(PreText_Value0, TextFormat::FloatToText(costNum0));
    std::string value1 = TextFormat::FloatToText(costNum1);
    // The floats themselves are compared, so a change below one still gets its arrow, with 0.
    // Equal values take neither branch. The smaller is subtracted from the larger because the
    // arrow carries the sign: 5 to 2 appends ↓3.
    if (costNum1 > costNum0) {
        value1 +=
            TextFormat::Format("<color=#{0}>↑{1}", kUpColour, NumberUtils::TruncToInt(costNum1 - costNum0));
    } else if (costNum1 < costNum0) {
        value1 +=
            TextFormat::Format("<color=#{0}>↓{1}", kDownColour, NumberUtils::TruncToInt(costNum0 - costNum1));
    }
    Show(PreText_Value1, value1);
}

}  // namespace tez

/*
 * Turns one item record into up to four texts and spreads them over the widget's rows. SetEquipDic
 * has the pairs computed, hides every row and line, then hands the pairs one by one to
 * SetStatusText, which shows, fills and measures. A line that is too wide in the two-per-row form
 * makes SetEquipDic start over with one per row.
 */
#include "generals/roster/EquipDetailUIAtt1UIControl.h"

#include <array>
#include <utility>

#include "config/tables/EquipCFG.h"
#include "core/TextFormat.h"
#include "equipment/base/RWorkEquips.h"
#include "generals/roster/GenIconElements.h"
#include "platform/ui/RectTransform.h"
#include "roledata/EquipDicCls.h"
#include "ui/controls/ArrangeChildren.h"
#include "ui/controls/RichTextControl.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

using platform::SceneObject;
using namespace gen_icon;

namespace {

void Layout(SceneObject* obj) {
    if (auto* element = obj != nullptr ? obj->GetComponent<TezUIBase>() : nullptr) element->AdjustInfo(true);
}

// The drawn width of the line's text by the text metrics, in its container's scale.
float LineWidth(SceneObject* preText) {
    auto* rich = preText->GetComponentInChildren<RichTextControl>(true);
    // A line without rich text counts as zero wide, so it doesn't force the one-per-row form.
    if (rich == nullptr) return 0;
    return rich->GetPreferredWidth() * platform::RectTransform::Of(*rich->Object()).LocalScale().x;
}

}  // namespace

void EquipDetailUIAtt1UIControl::Awake() {
    TezControlBase::Awake();
    Find();
}

void EquipDetailUIAtt1UIControl::Find() {
    // The flag is set only once there is an object, so a call that comes too early leaves the
    // lookup to a later one.
    if (found_ || gameObject == nullptr) return;
    found_ = true;
    const std::pair<SceneObject**, const char*> fields[] = {
        {&Status0, "Status0"},       {&Status1, "Status1"},       {&Status2, "Status2"},
        {&Status3, "Status3"},       {&PreText_00, "PreText_00"}, {&PreText_01, "PreText_01"},
        {&PreText_10, "PreText_10"}, {&PreText_11, "PreText_11"}, {&PreText_20, "PreText_20"},
        {&PreText_21, "PreText_21"}, {&PreText_30, "PreText_30"}, {&PreText_31, "PreText_31"},
    };
    for (const auto& [field, name] : fields) *field = GetObjByName(name);
}

void EquipDetailUIAtt1UIControl::SetEquipDic(const std::shared_ptr<EquipDicCls>& equipDic, int setStyle) {
    // Repeated here so that the call also works before Awake has run.
    Find();
    std::array<std::string, 4> names;
    std::array<std::string, 4> values;
    if (equipDic != nullptr) {
        const bool ZS = RWorkEquips::CaseZSWorked(equipDic->dataKey);
        EquipCFG::CalcEquipValues(equipDic->id, equipDic->val0, equipDic->val1, equipDic->val2,
                                  equipDic->val3, names[0], values[0], names[1], values[1], names[2],
                                  values[2], names[3], values[3], ZS, 2);
    }
    // SetStatusText only ever shows things, so rows left from an earlier item, or from a
    // two-per-row attempt, must be hidden first.
    for (SceneObject* o : {Status0, Status1, Status2, Status3, PreText_00, PreText_01, PreText_10, PreText_11,
                           PreText_20, PreText_21, PreText_30, PreText_31})
        Show(o, false);
    if (setStyle != 0) {
        SceneObject* const rows[] = {Status0, Status1, Status2, Status3};
        SceneObject* const lines[] = {PreText_00, PreText_10, PreText_20, PreText_30};
        for (std::size_t i = 0; i < 4; ++i) SetStatusText(rows[i], lines[i], names[i], values[i], false);
    } else {
        // Pair i goes to row i / 2: pair 2 is the first line of Status1, pair 3 its second.
        SceneObject* const rows[] = {Status0, Status0, Status1, Status1};
        SceneObject* const lines[] = {PreText_00, PreText_01, PreText_10, PreText_11};
        for (std::size_t i = 0; i < 4; ++i) {
            if (SetStatusText(rows[i], lines[i], names[i], values[i], true)) {
                // The restart goes one level deep, since style 1 never checks widths. It also does
                // the final arranging, hence the return.
                SetEquipDic(equipDic, 1);
                return;
            }
        }
    }
    if (gameObject == nullptr) return;
    if (auto* arrange = gameObject->GetComponent<ArrangeChildren>()) arrange->ArrangeAdjust(false);
    Layout(gameObject);
}

bool EquipDetailUIAtt1UIControl::SetStatusText(SceneObject* statusGo, SceneObject* preText,
                                               const std::string& valName, const std::string& valStr,
                                               bool chkWidth) {
    if (valName.empty()) return false;
    float w = 0;
    if (statusGo != nullptr) {
        statusGo->SetActive(true);
        Layout(statusGo);
        // Read after the row is active and laid out, because the limit is a share of this width:
        // 600 gives 240. Without a row it stays 0.
        w = platform::RectTransform::Of(*statusGo).GetRect().width;
    }
    if (preText == nullptr) return false;
    preText->SetActive(true);
    PutText(preText, GetNameValStr(valName, valStr));
    Layout(preText);
    return chkWidth && LineWidth(preText) > kLineWidthShare * w;
}

std::string EquipDetailUIAtt1UIControl::GetNameValStr(const std::string& valName, const std::string& valStr) {
    if (valName.empty()) return "";
    return TextFormat::Format("{0} {1}", valName, valStr);
}

}  // namespace tez

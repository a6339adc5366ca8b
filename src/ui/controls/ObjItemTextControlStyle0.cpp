/*
 * Shows a list of objects as one line of rich text: an optional prefix, then a clickable sign and
 * a count for each entry. SetDefault chooses the content by pmStyle, and RefreshUi writes the
 * result of GetLineText to the text that IntUiFunc found. Owned amounts are read while the line is
 * built, so a later change shows only after another refresh.
 */
#include "ui/controls/ObjItemTextControlStyle0.h"

#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/NumTextUtils.h"
#include "core/json/JsonObjectUtils.h"
#include "roledata/RwdPm.h"
#include "roledata/readers/RWealthExt.h"
#include "ui/controls/RichTextControl.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;

namespace {
// Colour index for an amount that falls short.
constexpr int kShortColour = 1;
}

void ObjItemTextControlStyle0::IntUiFunc() {
    itemText = GetComponentByObjName<RichTextControl>(kTextName);
}

// Returns false when the chosen style has no id or text to show.
bool ObjItemTextControlStyle0::SetDefault() {
    if (pmStyle == 2 && !pmStyle2_id.empty()) {
        // Wraps the single object in a list, so it takes the same path as any other.
        JsonData one = RwdPm::GetEmptyObjs();
        JsonData entry(TezJson::JsonType::Object);
        entry.SetInt("type", pmStyle2_type);
        entry.SetString("id", pmStyle2_id);
        entry.SetInt("num", pmStyle2_num);
        one.AddJsonData(entry);
        ResetObjListRwd(one, 1, false, true);
        return true;
    }
    if (pmStyle == 1 && !pmStyle1_forceStr.empty()) {
        SetForceText(pmStyle1_forceStr);
        return true;
    }
    if (pmStyle == 0) return RwdCompBaseControl::SetDefault();
    return false;
}

void ObjItemTextControlStyle0::SetForceText(const std::string& text) {
    // Stored in any style, but GetLineText shows it only when pmStyle is 1. SetDefault passes this
    // same member, and assigning a string to itself leaves it unchanged.
    pmStyle1_forceStr = text;
    RefreshUi();
}

std::string ObjItemTextControlStyle0::CountText(int32_t type, const std::string& id, int64_t num) const {
    const std::string need = NumTextUtils::GetResortedNumStyle(num, numSortStyle);
    switch (numTextFormatStyle) {
        case 3: {
            const int64_t owned = RwdPm::GetTypeIDNum(type, id);
            std::string text = NumTextUtils::GetResortedNumStyle(owned, numSortStyle);
            // Compares the raw amounts, not their shortened texts. Owning 3 of 5 gives "3/5" with
            // only the 3 coloured.
            if (owned < num) text = LanguageCFG::AddIndexColor(text, kShortColour);
            return text + "/" + need;
        }
        case 2: {
            const int64_t owned = RwdPm::GetTypeIDNum(type, id);
            return need + "   " +
                   LanguageCFG::GetText(
                       "rwd_cost_yongyou",
                       Rep::GetRep("p0", NumTextUtils::GetResortedNumStyle(owned, numSortStyle)));
        }
        case 1:
            // Gold is never coloured, and the check on id comes first so its owned amount is not
            // looked up.
            if (id != "gold" && RWealthExt::GetTypeIDNum(type, id) < num)
                return LanguageCFG::AddIndexColor(need, kShortColour);
            return need;
        default:
            return need;
    }
}

std::string ObjItemTextControlStyle0::GetLineText() const {
    // Forced text replaces the whole line, prefix included.
    if (pmStyle == 1) return pmStyle1_forceStr;
    std::string line = preTextKey.empty() ? std::string() : LanguageCFG::GetText(preTextKey);
    // A null list counts as empty, leaving just the prefix.
    const int n = rwdArr.IsNull() ? 0 : rwdArr.Count();
    for (int i = 0; i < n; ++i) {
        const JsonData entry = rwdArr[i];
        const int32_t type = JsonObjectUtils::GetInt(entry, "type", 0);
        const std::string id = JsonObjectUtils::GetString(entry, "id", "");
        line += "  <link=Click>" + LanguageCFG::GetSpecialSignTxt(id) + "</link> " +
                CountText(type, id, JsonObjectUtils::GetLong(entry, "num", 0));
    }
    return line;
}

void ObjItemTextControlStyle0::RefreshUi() {
    RwdCompBaseControl::RefreshUi();
    // The text is null if the template lacks it or IntUiFunc has not run yet.
    if (itemText != nullptr) itemText->SetText(GetLineText(), false);
}

}  // namespace tez

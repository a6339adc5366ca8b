/*
 * Writes each reward entry into one of the text slots IntUiFunc collected; RefreshUi runs the
 * base's refresh before it reads the entries.
 */
#include "ui/controls/RwdPreTextListControl.h"

#include "core/json/JsonObjectUtils.h"
#include "roledata/RwdPm.h"
#include "ui/controls/RichTextControl.h"

namespace tez {

using TezJson::JsonObjectUtils;

void RwdPreTextListControl::IntUiFunc() {
    textSlots = Object()->GetComponentsInChildren<RichTextControl>(true);
}

void RwdPreTextListControl::RefreshUi() {
    RwdCompBaseControl::RefreshUi();
    const int n = rwdArr.IsNull() ? 0 : rwdArr.Count();
    const int slots = static_cast<int>(textSlots.size());
    // With three slots and two entries, slots 0 and 1 get text and slot 2 is hidden; a null list
    // hides all three.
    for (int i = 0; i < slots; ++i) {
        RichTextControl* slot = textSlots[i];
        if (i >= n) {
            slot->Object()->SetActive(false);
            continue;
        }
        const TezJson::JsonData entry = rwdArr[i];
        slot->Object()->SetActive(true);
        slot->SetText(RwdPm::GetTypeIDNumString(JsonObjectUtils::GetInt(entry, "type", 0),
                                                JsonObjectUtils::GetString(entry, "id", ""),
                                                JsonObjectUtils::GetLong(entry, "num", 0), idNameStyle, 0),
                      false);
    }
    // Comes after the loop, so the layout sees the final texts and visibility.
    if (auto* element = Object()->GetComponent<TezUIBase>()) element->AdjustInfo(true, false);
}

}  // namespace tez

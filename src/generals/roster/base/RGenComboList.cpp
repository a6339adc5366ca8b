/*
 * Decides whether a combo of generals is full. The server's mark settles it when set; otherwise
 * the configured member list is walked and the pieces handed in are compared with the number
 * required at the same position.
 */
#include "generals/roster/base/RGenComboList.h"

#include "config/tables/GenCFGCombo.h"
#include "core/json/JsonReads.h"
#include "roledata/RDicValues.h"

namespace tez {

using TezJson::JsonData;

namespace {

// Turns a missing object or key into null, so the caller can test one value before using it.
JsonData Member(const JsonData& obj, std::string_view key) {
    if (obj.IsNull() || !obj.IsObject() || !obj.ContainsKey(key)) return JsonData(nullptr);
    return obj[key];
}

}  // namespace

std::string RGenComboList::combo_id_key(std::string_view comboID) {
    return "gen_gp_" + std::string(comboID) + "_0";
}

std::string RGenComboList::combo_id_full(std::string_view comboID) {
    return "gen_gp_" + std::string(comboID) + "_full_0";
}

bool RGenComboList::CaseGomboFull(std::string_view comboID, bool msgIfNot) {
    bool full = RDicValues::GetInt(combo_id_full(comboID), 0) == 1;
    if (!full) {
        const JsonData cfg = GenCFGCombo::GetComboCFG(comboID);
        const JsonData ids = Member(cfg, "genIDs");
        const JsonData nums = Member(cfg, "num");
        const int maxNum = !ids.IsNull() && ids.IsArray() ? ids.Count() : 0;
        // The progress text is the server's; one that does not parse counts as nothing handed in.
        const JsonData progress = RDicValues::GetJsonDataFromString(combo_id_key(comboID));
        int curNum = 0;
        if (!progress.IsNull() && progress.IsObject()) {
            for (int i = 0; i < maxNum; ++i) {
                const JsonData id = ids[i];
                // A member with no entry in the progress is not counted, even where its
                // requirement is 0.
                if (!id.IsString() || !progress.ContainsKey(id.GetString().View())) continue;
                // genIDs and num are parallel arrays; a position without a number requires 0.
                const int need = !nums.IsNull() && nums.IsArray() && i < nums.Count()
                                     ? TezJson::JsonReads::IntIfNumber(nums[i], 0)
                                     : 0;
                // With requirements 10 and 20 and 10 and 15 handed in, curNum ends at 1 of 2 and
                // the combo is not full.
                if (TezJson::JsonReads::IntIfNumber(progress[id.GetString().View()], 0) >= need) ++curNum;
            }
        }
        full = curNum >= maxNum;
    }
    if (!full && msgIfNot) flyUpText("gen_combo_get_rwd_canNotNotFull");
    return full;
}

}  // namespace tez

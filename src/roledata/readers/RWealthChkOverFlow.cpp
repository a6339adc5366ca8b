/*
 * Warns before a reward would push materials over their caps. Entries that are not materials, or
 * have a cap of 0, are passed over. With nothing over its cap the confirm callback runs at once;
 * otherwise a dialog naming the materials receives both callbacks.
 */
#include "roledata/readers/RWealthChkOverFlow.h"

#include <cstdint>

#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "roledata/RwdList.h"
#include "roledata/RwdType.h"
#include "roledata/readers/RMaterials.h"

namespace tez {
namespace {

constexpr std::string_view kSkipOverflow = "_skipOverflow";

// Callbacks may be empty; CheckOverFlowIfAddID passes no cancel function.
void Call(const RWealthChkOverFlow::Callback& f) {
    if (f) f();
}

}  // namespace

void RWealthChkOverFlow::CheckOverFlowIfAdd(const JsonData& rwdArr, const Callback& _confirmFunc,
                                            const Callback& _cancelFunc, std::string_view customMsg,
                                            const std::vector<std::string>& relatedRwdIDs) {
    // One related id with the suffix is enough to confirm without looking at the rewards.
    for (const std::string& id : relatedRwdIDs) {
        if (id.ends_with(kSkipOverflow)) {
            Call(_confirmFunc);
            return;
        }
    }
    std::string names;
    const int count = rwdArr.IsNull() || !rwdArr.IsArray() ? 0 : rwdArr.Count();
    for (int i = 0; i < count; ++i) {
        const JsonData entry = rwdArr[i];
        if (entry["type"].ToInt() != RwdType::RWD_TYPE_MATERIAL) continue;
        const std::string id = entry["id"].ToText();
        const int64_t cap = RMaterials::GetMatTopLmt(id);
        if (cap == 0) continue;
        // In 64 bits: an owned amount near the 32-bit top plus a reward must not wrap.
        if (cap >= static_cast<int64_t>(RMaterials::GetMaterial(id)) + entry["num"].ToLong()) continue;
        if (!names.empty()) names += "、";
        names += LanguageCFG::GetText(id);
    }
    if (names.empty()) {
        Call(_confirmFunc);
        return;
    }
    const Rep* rp = Rep::GetRep("p0", names);
    const std::string msg = customMsg.empty() ? LanguageCFG::GetText("materials_to_top", rp)
                                              : LanguageCFG::GetTextDirect(customMsg, rp);
    showConfirmMsg(msg, _confirmFunc, _cancelFunc);
}

void RWealthChkOverFlow::CheckOverFlowIfAddID(std::string_view rwdID, const Callback& _callBackFun) {
    JsonData rolled = RwdList::GetRealRwdList(rwdID);
    // The id goes along as a related id, so its own suffix can skip the check.
    CheckOverFlowIfAdd(rolled, _callBackFun, nullptr, {}, {std::string(rwdID)});
    rolled.Clear();
}

}  // namespace tez

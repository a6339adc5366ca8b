/*
 * Builds merged tables lazily in two steps: the rules of "mergeConfig" are reduced to those valid
 * on the current server, then a merged table is joined from its parts when asked for. Do() only
 * raises two stale flags; mergeRuleObj() and GetMergedCFG() each lower their own and rebuild.
 * Until then the old rules stay readable, which GameCFG's refresh handler needs to learn the old
 * merged names.
 */
#include "config/GameCFGCalcMerged.h"

#include <vector>

#include "config/Configures.h"
#include "config/internal/JsonKinds.h"
#include "core/json/JsonObjectUtils.h"
#include "core/state/ProgramState.h"
#include "login/base/AccountCls.h"

namespace tez {

using config::internal::IsKind;
using config::internal::Member;
using TezJson::JsonData;
using TezJson::JsonType;

namespace {

bool NonEmptyArray(const JsonData& js) {
    return IsKind(js, JsonType::Array) && js.Count() > 0;
}

}  // namespace

int32_t GameCFGCalcMerged::IndexOfJsonArr(const JsonData& arr, int32_t s) {
    if (!IsKind(arr, JsonType::Array)) return -1;
    const JsonData wanted(s);
    for (int32_t i = arr.Count() - 1; i >= 0; --i) {
        JsonData element = arr[i];
        if (!element.IsNull() && element.Equals(wanted)) return i;
    }
    return -1;
}

JsonData GameCFGCalcMerged::mergeRuleObj() {
    if (!mergeRuleChangeBol) return mergeRuleObj_;
    // Lowered before the table is read, so a missing "mergeConfig" leaves an empty rule set in
    // force until the next Do(). The server index, too, is read only during a rebuild.
    mergeRuleChangeBol = false;
    mergeRuleObj_ = JsonData::NewObject();
    JsonData rules = Configures::GetCfgFromTotal("mergeConfig");
    if (!IsKind(rules, JsonType::Object)) return mergeRuleObj_;
    const int32_t s = AccountCls::current_srv_index;
    for (const auto& member : rules.Members()) {
        if (member.key.View() == "ver") continue;
        const JsonData& rule = member.value;
        JsonData blacks = Member(rule, "blacks");
        JsonData whites = Member(rule, "whites");
        // With blacks [3,7], server 3 is found at index 0 and the rule is skipped; with whites
        // [2], server 1 gives -1 and is skipped too.
        if (NonEmptyArray(blacks) && IndexOfJsonArr(blacks, s) >= 0) continue;
        if (NonEmptyArray(whites) && IndexOfJsonArr(whites, s) < 0) continue;
        JsonData mergeName = Member(rule, "mergeName");
        JsonData cfgs = Member(rule, "cfgs");
        if (!IsKind(mergeName, JsonType::String) || !IsKind(cfgs, JsonType::Array)) continue;
        // Cloned so the rules do not share an array with the stored table, which is emptied in
        // place when replaced. A later rule with the same name overwrites an earlier one.
        mergeRuleObj_.SetJsonData(mergeName.GetString().View(), TezJson::JsonObjectUtils::Clone(cfgs));
    }
    return mergeRuleObj_;
}

bool GameCFGCalcMerged::IsMergedCFG(const std::string& name) {
    return mergeRuleObj().ContainsKey(name);
}

void GameCFGCalcMerged::EmptyMergedCFG(JsonData merged) {
    merged.SetNoClear(false, 1);
    // Names are copied out first because Remove changes the object being walked.
    std::vector<std::string> keys;
    for (const auto& key : merged.Keys()) keys.emplace_back(key.View());
    for (const std::string& key : keys) merged.Remove(key);
    merged.Clear();
}

// Call only for names that IsMergedCFG accepts: another name would get a table holding just "ver"
// 0, cached like a real one.
JsonData GameCFGCalcMerged::GetMergedCFG(const std::string& name) {
    if (mergeCfgObjsChangeBol) {
        mergeCfgObjsChangeBol = false;
        // Old tables are emptied here, at the first merged read after Do(), so holders see no
        // members rather than stale ones.
        for (const auto& member : mergedCFGObjs.Members()) {
            if (IsKind(member.value, JsonType::Object)) EmptyMergedCFG(member.value);
        }
        mergedCFGObjs = JsonData::NewObject();
    }
    if (mergedCFGObjs.ContainsKey(name)) return mergedCFGObjs[name];

    JsonData merged = JsonData::NewObject();
    merged.SetNoClear(true, 1);
    int32_t ver = 0;
    // Set first so that "ver" leads the JSON text wherever the parts have it; the sum overwrites
    // it below.
    merged.SetInt("ver", 0);
    JsonData parts = Member(mergeRuleObj(), name);
    if (IsKind(parts, JsonType::Array)) {
        for (const JsonData& partName : parts.Elements()) {
            if (!IsKind(partName, JsonType::String)) continue;
            JsonData part = Configures::GetCfgFromTotal(std::string(partName.GetString().View()));
            if (!IsKind(part, JsonType::Object)) continue;
            for (const auto& member : part.Members()) {
                if (member.key.View() == "ver") {
                    // Wraps like the original's int sum; never overflows in C++ terms.
                    const int32_t partVer = member.value.IsNull() ? 0 : member.value.GetInt(0);
                    ver = static_cast<int32_t>(static_cast<uint32_t>(ver) + static_cast<uint32_t>(partVer));
                    continue;
                }
                merged.SetJsonData(member.key.View(), member.value);
            }
        }
    }
    merged.SetInt("ver", ver);
    mergedCFGObjs.SetJsonData(name, merged);
    return merged;
}

void GameCFGCalcMerged::Do() {
    mergeRuleChangeBol = true;
    mergeCfgObjsChangeBol = true;
}

void GameCFGCalcMerged::ResetForTests() {
    mergeRuleChangeBol = true;
    mergeCfgObjsChangeBol = true;
    mergedCFGObjs = JsonData::NewObject();
    mergeRuleObj_ = JsonData::NewObject();
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"GameCFGCalcMerged.ResetForTests", [] { GameCFGCalcMerged::ResetForTests(); }};
}  // namespace

}  // namespace tez

/*
 * Decides whether the conditions attached to an effect hold for the skill's general A and the
 * general B on the cell. CaseEffective walks the cases and picks for each the general to look at
 * and, for target 2, the one to compare with; CaseEffectiveSingle then reads operator, operand and
 * key and hands them to the id, includeID or number comparison. Cases are joined by "and", and the
 * first failure ends the walk. Malformed cases are skipped, while an unusable number or an unknown
 * operator in a number or id comparison logs an error and fails its case. Nothing is changed in
 * the generals or the war data.
 */
#include "battle/engine/EffectiveHandle.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "battle/engine/GenDataFields.h"
#include "battle/engine/ServerLogic.h"
#include "core/Logger.h"
#include "core/json/JsonReads.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

// The attributes a case may compare ("life" is read apart: lifeCheck or life).
constexpr auto kComparable =
    std::to_array<std::string_view>({"role", "breakTimes", "awakeTimes", "lv", "camp", "adapt", "lifeBK",
                                     "cmd", "frc", "iq", "pol", "cha", "att0", "att1", "def0", "def1"});

// "par1" element by level: element min(lv, count - 1); "0" without one.
std::string OperandByLevel(const JsonData& caseObj, int lv) {
    // "0" makes the operand optional: a number case then compares with the other general's value
    // alone, or with zero.
    if (!caseObj.ContainsKey("par1")) return "0";
    const JsonData list = caseObj["par1"];
    if (list.IsNull() || !list.IsArray() || list.Count() == 0) return "0";
    // With two elements, level 0 takes the first and level 3 the second; a negative level also
    // takes the first. The empty list must be ruled out before this, as clamp needs an upper bound
    // not below the lower one.
    const int i = std::clamp(lv, 0, list.Count() - 1);
    const JsonData v = list[i];
    // Kept as text because the same operand may be an id or a number.
    return v.IsNull() ? "0" : JsonReads::TextForm(v);
}

// Invariant float text as the data writes it: optional surrounding blanks and a leading "+".
bool ParseFloat(std::string_view text, float& out) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // std::from_chars does not accept a leading plus, so one is taken off here: " +0 " is read as
    // 0.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    // The number must use up the whole text; trailing characters after valid digits make it fail.
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

}  // namespace

bool EffectiveHandle::CaseEffective(const JsonData& effectiveObj, const GenDataPtr& genDataA,
                                    const GenDataPtr& genDataB) {
    // A rule without a usable list of cases sets no condition, so the effect applies.
    if (effectiveObj.IsNull() || !effectiveObj.IsObject() || !effectiveObj.ContainsKey("caseArr"))
        return true;
    const JsonData cases = effectiveObj["caseArr"];
    if (cases.IsNull() || !cases.IsArray()) return true;
    for (const JsonData& c : cases.Elements()) {
        if (c.IsNull() || !c.IsObject()) continue;
        const JsonData target = c.ContainsKey("caseTarget") ? c["caseTarget"] : JsonData(nullptr);
        // Checked before ToInt below; a case without a numeric target is skipped, not failed.
        if (target.IsNull() || (!target.IsInt() && !target.IsLong() && !target.IsDouble())) continue;
        const GenDataPtr* looked = nullptr;
        GenDataPtr none;
        // By default this points to an empty pointer, for which GetGenVal gives 0, so targets 0
        // and 1 compare with the operand alone.
        const GenDataPtr* compared = &none;
        switch (target.ToInt()) {
            case 0:
                looked = &genDataA;
                break;
            case 1:
                looked = &genDataB;
                break;
            case 2:
                // A is measured against B's value plus the operand. B may be missing and then
                // counts as 0, whereas a missing A fails the case.
                looked = &genDataA;
                compared = &genDataB;
                break;
            default:
                continue;
        }
        // Nobody to look at: the case cannot hold.
        if (!*looked) return false;
        // isSelf is true for B as well when B is the one looked at, so its "life" then means
        // lifeCheck.
        if (!CaseEffectiveSingle(c, *looked, *compared, true)) return false;
    }
    return true;
}

bool EffectiveHandle::CaseEffectiveSingle(const JsonData& caseObj, const GenDataPtr& genData,
                                          const GenDataPtr& compGenData, bool isSelf) {
    if (!genData || caseObj.IsNull() || !caseObj.IsObject()) return false;
    const std::string par0 = JsonReads::TextForm(caseObj, "par0");
    // The level is that of the general looked at, even when another one is compared with.
    const std::string par1 = OperandByLevel(caseObj, genData->lv);
    const std::string key = JsonReads::TextForm(caseObj, "key");
    // The two id keys are taken out before the number path, which would try to read the id as a
    // float.
    if (key == "id") return CaseRuleStr(genData->id, par0, par1);
    if (key == "includeID") return CaseIncludeID(genData->flag, par0, par1, genData->tid);
    // The compared side is read with isSelf false, so its "life" is the current life. With A's
    // lifeCheck 500 and B's life 300, ">" and operand "0" holds, while operand "250" asks for more
    // than 550 and fails.
    return CaseRuleVal(GetGenVal(key, genData, isSelf), par0, par1, GetGenVal(key, compGenData, false));
}

float EffectiveHandle::GetGenVal(std::string_view key, const GenDataPtr& genData, bool isSelf) {
    if (!genData) return 0;
    if (key == "life") return static_cast<float>(isSelf ? genData->lifeCheck : genData->life);
    // The list is asked before the field table, so a field missing from the list is refused even
    // if GenDataFields knows it.
    if (std::find(kComparable.begin(), kComparable.end(), key) != kComparable.end()) {
        if (const GenDataFields::Field* field = GenDataFields::Find(key))
            return GenDataFields::Get(*genData, *field);
    }
    // For target 2 with both generals present this is logged twice, once for each read.
    Logger::Error("条件比对发现不支持节点：{0}", key);
    return 0;
}

bool EffectiveHandle::CaseRuleStr(std::string_view caseVal, std::string_view par0, std::string_view par1) {
    if (par0 == "==") return caseVal == par1;
    if (par0 == "!=") return caseVal != par1;
    Logger::Error("EffectiveHandle.CaseRuleVal par0 尚未支持：{0}", par0);
    return false;
}

bool EffectiveHandle::CaseRuleVal(float caseVal, std::string_view par0, std::string_view par1,
                                  float compVal) {
    float p = 0;
    // The operand is read before the operator is looked at, so a bad number is reported whatever
    // the operator is.
    if (!ParseFloat(par1, p)) {
        Logger::Error("EffectiveHandle.CaseRuleVal par1 无法转为 float：{0}", par1);
        return false;
    }
    const float t = p + compVal;
    if (par0 == ">") return caseVal > t;
    if (par0 == "<") return caseVal < t;
    if (par0 == ">=") return caseVal >= t;
    if (par0 == "<=") return caseVal <= t;
    // Exact equality of floats, which suits whole numbers and small counts better than computed
    // fractions.
    if (par0 == "==") return caseVal == t;
    if (par0 == "!=") return caseVal != t;
    Logger::Error("EffectiveHandle.CaseRuleVal par0 尚未支持：{0}", par0);
    return false;
}

bool EffectiveHandle::CaseIncludeID(int flag, std::string_view par0, std::string_view par1, int tid) {
    bool found = false;
    const WarDataPtr& war = ServerLogic::warData;
    // A flag without a team leaves found false, so "==" fails and "!=" holds.
    if (war && flag >= 0 && flag < static_cast<int>(war->teamList.size()) && war->teamList[flag]) {
        const TeamData& team = *war->teamList[flag];
        // The units beside the board are not searched through genList, so they are tested here by
        // name.
        for (const GenDataPtr* unit : {&team.doctor, &team.kingSign, &team.doctor1, &team.kingSign1}) {
            if (CaseIncludeID_Gen(*unit, par1, tid)) found = true;
        }
        // CaseGenDie moves the dead out of genList, so a fallen general no longer counts as
        // included.
        for (const GenDataPtr& gen : team.genList) {
            if (found) break;
            if (CaseIncludeID_Gen(gen, par1, tid)) found = true;
        }
    }
    // Any operator other than "!=" asks for inclusion, without an error.
    return par0 == "!=" ? !found : found;
}

bool EffectiveHandle::CaseIncludeID_Gen(const GenDataPtr& genData, std::string_view par1, int tid) {
    // The party must match first; the right id in another party of the same side does not count.
    if (!genData || genData->tid != tid) return false;
    if (genData->id == par1) return true;
    // The list of vice generals is optional, and null means there are none.
    if (!genData->vice) return false;
    return std::find(genData->vice->begin(), genData->vice->end(), par1) != genData->vice->end();
}

}  // namespace tez

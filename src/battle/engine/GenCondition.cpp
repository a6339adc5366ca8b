/*
 * Checks a team of general ids against number limits and lists of wanted and unwanted generals,
 * picks the ones to bar, and words the rules for display. A list is cut at "," into rules; a rule
 * is either a plain id or, with a "_" in it, a label followed by conditions on the general's
 * configuration. CaseGenList is the matcher behind both the check and the barring. Generals that
 * are used up are blanked and not erased, so an index keeps pointing to the same place in the
 * caller's list.
 */
#include "battle/engine/GenCondition.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/GenCFG.h"
#include "core/Logger.h"
#include "core/StringUtils.h"

namespace tez {

using TezJson::JsonData;

JsonData GenCondition::ToJsonData(const GenCondition& condition) {
    JsonData json = JsonData::NewObject();
    json.SetString("includedGenList", condition.includedGenList);
    json.SetString("excludedGenList", condition.excludedGenList);
    json.SetInt("minNum", condition.minNum);
    json.SetInt("maxNum", condition.maxNum);
    return json;
}

std::optional<std::string> GenCondition::ToJson(const std::optional<GenCondition>& condition) {
    if (!condition) return std::nullopt;
    return ToJsonData(*condition).ToJson();
}

// Missing keys keep the defaults, but a single value of the wrong kind drops the whole record, so
// a caller never gets one half read.
std::optional<GenCondition> GenCondition::FromJson(const JsonData& value) {
    if (value.IsNull() || !value.IsObject()) return std::nullopt;
    GenCondition condition;
    try {
        if (value.ContainsKey("includedGenList"))
            condition.includedGenList = value["includedGenList"].ToText();
        if (value.ContainsKey("excludedGenList"))
            condition.excludedGenList = value["excludedGenList"].ToText();
        if (value.ContainsKey("minNum")) condition.minNum = value["minNum"].ToInt();
        if (value.ContainsKey("maxNum")) condition.maxNum = value["maxNum"].ToInt();
    } catch (const std::exception&) {
        // Values of the wrong kind: the text does not form such a record.
        return std::nullopt;
    }
    return condition;
}

}  // namespace tez

namespace tez {

namespace {

// A condition part: a letter naming an attribute of the general's configuration, and a value.
struct Letter {
    char letter;
    // Start of the text key for display: "camp" and the value text "1" give the key "camp1".
    std::string_view prefix;
    // Looks the attribute up by general id.
    int (*query)(std::string_view);
};

// A new letter needs a lookup here and display texts under its prefix; matching and wording both
// go through this table.
constexpr std::array<Letter, 5> kLetters = {{
    {'c', "camp", &GenCFG::GetCamp},
    {'q', "quality", &GenCFG::GetQlt},
    {'a', "adaptIndexM", &GenCFG::GetAdaptIndex},
    {'r', "roleTypeM", &GenCFG::GetRoleType},
    {'g', "gender", &GenCFG::GetGender},
}};

// The letter points into the constant table, so it stays valid. The value is for comparing, while
// valueText keeps the digits as written for the text key.
struct Condition {
    const Letter* letter;
    int value;
    std::string valueText;
};

// The underscore alone decides the kind of rule, so a plain id must not contain one.
bool IsConditionRule(std::string_view rule) {
    return rule.find('_') != std::string_view::npos;
}

// The parts after the label; a part this table cannot read is logged and left out (met).
std::vector<Condition> Conditions(const std::string& rule) {
    // The first part is the label and is skipped: "x_c1_q3" gives camp 1 and quality 3.
    std::vector<Condition> out;
    const auto parts = StringUtils::GetSplitArr(rule, "_", false);
    for (std::size_t i = 1; i < parts->size(); ++i) {
        const std::string& part = (*parts)[i];
        const Letter* letter = nullptr;
        for (const Letter& l : kLetters) {
            if (!part.empty() && part[0] == l.letter) letter = &l;
        }
        int value = 0;
        const char* end = part.data() + part.size();
        // A part of one character has no digits to read and is given the error result directly.
        const auto r = part.size() > 1 ? std::from_chars(part.data() + 1, end, value)
                                       : std::from_chars_result{part.data(), std::errc::invalid_argument};
        // The number must reach the end of the part, so "c1x" is refused as well as an unknown
        // letter or a number too large for int.
        if (letter == nullptr || r.ec != std::errc() || r.ptr != end) {
            Logger::Error("出现奇怪的判定条件了，请检查：{0}", rule);
            continue;
        }
        out.push_back({letter, value, part.substr(1)});
    }
    return out;
}

// The conditions are joined by "and"; the first that differs ends the test.
bool GeneralMeets(const std::vector<Condition>& conditions, const std::string& genId) {
    for (const Condition& c : conditions) {
        if (c.letter->query(genId) != c.value) return false;
    }
    return true;
}

// The rules of a list; empty pieces (a stray ",") are no rules.
std::vector<std::string> Rules(const std::string& list) {
    // Repeats are kept on purpose of counting: "g1,g1" stays two rules.
    std::vector<std::string> rules;
    if (list.empty()) return rules;
    const auto pieces = StringUtils::GetSplitArr(list, ",", false);
    for (const std::string& rule : *pieces) {
        if (!rule.empty()) rules.push_back(rule);
    }
    return rules;
}

std::string NumText(std::string_view key, const FormatArg& num) {
    return LanguageCFG::GetText(key, Rep::GetRep("genNum", num));
}

}  // namespace

// Finds the first general that meets the rule and reports its place in index. A true result with
// index -1 means that a support unit met the rule, so there is no place in the list to use.
// Callers must test index before using it.
bool GenCondition::CaseGenList(std::vector<std::string>& genList, const std::string& genRule, bool remove,
                               int& index, const std::string& kingSign, const std::string& doctor) {
    index = -1;
    const bool byConditions = IsConditionRule(genRule);
    // Parsed once before the loop, so an unreadable part is logged once per call and not once per
    // general.
    const std::vector<Condition> conditions = byConditions ? Conditions(genRule) : std::vector<Condition>{};
    for (int i = 0; i < static_cast<int>(genList.size()); ++i) {
        // A blank is a place already used up or barred and meets nothing.
        if (genList[i].empty()) continue;
        if (!byConditions) {
            // Met by the support units, which are not in the list.
            if ((!kingSign.empty() && genRule == kingSign) || (!doctor.empty() && genRule == doctor))
                return true;
            if (genList[i] != genRule) continue;
        } else if (!GeneralMeets(conditions, genList[i])) {
            continue;
        }
        // Blanking keeps the other indexes unchanged and stops this general from meeting a second
        // rule.
        if (remove) genList[i].clear();
        index = i;
        return true;
    }
    return false;
}

// Tests the numbers, then the unwanted, then the wanted generals, and stops at the first failure,
// so infoStr explains one reason at a time.
bool GenCondition::CaseGenCondition(const std::vector<std::string>& genList,
                                    std::optional<std::string>& infoStr, const std::string& kingSign,
                                    const std::string& doctor) const {
    const int count = static_cast<int>(genList.size());
    // A limit of 0 or less is off.
    if (minNum > 0 && count < minNum) {
        infoStr = NumText("fightGenCaseNumMin", minNum);
        return false;
    }
    if (maxNum > 0 && count > maxNum) {
        infoStr = NumText("fightGenCaseNumMax", maxNum);
        return false;
    }
    // A working copy, because the wanted rules below blank the generals they use.
    std::vector<std::string> team = genList;
    int index = -1;
    for (const std::string& rule : Rules(excludedGenList)) {
        // Nothing is removed here: one match is already a failure.
        if (CaseGenList(team, rule, false, index, kingSign, doctor)) {
            infoStr = LanguageCFG::GetText("fightGenCaseEx") + GetSingleGenRuleInfo(rule);
            return false;
        }
    }
    for (const std::string& rule : Rules(includedGenList)) {
        // Removing the match makes repeats count: "g1,g1" needs two entries g1, and two rules by
        // condition need two different generals.
        if (!CaseGenList(team, rule, true, index, kingSign, doctor)) {
            infoStr = LanguageCFG::GetText("fightGenCaseIn") + GetSingleGenRuleInfo(rule);
            return false;
        }
    }
    infoStr = std::nullopt;
    return true;
}

// Returns the places to bar, in three steps: the unwanted generals, those above maxNum, and those
// that take up room still needed by unmet wanted rules. The list passed in is blanked along the
// way, so callers hand over a copy.
std::vector<int> GenCondition::GetDisGenList(std::vector<std::string>& genList, const std::string& kingSign,
                                             const std::string& doctor) const {
    std::vector<int> marked;
    int index = -1;
    for (const std::string& rule : Rules(excludedGenList)) {
        // The test for -1 ends the loop when a support unit meets the rule: nothing is blanked
        // then, and the same call would succeed forever.
        while (CaseGenList(genList, rule, true, index, kingSign, doctor) && index != -1)
            marked.push_back(index);
    }
    const std::vector<std::string> included = Rules(includedGenList);
    // In this copy the generals claimed by wanted rules are blanked, so what is left in it can be
    // given up first.
    std::vector<std::string> reservedBlank = genList;
    std::vector<int> reserved;
    for (const std::string& rule : included) {
        // A rule met by a support unit adds -1 here: it counts as met but has no place in the
        // list.
        if (CaseGenList(reservedBlank, rule, true, index, kingSign, doctor)) reserved.push_back(index);
    }
    // Without an upper limit there is no surplus to remove.
    if (maxNum <= 0) return marked;

    int n = 0;
    for (const std::string& id : genList) {
        if (!id.empty()) ++n;
    }
    // First the generals no included rule needs, then any.
    while (n > maxNum && RemoveGen(genList, &reservedBlank, marked)) --n;
    while (n > maxNum && RemoveGen(genList, nullptr, marked)) --n;
    if (included.empty()) return marked;

    // Room for the generals the included rules still need.
    int extra = (n - static_cast<int>(reserved.size())) - (maxNum - static_cast<int>(included.size()));
    // The sum equals the unmet wanted rules less the free places. With n = 5, maxNum = 5, two
    // wanted rules and one of them met, it is (5 - 1) - (5 - 2) = 1, so one more general has to
    // give way.
    if (extra <= 0) return marked;
    for (int i : reserved) {
        // Blanked so the loop below passes over the generals that wanted rules rely on; the -1 of
        // a support unit has no place to blank.
        if (i >= 0) genList[i].clear();
    }
    // Goes from the end, as RemoveGen does, so the generals placed first stay longest.
    for (int i = static_cast<int>(genList.size()) - 1; i >= 0 && extra > 0; --i) {
        if (genList[i].empty()) continue;
        marked.push_back(i);
        --extra;
    }
    return marked;
}

// Blanks the last general still present and notes its place. False means that no candidate is
// left, which ends the caller's loop even if n is still above maxNum.
bool GenCondition::RemoveGen(std::vector<std::string>& genList, const std::vector<std::string>* genListTmp,
                             std::vector<int>& returnList) {
    for (int i = static_cast<int>(genList.size()) - 1; i >= 0; --i) {
        if (genList[i].empty()) continue;
        // With a second list given, a place that is blank there is claimed by a wanted rule and is
        // spared.
        if (genListTmp != nullptr && (i >= static_cast<int>(genListTmp->size()) || (*genListTmp)[i].empty()))
            continue;
        genList[i].clear();
        returnList.push_back(i);
        return true;
    }
    return false;
}

// Marks the barred generals themselves. The id list is built place for place alongside genList,
// with a blank for a null general or one already marked, so the returned places fit both.
// chk_result names a bit and not a value: 3 adds 8 to the general's state.
void GenCondition::GenDisGenList(const std::vector<GenDataPtr>& genList, const std::string& kingSign,
                                 const std::string& doctor, int chk_result) const {
    std::vector<std::string> ids;
    ids.reserve(genList.size());
    for (const GenDataPtr& gen : genList)
        ids.push_back(gen && gen->chk_result == 0 ? gen->id : std::string());
    for (int i : GetDisGenList(ids, kingSign, doctor)) {
        // The state bit as the fight check sets it (shift counts wrap at 32).
        if (genList[i]) genList[i]->chk_result |= static_cast<int>(1u << (chk_result & 31));
    }
}

// A plain id gives the general's name. A rule by conditions strings together one text for each:
// "x_c1_q3" looks up "camp1" and "quality3" and ends with the text "jiang".
std::string GenCondition::GetSingleGenRuleInfo(const std::string& genRule) {
    if (genRule.empty()) return {};
    if (!IsConditionRule(genRule)) return GenCFG::GetGenName(genRule, 0, 1);
    std::string text;
    for (const Condition& c : Conditions(genRule)) {
        text += LanguageCFG::GetText(std::string(c.letter->prefix) + c.valueText);
    }
    // The ending is added just to a text that has something in it, so a rule with no readable
    // condition stays empty and is left out of the joined list.
    if (!text.empty()) text += LanguageCFG::GetText("jiang");
    return text;
}

// Counts equal wordings, not equal rules, so two rules that read the same are shown as one. A
// vector is searched instead of using a map because it keeps the order in which the rules first
// appear.
std::string GenCondition::GetGenRuleInfo(const std::string& ruleGenListStr) {
    std::vector<std::pair<std::string, int>> counted;
    for (const std::string& rule : Rules(ruleGenListStr)) {
        std::string text = GetSingleGenRuleInfo(rule);
        if (text.empty()) continue;
        auto it =
            std::find_if(counted.begin(), counted.end(), [&](const auto& e) { return e.first == text; });
        if (it == counted.end()) {
            counted.emplace_back(std::move(text), 1);
        } else {
            ++it->second;
        }
    }
    std::string joined;
    for (const auto& [text, n] : counted) {
        if (!joined.empty()) joined += "、";
        joined += text;
        // The number is shown from two on: "g1,g2,g1" gives the first name with ×2, then the
        // second name alone.
        if (n >= 2) joined += "×" + std::to_string(n);
    }
    return joined;
}

// Puts the number limits before the wanted generals. otherIn tells the caller whether wanted
// generals are part of the text, which the text alone would not show.
std::string GenCondition::GetIncludedGenListMark(bool& otherIn) const {
    std::string count;
    if (minNum >= 1 && maxNum >= 1) {
        // Equal limits of 3 are shown as "3", limits of 2 and 5 as "2-5", both through the same
        // text key.
        count = minNum == maxNum
                    ? NumText("fightGenCaseNumMidTip", minNum)
                    : NumText("fightGenCaseNumMidTip", std::to_string(minNum) + "-" + std::to_string(maxNum));
    } else if (maxNum >= 1) {
        count = NumText("fightGenCaseNumMaxTip", maxNum);
    } else if (minNum >= 1) {
        count = NumText("fightGenCaseNumMinTip", minNum);
    }
    const std::string rules = GetGenRuleInfo(includedGenList);
    // Judged by the wording and not by the raw list, so a list of stray commas counts as none.
    otherIn = !rules.empty();
    if (!otherIn) return count;
    return count + LanguageCFG::GetText("fightGenCaseIn") + rules;
}

std::string GenCondition::GetExcludedGenListMark() const {
    const std::string rules = GetGenRuleInfo(excludedGenList);
    // No heading is returned without rules to follow it.
    if (rules.empty()) return {};
    return LanguageCFG::GetText("fightGenCaseEx") + rules;
}

}  // namespace tez

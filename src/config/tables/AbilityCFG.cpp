/*
 * Reads the table "ability" and turns its rows into numbers and display texts. Fields come through
 * Optional, which gives null for a gap, or through Required, which does not tolerate one, so the
 * choice between them decides how a method behaves on incomplete rows. GetAbilityValue takes an
 * index counted from 0, while GetAbilityIntro takes a level counted from 1 and subtracts 1 before
 * reading. Intro texts use the row's "name" as a template, with "s0" filled in from a pooled Rep
 * map, and the list and group methods build on GetAbilityIntro.
 */
#include "config/tables/AbilityCFG.h"

#include <algorithm>

#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/BuildInfoCFG.h"
#include "config/tables/NumTextUtils.h"
#include "config/tables/PlayerInitCFG.h"
#include "core/ArrayUtils.h"
#include "core/Logger.h"
#include "core/NumberUtils.h"
#include "core/TextFormat.h"
#include "core/json/JsonObjectUtils.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::StpKeys;

namespace {

// The node type whose values the intros show as percentages.
constexpr int kPercentNode = 1;

// The field, or null when the ability or the field is absent.
JsonData Optional(std::string_view abilityId, std::string_view key) {
    return JsonObjectUtils::GetStpChild(AbilityCFG::GetAbilityCFG(), StpKeys::GetKeys(abilityId, key));
}

// The field the ability must carry: an absent ability or field raises.
JsonData Required(std::string_view abilityId, std::string_view key) {
    return AbilityCFG::GetAbilityCFG()[abilityId][key];
}

// The value read at index lv, or null when nothing can be read (logged).
JsonData ReadValue(std::string_view abilityId, int lv) {
    // Here lv is an index counted from 0 into the ability's "value" array.
    JsonData v = ArrayUtils::GetValueInArray(lv, AbilityCFG::GetAbilityLvArr(abilityId));
    if (v.IsNull()) Logger::Error("GetAbilityValue:{0}   lv:{1}", abilityId, lv);
    return v;
}

bool IsPercentNode(std::string_view abilityId) {
    return PlayerInitCFG::GetNodeType(Optional(abilityId, "gainNode").ToText()) == kPercentNode;
}

// The intros of the grouped list, one (group, text) per group in ascending group order.
std::vector<std::pair<int, std::string>> GroupIntros(std::vector<AbilityCFG::GroupAbility>* abList) {
    std::vector<std::pair<int, std::string>> groups;
    if (abList == nullptr || abList->empty()) return groups;
    // Sorts the caller's own list, so its order has changed after the call. The sort is not
    // stable: entries of one group may swap places, and with them their texts.
    std::sort(abList->begin(), abList->end(),
              [](const auto& a, const auto& b) { return std::get<0>(a) < std::get<0>(b); });
    for (const auto& [group, id, level] : *abList) {
        // After the sort equal groups are neighbours, so comparing with the last one is enough.
        // Groups 2, 1, 2 give two results: first group 1, then group 2 with both of its texts.
        if (groups.empty() || groups.back().first != group) groups.emplace_back(group, std::string());
        std::string& text = groups.back().second;
        const std::string intro = AbilityCFG::GetAbilityIntro(id, level);
        // Empty intros are left out together with their comma, so a text neither starts with a
        // comma nor has two in a row.
        if (text.empty()) {
            text = intro;
        } else if (!intro.empty()) {
            text += "," + intro;
        }
    }
    return groups;
}

}  // namespace

JsonData AbilityCFG::GetAbilityCFG() {
    return GameCFG::GetConfig("ability");
}

JsonData AbilityCFG::GetStpKeysVal(StpKeys* stpKeys) {
    return JsonObjectUtils::GetStpChild(GetAbilityCFG(), stpKeys);
}

JsonData AbilityCFG::GetChildVal(std::string_view Key) {
    return JsonObjectUtils::GetChild(GetAbilityCFG(), Key);
}

JsonData AbilityCFG::GetAbilityLvArr(std::string_view abilityId) {
    return Optional(abilityId, "value");
}

int AbilityCFG::GetAbilityValueLen(std::string_view abilityId) {
    return Required(abilityId, "value").Count();
}

float AbilityCFG::GetAbilityValue(std::string_view abilityId, int lv) {
    // A negative index is a normal case and gives 0 without a log entry; GetAbilityIntro gets here
    // for level 0.
    if (lv < 0) return 0.0f;
    const JsonData v = ReadValue(abilityId, lv);
    return v.IsNull() ? 0.0f : NumTextUtils::GetPercentFloat(v.ToFloat());
}

std::string AbilityCFG::GetAbilityValueStr(std::string_view abilityId, int lv) {
    if (lv < 0) {
        Logger::Error("GetAbilityValue:{0}   lv:{1}", abilityId, lv);
        return "0";
    }
    return TextFormat::FloatToText(GetAbilityValue(abilityId, lv));
}

int AbilityCFG::GetAbilityValue(const JsonData& abilityArr, std::string_view basicNode) {
    int sum = 0;
    if (abilityArr.IsNull()) return sum;
    for (const JsonData& entry : abilityArr.Elements()) {
        const std::string id = entry["abilityId"].ToText();
        if (GetAbilityGainNode(id) != basicNode) continue;
        // The level counts from 1, hence the subtraction. Each value is cut to a whole number
        // before it is added, so 1.5 and 1.5 add 1 each and give 2, not 3.
        sum += NumberUtils::TruncToInt(GetAbilityValue(id, entry["lv"].ToInt() - 1));
    }
    return sum;
}

JsonData AbilityCFG::GetAbilityGainValueMap(const JsonData& abilityArr, int actorSelf) {
    JsonData gains = JsonData::NewObject();
    if (abilityArr.IsNull()) return gains;
    for (const JsonData& entry : abilityArr.Elements()) {
        const std::string id = entry["id"].ToText();
        // With actorSelf 2 the filter is off and abilities of each kind count; the short circuit
        // then also skips reading the field.
        if (actorSelf != 2 && GetAbilityActorSelf(id) != actorSelf) continue;
        const std::string node = GetAbilityGainNode(id);
        float v = GetAbilityValue(id, entry["lv"].ToInt());
        // Abilities that feed the same node are added up: 0.5 and then 0.25 leave 0.75 under that
        // node.
        if (gains.ContainsKey(node)) v += gains[node].ToFloat();
        gains.SetJsonData(node, JsonData(v));
    }
    return gains;
}

std::string AbilityCFG::GetAbilityGainNode(std::string_view abilityId) {
    return Required(abilityId, "gainNode").ToText();
}

JsonData AbilityCFG::GetAbilityDependNodeList(std::string_view abilityId) {
    return Optional(abilityId, "dependNode");
}

std::string AbilityCFG::GetBuildDependStr(std::string_view abilityId) {
    const JsonData list = GetAbilityDependNodeList(abilityId);
    if (list.IsNull() || list.Count() == 0) return "";
    const int count = list.Count();
    std::string names;
    for (int i = 0; i < count; ++i) {
        // The text for "huo" stands before the last name and "、" between the earlier ones. With
        // three names, i = 1 adds "、" and i = 2 adds "huo"; with two names, i = 1 adds "huo"
        // straight away.
        if (i >= 1) names += (count > 2 && i != count - 1) ? "、" : LanguageCFG::GetText("huo");
        names += BuildInfoCFG::GetBuildOfficerName(list[i].ToText());
    }
    return LanguageCFG::GetText("skill_depend_str", Rep::GetRep("p0", names));
}

int AbilityCFG::GetAbilityMainType(std::string_view abilityId) {
    // An ability whose main type cannot be read counts as type 0, so GetAbilityIntro goes on to
    // fill in its template instead of failing. IsSkill reads the same field without this
    // protection.
    try {
        return Required(abilityId, "mainType").ToInt();
    } catch (const std::exception&) {
        return 0;
    }
}

bool AbilityCFG::IsSkill(std::string_view abilityId) {
    return Required(abilityId, "mainType").ToInt() == 1;
}
int AbilityCFG::GetAbilityActor(std::string_view abilityId) {
    return Required(abilityId, "actor").ToInt();
}
int AbilityCFG::GetAbilityActorSelf(std::string_view abilityId) {
    return Required(abilityId, "actorSelf").ToInt();
}
std::string AbilityCFG::GetAbilityTitle(std::string_view abilityId) {
    return Optional(abilityId, "title").ToText();
}
std::string AbilityCFG::GetAbilityName(std::string_view abilityId) {
    return Optional(abilityId, "name").ToText();
}
int AbilityCFG::GetValueFormat(std::string_view abilityId) {
    return Required(abilityId, "format").ToInt();
}

std::string AbilityCFG::GetValueFormat1(std::string_view abilityId) {
    return Optional(abilityId, "format1").ToText();
}

std::string AbilityCFG::GetFormatArr(std::string_view abilityId, int index) {
    const JsonData formats = Required(abilityId, "formatArr");
    // An index past the end takes the last format: with three formats, index 5 reads element 2.
    return formats[std::min(index, formats.Count() - 1)].ToText();
}

JsonData AbilityCFG::GetWarSkillArr(std::string_view abilityId) {
    return Optional(abilityId, "skillArr");
}

std::string AbilityCFG::GetAbilityIntro(std::string_view abilityId, int lv) {
    const std::string templ = GetAbilityName(abilityId);
    // Abilities with a main type above 0 show their name text as it stands, with no value filled
    // in.
    if (GetAbilityMainType(abilityId) > 0) return templ;
    const float v = GetAbilityValue(abilityId, lv - 1);
    const std::string valueText =
        IsPercentNode(abilityId) ? NumTextUtils::GetPercentStr(v, 0, "F1")
                                 : std::to_string(NumberUtils::RoundToIntHalfToEven(static_cast<double>(v)));
    return LanguageCFG::GetTextDirect(templ, Rep::GetRep("s0", valueText));
}

std::optional<std::vector<AbilityCFG::AdvanceIntro>> AbilityCFG::GetAdvaceIntroArray(
    std::string_view abilityId, int lv) {
    const JsonData name = Optional(abilityId, "name");
    // No name gives nullopt, whereas an ability that has a name but no further step gives an empty
    // list; callers can tell the two apart.
    if (name.IsNull()) return std::nullopt;
    const std::string templ = name.ToText();
    const JsonData values = GetAbilityLvArr(abilityId);
    const bool percent = IsPercentNode(abilityId);
    std::vector<AdvanceIntro> steps;
    const int count = values.IsNull() ? 0 : values.Count();
    // Level lv has index lv - 1, so starting at lv begins with the level after it: for lv 3 the
    // first candidate is level 4. A negative lv starts at the first level.
    for (int i = std::max(lv, 0); i < count; ++i) {
        const float a = values[i].ToFloat();
        // Keeps only positive values that exceed the last one kept. From lv 0 the values 5, 5, 8,
        // 7 give steps for levels 1 and 3.
        if (a <= 0.0f || (!steps.empty() && a <= std::get<1>(steps.back()))) continue;
        const std::string valueText =
            percent ? TextFormat::FloatToText(a * 100.0f) + "%" : TextFormat::FloatToText(a);
        // Each step holds the level counted from 1, the number as it stands in the table, and the
        // finished text.
        steps.emplace_back(i + 1, a, LanguageCFG::GetTextDirect(templ, Rep::GetRep("s0", valueText)));
    }
    return steps;
}

std::vector<std::string> AbilityCFG::GetAbilityIntroArray(const std::vector<AbilityLv>& abList) {
    std::vector<std::string> texts;
    texts.reserve(abList.size());
    // The third member of the tuple plays no part in the text.
    for (const auto& [id, level, unused] : abList) texts.push_back(GetAbilityIntro(id, level));
    return texts;
}

std::vector<std::string> AbilityCFG::GetAbilityIntroArray(std::vector<GroupAbility>* abList) {
    std::vector<std::string> texts;
    for (auto& [group, text] : GroupIntros(abList)) texts.push_back(std::move(text));
    return texts;
}

std::vector<JsonData> AbilityCFG::GetAbilityIntroJsonArray(std::vector<GroupAbility>* abList) {
    std::vector<JsonData> entries;
    // Uses the same grouping as the text version above, and so reorders the caller's list too, but
    // keeps the group number: each entry is an array of group and text.
    for (const auto& [group, text] : GroupIntros(abList)) {
        JsonData pair = JsonData::NewArray();
        pair.AddInt(group);
        pair.AddString(text);
        entries.push_back(pair);
    }
    return entries;
}

std::string AbilityCFG::GetJsonListAbilityIntro(const JsonData& abilityArr, int lv) {
    std::string joined;
    for (int i = 0; i < abilityArr.Count(); ++i) {
        if (i > 0) joined += ",";
        // One level applies to all abilities of the list. An empty intro keeps its comma here,
        // unlike in GroupIntros.
        joined += GetAbilityIntro(abilityArr[i].ToText(), lv);
    }
    return joined;
}

std::vector<std::string> AbilityCFG::GetJsonListAbilityIntroList(const JsonData& abilityArr, int lv,
                                                                 bool notZero) {
    std::vector<std::string> intros;
    for (int i = 0; i < abilityArr.Count(); ++i) {
        const std::string id = abilityArr[i].ToText();
        // The value is read at lv - 1, as in GetAbilityIntro, so the test looks at the same number
        // that the text would show. A value that cannot be read also counts as 0 and is dropped,
        // and at level 0 notZero drops the whole list.
        if (notZero && GetAbilityValue(id, lv - 1) == 0.0f) continue;
        intros.push_back(GetAbilityIntro(id, lv));
    }
    return intros;
}

}  // namespace tez

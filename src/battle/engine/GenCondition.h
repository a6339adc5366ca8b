// Which generals may take part in a battle: counts, rules the team must meet and rules no
// general may meet; the check of a proposed team, the marking of generals that cannot join and
// the texts of the fight preview. Its JSON keys are the field names. A team is an array of
// general ids in which "" is a slot that does not count; the king-sign and doctor generals are
// passed by id. Main thread only (texts and tables).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/engine/GenData.h"
#include "core/json/JsonData.h"

namespace tez {

struct GenCondition {
    // Rules joined by ",": a general id, or a label and conditions joined by "_" (c camp,
    // q quality, a soldier kind, r role type, g gender, each followed by the value).
    std::string includedGenList;
    std::string excludedGenList;
    int minNum = 0;
    int maxNum = 0;

    // Whether the team meets every rule; on failure infoStr is the message, else none.
    bool CaseGenCondition(const std::vector<std::string>& genList, std::optional<std::string>& infoStr,
                          const std::string& kingSign, const std::string& doctor) const;
    // Sets bit chk_result of the generals that cannot join (generals already marked are passed).
    void GenDisGenList(const std::vector<GenDataPtr>& genList, const std::string& kingSign,
                       const std::string& doctor, int chk_result) const;
    // The indexes of the entries to mark; blanks entries of genList as it goes.
    std::vector<int> GetDisGenList(std::vector<std::string>& genList, const std::string& kingSign,
                                   const std::string& doctor) const;
    // Whether some entry meets the rule (a plain id naming kingSign or doctor is met by any team
    // with an entry, index -1); the first match's index, blanked when remove.
    static bool CaseGenList(std::vector<std::string>& genList, const std::string& genRule, bool remove,
                            int& index, const std::string& kingSign, const std::string& doctor);
    // Blanks the last entry non-empty in genList (and in genListTmp when given), adding its index.
    static bool RemoveGen(std::vector<std::string>& genList, const std::vector<std::string>* genListTmp,
                          std::vector<int>& returnList);

    // ---- texts of the fight preview
    std::string GetIncludedGenListMark(bool& otherIn) const;
    std::string GetExcludedGenListMark() const;
    // The rules' texts joined by "、", a repeated text once with "×" and its count.
    static std::string GetGenRuleInfo(const std::string& ruleGenListStr);
    static std::string GetSingleGenRuleInfo(const std::string& genRule);

    // Its JSON text; none for no record.
    static std::optional<std::string> ToJson(const std::optional<GenCondition>& condition);
    static TezJson::JsonData ToJsonData(const GenCondition& condition);
    // None when the value is not an object of these fields.
    static std::optional<GenCondition> FromJson(const TezJson::JsonData& value);

    friend bool operator==(const GenCondition&, const GenCondition&) = default;
};

}  // namespace tez

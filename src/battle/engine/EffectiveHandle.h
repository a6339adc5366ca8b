// The condition rules of effects ("effectiveObj" entries): a list of cases, each comparing one
// attribute of the skill's own general A or the general on the cell B with a constant by level,
// with the same attribute of the other general, or testing ids. Static; main thread only;
// "includeID" looks in ServerLogic::warData.
#pragma once

#include <string_view>

#include "battle/engine/GenData.h"
#include "core/json/JsonData.h"

namespace tez {

class EffectiveHandle {
  public:
    // No rule holds. A case whose looked-at general is missing fails.
    static bool CaseEffective(const TezJson::JsonData& effectiveObj, const GenDataPtr& genDataA,
                              const GenDataPtr& genDataB);
    static bool CaseEffectiveSingle(const TezJson::JsonData& caseObj, const GenDataPtr& genData,
                                    const GenDataPtr& compGenData, bool isSelf);
    // The attribute by name ("life": lifeCheck when isSelf, else life); 0 for no general, and 0
    // with an error for a name the rules do not compare.
    static float GetGenVal(std::string_view key, const GenDataPtr& genData, bool isSelf);
    static bool CaseRuleStr(std::string_view caseVal, std::string_view par0, std::string_view par1);
    // caseVal against par1 (as a float) + compVal.
    static bool CaseRuleVal(float caseVal, std::string_view par0, std::string_view par1, float compVal);
    // Whether team flag has a general of party tid named par1 (own id or vice), inverted for "!=".
    static bool CaseIncludeID(int flag, std::string_view par0, std::string_view par1, int tid);
    static bool CaseIncludeID_Gen(const GenDataPtr& genData, std::string_view par1, int tid);
};

}  // namespace tez

// Merged tables: the rules of the table "mergeConfig" join several stored tables under one
// name, on the game servers the rule names ("blacks" excluded, "whites" the only ones when not
// empty). A merged table sums its parts' "ver" and shares their values; a later part wins a
// shared key. Rules and merged tables are rebuilt after Do(), that is after each
// "GAME_CONFIGS_REFRESHED". Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "core/json/JsonData.h"

namespace tez {

class GameCFGCalcMerged {
  public:
    using JsonData = TezJson::JsonData;

    // Mark the rules, and the merged tables built so far, as stale.
    static inline bool mergeRuleChangeBol = true;
    static inline bool mergeCfgObjsChangeBol = true;
    // merged name -> merged table.
    static inline JsonData mergedCFGObjs = JsonData::NewObject();

    // merged name -> array of part table names; rebuilt on first use after Do().
    static JsonData mergeRuleObj();
    static bool IsMergedCFG(const std::string& name);
    static JsonData GetMergedCFG(const std::string& name);
    static void Do();
    // Index of the int s in the array, searched from the end; -1 when absent.
    static int32_t IndexOfJsonArr(const JsonData& arr, int32_t s);

    static void ResetForTests();

  private:
    static void EmptyMergedCFG(JsonData merged);
    static inline JsonData mergeRuleObj_ = JsonData::NewObject();
};

}  // namespace tez

// Merged tables: the rules of the table "mergeConfig" join several stored tables under one
// name, on the game servers the rule names ("blacks" excluded, "whites" the only ones when not
// empty). A merged table sums its parts' "ver" and shares their values; a later part wins a
// shared key. Rules and merged tables are rebuilt after Do(), that is after each
// "GAME_CONFIGS_REFRESHED". Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class GameCFGCalcMerged {
  public:
    using JsonData = TezJson::JsonData;

    // Mark the rules, and the merged tables built so far, as stale.
    static inline ProgramState<bool> mergeRuleChangeBol{"GameCFGCalcMerged.mergeRuleChangeBol", true};
    static inline ProgramState<bool> mergeCfgObjsChangeBol{"GameCFGCalcMerged.mergeCfgObjsChangeBol", true};
    // merged name -> merged table.
    static inline JsonData mergedCFGObjs = JsonData::NewObject();  // kept: renewed by the reset below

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
    static inline JsonData mergeRuleObj_ = JsonData::NewObject();  // kept: renewed by the reset below
    // Made after the states above: new objects, since a copy of the first would share its members.
    static inline StateReset objectsReset{"GameCFGCalcMerged.objects", [] {
                                              mergedCFGObjs = JsonData::NewObject();
                                              mergeRuleObj_ = JsonData::NewObject();
                                          }};
};

}  // namespace tez

// Reward packages of the table "rwdListCon" by reward id (a merged table of the facade). The
// configuration's registration (RegisterConfig) installs the facade as the table reader of the
// reward rolls (RwdList), which role data cannot reach itself, and calls Init. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class RwdListCFG {
  public:
    using JsonData = TezJson::JsonData;

    static inline const std::string CFG_NAME = "rwdListCon";
    static inline ProgramState<bool> running{"RwdListCFG.running", false};

    static void Init();
    static void Dispose();
    static JsonData JsonCfg();
    // The entry, or null.
    static JsonData GetRwdCfg(std::string_view rwdID);
    static bool IsRwdIDLegal(std::string_view rwdID);
    // "tag"; "" when absent.
    static std::string GetPackageName(std::string_view rwdID);
    // The text form of "icon"; "" when absent.
    static std::string GetPackageIcon(std::string_view rwdID);

    static void ResetForTests();
};

}  // namespace tez

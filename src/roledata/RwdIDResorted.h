// Rewriting of reward ids: an activity's own reward id (beginning "{atvRwd}") stays as it is;
// in any other id the sign is removed. Results are cached for the whole run. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/state/ProgramState.h"

namespace tez {

class RwdIDResorted {
  public:
    static constexpr std::string_view ATV_RWD_SIGN = "{atvRwd}";

    static inline ProgramState<std::unordered_map<std::string, std::string>> cacheRepDict{
        "RwdIDResorted.cacheRepDict"};

    // pmIndex has no effect.
    static std::string GetResortedID(std::string_view atvID, int pmIndex = 0);
    static std::vector<std::string> GetResortedIDList(const std::vector<std::string>& RwdIDList,
                                                      int pmIndex = 0);
    // At least 9 characters and beginning with the sign.
    static bool CaseAtvRwdID(std::string_view atvID);
    static std::string GetAtvIndexValueRwdID(std::string_view RwdID, int) { return std::string(RwdID); }
};

}  // namespace tez

// The reward list window's entries, as the push handlers call them. Its least form records
// each call and opens nothing; the window comes with the controls. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/json/JsonData.h"

namespace tez {

struct RwdShowPm {
    TezJson::JsonData rwdDataArr{nullptr};
    std::string rwdID;
    TezJson::JsonData pmObj{nullptr};
    int32_t style = 0;
};

class RunRwdListWindow {
  public:
    struct Call {
        std::string op;  // "Show" or "ShowCityGetRwdList"
        std::string opener;
        RwdShowPm pm;  // Show: the record; ShowCityGetRwdList: the value in rwdDataArr
    };
    static inline std::vector<Call> calls;

    static void Show(const std::string& opener, const RwdShowPm& rwdShowPm) {
        calls.push_back({"Show", opener, rwdShowPm});
    }
    static void ShowCityGetRwdList(const std::string& opener, const TezJson::JsonData& cityGetRwdObj) {
        calls.push_back({"ShowCityGetRwdList", opener, RwdShowPm{cityGetRwdObj, {}, {}, 0}});
    }
    static void ResetForTests() { calls.clear(); }
};

}  // namespace tez

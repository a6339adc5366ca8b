// Battle stages of the merged table "barriers" by id, and the cached list of arena stage ids
// ("nor_YWT" + 0, 1, 2 ... without gaps), rebuilt whenever the table's "ver" changes. Main
// thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class BarrierCFG_YWTIDListCache {
  public:
    int ver = -1;
    std::vector<std::string> idList;

    // The arena stage ids of the current table; the list itself, refilled when "ver" changed.
    const std::vector<std::string>& GetIDList();
};

class BarrierCFG {
  public:
    using JsonData = TezJson::JsonData;

    static inline ProgramState<BarrierCFG_YWTIDListCache> instance{"BarrierCFG.instance"};

    static JsonData GetBarrierCFG(std::string_view barrierID);
    static const std::vector<std::string>& GetYwtIDList() { return instance.GetIDList(); }

    static void ResetForTests() { instance = BarrierCFG_YWTIDListCache(); }
};

}  // namespace tez

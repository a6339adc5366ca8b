// The names of the term engine's data functions ("dataComp" terms whose handleData is
// ["fun", name]); MissionCondition::FunDataComp evaluates them. Main thread only.
#pragma once

#include <string_view>

namespace tez {

class MissionConditionFuns {
  public:
    static constexpr int kCount = 128;
    // The name at 0 <= index < kCount.
    static std::string_view Name(int index);
    // The index of a name (its hash, then its text), -1 for an unknown one.
    static int Find(std::string_view name);
};

}  // namespace tez

// The one shared selection filter of the player's missions: areas, cities, types, states, an
// extra predicate and whether missions not shown yet count. Callers start with GetInstance(true)
// (or Clear) and chain setters; the registry's collector reads it at once, so it may be refilled
// right after. A cleared filter selects the running, showable missions. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/state/ProgramState.h"
#include "missions/Mission.h"

namespace tez {

class MissDicCls;

class MissSltTerm {
  public:
    using Predicate =
        std::function<bool(std::string_view area, std::string_view missId, const MissDicCls* record)>;

    static constexpr int SORT_TYPE_NORMAL = 0;

    static inline ProgramState<MissSltTerm*> ___instance{"MissSltTerm.___instance", nullptr};

    bool areaSet = false;
    std::unordered_map<std::string, int> areaKeyObjs;
    bool citySet = false;
    std::unordered_map<std::string, int> cityKeyObjs;
    bool missTypeSet = false;
    std::unordered_map<int, int> missTypeObjs;
    bool stateSet = false;
    std::unordered_map<int, int> stateObjs;
    Predicate extSltCallFun;
    bool includeNoShow = false;
    int sortType = -1;

    // Made on first use with no filter at all and sort type -1.
    static MissSltTerm& GetInstance(bool doClear);
    MissSltTerm& Clear();
    MissSltTerm& IncludeNoShow();
    // Empty names leave a slot empty; repeats are ignored.
    MissSltTerm& SetArea(std::string_view a0, std::string_view a1, std::string_view a2, std::string_view a3,
                         std::string_view a4, std::string_view a5);
    MissSltTerm& SetArea(const std::vector<std::string>* list);
    MissSltTerm& SetCity(std::string_view c0, std::string_view c1, std::string_view c2, std::string_view c3,
                         std::string_view c4, std::string_view c5);
    MissSltTerm& SetCity(const std::vector<std::string>* list);
    // -1 leaves a slot empty.
    MissSltTerm& SetMissType(int a0, int a1, int a2, int a3, int a4, int a5);
    MissSltTerm& SetMissType(const std::vector<int32_t>* list);
    // Adds to the states already selected.
    MissSltTerm& SetState(int s0, int s1, int s2, int s3, int s4);
    MissSltTerm& SetState(const std::vector<int32_t>* list);
    MissSltTerm& SetExtSltCallFun(Predicate predicate);
    MissSltTerm& SetSortTerm(int type);

    bool IsAreaLegal(std::string_view area) const;
    static bool IsMissMatchSltTerm(const MissSltTerm& term, std::string_view area, std::string_view missId,
                                   const MissDicCls* record);
    // The collector's order for every sort type.
    Mission::List& GetSortedVec(Mission::List& list, int type) const;
};

}  // namespace tez

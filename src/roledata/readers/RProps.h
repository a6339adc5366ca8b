// The player's props (root "props"): one entry per stack, several stacks may hold one prop id, so
// counts by id are sums over the legal stacks. Counts, single stacks, lists, time limits and red
// points, read at the call. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/ProgramState.h"

namespace tez {

class PropDicCls;

class RProps {
  public:
    using PropList = std::vector<std::shared_ptr<PropDicCls>>;

    // A filter and an order for prop lists.
    class PropMatchTerm {
      public:
        using ChkFunc = std::function<bool(const std::string& propID, const PropDicCls& prop)>;

        // The one shared term.
        static PropMatchTerm& instance();

        // -1 unsorted; anything else by the general table's quality of the prop id, descending.
        int sortType = -1;
        ChkFunc chkFunc;

        void Clear() {
            sortType = -1;
            chkFunc = nullptr;
        }
        // Replaces any earlier filter.
        void AddChkFunc(ChkFunc chk) { chkFunc = std::move(chk); }
        bool CaseMatch(const std::string& genID, const PropDicCls& genCls) const;
        PropList& Sort(PropList& rtnList) const;
    };

    static inline ProgramState<bool> running{"RProps.running", false};
    // Stack keys whose red point the player has seen; never cleared.
    static inline ProgramState<std::map<std::string, int, std::less<>>> propRedDic{"RProps.propRedDic"};
    // Keys of the illegal stacks met, each once; cleared by Dispose.
    static inline ProgramState<std::map<std::string, int, std::less<>>> errorPropReportDict{
        "RProps.errorPropReportDict"};

    static void Init() { running = true; }
    static void Dispose();

    // Exists, num >= 1, not past "dur_start" + "dur", and known to the prop table. An illegal
    // stack that exists is noted in errorPropReportDict.
    static bool IsPropObjLegal(const std::shared_ptr<PropDicCls>& propDic);
    static int64_t GetPropNum(std::string_view propID);
    // The first stack of the id with num > 0, expired or not.
    static std::shared_ptr<PropDicCls> GetIDPropDicCls(std::string_view propID);
    // Stacks with num >= 1 whose equipment flag equals isEquip; expiry plays no part.
    static PropList GetPropList(bool isEquip);
    // The stack under the key when it is legal.
    static std::shared_ptr<PropDicCls> GetProp(std::string_view PropKey);
    static bool CaseDurExist(std::string_view propKey);
    static int64_t GetDurEndTimestamp(std::string_view propKey);
    static int64_t GetValidEndTimestamp(std::string_view propKey);
    // Whole days until "valid_start", rounded up; 0 once it is not in the future.
    static int64_t GetValidEndDay(std::string_view propKey);
    static bool IsValid(std::string_view propKey);
    static bool HasPropRed(const std::shared_ptr<PropDicCls>& propDic);
    static bool HasPropRed();
    // rtnList is cleared and filled (a new list when null) with the stacks the term accepts.
    static PropList& GetPropList_MatchTerm(const PropMatchTerm* term, PropList& rtnList);
};

}  // namespace tez

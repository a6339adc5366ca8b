// Yes/no questions over a mission's term lists (show, start, finish, close, step finish) and the
// result of one named term. The term engine that evaluates a list comes with its own issue; until
// then CaseMatchTermList gives -102 for an empty list (which shows and finishes) and 0 (does not
// hold) for any other, and a test that needs other answers sets termListForTests. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tez {

class MissionFun {
  public:
    // The list result code of an empty list.
    static constexpr int EMPTY_LIST = -102;

    using TermListAnswer =
        std::function<int(std::string_view area, std::string_view missId, const std::vector<std::string>& terms)>;
    // Stands for the term engine in tests; empty: the least answers above.
    static inline TermListAnswer termListForTests;

    // false before the record's "show_start_ts" (inCustTs, or now).
    static bool CanMissShow(std::string_view Area, std::string_view MID, int64_t inCustTs, bool clearCash);
    static bool CanMissStart(std::string_view Area, std::string_view MID, int64_t inCustTs, bool clearCash);
    static bool CanMissFinish(std::string_view Area, std::string_view MID, int64_t inCustTs, bool clearCash);
    // true from the record's "auto_close_ts" (inCustTs, or now).
    static bool CanMissClose(std::string_view Area, std::string_view MID, int64_t inCustTs, bool clearCash);
    static bool CanMissCurrentStepFinish(std::string_view Area, std::string_view MID, int64_t inCustTs,
                                         bool clearCash);
    static bool CanMissStepFinish(std::string_view Area, std::string_view MID, int stpIndex, int64_t inCustTs,
                                  bool clearCash);
    // The code of the one-term list {termKey}.
    static int GetTermResult(std::string_view Area, std::string_view MID, std::string_view termKey,
                             int64_t inCustTs);
    static int CaseMatchTermList(std::string_view Area, std::string_view MID, const std::vector<std::string>& TermList,
                                 int64_t inCustTs, bool clearCash);

    static void ResetForTests() { termListForTests = nullptr; }
};

}  // namespace tez

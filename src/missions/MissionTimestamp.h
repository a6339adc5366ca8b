// The moments at which a mission's start, finish or close list begins (or, for a running
// mission's start list, began) to hold, found by bisection over server time for count-downs and
// story texts. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tez {

class MissionTimestamp {
  public:
    static constexpr int64_t kLongWindow = 2592000;  // 30 days

    // 0 without configuration, "ruleObj", the list's first key, or with an empty list.
    static int64_t GetStartTimestamp(std::string_view Area, std::string_view MID);
    static int64_t GetFinishTimestamp(std::string_view Area, std::string_view MID);
    // The record's "auto_close_ts" when set.
    static int64_t GetCloseTimestamp(std::string_view Area, std::string_view MID);
    static int64_t GetEndTimestamp(std::string_view Area, std::string_view MID) {
        return GetCloseTimestamp(Area, MID);
    }
    // termKey is a list prefix such as "close_".
    static int64_t GetMatchTermListTimestamp(std::string_view Area, std::string_view MID,
                                             std::string_view termKey);
    // 0 for an empty list; direct 1 or more searches forward, below 1 backward.
    static int64_t GetTimestampFromTermList(std::string_view Area, std::string_view MID,
                                            const std::vector<std::string>& termList, bool findResult,
                                            int64_t startTimestamp, int direct, int64_t daySeconds);
    // The earlier of the two adjacent seconds between which the list's result changes to
    // findResult; the search is bounded (an interval of 0 counts as 1).
    static int64_t GetOverTime(std::string_view Area, std::string_view MID,
                               const std::vector<std::string>& termList, bool findResult,
                               int64_t startTimestamp, int64_t stopTimestamp, int64_t interval);

    // Now for a running mission; else the latest of the record's start, close and finish times
    // (now when none is set or there is no record).
    static int64_t GetReferenceTime(std::string_view Area, std::string_view MID);
    // 30 days when the list gives the same result at t and at the midnight ending t's day, else
    // the rest of that day.
    static int64_t GetSearchWindow(std::string_view Area, std::string_view MID,
                                   const std::vector<std::string>& termList, int64_t t);
};

}  // namespace tez

/*
 * Turns a mission's term list into a moment by evaluating the list at chosen seconds. Search
 * gathers the keys, picks the second to start from and the width of the window, then bisects
 * through GetTimestampFromTermList and GetOverTime and moves the answer onto the holding side of
 * the change. Bisection follows a single change, so a list that flips several times inside the
 * window yields just one of its flips. Nothing is kept between calls: the clock, the mission
 * record and the configuration are read anew.
 */
#include "missions/MissionTimestamp.h"

#include <algorithm>
#include <cstdlib>

#include "app/GameTime.h"
#include "config/tables/MissionCFGTerm.h"
#include "core/ListUtils.h"
#include "missions/AreaMissions.h"
#include "missions/MissionFun.h"
#include "roledata/MissDicCls.h"

namespace tez {

namespace {

// Configuration errors and an empty list count as not holding, exactly like a failing term, so the
// bisection sees two outcomes only.
bool Holds(std::string_view Area, std::string_view MID, const std::vector<std::string>& list, int64_t ts) {
    return MissionFun::CaseMatchTermList(Area, MID, list, ts, true) == CheckTermListResult::LEGAL_TERM_LIST;
}

// The list of prefix, when the configuration has its first key; false otherwise.
bool FillList(std::string_view Area, std::string_view MID, std::string_view prefix,
              std::vector<std::string>& list) {
    const TezJson::JsonData rules = MissionFun::GetRuleObj(MissionFun::GetRecordCFG(Area, MID));
    // Numbering has to begin at 0: with prefix "close_", a rule object holding just "close_1" is
    // turned away here.
    if (rules.IsNull() || !rules.ContainsKey(std::string(prefix) + "0")) return false;
    MissionCFGTerm::GetTermListFromPreKey(Area, MID, prefix, &list);
    return !list.empty();
}

// A found moment as the count-downs take it: the first second at which the list holds.
int64_t AfterBoundary(int64_t b) {
    // 0 means that no list was found; adding a second would turn it into a real-looking moment.
    if (b == 0) return 0;
    // A forward search from now over a list that already holds collapses onto its own start, and
    // that is reported as now, not as one second ahead.
    return b == GameTime::GetTimestamp() ? b : b + 1;
}

int64_t Search(std::string_view Area, std::string_view MID, std::string_view prefix, bool backwardFromNow) {
    std::vector<std::string> list = ListUtils::GetStringList();
    int64_t result = 0;
    if (FillList(Area, MID, prefix, list)) {
        const int64_t t =
            backwardFromNow ? GameTime::GetTimestamp() : MissionTimestamp::GetReferenceTime(Area, MID);
        const int64_t window = MissionTimestamp::GetSearchWindow(Area, MID, list, t);
        result = AfterBoundary(
            backwardFromNow
                ? MissionTimestamp::GetTimestampFromTermList(Area, MID, list, false, t, -1, window)
                : MissionTimestamp::GetTimestampFromTermList(Area, MID, list, true, t, 1, window));
    }
    // The borrowed list goes back on both paths, which is why a missing configuration skips the
    // block instead of returning early.
    ListUtils::DisStringList(std::move(list));
    return result;
}

}  // namespace

int64_t MissionTimestamp::GetReferenceTime(std::string_view Area, std::string_view MID) {
    const int64_t now = GameTime::GetTimestamp();
    if (AreaMissions::IsMissRunning(Area, MID)) return now;
    const AreaMissions::Record r = AreaMissions::GetMissObj(Area, MID);
    if (!r) return now;
    // A negative start stamp is raised to 0 and so reads as unset. With start 100, close 0 and
    // finish 250 the result is 250.
    int64_t t = std::max<int64_t>(r->start_timestamp, 0);
    if (r->close_timestamp != 0) t = std::max<int64_t>(t, r->close_timestamp);
    if (r->finish_timestamp != 0) t = std::max<int64_t>(t, r->finish_timestamp);
    return t == 0 ? now : t;
}

int64_t MissionTimestamp::GetSearchWindow(std::string_view Area, std::string_view MID,
                                          const std::vector<std::string>& termList, int64_t t) {
    const int64_t midnight = GameTime::GetMidNightTimestamp(t) + GameTime::DAY_SECONDS;
    // Differing results prove a change before midnight, so the window shrinks to the part that
    // contains it: at 18:00 that is 21600 seconds.
    return Holds(Area, MID, termList, t) == Holds(Area, MID, termList, midnight) ? kLongWindow : midnight - t;
}

int64_t MissionTimestamp::GetOverTime(std::string_view Area, std::string_view MID,
                                      const std::vector<std::string>& termList, bool findResult,
                                      int64_t startTimestamp, int64_t stopTimestamp, int64_t interval) {
    // The sign of the interval is dropped, since start and stop already give the direction. A step
    // of 0 could not end on an adjacent pair, whose midpoint stays on the lower second.
    const int64_t step = std::max<int64_t>(std::llabs(interval), 1);
    int64_t start = startTimestamp, stop = stopTimestamp;
    // Each probe halves the window: 64 probes cover any 64-bit window.
    for (int probes = 0;; ++probes) {
        // The truncated midpoint (the earlier second of an adjacent pair), without overflow.
        const int64_t lo = std::min(start, stop), hi = std::max(start, stop);
        const int64_t m = lo + (hi - lo) / 2;
        if (std::llabs(stop - start) <= step || probes >= 64) return m;
        // The stop end moves to probes that give findResult, the start end to the others.
        // Searching true from 100 to 108 for a list holding from 105 probes 104, 106 and 105, then
        // returns 104.
        if (Holds(Area, MID, termList, m) == findResult)
            stop = m;
        else
            start = m;
    }
}

int64_t MissionTimestamp::GetTimestampFromTermList(std::string_view Area, std::string_view MID,
                                                   const std::vector<std::string>& termList, bool findResult,
                                                   int64_t startTimestamp, int direct, int64_t daySeconds) {
    if (termList.empty()) return 0;
    const int64_t stop = direct >= 1 ? startTimestamp + daySeconds : startTimestamp - daySeconds;
    // direct serves twice: its sign chose the side above, and its size is the precision at which
    // the bisection stops.
    return GetOverTime(Area, MID, termList, findResult, startTimestamp, stop, direct);
}

int64_t MissionTimestamp::GetMatchTermListTimestamp(std::string_view Area, std::string_view MID,
                                                    std::string_view termKey) {
    return Search(Area, MID, termKey, false);
}

int64_t MissionTimestamp::GetStartTimestamp(std::string_view Area, std::string_view MID) {
    // A running mission's start lies in the past, so it is searched backward from now; otherwise
    // the search goes forward from the reference time.
    return Search(Area, MID, MissionCFGTerm::start_pre, AreaMissions::IsMissRunning(Area, MID));
}

int64_t MissionTimestamp::GetFinishTimestamp(std::string_view Area, std::string_view MID) {
    return GetMatchTermListTimestamp(Area, MID, MissionCFGTerm::finish_pre);
}

int64_t MissionTimestamp::GetCloseTimestamp(std::string_view Area, std::string_view MID) {
    const int64_t autoClose = AreaMissions::GetAutoCloseTS(Area, MID);
    // A recorded stamp is returned as it stands, without evaluating the close list or adding a
    // second.
    if (autoClose != 0) return autoClose;
    return GetMatchTermListTimestamp(Area, MID, MissionCFGTerm::close_pre);
}

}  // namespace tez

/*
 * Derives the current server second from an anchor, a server time paired with the engine's
 * real-time reading at that moment. Calendar values come from adding the zone offset to a
 * timestamp and reading the sum as UTC; boundaries take the offset off again, and the comparisons
 * build on both. Init starts the timer that calls TimeSecondFunc, which raises the clock events,
 * then runs the due callbacks, then announces the second. Listeners and callbacks may change the
 * shared maps during that step, so it works on copies and looks entries up again. Dispose drops
 * the timer, the events and the anchor, but leaves waiting callbacks in timePtCallDict.
 */
#include "app/GameTime.h"

#include <algorithm>
#include <any>
#include <exception>
#include <utility>

#include "core/Logger.h"
#include "core/Notice.h"
#include "core/NumberUtils.h"
#include "core/state/ProgramState.h"
#include "login/base/AccountCls.h"
#include "platform/frame/Engine.h"
#include "platform/frame/FaultReport.h"

namespace tez {

namespace {
// Timestamps come from servers and stored data: sums wrap as the original's 64-bit arithmetic
// does instead of overflowing.
int64_t Add(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
int64_t Sub(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}

// The server's wall-clock date-time of a timestamp.
DateTime LocalDateTime(int64_t ts) {
    // With an offset of 8 hours, ts 0 becomes 28800 and reads as 1970-01-01 08:00:00.
    return GameTime::GetDateTimeUTCFromTimeStamp(GameTime::GetLocalTimestamp(ts));
}

// The date fields of the last wall-clock second asked: the mission terms ask them of the same
// second for every record of a timer pass.
struct DateFields {
    int64_t local = 0;
    // Needed because 0 is itself a valid second and can't mark an empty cache.
    bool known = false;
    int year = 0, month = 0, day = 0, dayOfWeek = 0;
};

// The reference points at a per-thread cache that the next call may overwrite, so take the fields
// out before asking for another timestamp.
const DateFields& LocalDateFields(int64_t ts) {
    thread_local DateFields last;
    const int64_t local = GameTime::GetLocalTimestamp(ts);
    // Compares the shifted second, not ts, so a change of server zone misses the cache instead of
    // returning the old zone's date.
    if (!last.known || last.local != local) {
        const DateTime dt = GameTime::GetDateTimeUTCFromTimeStamp(local);
        last = DateFields{local, true, dt.Year(), dt.Month(), dt.Day(), dt.DayOfWeek()};
    }
    return last;
}

// Walks the dense prefix layout shared with TimeTaskManager's frame callbacks.
void Append(GameTime::TimePointCall& call, const ActionCallback& action, uint64_t id) {
    // Slots past Len are left over from removals and are reused; the list grows only when every
    // slot is live. With size 3 and Len 2, slot 2 is filled.
    if (call.callList.size() <= static_cast<size_t>(call.Len)) call.callList.resize(call.Len + 1);
    call.callList[call.Len++] = GameTime::PointCall{action, id};
}

// Takes out the live callbacks that match; true when one went.
template <class Match>
bool RemoveWhere(std::map<int64_t, GameTime::TimePointCall>& dict, Match match) {
    bool removed = false;
    for (auto& [ts, call] : dict) {
        for (int32_t i = 0; i < call.Len;) {
            if (!match(call.callList[i])) {
                ++i;
                continue;
            }
            // The last live callback fills the gap and i stays put so that it is tested too:
            // removing 5 from ids 5, 6, 7 leaves 7, 6 and then looks at 7. Order within a second
            // is therefore not kept.
            call.callList[i] = call.callList[call.Len - 1];
            // Empties the vacated slot, so the list doesn't hold on to a callback that is no
            // longer live.
            call.callList[call.Len - 1] = GameTime::PointCall();
            --call.Len;
            removed = true;
        }
    }
    // Emptied seconds are erased only after the walk, since erasing inside the range loop would
    // invalidate its iterator.
    if (removed) std::erase_if(dict, [](const auto& entry) { return entry.second.Len <= 0; });
    return removed;
}

// The pointer goes into a vector: adding an entry or clearing the list makes it invalid, so don't
// keep it across a dispatch.
std::pair<std::string, int64_t>* EventEntry(std::string_view name) {
    for (auto& entry : GameTime::eventTimestampDict)
        if (entry.first == name) return &entry;
    return nullptr;
}

// Updating in place keeps names unique and in the order they were first added.
void SetEventTimestamp(std::string_view name, int64_t ts) {
    if (auto* entry = EventEntry(name)) {
        entry->second = ts;
        return;
    }
    GameTime::eventTimestampDict.emplace_back(std::string(name), ts);
}
}  // namespace

// ---- clock

int64_t GameTime::GetMilliTimestamp() {
    if (srv_millisecond_timestamp_last == 0) return GetClientMilliTimestamp();
    // Single precision, as the engine's real-time counter is read in the original.
    const float now = static_cast<float>(platform::Engine::RealtimeSinceStartup());
    const float elapsedMs = (now - realtimeSinceStartup_last) * 1000.0f;
    // An anchor of 1000000 ms taken at 12.5 s and read at 14.0 s gives 1000000 + 1500 = 1001500.
    return Add(srv_millisecond_timestamp_last, NumberUtils::TruncToLong(elapsedMs));
}

int64_t GameTime::GetClientMilliTimestamp() {
    return platform::Engine::Clock().UtcMilliseconds();
}

void GameTime::ReTimeSyns(int64_t /*srvTimeStamp*/, int64_t millisecond_Timestamp) {
    // Stands before the difference check, so it runs even when the anchor is kept.
    stopHeartIE();
    // The difference of two arbitrary 64-bit values may not fit in 64 bits, hence the wider type.
    const __int128 difference = static_cast<__int128>(srv_millisecond_timestamp_last) - millisecond_Timestamp;
    // Measured against the stored anchor, not the running time: after an anchor of 1000000, a push
    // of 1000299 changes nothing and 1000300 re-anchors.
    if (difference > -300 && difference < 300) return;
    srv_millisecond_timestamp_last = millisecond_Timestamp;
    // Must be written together with the server time, because GetMilliTimestamp adds the time
    // elapsed since this reading to it.
    realtimeSinceStartup_last = static_cast<float>(platform::Engine::RealtimeSinceStartup());
}

void GameTime::ReTimeSyns(int64_t srvTimeStamp) {
    ReTimeSyns(srvTimeStamp, static_cast<int64_t>(static_cast<uint64_t>(srvTimeStamp) * 1000u));
}

void GameTime::Init() {
    // A second Init would otherwise add another timer and lose the id of the first.
    if (running) return;
    running = true;
    secondsAMOffset = -1;
    Logger::Info("[GameTime] Init000");
    Logger::Info("[GameTime] InitEvent");
    timeFrameID = TimeTaskManager::AddTimer(1000, 1000, 0, &GameTime::TimeSecondFunc);
    // Starting both events at the present keeps the first step from raising them, unless the day
    // or hour changes by then. NEXT_DAY is added first, so at midnight it is raised before
    // NEXT_HOUR.
    const int64_t now = GetTimestamp();
    SetEventTimestamp(GameTimeEvent::NEXT_DAY, now);
    SetEventTimestamp(GameTimeEvent::NEXT_HOUR, now);
}

void GameTime::Dispose() {
    if (!running) return;
    running = false;
    if (timeFrameID != 0) {
        TimeTaskManager::DelTimer(timeFrameID);
        timeFrameID = 0;
    }
    eventTimestampDict.clear();
    realtimeSinceStartup_last = 0;
    // Zero sends GetMilliTimestamp back to the device clock until the next push anchors it.
    srv_millisecond_timestamp_last = 0;
    Logger::Info("[GameTime] DisposeEvent");
}

// ---- zone

int64_t GameTime::getLocalSecondsOffset() {
    // The zone is counted in hours, so 9 gives 32400 seconds.
    if (const SrvCls* srv = AccountCls::current_srv())
        return static_cast<int64_t>(srv->time_zone) * HOUR_SECONDS;
    return 8 * HOUR_SECONDS;
}

int64_t GameTime::GetLocalTimestamp(int64_t ts) {
    return Add(ts, getLocalSecondsOffset());
}

int64_t GameTime::GetTimestampFromLocalTimestamp(int64_t ts) {
    return Sub(ts, getLocalSecondsOffset());
}

// ---- date values

DateTime GameTime::GetDateTimeUTCFromTimeStamp(int64_t TimeStamp) {
    return DateTime::FromUnixSeconds(TimeStamp, DateTimeKind::Utc);
}

DateTime GameTime::GetDateTimeUTC(int year, int month, int day, int hour, int minute, int second) {
    return DateTime(year, month, day, hour, minute, second, DateTimeKind::Utc);
}

// Whole 64-bit seconds: the 32-bit count this once was ran out in 2038.
int64_t GameTime::GetTimeStampFromDateTime(const DateTime& dt) {
    // Undoes LocalDateTime: 1970-01-01 08:00 of UTC kind is 28800, and an 8-hour offset brings it
    // back to 0.
    return dt.ToUniversalTime().UnixSeconds() - getLocalSecondsOffset();
}

int64_t GameTime::GetLocalTimestampFromDataTime(const DateTime& dt) {
    return dt.ToUniversalTime().UnixSeconds();
}

int64_t GameTime::GetFormatStr_TimestampUTC(std::string_view dateString) {
    const auto parsed = DateTime::TryParse(dateString);
    return parsed ? GetLocalTimestampFromDataTime(*parsed) : 0;
}

// ---- calendar fields

int GameTime::GetTmYear(int64_t ts) {
    return LocalDateFields(ts).year;
}

int GameTime::GetTmMonthIndex(int64_t ts) {
    return LocalDateFields(ts).month - 1;
}

int GameTime::GetTmMonthDayIndex(int64_t ts) {
    return LocalDateFields(ts).day - 1;
}

int GameTime::GetHsHousIndex(int64_t ts) {
    return LocalDateTime(ts).Hour();
}

int GameTime::GetTmWeekDayIndex(int64_t ts) {
    // Turns a week counted from Sunday 0 into one counted from Monday 0: Sunday gives (0 + 6) % 7
    // = 6, Monday 7 % 7 = 0.
    return (LocalDateFields(ts).dayOfWeek + 6) % 7;
}

void GameTime::CalcTimestampYYYYMMDDhhmmss(int64_t ts, int& yyyy, int& MM, int& Day, int& hh, int& mm,
                                           int& ss) {
    const DateTime dt = LocalDateTime(ts);
    yyyy = dt.Year();
    MM = dt.Month() - 1;
    Day = dt.Day() - 1;
    hh = dt.Hour();
    mm = dt.Minute();
    ss = dt.Second();
}

int GameTime::GetMonthMaxDayNum(int64_t ts) {
    // Both boundaries are local midnights under one fixed offset, so the division is exact; a leap
    // February gives 29.
    return static_cast<int>(
        (GetCustomTimestamp(TSTYPE_MONTH_END, ts) - GetCustomTimestamp(TSTYPE_MONTH_START, ts)) /
        DAY_SECONDS);
}

int GameTime::GetMonthWeekIndex(int64_t ts) {
    const int64_t monthStart = GetCustomTimestamp(TSTYPE_MONTH_START, ts);
    // The week difference misses a Monday that falls on the 1st, so it is added: the 8th of such a
    // month gives 1 + 1 = 2. In a month starting on Wednesday, the 1st gives 0 and the 6th gives
    // 1.
    return GetWeeksBetweenTms(ts, monthStart) + (GetTmWeekDayIndex(monthStart) == 0 ? 1 : 0);
}

// ---- period boundaries

int64_t GameTime::GetCustomTimestamp(std::string_view TsType, int64_t ts) {
    const int64_t L = getLocalSecondsOffset();
    // The offset enters only the remainder, so the result is a true timestamp: for t 100000 and L
    // 28800, 128800 % 86400 = 42400 and the day starts at 57600.
    auto dayStart = [L](int64_t t) { return Sub(t, Add(t, L) % DAY_SECONDS); };
    auto monthStart = [](int year, int month) {
        return GetTimeStampFromDateTime(GetDateTimeUTC(year, month, 1, 0, 0, 0));
    };
    if (TsType == TSTYPE_DAY_START) return dayStart(ts);
    // The end is the first second of the next day, not the last of this one: 100000 gives 144000,
    // and so does 57600, the midnight itself.
    if (TsType == TSTYPE_DAY_END) return Add(Sub(ts, Add(ts, DAY_SECONDS + L) % DAY_SECONDS), DAY_SECONDS);
    if (TsType == TSTYPE_WEEK_START || TsType == TSTYPE_WEEK_END) {
        // Steps back to Monday at the same time of day; dayStart then cuts it to midnight. The end
        // is the following Monday's midnight.
        const int64_t monday = Sub(ts, GetTmWeekDayIndex(ts) * DAY_SECONDS);
        return dayStart(TsType == TSTYPE_WEEK_START ? monday : Add(monday, WEEK_SECONDS));
    }
    if (TsType == TSTYPE_MONTH_START || TsType == TSTYPE_MONTH_END || TsType == TSTYPE_YEAR_START ||
        TsType == TSTYPE_YEAR_END) {
        const DateTime local = LocalDateTime(ts);
        const int year = local.Year();
        const int month = local.Month();
        if (TsType == TSTYPE_MONTH_START) return monthStart(year, month);
        // December rolls over to January of the next year, as month 13 is not a date.
        if (TsType == TSTYPE_MONTH_END)
            return month == 12 ? monthStart(year + 1, 1) : monthStart(year, month + 1);
        if (TsType == TSTYPE_YEAR_START) return monthStart(year, 1);
        return monthStart(year + 1, 1);
    }
    return 0;
}

// ---- comparisons

bool GameTime::IsTmsSamePeriod(int64_t ts0, int64_t ts1, int cmpType) {
    switch (cmpType) {
        case CMP_PERIOD_TYPE_DAY:
            return GetLocalTimestamp(ts0) / DAY_SECONDS == GetLocalTimestamp(ts1) / DAY_SECONDS;
        case CMP_PERIOD_TYPE_WEEK:
            return GetWeeksBetweenTms(ts0, ts1) == 0;
        case CMP_PERIOD_TYPE_MONTH: {
            const DateTime a = LocalDateTime(ts0), b = LocalDateTime(ts1);
            // The year is compared too, or the same month of two different years would match.
            return a.Year() == b.Year() && a.Month() == b.Month();
        }
        case CMP_PERIOD_TYPE_YEAR:
            return GetTmYear(ts0) == GetTmYear(ts1);
        case CMP_PERIOD_TYPE_HOUR:
            // Needs no zone shift: the offset is a whole number of hours, so hour boundaries are
            // the same in either count.
            return ts0 / HOUR_SECONDS == ts1 / HOUR_SECONDS;
        default:
            return false;
    }
}

bool GameTime::IsTmsSameDayAM(int64_t ts0, int64_t ts1) {
    return IsTmsSameDay(Add(ts0, secondsAMOffset), Add(ts1, secondsAMOffset));
}

int GameTime::GetDaysBetweenTms(int64_t ts0, int64_t ts1) {
    // Midnights are subtracted, not the raw times, so 23:59 and 00:01 two minutes later are one
    // day apart.
    return static_cast<int>(Sub(GetMidNightTimestamp(ts0), GetMidNightTimestamp(ts1)) / DAY_SECONDS);
}

int GameTime::GetWeeksBetweenTms(int64_t ts0, int64_t ts1) {
    return static_cast<int>(
        Sub(GetCustomTimestamp(TSTYPE_WEEK_START, ts0), GetCustomTimestamp(TSTYPE_WEEK_START, ts1)) /
        WEEK_SECONDS);
}

// ---- one-shot callbacks

platform::Hook GameTime::AddTimePointEvent(const ActionCallback& action, int64_t timestamp) {
    // An empty callback registers nothing and gets an empty Hook.
    if (!action) return {};
    const uint64_t id = timePointHooks_->NextId();
    // A timestamp already past is accepted too and runs at the next step.
    Append(timePtCallDict[timestamp], action, id);
    return platform::Hook(timePointHooks_, id);
}

void GameTime::RemoveTimePointEvent(const ActionCallback& action) {
    // Reaches waiting registrations only; callbacks already copied into a running pass keep their
    // turn.
    RemoveWhere(timePtCallDict, [&](const PointCall& c) { return c.action == action; });
}

void GameTime::RemoveTimePoint(uint64_t id) {
    RemoveWhere(timePtCallDict, [id](const PointCall& c) { return c.id == id; });
    if (runningPass_ == nullptr) return;
    // The action is emptied rather than erased, because TimeSecondFunc is iterating this very
    // vector.
    for (PointCall& c : *runningPass_)
        if (c.id == id) c.action = ActionCallback();
}

bool GameTime::HasTimePoint(uint64_t id) {
    for (const auto& [ts, call] : timePtCallDict)
        for (int32_t i = 0; i < call.Len; ++i)
            if (call.callList[i].id == id) return true;
    return false;
}

// ---- the one-second step

void GameTime::TimeSecondFunc(uint32_t /*timerId*/) {
    const int64_t now = GetTimestamp();

    // A copy of the names: a listener may dispose the clock and clear the map.
    std::vector<std::string> names;
    for (const auto& entry : eventTimestampDict) names.push_back(entry.first);
    for (const std::string& name : names) {
        // Looked up afresh for each name, since an earlier listener may have cleared the list.
        auto* entry = EventEntry(name);
        if (entry == nullptr) continue;
        if (name == GameTimeEvent::NEXT_DAY) {
            if (IsTmsSameDay(entry->second, now)) continue;
        } else if (name == GameTimeEvent::NEXT_HOUR) {
            if (IsTmsSameHour(entry->second, now)) continue;
        } else {
            continue;
        }
        // Stored before the dispatch, as the listener may invalidate entry. Only sameness is
        // compared, so a jump over several days raises one NEXT_DAY.
        entry->second = now;
        Notice::DispatchEvent(name);
    }

    // Every second up to now, in order: one whose step came late or was held by a pause
    // still runs once instead of being lost.
    std::vector<int64_t> due;
    for (const auto& [ts, call] : timePtCallDict) {
        // The map is ordered by timestamp, so the first future second ends the search.
        if (ts > now) break;
        due.push_back(ts);
    }
    for (int64_t ts : due) {
        // Searched again because a callback run earlier in this pass may have removed this second.
        auto it = timePtCallDict.find(ts);
        if (it == timePtCallDict.end() || it->second.Len <= 0) continue;
        TimePointCall& call = it->second;
        // The callbacks run from this copy, and call isn't used once they start: removing another
        // callback from inside one can erase this emptied entry from the map.
        std::vector<PointCall> calls(call.callList.begin(), call.callList.begin() + call.Len);
        std::fill(call.callList.begin(), call.callList.begin() + call.Len, PointCall());
        call.Len = 0;
        // Taken out already: a throwing one must not cost the others their turn. One whose Hook
        // goes meanwhile is cleared here by RemoveTimePoint and skipped.
        std::vector<PointCall>* const outer = std::exchange(runningPass_.Get(), &calls);
        for (const PointCall& c : calls) {
            if (!c.action) continue;
            try {
                c.action();
            } catch (...) {
                Logger::Error("[GameTime] time point {0} callback failed: {1}", ts,
                              platform::FaultReport::Describe(std::current_exception()));
            }
        }
        // Restores the enclosing pass when a callback itself ran the step; otherwise this is null
        // again.
        runningPass_ = outer;
    }
    // Seconds that a callback filled again have a Len above 0 and stay for a later step.
    std::erase_if(timePtCallDict, [](const auto& entry) { return entry.second.Len <= 0; });

    // Sent once per step after the callbacks, so a late step skips seconds. The payload is an
    // int64_t, and a listener must cast it to exactly that type.
    Notice::DispatchEvent(GameTimeEvent::SECOND_HAND_JUMP, std::any(now));
}

void GameTime::ResetForTests() {
    running = false;
    srv_millisecond_timestamp_last = 0;
    realtimeSinceStartup_last = 0;
    secondsAMOffset = -1;
    eventTimestampDict.clear();
    timeFrameID = 0;
    timePtCallDict.clear();
    stopHeartIE.ResetForTests();
    GameTimeLdDate::ldDateVal = {-1, -1, -1};
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"GameTime.ResetForTests", [] { GameTime::ResetForTests(); }};
}  // namespace

// ---- lunar date

std::vector<int>& GameTimeLdDate::GetLdDate(int64_t ts) {
    const DateTime day = LocalDateTime(ts);
    // Converted before the list is cleared: if this throws, the previous date is still whole.
    const auto lunar = china.FromGregorian(day.Year(), day.Month(), day.Day());
    ldDateVal.clear();
    ldDateVal.push_back(lunar.year);
    ldDateVal.push_back(lunar.month);
    ldDateVal.push_back(lunar.day);
    return ldDateVal;
}

}  // namespace tez

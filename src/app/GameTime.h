// The game's present moment: the game server's time, anchored by each push and run on between
// pushes by the engine's real-time counter (which a pause does not stop), and the calendar in
// the server's time zone (UTC+8 without a current server). Every time rule reads GetTimestamp.
// While running, a one-second timer raises "NEXT_DAY", "NEXT_HOUR" and "SECOND_HAND_JUMP" on
// the event bus and runs the callbacks set for a server second. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ChineseLunisolarCalendar.h"
#include "app/DateTime.h"
#include "app/TimeTaskManager.h"
#include "core/ServiceHook.h"
#include "core/state/ProgramState.h"
#include "platform/frame/HookList.h"

namespace tez {

class GameTimeEvent {
  public:
    static constexpr std::string_view NEXT_DAY = "NEXT_DAY";
    static constexpr std::string_view NEXT_HOUR = "NEXT_HOUR";
    static constexpr std::string_view SECOND_HAND_JUMP = "SECOND_HAND_JUMP";
};

class GameTime {
  public:
    static constexpr int64_t HOUR_SECONDS = 3600;
    static constexpr int64_t TOTAL_HOUR_SECONDS = 3600;
    static constexpr int64_t DAY_SECONDS = 86400;
    static constexpr int64_t TOTAL_DAY_SECONDS = 86400;
    static constexpr int64_t WEEK_SECONDS = 604800;
    static constexpr int64_t TOTAL_WEEK_SECONDS = 604800;

    static constexpr int CMP_PERIOD_TYPE_DAY = 0;
    static constexpr int CMP_PERIOD_TYPE_WEEK = 1;
    static constexpr int CMP_PERIOD_TYPE_MONTH = 2;
    static constexpr int CMP_PERIOD_TYPE_YEAR = 3;
    static constexpr int CMP_PERIOD_TYPE_HOUR = 4;

    static constexpr std::string_view TSTYPE_YEAR_START = "yearS";
    static constexpr std::string_view TSTYPE_YEAR_END = "yearE";
    static constexpr std::string_view TSTYPE_MONTH_START = "monthS";
    static constexpr std::string_view TSTYPE_MONTH_END = "monthE";
    static constexpr std::string_view TSTYPE_DAY_START = "dayS";
    static constexpr std::string_view TSTYPE_DAY_END = "dayE";
    static constexpr std::string_view TSTYPE_WEEK_START = "weekS";
    static constexpr std::string_view TSTYPE_WEEK_END = "weekE";

    // One-shot callbacks of one server second: live ones at [0, Len), empty slots after them;
    // each with the number its Hook knows it by.
    struct PointCall {
        ActionCallback action;
        uint64_t id = 0;
    };
    struct TimePointCall {
        std::vector<PointCall> callList;
        int32_t Len = 0;
    };

    static inline ProgramState<bool> running{"GameTime.running", false};
    // Server time in ms at the last anchoring; 0 = not anchored (the device clock is used).
    static inline ProgramState<int64_t> srv_millisecond_timestamp_last{
        "GameTime.srv_millisecond_timestamp_last", 0};
    static inline ProgramState<float> realtimeSinceStartup_last{"GameTime.realtimeSinceStartup_last", 0};
    static inline const DateTime ts_millisecond_dataTime =
        DateTime(DateTime::UnixEpochTicks, DateTimeKind::Utc);
    static inline ProgramState<int32_t> secondsAMOffset{"GameTime.secondsAMOffset", -1};
    // Per clock event, the timestamp it was last raised at; kept in the order of adding.
    static inline ProgramState<std::vector<std::pair<std::string, int64_t>>> eventTimestampDict{
        "GameTime.eventTimestampDict"};
    static inline ProgramState<uint32_t> timeFrameID{"GameTime.timeFrameID", 0};
    static inline ProgramState<std::map<int64_t, TimePointCall>> timePtCallDict{"GameTime.timePtCallDict"};
    static void RemoveTimePoint(uint64_t id);
    static bool HasTimePoint(uint64_t id);
    // The due callbacks being run, which a Hook that goes clears.
    static inline ProgramState<std::vector<PointCall>*> runningPass_{"GameTime.runningPass_", nullptr};
    static inline const std::shared_ptr<platform::HookIds> timePointHooks_ =
        std::make_shared<platform::HookIds>(&RemoveTimePoint, &HasTimePoint);

    // RTime.StopHeartIE of the heartbeat service, which every push calls first. The game
    // connection, built on this subsystem, installs it when it starts; default nothing.
    static inline ServiceHook<void()> stopHeartIE{"GameTime.stopHeartIE", [] {}};

    // --- clock
    static int64_t GetMilliTimestamp();
    static int64_t GetTimestamp() { return GetMilliTimestamp() / 1000; }
    static int64_t GetClientMilliTimestamp();
    // Called for every push before it is handled: re-anchors when the push's time is 300 ms or
    // more away from the last anchor. `srvTimeStamp` is not used.
    static void ReTimeSyns(int64_t srvTimeStamp, int64_t millisecond_Timestamp);
    static void ReTimeSyns(int64_t srvTimeStamp);
    static void Init();
    static void Dispose();

    // --- zone
    static int64_t getLocalSecondsOffset();
    static int64_t GetLocalTimestamp(int64_t ts);
    static int64_t GetTimestampFromLocalTimestamp(int64_t ts);

    // --- date values
    static DateTime GetDateTimeUTCFromTimeStamp(int64_t TimeStamp);
    static DateTime GetDateTimeUTC(int year, int month, int day, int hour, int minute, int second);
    // The true timestamp of a date-time whose fields are the server's wall clock.
    static int64_t GetTimeStampFromDateTime(const DateTime& dt);
    // Unix seconds of the date-time in UTC (device-local for one without kind); no zone offset.
    static int64_t GetLocalTimestampFromDataTime(const DateTime& dt);
    // A date from a server text (see DateTime::TryParse), read in the device's zone; 0 when the
    // text is not a date.
    static int64_t GetFormatStr_TimestampUTC(std::string_view dateString);

    // --- calendar fields, server-local
    static int GetTmYear(int64_t ts);
    static int GetTmMonthIndex(int64_t ts);
    static int GetTmMonthDayIndex(int64_t ts);
    static int GetTsMonthDayIndex(int64_t ts) { return GetTmMonthDayIndex(ts); }
    static int GetHsHousIndex(int64_t ts);
    // Monday 0 ... Sunday 6.
    static int GetTmWeekDayIndex(int64_t ts);
    // Month and day as indexes (January 0, the 1st 0).
    static void CalcTimestampYYYYMMDDhhmmss(int64_t ts, int& yyyy, int& MM, int& Day, int& hh, int& mm,
                                            int& ss);
    static int GetMonthMaxDayNum(int64_t ts);
    // Mondays from the 1st of the month to the day of ts, inclusive.
    static int GetMonthWeekIndex(int64_t ts);

    // --- period boundaries ("dayS", "dayE", "weekS", "weekE", "monthS", "monthE", "yearS",
    // "yearE"); any other kind gives 0
    static int64_t GetCustomTimestamp(std::string_view TsType, int64_t ts);
    static int64_t GetCustomTimestamp(std::string_view TsType) {
        return GetCustomTimestamp(TsType, GetTimestamp());
    }
    static int64_t GetMidNightTimestamp() { return GetMidNightTimestamp(GetTimestamp()); }
    static int64_t GetMidNightTimestamp(int64_t ts) { return GetCustomTimestamp(TSTYPE_DAY_START, ts); }

    // --- comparisons; an unknown period kind gives false
    static bool IsTmsSamePeriod(int64_t ts0, int64_t ts1, int cmpType);
    static bool IsTmsSameDay(int64_t ts0, int64_t ts1) {
        return IsTmsSamePeriod(ts0, ts1, CMP_PERIOD_TYPE_DAY);
    }
    static bool IsTmsSameWeek(int64_t ts0, int64_t ts1) {
        return IsTmsSamePeriod(ts0, ts1, CMP_PERIOD_TYPE_WEEK);
    }
    static bool IsTmsSameMonth(int64_t ts0, int64_t ts1) {
        return IsTmsSamePeriod(ts0, ts1, CMP_PERIOD_TYPE_MONTH);
    }
    static bool IsTmsSameYear(int64_t ts0, int64_t ts1) {
        return IsTmsSamePeriod(ts0, ts1, CMP_PERIOD_TYPE_YEAR);
    }
    static bool IsTmsSameHour(int64_t ts0, int64_t ts1) {
        return IsTmsSamePeriod(ts0, ts1, CMP_PERIOD_TYPE_HOUR);
    }
    static bool IsTimestampToday(int64_t ts) { return IsTmsSameDay(ts, GetTimestamp()); }
    // The day comparison with both shifted by secondsAMOffset: 00:00:00 counts as the day before.
    static bool IsTmsSameDayAM(int64_t ts0, int64_t ts1);
    static bool IsTimestampTodayAM(int64_t ts) { return IsTmsSameDayAM(ts, GetTimestamp()); }
    // Positive when ts0 lies on a later day (week) than ts1.
    static int GetDaysBetweenTms(int64_t ts0, int64_t ts1);
    static int GetWeeksBetweenTms(int64_t ts0, int64_t ts1);

    // --- one-shot callbacks at a server second (run by the one-second step; see GameTime.cpp),
    // taken away when their Hook goes first.
    static platform::Hook AddTimePointEvent(const ActionCallback& action, int64_t timestamp);
    // Every registration of the callback, whatever Hooks they have.
    static void RemoveTimePointEvent(const ActionCallback& action);

    // The one-second step: the timer's action.
    static void TimeSecondFunc(uint32_t timerId);

    static void ResetForTests();
};

// The lunisolar date of a server-local day.
class GameTimeLdDate {
  public:
    // Filled by each call with the lunar year, month (1 to 13, see ChineseLunisolarCalendar)
    // and day; read it before the next call.
    static inline ProgramState<std::vector<int>> ldDateVal{"GameTimeLdDate.ldDateVal", {-1, -1, -1}};
    static inline ProgramState<ChineseLunisolarCalendar> china{"GameTimeLdDate.china"};

    // Throws ArgumentOutOfRangeException for a day outside the calendar's range, leaving the
    // list as it was.
    static std::vector<int>& GetLdDate(int64_t ts);
    static std::vector<int>& GetLdDate() { return GetLdDate(GameTime::GetTimestamp()); }
};

}  // namespace tez

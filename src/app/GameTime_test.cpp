#include "app/GameTime.h"

#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/CoreExceptions.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "login/base/AccountCls.h"
#include "platform/frame/Engine.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"

namespace tez {
namespace {

using platform::Engine;

// Server-local (UTC+8) wall-clock times as timestamps.
constexpr int64_t kTs = 1'700'000'000;        // 2023-11-15 06:13:20, a Wednesday
constexpr int64_t kMidnight = 1'707'494'400;  // 2024-02-10 00:00:00, lunar new year

// A fresh clock on a manual engine clock, ticked by the timer service in every fixed step.
struct GameClock : test::FreshEngine {
    GameClock() : test::FreshEngine(50) {
        Reset();
        tick = Engine::AddFixedStepHook(&TimeTaskManager::Tick);
    }
    ~GameClock() {
        tick.Reset();
        Reset();
    }
    static void Reset() {
        TimeTaskManager::ResetForTests();
        GameTime::ResetForTests();
        AccountCls::ResetForTests();
    }
    static void RunMs(int ms) { Engine::Step(ms / 20); }

    platform::Hook tick;
};

TEST(GameTime, ServerTimeRunsOnRealTimeFromTheLastAnchor) {
    GameClock c;
    int watchdogStops = 0;
    GameTime::stopHeartIE.Install([&] { ++watchdogStops; });
    // Not anchored: the device's UTC clock.
    EXPECT_EQ(GameTime::GetMilliTimestamp(), 1'700'000'000'000);

    GameClock::Clock().AdvanceSeconds(50);
    GameTime::ReTimeSyns(0, 1'000'000);
    GameClock::Clock().AdvanceMilliseconds(2500);
    EXPECT_EQ(GameTime::GetMilliTimestamp(), 1'002'500);
    EXPECT_EQ(GameTime::GetTimestamp(), 1002);

    struct Push {
        int64_t ms;
        bool moves;
    };
    // Each against the anchor at 1,000,000, never against the running clock.
    const Push pushes[] = {{1'000'299, false}, {999'701, false}, {1'000'300, true}, {999'700, true}};
    for (const Push& p : pushes) {
        SCOPED_TRACE(p.ms);
        GameTime::srv_millisecond_timestamp_last = 1'000'000;
        GameTime::ReTimeSyns(0, p.ms);
        EXPECT_EQ(GameTime::srv_millisecond_timestamp_last, p.moves ? p.ms : 1'000'000);
    }
    // Moved backwards, the clock reads from the new anchor.
    EXPECT_EQ(GameTime::GetMilliTimestamp(), 999'700);
    EXPECT_EQ(watchdogStops, 5);

    // The one-argument form takes seconds.
    GameTime::ReTimeSyns(5000);
    EXPECT_EQ(GameTime::GetMilliTimestamp(), 5'000'000);

    // A pause stops game time, not this clock.
    Engine::SetTimeScale(0);
    GameClock::RunMs(3000);
    EXPECT_EQ(GameTime::GetMilliTimestamp(), 5'003'000);

    // Dispose drops the anchor: the device clock again until the next push.
    GameTime::Init();
    GameTime::Dispose();
    EXPECT_EQ(GameTime::GetMilliTimestamp(), Engine::Clock().UtcMilliseconds());
}

TEST(GameTime, ZoneComesFromTheCurrentServer) {
    GameClock c;
    EXPECT_EQ(GameTime::getLocalSecondsOffset(), 28'800);
    AccountCls::servers[3] = SrvCls{.id = 3, .name = "s3", .time_zone = -5};
    AccountCls::current_srv_index = 3;
    EXPECT_EQ(GameTime::getLocalSecondsOffset(), -18'000);
    EXPECT_EQ(GameTime::GetLocalTimestamp(kTs), kTs - 18'000);
    EXPECT_EQ(GameTime::GetTimestampFromLocalTimestamp(kTs), kTs + 18'000);
    EXPECT_EQ(GameTime::GetCustomTimestamp("dayS", kTs), 1'699'938'000);  // 2023-11-14 00:00 at UTC-5
    AccountCls::current_srv_index = 4;
    EXPECT_EQ(GameTime::getLocalSecondsOffset(), 28'800);
}

TEST(GameTime, PeriodBoundaries) {
    struct Case {
        const char* kind;
        int64_t ts;
        int64_t expected;
    };
    const Case cases[] = {
        {"dayS", kTs, 1'699'977'600},
        {"dayE", kTs, 1'699'977'600 + 86'400},
        {"dayS", kMidnight, kMidnight},
        {"dayE", kMidnight, kMidnight + 86'400},
        {"weekS", kTs, 1'699'804'800},
        {"weekE", kTs, 1'700'409'600},
        {"weekS", 1'700'366'400, 1'699'804'800},  // Sunday noon belongs to the week before
        {"monthS", kTs, 1'698'768'000},
        {"monthE", kTs, 1'701'360'000},
        {"monthE", 1'704'038'399, 1'704'038'400},  // December rolls to January
        {"yearS", kTs, 1'672'502'400},
        {"yearE", kTs, 1'704'038'400},
        {"monthS", 2'222'092'800 + 5, 2'222'092'800},  // June 2040: past the 32-bit seconds
        {"daysS", kTs, 0},
        {"", kTs, 0},
    };
    GameClock c;
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.kind << " " << k.ts);
        EXPECT_EQ(GameTime::GetCustomTimestamp(k.kind, k.ts), k.expected);
    }
    EXPECT_EQ(GameTime::GetMidNightTimestamp(kTs), 1'699'977'600);
}

TEST(GameTime, CalendarFieldsInServerTime) {
    GameClock c;
    int y, M, d, h, m, s;
    GameTime::CalcTimestampYYYYMMDDhhmmss(kTs, y, M, d, h, m, s);
    EXPECT_EQ(std::vector<int>({y, M, d, h, m, s}), std::vector<int>({2023, 10, 14, 6, 13, 20}));
    EXPECT_EQ(GameTime::GetTmYear(kTs), 2023);
    EXPECT_EQ(GameTime::GetTmMonthIndex(kTs), 10);
    EXPECT_EQ(GameTime::GetTmMonthDayIndex(kTs), 14);
    EXPECT_EQ(GameTime::GetTsMonthDayIndex(kTs), 14);
    EXPECT_EQ(GameTime::GetHsHousIndex(kTs), 6);

    struct Case {
        int64_t ts;
        int weekDay, monthDays, monthWeek;
    };
    const Case cases[] = {
        {kTs, 2, 30, 2},                      // Wed 15 Nov 2023
        {1'700'366'400, 6, 30, 2},            // Sunday 19 Nov 2023
        {1'700'409'600, 0, 30, 3},            // Monday 20 Nov 2023
        {1'698'768'000, 2, 30, 0},            // Wed 1 Nov 2023: a month that begins on a Wednesday
        {1'699'200'000, 0, 30, 1},            // the Monday after it
        {1'704'038'400, 0, 31, 1},            // Mon 1 Jan 2024: a month that begins on a Monday
        {kMidnight + 86'400 * 10, 1, 29, 3},  // Tue 20 Feb 2024, a leap year's February
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.ts);
        EXPECT_EQ(GameTime::GetTmWeekDayIndex(k.ts), k.weekDay);
        EXPECT_EQ(GameTime::GetMonthMaxDayNum(k.ts), k.monthDays);
        EXPECT_EQ(GameTime::GetMonthWeekIndex(k.ts), k.monthWeek);
    }
}

// The fields of the last second asked are kept: the next second and another zone get their own.
TEST(GameTime, CalendarFieldsFollowTheSecondAndTheZone) {
    GameClock c;
    struct Case {
        int64_t ts;
        int zone;
        int monthDay, weekDay;
    };
    const Case cases[] = {
        {kMidnight - 1, 8, 8, 4},                        // Fri 9 Feb 2024 23:59:59
        {kMidnight, 8, 9, 5},                            // Sat 10 Feb 2024 00:00:00
        {kMidnight, 8, 9, 5},     {kMidnight, 7, 8, 4},  // an hour west it is still Friday
        {kMidnight - 1, 7, 8, 4},
    };
    AccountCls::servers[3] = SrvCls{.id = 3, .name = "s3", .time_zone = 8};
    AccountCls::current_srv_index = 3;
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.ts << " UTC+" << k.zone);
        AccountCls::servers[3].time_zone = k.zone;
        EXPECT_EQ(GameTime::GetTmMonthDayIndex(k.ts), k.monthDay);
        EXPECT_EQ(GameTime::GetTmWeekDayIndex(k.ts), k.weekDay);
        EXPECT_EQ(GameTime::GetTmMonthIndex(k.ts), 1);
        EXPECT_EQ(GameTime::GetTmYear(k.ts), 2024);
    }
    AccountCls::current_srv_index = 4;
}

TEST(GameTime, Comparisons) {
    GameClock c;
    struct Case {
        int64_t a, b;
        int kind;
        bool same;
    };
    const Case cases[] = {
        {kMidnight, kMidnight - 1, GameTime::CMP_PERIOD_TYPE_DAY, false},
        {kMidnight, kMidnight + 86'399, GameTime::CMP_PERIOD_TYPE_DAY, true},
        {1'700'366'400, 1'700'409'600, GameTime::CMP_PERIOD_TYPE_WEEK, false},  // Sunday, Monday
        {kTs, 1'700'366'400, GameTime::CMP_PERIOD_TYPE_WEEK, true},
        {1'698'768'000, 1'698'768'000 - 1, GameTime::CMP_PERIOD_TYPE_MONTH, false},
        {1'698'768'000, 1'701'359'999, GameTime::CMP_PERIOD_TYPE_MONTH, true},
        {1'704'038'400, 1'704'038'399, GameTime::CMP_PERIOD_TYPE_YEAR, false},
        {kTs, 1'672'502'400, GameTime::CMP_PERIOD_TYPE_YEAR, true},
        {kTs, kTs - kTs % 3600, GameTime::CMP_PERIOD_TYPE_HOUR, true},
        {kTs, kTs - kTs % 3600 - 1, GameTime::CMP_PERIOD_TYPE_HOUR, false},
        {kTs, kTs, 5, false},
        {kTs, kTs, -1, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.a << " " << k.b << " kind " << k.kind);
        EXPECT_EQ(GameTime::IsTmsSamePeriod(k.a, k.b, k.kind), k.same);
    }
    // 00:00:00 still belongs to the day before; 00:00:01 is the new day.
    EXPECT_TRUE(GameTime::IsTmsSameDayAM(kMidnight, kMidnight - 3600));
    EXPECT_FALSE(GameTime::IsTmsSameDayAM(kMidnight + 1, kMidnight - 3600));
    EXPECT_TRUE(GameTime::IsTmsSameDayAM(kMidnight + 1, kMidnight + 86'400));
    EXPECT_EQ(GameTime::GetDaysBetweenTms(kMidnight, kMidnight - 1), 1);
    EXPECT_EQ(GameTime::GetDaysBetweenTms(kMidnight + 1, kMidnight), 0);
    EXPECT_EQ(GameTime::GetDaysBetweenTms(kMidnight - 1, kMidnight + 86'400 * 3), -4);
    EXPECT_EQ(GameTime::GetWeeksBetweenTms(1'704'038'400, kTs), 7);

    // "Today" is the server's today.
    GameTime::ReTimeSyns(0, (kMidnight + 5) * 1000);
    EXPECT_TRUE(GameTime::IsTimestampToday(kMidnight + 80'000));
    EXPECT_FALSE(GameTime::IsTimestampToday(kMidnight - 1));
    EXPECT_FALSE(GameTime::IsTimestampTodayAM(kMidnight));
}

TEST(GameTime, DateTimeConversions) {
    GameClock c;
    const DateTime utc = GameTime::GetDateTimeUTCFromTimeStamp(kTs);
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.Hour(), 22);
    // Server wall-clock fields give the true timestamp back.
    EXPECT_EQ(GameTime::GetTimeStampFromDateTime(GameTime::GetDateTimeUTC(2023, 11, 15, 6, 13, 20)), kTs);
    EXPECT_EQ(GameTime::GetTimeStampFromDateTime(GameTime::GetDateTimeUTC(2040, 6, 1, 0, 0, 0)),
              2'222'092'800);
    EXPECT_EQ(GameTime::GetLocalTimestampFromDataTime(GameTime::GetDateTimeUTC(2023, 11, 14, 22, 13, 20)),
              kTs);

    // A value without kind is read in the device's zone.
    GameClock::Clock().SetLocalOffsetSeconds(2 * 3600);
    const DateTime noKind(2023, 11, 15, 0, 13, 20);
    EXPECT_EQ(GameTime::GetLocalTimestampFromDataTime(noKind), kTs);
    EXPECT_EQ(GameTime::GetTimeStampFromDateTime(noKind), kTs - 28'800);
    EXPECT_THROW(GameTime::GetDateTimeUTC(2023, 2, 29, 0, 0, 0), ArgumentOutOfRangeException);
}

TEST(GameTime, DateTextsAreReadInTheDeviceZone) {
    struct Case {
        const char* text;
        int64_t expected;
    };
    const Case cases[] = {
        {"2023-11-15 00:13:20", kTs},
        {"  2023/11/15 0:13:20 ", kTs},
        {"2023-11-15T00:13:20.999", kTs},
        {"2023.11.15 00:13", kTs - 20},
        {"2023-11-15", kTs - 13 * 60 - 20},
        {"2024-2-29", 1'709'157'600},
        {"", 0},
        {"hello", 0},
        {"2023-13-01", 0},
        {"2023-02-29", 0},
        {"2023-11-15 24:00", 0},
        {"2023-11-15 10:60", 0},
        {"2023-11-15 10:00Z", 0},
        {"2023-11/15", 0},
        {"2023-11-15 10", 0},
        {"20231115", 0},
    };
    GameClock c;
    GameClock::Clock().SetLocalOffsetSeconds(2 * 3600);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        EXPECT_EQ(GameTime::GetFormatStr_TimestampUTC(k.text), k.expected);
    }
}

struct EventLog {
    std::vector<std::string> seen;
    void OnEvent(const std::string& type, const std::any& data) {
        if (type == GameTimeEvent::SECOND_HAND_JUMP)
            seen.push_back(type + " " + std::to_string(std::any_cast<int64_t>(data)));
        else
            seen.push_back(type);
    }
    void Listen() {
        for (std::string_view e :
             {GameTimeEvent::NEXT_DAY, GameTimeEvent::NEXT_HOUR, GameTimeEvent::SECOND_HAND_JUMP})
            subs.push_back(Notice::AddListener(e, NoticeCallback::Of<&EventLog::OnEvent>(this), 0));
    }
    std::vector<NoticeSubscription> subs;
};

TEST(GameTime, OneSecondStepRaisesTheClockEventsInOrder) {
    GameClock c;
    EventLog log;
    log.Listen();
    GameTime::ReTimeSyns(0, (kMidnight - 2) * 1000);  // 23:59:58
    GameTime::Init();
    GameTime::Init();  // once only
    EXPECT_EQ(GameTime::eventTimestampDict.size(), 2u);

    GameClock::RunMs(3000);
    const std::vector<std::string> expected = {
        "SECOND_HAND_JUMP " + std::to_string(kMidnight - 1),
        "NEXT_DAY",
        "NEXT_HOUR",
        "SECOND_HAND_JUMP " + std::to_string(kMidnight),
        "SECOND_HAND_JUMP " + std::to_string(kMidnight + 1),
    };
    EXPECT_EQ(log.seen, expected);

    // An hour later, only the hour turns.
    log.seen.clear();
    GameTime::ReTimeSyns(0, (kMidnight + 3600 - 1) * 1000 + 500);
    GameClock::RunMs(1000);
    EXPECT_EQ(log.seen, (std::vector<std::string>{"NEXT_HOUR",
                                                  "SECOND_HAND_JUMP " + std::to_string(kMidnight + 3600)}));

    GameTime::Dispose();
    log.seen.clear();
    GameClock::RunMs(3000);
    EXPECT_TRUE(log.seen.empty());
    EXPECT_EQ(GameTime::timeFrameID, 0u);
}

struct PointLog {
    std::vector<std::string>* log;
    std::string name;
    void Run() { log->push_back(name); }
    void Fail() { throw std::runtime_error("point failed"); }
};

TEST(GameTime, TimePointCallbacksRunOnceAtTheirSecond) {
    GameClock c;
    test::LogCapture capture;
    std::vector<std::string> log;
    PointLog a{&log, "a"}, b{&log, "b"}, x{&log, "x"}, late{&log, "late"}, past{&log, "past"};
    const auto runA = ActionCallback::Of<&PointLog::Run>(&a);
    GameTime::ReTimeSyns(0, kMidnight * 1000);
    GameTime::Init();
    std::vector<platform::Hook> hooks;

    hooks.push_back(GameTime::AddTimePointEvent(runA, kMidnight + 2));
    hooks.push_back(GameTime::AddTimePointEvent(ActionCallback::Of<&PointLog::Fail>(&x), kMidnight + 2));
    hooks.push_back(GameTime::AddTimePointEvent(ActionCallback::Of<&PointLog::Run>(&b), kMidnight + 2));
    hooks.push_back(GameTime::AddTimePointEvent(runA, kMidnight + 9));
    hooks.push_back(GameTime::AddTimePointEvent(ActionCallback::Of<&PointLog::Run>(&past), kMidnight - 30));
    EXPECT_FALSE(GameTime::AddTimePointEvent(ActionCallback(), kMidnight + 2).Active());
    GameClock::RunMs(1000);
    // A second already past runs at the next step instead of waiting forever.
    EXPECT_EQ(log, (std::vector<std::string>{"past"}));
    GameClock::RunMs(1000);
    // In the order added; the throwing one is logged and the others still run.
    EXPECT_EQ(log, (std::vector<std::string>{"past", "a", "b"}));
    EXPECT_EQ(capture.Count(platform::LogType::Error, "point failed"), 1);
    EXPECT_EQ(GameTime::timePtCallDict.size(), 1u);

    // Removing takes every occurrence and drops emptied entries.
    GameTime::RemoveTimePointEvent(runA);
    EXPECT_TRUE(GameTime::timePtCallDict.empty());

    // Seconds skipped by a paused step still run once, in order, at the next step.
    log.clear();
    hooks.push_back(GameTime::AddTimePointEvent(ActionCallback::Of<&PointLog::Run>(&late), kMidnight + 5));
    hooks.push_back(GameTime::AddTimePointEvent(ActionCallback::Of<&PointLog::Run>(&b), kMidnight + 4));
    hooks.push_back(GameTime::AddTimePointEvent(ActionCallback::Of<&PointLog::Run>(&a), kMidnight + 30));
    Engine::SetTimeScale(0);
    GameClock::RunMs(4000);
    EXPECT_TRUE(log.empty());
    Engine::SetTimeScale(1);
    GameClock::RunMs(20);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "late"}));
    EXPECT_EQ(GameTime::timePtCallDict.size(), 1u);
}

// A callback whose hook goes before its second never runs, also when the hook goes while the
// second's other callbacks run; a removal by callback leaves a later registration alone.
TEST(GameTime, ATimePointCallbackGoesWithItsHook) {
    GameClock c;
    std::vector<std::string> log;
    PointLog a{&log, "a"}, b{&log, "b"};
    GameTime::ReTimeSyns(0, kMidnight * 1000);
    GameTime::Init();
    platform::Hook gone = GameTime::AddTimePointEvent(ActionCallback::Of<&PointLog::Run>(&a), kMidnight + 1);
    gone.Reset();
    EXPECT_TRUE(GameTime::timePtCallDict.empty());

    struct Dropper {
        platform::Hook* victim;
        void Run() { victim->Reset(); }
    };
    platform::Hook victim;
    Dropper dropper{&victim};
    platform::Hook first =
        GameTime::AddTimePointEvent(ActionCallback::Of<&Dropper::Run>(&dropper), kMidnight + 2);
    victim = GameTime::AddTimePointEvent(ActionCallback::Of<&PointLog::Run>(&a), kMidnight + 2);

    const auto runB = ActionCallback::Of<&PointLog::Run>(&b);
    platform::Hook old = GameTime::AddTimePointEvent(runB, kMidnight + 2);
    GameTime::RemoveTimePointEvent(runB);
    platform::Hook again = GameTime::AddTimePointEvent(runB, kMidnight + 2);
    old.Reset();
    GameClock::RunMs(3000);
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

TEST(GameTimeLdDate, LunarDateOfTheServerDay) {
    GameClock c;
    // 2024-02-09 17:00 UTC is already 01:00 on lunar new year's day at UTC+8.
    EXPECT_EQ(GameTimeLdDate::GetLdDate(kMidnight + 3600), (std::vector<int>{2024, 1, 1}));
    // 2023 has a leap month, so its last month is the 13th.
    EXPECT_EQ(GameTimeLdDate::GetLdDate(kMidnight - 1), (std::vector<int>{2023, 13, 30}));
    GameTime::ReTimeSyns(0, (kMidnight + 86'400 * 14) * 1000);
    EXPECT_EQ(GameTimeLdDate::GetLdDate(), (std::vector<int>{2024, 1, 15}));

    // Out of range: an error, and the last result stays.
    EXPECT_THROW(GameTimeLdDate::GetLdDate(-20'000'000'000), ArgumentOutOfRangeException);
    EXPECT_EQ(GameTimeLdDate::ldDateVal, (std::vector<int>{2024, 1, 15}));
}

}  // namespace
}  // namespace tez

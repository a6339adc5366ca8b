/*
 * Checks the duration, distance and timestamp formatting of TimeFormatUtils against expected
 * Chinese text. The fixture pins the manual clock to kNow and installs a small language table, so
 * "now", the unit words and the templates are all known. Each table-driven test runs its rows
 * through one formatter, and a trace names the row that failed. The last two tests replace or
 * remove the language table to show what happens with a self-naming template and with the template
 * cache. Those two depend on templates not already being cached from an earlier test.
 */
#include "config/tables/TimeFormatUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/TextsTestFixture.h"
#include "platform/frame/Clock.h"

namespace tez {
namespace {

// Server-local (UTC+8) wall-clock times.
constexpr int64_t kNow = 1'700'000'000;          // 2023-11-15 06:13:20, a Wednesday
// 06:13:20 is 22400 seconds into the day, and 86400 - 22400 = 64000 seconds remain until local
// midnight. Changing kNow means working this offset out again.
constexpr int64_t kNextMidnight = kNow + 64000;  // 2023-11-16 00:00:00
constexpr int64_t kDay = 86400;

// time_2 to time_5 are the units of durations; time_0 and time_1 (year, month) appear here just in
// the distances. Weekday ids count from Monday, so Wednesday is time_week_day2. The padded and
// unpadded placeholders are kept in separate templates so both widths are covered.
constexpr const char* kLanguage = R"({
  "time_0": "年", "time_1": "月", "time_2": "天", "time_3": "小时", "time_4": "分", "time_5": "秒",
  "time_qianhou0": "前", "time_qianhou1": "后", "time_ganggang": "刚刚",
  "time_today": "今天", "time_tomorrow": "明天", "time_MYuedRi": "[M]月[d]日",
  "time_week_day0": "周一", "time_week_day1": "周二", "time_week_day2": "周三", "time_week_day3": "周四",
  "time_week_day4": "周五", "time_week_day5": "周六", "time_week_day6": "周日",
  "time_full": "[yyyy]-[MM]-[dd] [hh]:[mm]:[ss] [week_day]",
  "time_short": "[yy]/[M]/[d] [h]:[m]:[s]",
  "time_named": "[DateNameFromNow] [hh]:[mm]"
})";

class TimeFormatUtilsTest : public test::TextsTest {
  protected:
    // A new fixture object is built for each test, so the clock and the language table are set
    // again even after a test has replaced the table. The cast is unchecked and needs the engine's
    // clock to be a ManualClock here.
    TimeFormatUtilsTest() {
        static_cast<platform::ManualClock&>(platform::Engine::Clock()).SetUtcMilliseconds(kNow * 1000);
        SetTable("language", kLanguage);
    }
};

// The rows sit on the edges where a form changes shape: 59/60, 3599/3600 and 86399/86400. 3725 is
// 1 h 2 min 5 s: the auto form drops the seconds once hours are present, the full form keeps them,
// and the _d1 forms leave out the zero padding. A zero unit is skipped, so 3601 in full_d1 has no
// minutes. Zero gives "00:00" as an auto clock but an empty text in unit form.
TEST_F(TimeFormatUtilsTest, Durations) {
    struct Case {
        int64_t second;
        std::string format, text;
    } cases[] = {
        {3725, "time_dur_clock_auto", "01:02:05"},
        {125, "time_dur_clock_auto", "02:05"},
        {59, "time_dur_clock_auto", "00:59"},
        {60, "time_dur_clock_auto", "01:00"},
        {3599, "time_dur_clock_auto", "59:59"},
        {3600, "time_dur_clock_auto", "01:00:00"},
        {0, "time_dur_clock_auto", "00:00"},
        {-5, "time_dur_clock_auto", "00:00"},
        {90061, "time_dur_clock_full", "25:01:01"},
        {59, "time_dur_clock_full", "00:00:59"},
        {86399, "time_dur_clock_day_first", "23:59:59"},
        {86400, "time_dur_clock_day_first", "1天"},
        {86399, "time_dur_day_clock_full", "23:59:59"},
        {90061, "time_dur_day_clock_full", "1天01:01:01"},
        {172799, "time_dur_day_first", "1天23小时59分"},
        {172800, "time_dur_day_first", "2天"},
        {108000, "time_dur_cchar_hour", "30小时"},
        {3725, "time_dur_cchar_auto", "1小时02分"},
        {3725, "time_dur_cchar_full", "1小时02分05秒"},
        {3600, "time_dur_cchar_auto", "1小时"},
        {125, "time_dur_cchar_auto", "2分05秒"},
        {59, "time_dur_cchar_auto", "59秒"},
        {5, "time_dur_cchar_auto", "5秒"},
        {0, "time_dur_cchar_auto", ""},
        {-5, "time_dur_cchar_full", ""},
        {90061, "time_dur_cchar_onedur", "1天"},
        {3725, "time_dur_cchar_onedur", "1小时"},
        {90061, "time_dur_cchar_full", "1天01小时01分01秒"},
        {90061, "time_dur_cchar_auto", "1天01小时01分"},
        {3601, "time_dur_cchar_full_d1", "1小时1秒"},
        {3725, "time_dur_cchar_auto_d1", "1小时2分"},
        {60, "time_dur_cchar_onedur_d1", "1分"},
        {3725, "no_such_format", "1小时02分"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format + " of " + std::to_string(c.second));
        EXPECT_EQ(TimeFormatUtils::GetDurFormat(c.second, c.format), c.text);
    }
    EXPECT_EQ(TimeFormatUtils::GetDurClock(125), "02:05");
    // Formats 90061 again because the loop ended on another duration, which left its own parts in
    // valArr. 90061 = 86400 + 3600 + 60 + 1, hence one of each unit.
    TimeFormatUtils::GetDurFormat(90061, "time_dur_cchar_full");
    EXPECT_EQ(TimeFormatUtils::valArr, (std::vector<int64_t>{1, 1, 1, 1}));
}

// A positive gap lies in the past and a negative one in the future. Just the largest unit is shown
// and the rest is dropped, so 40 days reads as 1 month and 400 days as 1 year.
TEST_F(TimeFormatUtilsTest, DistancesFromNow) {
    struct Case {
        int64_t gap;
        std::string text;
    } cases[] = {
        {0, "刚刚"},          {59, "59秒前"},        {-59, "59秒后"},
        {60, "1分前"},        {7200, "2小时前"},     {-86400, "1天后"},
        {40 * kDay, "1月前"}, {400 * kDay, "1年前"}, {-400 * kDay, "1年后"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        EXPECT_EQ(TimeFormatUtils::GetDurNameFromNow(c.gap), c.text);
    }
    // The gap is time1 - time0: 120 seconds here, hence "ago". In the next check -1 stands for
    // now, and the gap of minus three days gives the future suffix.
    EXPECT_EQ(TimeFormatUtils::GetTsDisNameFromNow(kNow - 120, kNow), "2分前");
    EXPECT_EQ(TimeFormatUtils::GetTsDisNameFromNow(kNow + 3 * kDay, -1), "3天后");
}

// 1'704'395'045 has a one-digit month, day, hour, minute and second, so it tells [MM] from [M] and
// [hh] from [h]. The time_named rows cover today, tomorrow and the fallback to month and day.
TEST_F(TimeFormatUtilsTest, TimestampTemplates) {
    struct Case {
        int64_t ts;
        std::string format, text;
    } cases[] = {
        {kNow, "time_full", "2023-11-15 06:13:20 周三"},
        {1'704'395'045, "time_short", "24/1/5 3:4:5"},  // 2024-01-05 03:04:05, a Friday
        {1'704'395'045, "time_full", "2024-01-05 03:04:05 周五"},
        {kNow + 3600, "time_named", "今天 07:13"},
        {kNow + kDay, "time_named", "明天 06:13"},
        {kNow - kDay, "time_named", "11月14日 06:13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format + " of " + std::to_string(c.ts));
        EXPECT_EQ(TimeFormatUtils::GetTimestampFormat(c.ts, c.format), c.text);
    }
    EXPECT_EQ(TimeFormatUtils::GetTimestampFormatDirect(1'704'395'045, "[MM][dd][hh][mm][ss]"), "0105030405");
}

// Names follow calendar days, not 24-hour spans: the second before kNextMidnight is still today,
// and the next one is tomorrow. The "last year" row falls on the same month and day as kNow, so it
// fails if the year is left out of the comparison.
TEST_F(TimeFormatUtilsTest, DayNamesAroundToday) {
    struct Case {
        const char* name;
        int64_t ts;
        std::string text;
    } cases[] = {
        {"now", kNow, "今天"},
        {"last second of today", kNextMidnight - 1, "今天"},
        {"start of tomorrow", kNextMidnight, "明天"},
        {"end of tomorrow", kNextMidnight + kDay - 1, "明天"},
        {"day after tomorrow", kNextMidnight + kDay, "11月17日"},
        {"yesterday", kNow - kDay, "11月14日"},
        {"last year", kNow - 365 * kDay, "11月15日"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TimeFormatUtils::GetDateNameFromNow(c.ts), c.text);
    }
}

// The month-day template is itself part of building the day name. Its [DateNameFromNow] must
// therefore stay as literal text, or filling it would ask for the day name again without end.
TEST_F(TimeFormatUtilsTest, AMonthDayTemplateNamingTheDayDoesNotRecurse) {
    SetTable("language", R"({"time_MYuedRi": "[DateNameFromNow][M]月[d]日"})");
    EXPECT_EQ(TimeFormatUtils::GetDateNameFromNow(kNow - kDay), "[DateNameFromNow]11月14日");
}

// With no table the id comes back as the text and must not be cached, or the real template could
// never replace it later.
TEST_F(TimeFormatUtilsTest, TemplatesAreKeptOnceLoaded) {
    RemoveTable("language");
    EXPECT_EQ(TimeFormatUtils::GetTimestampRepMsg("time_full"), "time_full");
    EXPECT_EQ(TimeFormatUtils::timeFormatDict.count("time_full"), 0u);

    SetTable("language", kLanguage);
    EXPECT_EQ(TimeFormatUtils::GetTimestampFormat(kNow, "time_full"), "2023-11-15 06:13:20 周三");
    // The new table changes time_full and has no weekday words. The old template still applies
    // because it was cached by the call above, while the weekday is looked up afresh and falls
    // back to its id.
    SetTable("language", R"({"time_full": "[yyyy]"})");
    EXPECT_EQ(TimeFormatUtils::GetTimestampFormat(kNow, "time_full"), "2023-11-15 06:13:20 time_week_day2");
}

}  // namespace
}  // namespace tez

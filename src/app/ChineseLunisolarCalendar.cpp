/*
 * Turns a Gregorian date into a lunar one by counting the days since 1901-02-19 and taking off
 * whole lunar years, then whole months, until the rest falls inside a month. Lengths come from one
 * packed word per lunar year, which small helpers decode. The public month functions share one
 * numbering in which the leap month has a number of its own, so the months after it sit one above
 * their place in the table. Nothing is kept between calls.
 */
#include "app/ChineseLunisolarCalendar.h"

#include <array>
#include <cstdint>

#include "app/DateTime.h"
#include "core/CoreExceptions.h"

namespace tez {

namespace {
// One entry per lunar year from 1901, as the published tables give them: bits 15 down to 4
// are months 1 to 12 (set = 30 days, clear = 29), bits 0-3 the month that is repeated as the
// leap month (0 = none), bit 16 the leap month's length (set = 30 days). Checked against
// new moons and principal solar terms computed at UTC+8 (Beijing local time for some years
// before 1929, as the calendars of the time were issued).
constexpr std::array<uint32_t, 200> kYearInfo = {
    0x04ae0, 0x0a570, 0x054d5, 0x0d260, 0x0d950, 0x16554, 0x056a0, 0x09ad0, 0x055d2, 0x04ae0,  // 1901-1910
    0x0a5b6, 0x0a4d0, 0x0d250, 0x1d255, 0x0b540, 0x0d6a0, 0x0ada2, 0x095b0, 0x14977, 0x04970,  // 1911-1920
    0x0a4b0, 0x0b4b5, 0x06a50, 0x06d40, 0x1ab54, 0x02b60, 0x09570, 0x052f2, 0x04970, 0x06566,  // 1921-1930
    0x0d4a0, 0x0ea50, 0x16a95, 0x05ad0, 0x02b60, 0x186e3, 0x092e0, 0x1c8d7, 0x0c950, 0x0d4a0,  // 1931-1940
    0x1d8a6, 0x0b550, 0x056a0, 0x1a5b4, 0x025d0, 0x092d0, 0x0d2b2, 0x0a950, 0x0b557, 0x06ca0,  // 1941-1950
    0x0b550, 0x15355, 0x04da0, 0x0a5b0, 0x14573, 0x052b0, 0x0a9a8, 0x0e950, 0x06aa0, 0x0aea6,  // 1951-1960
    0x0ab50, 0x04b60, 0x0aae4, 0x0a570, 0x05260, 0x0f263, 0x0d950, 0x05b57, 0x056a0, 0x096d0,  // 1961-1970
    0x04dd5, 0x04ad0, 0x0a4d0, 0x0d4d4, 0x0d250, 0x0d558, 0x0b540, 0x0b6a0, 0x195a6, 0x095b0,  // 1971-1980
    0x049b0, 0x0a974, 0x0a4b0, 0x0b27a, 0x06a50, 0x06d40, 0x0af46, 0x0ab60, 0x09570, 0x04af5,  // 1981-1990
    0x04970, 0x064b0, 0x074a3, 0x0ea50, 0x06b58, 0x05ac0, 0x0ab60, 0x096d5, 0x092e0, 0x0c960,  // 1991-2000
    0x0d954, 0x0d4a0, 0x0da50, 0x07552, 0x056a0, 0x0abb7, 0x025d0, 0x092d0, 0x0cab5, 0x0a950,  // 2001-2010
    0x0b4a0, 0x0baa4, 0x0ad50, 0x055d9, 0x04ba0, 0x0a5b0, 0x15176, 0x052b0, 0x0a930, 0x07954,  // 2011-2020
    0x06aa0, 0x0ad50, 0x05b52, 0x04b60, 0x0a6e6, 0x0a4e0, 0x0d260, 0x0ea65, 0x0d530, 0x05aa0,  // 2021-2030
    0x076a3, 0x096d0, 0x04afb, 0x04ad0, 0x0a4d0, 0x1d0b6, 0x0d250, 0x0d520, 0x0dd45, 0x0b5a0,  // 2031-2040
    0x056d0, 0x055b2, 0x049b0, 0x0a577, 0x0a4b0, 0x0aa50, 0x1b255, 0x06d20, 0x0ada0, 0x14b63,  // 2041-2050
    0x09370, 0x049f8, 0x04970, 0x064b0, 0x168a6, 0x0ea50, 0x06b20, 0x1a6c4, 0x0aae0, 0x092e0,  // 2051-2060
    0x0d2e3, 0x0c960, 0x0d557, 0x0d4a0, 0x0da50, 0x05d55, 0x056a0, 0x0a6d0, 0x055d4, 0x052d0,  // 2061-2070
    0x0a9b8, 0x0a950, 0x0b4a0, 0x0b6a6, 0x0ad50, 0x055a0, 0x0aba4, 0x0a5b0, 0x052b0, 0x0b273,  // 2071-2080
    0x06930, 0x07337, 0x06aa0, 0x0ad50, 0x14b55, 0x04b60, 0x0a570, 0x054e4, 0x0d160, 0x0e968,  // 2081-2090
    0x0d520, 0x0daa0, 0x16aa6, 0x056d0, 0x04ae0, 0x0a9d4, 0x0a2d0, 0x0d150, 0x0f252, 0x0d520,  // 2091-2100
};

const char kOutOfRange[] =
    "Specified time is not supported in this calendar. It should be between 02/19/1901 00:00:00 (Gregorian "
    "date) "
    "and 01/28/2101 23:59:59 (Gregorian date), inclusive.";

// Bounds check and look-up in one: 1901 gives index 0 and 2100 index 199, and a year outside them
// throws before the array is touched.
uint32_t Info(int lunarYear) {
    if (lunarYear < ChineseLunisolarCalendar::MinLunarYear ||
        lunarYear > ChineseLunisolarCalendar::MaxLunarYear)
        throw ArgumentOutOfRangeException(kOutOfRange);
    return kYearInfo[lunarYear - ChineseLunisolarCalendar::MinLunarYear];
}

// Length of the table's month `m` (1 to 12), and of the leap month.
int PlainMonthDays(uint32_t info, int m) {
    // Month 1 tests 0x8000 and month 12 tests 0x10. For 2023 (0x05b52) month 1 is clear, 29 days,
    // and month 2 is set, 30 days.
    return (info & (0x10000u >> m)) ? 30 : 29;
}
// Means something only when the low four bits are not zero: a year without a leap month would
// still get an answer here, so both callers test for one first.
int LeapMonthDays(uint32_t info) {
    return (info & 0x10000u) ? 30 : 29;
}

// 2023 has seven long months, so 12 * 29 + 7 = 355, plus 29 for its leap month: 384.
int YearDays(uint32_t info) {
    int days = (info & 0xf) ? LeapMonthDays(info) : 0;
    for (int m = 1; m <= 12; ++m) days += PlainMonthDays(info, m);
    return days;
}
}  // namespace

int ChineseLunisolarCalendar::GetLeapMonth(int lunarYear) {
    const int repeated = static_cast<int>(Info(lunarYear) & 0xf);
    return repeated == 0 ? 0 : repeated + 1;
}

int ChineseLunisolarCalendar::GetMonthsInYear(int lunarYear) {
    return GetLeapMonth(lunarYear) ? 13 : 12;
}

int ChineseLunisolarCalendar::GetDaysInMonth(int lunarYear, int month) {
    const uint32_t info = Info(lunarYear);
    const int leap = GetLeapMonth(lunarYear);
    if (month < 1 || month > (leap ? 13 : 12))
        throw ArgumentOutOfRangeException("Month must be between one and thirteen.");
    // In 2023 the leap month is number 3: months 1 and 2 are read as they stand, 3 takes the leap
    // length, and 4 to 13 step back by one to the table's 3 to 12.
    if (leap == 0 || month < leap) return PlainMonthDays(info, month);
    if (month == leap) return LeapMonthDays(info);
    return PlainMonthDays(info, month - 1);
}

ChineseLunisolarCalendar::LunarDate ChineseLunisolarCalendar::FromGregorian(int year, int month, int day) {
    // DaysInMonth is reached only after year and month have passed. Refusing 2023-02-29 here keeps
    // it from being counted as some neighbouring day.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DateTime::DaysInMonth(year, month))
        throw ArgumentOutOfRangeException(kOutOfRange);
    int64_t offset = DateTime::DaysFromCivil(year, month, day) - DateTime::DaysFromCivil(1901, 2, 19);
    if (offset < 0) throw ArgumentOutOfRangeException(kOutOfRange);
    for (int y = MinLunarYear; y <= MaxLunarYear; ++y) {
        const uint32_t info = kYearInfo[y - MinLunarYear];
        const int days = YearDays(info);
        if (offset >= days) {
            offset -= days;
            continue;
        }
        const int months = GetMonthsInYear(y);
        // The month lengths add up to YearDays, so what the year loop leaves over runs out within
        // these months. 2020-05-23 is 119 days into lunar 2020; taking off 29, 30, 30 and 30
        // leaves 0, which is month 5, day 1.
        for (int m = 1; m <= months; ++m) {
            const int length = GetDaysInMonth(y, m);
            if (offset < length) return LunarDate{y, m, static_cast<int>(offset) + 1};
            offset -= length;
        }
    }
    // Reached when all 200 years are used up, first by 2101-01-29.
    throw ArgumentOutOfRangeException(kOutOfRange);
}

}  // namespace tez

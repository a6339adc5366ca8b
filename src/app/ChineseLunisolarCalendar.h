// The Chinese lunisolar calendar for the lunar years 1901 to 2100 (Gregorian 1901-02-19 to
// 2101-01-28), from a table of month lengths and leap months. Months are numbered 1 to 12,
// or 1 to 13 in a year with a leap month, which is numbered directly after the month it
// repeats (a leap 2nd month is month 3, the 3rd month then month 4). Dates outside the range
// throw ArgumentOutOfRangeException.
#pragma once

namespace tez {

class ChineseLunisolarCalendar {
  public:
    struct LunarDate {
        int year;
        int month;
        int day;
    };
    static constexpr int MinLunarYear = 1901;
    static constexpr int MaxLunarYear = 2100;

    // The lunar date of a Gregorian date.
    static LunarDate FromGregorian(int year, int month, int day);
    // The number (1 to 13) of the year's leap month, 0 when it has none.
    static int GetLeapMonth(int lunarYear);
    static int GetMonthsInYear(int lunarYear);
    static int GetDaysInMonth(int lunarYear, int month);
};

}  // namespace tez

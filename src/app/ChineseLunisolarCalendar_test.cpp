/*
 * Checks the calendar from three sides: known Gregorian dates against their lunar ones, month
 * numbers and lengths over the whole range, and the errors beyond its edges. The functions under
 * test are static and keep nothing, so the tests need no set-up and no order.
 */
#include "app/ChineseLunisolarCalendar.h"

#include <gtest/gtest.h>

#include "core/CoreExceptions.h"

namespace tez {
namespace {

struct Sample {
    int y, m, d;     // Gregorian
    int ly, lm, ld;  // lunar, leap months numbered after the month they repeat
    const char* what;
};

TEST(ChineseLunisolarCalendar, PublishedDates) {
    // The rows sit where an off-by-one would show: both ends of the range, a new year and the day
    // before it, and the days around leap months. 2020-05-22 and 2020-05-23 are neighbours, yet go
    // from month 4, day 30 to month 5, day 1.
    const Sample samples[] = {
        {1901, 2, 19, 1901, 1, 1, "first day of the range"},
        {1949, 1, 29, 1949, 1, 1, "Spring Festival 1949"},
        {1976, 1, 31, 1976, 1, 1, "Spring Festival 1976"},
        {2000, 2, 5, 2000, 1, 1, "Spring Festival 2000"},
        {2008, 2, 7, 2008, 1, 1, "Spring Festival 2008"},
        {2008, 2, 6, 2007, 12, 30, "new year's eve 2008"},
        {2020, 1, 25, 2020, 1, 1, "Spring Festival 2020"},
        {2023, 1, 22, 2023, 1, 1, "Spring Festival 2023"},
        {2024, 2, 10, 2024, 1, 1, "Spring Festival 2024"},
        {2025, 1, 29, 2025, 1, 1, "Spring Festival 2025"},
        {2033, 1, 31, 2033, 1, 1, "Spring Festival 2033"},
        {2024, 9, 17, 2024, 8, 15, "Mid-Autumn 2024"},
        {2024, 6, 10, 2024, 5, 5, "Dragon Boat 2024"},
        {2020, 5, 22, 2020, 4, 30, "last day of the 4th month of 2020"},
        {2020, 5, 23, 2020, 5, 1, "leap 4th month of 2020 begins"},
        {2020, 6, 21, 2020, 6, 1, "the 5th month of 2020 follows it"},
        {2020, 10, 1, 2020, 9, 15, "Mid-Autumn 2020, after the leap month"},
        {2023, 3, 22, 2023, 3, 1, "leap 2nd month of 2023 begins"},
        {2023, 4, 20, 2023, 4, 1, "the 3rd month of 2023 follows it"},
        {2023, 9, 29, 2023, 9, 15, "Mid-Autumn 2023"},
        {2017, 7, 23, 2017, 7, 1, "leap 6th month of 2017"},
        {2033, 12, 22, 2033, 12, 1, "leap 11th month of 2033"},
        {2034, 1, 20, 2033, 13, 1, "the 12th month of 2033"},
        {2101, 1, 28, 2100, 12, 29, "last day of the range"},
    };
    for (const Sample& s : samples) {
        // EXPECT_EQ lets the loop go on after a mismatch, so the trace is what ties a message to
        // its row.
        SCOPED_TRACE(s.what);
        const auto lunar = ChineseLunisolarCalendar::FromGregorian(s.y, s.m, s.d);
        EXPECT_EQ(lunar.year, s.ly);
        EXPECT_EQ(lunar.month, s.lm);
        EXPECT_EQ(lunar.day, s.ld);
    }
}

TEST(ChineseLunisolarCalendar, LeapMonthsAndMonthLengths) {
    EXPECT_EQ(ChineseLunisolarCalendar::GetLeapMonth(2020), 5);
    EXPECT_EQ(ChineseLunisolarCalendar::GetLeapMonth(2023), 3);
    EXPECT_EQ(ChineseLunisolarCalendar::GetLeapMonth(2033), 12);
    EXPECT_EQ(ChineseLunisolarCalendar::GetLeapMonth(2024), 0);
    EXPECT_EQ(ChineseLunisolarCalendar::GetMonthsInYear(2023), 13);
    EXPECT_EQ(ChineseLunisolarCalendar::GetMonthsInYear(2024), 12);
    EXPECT_EQ(ChineseLunisolarCalendar::GetDaysInMonth(2020, 5), 29);  // the leap 4th
    EXPECT_EQ(ChineseLunisolarCalendar::GetDaysInMonth(2017, 7), 30);  // the leap 6th
    // Every lunar year in range has 353 to 355 days, or 383 to 385 with a leap month.
    for (int y = ChineseLunisolarCalendar::MinLunarYear; y <= ChineseLunisolarCalendar::MaxLunarYear; ++y) {
        // Twelve months of 29 days make 348, so 353 to 355 asks for five to seven long months;
        // thirteen make 377, so 383 to 385 asks for six to eight.
        int days = 0;
        for (int m = 1; m <= ChineseLunisolarCalendar::GetMonthsInYear(y); ++m)
            days += ChineseLunisolarCalendar::GetDaysInMonth(y, m);
        SCOPED_TRACE(y);
        if (ChineseLunisolarCalendar::GetLeapMonth(y))
            EXPECT_TRUE(days >= 383 && days <= 385);
        else
            EXPECT_TRUE(days >= 353 && days <= 355);
    }
}

TEST(ChineseLunisolarCalendar, OutsideTheRangeIsAnError) {
    // This date and the next are the nearest days outside the range, one on either side.
    EXPECT_THROW(ChineseLunisolarCalendar::FromGregorian(1901, 2, 18), ArgumentOutOfRangeException);
    EXPECT_THROW(ChineseLunisolarCalendar::FromGregorian(2101, 1, 29), ArgumentOutOfRangeException);
    // Lies within the range but is no date, 2023 having no 29 February.
    EXPECT_THROW(ChineseLunisolarCalendar::FromGregorian(2023, 2, 29), ArgumentOutOfRangeException);
    EXPECT_THROW(ChineseLunisolarCalendar::GetLeapMonth(1900), ArgumentOutOfRangeException);
    // Month 13 exists only in a year with a leap month; 2024 has none and stops at 12.
    EXPECT_THROW(ChineseLunisolarCalendar::GetDaysInMonth(2024, 13), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace tez

// A calendar date-time as the class library keeps one: 100-nanosecond ticks since
// 0001-01-01 00:00:00 in the proleptic Gregorian calendar, and a kind. Unspecified and Local
// values are read in the device's time zone (Engine::Clock) when turned into UTC. Values outside
// the years 1 to 9999 cannot be made: the factories throw ArgumentOutOfRangeException.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tez {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
  public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = 86'400 * TicksPerSecond;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    DateTime() = default;
    DateTime(int64_t ticks, DateTimeKind kind);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // 1970-01-01 00:00:00 plus `seconds`.
    static DateTime FromUnixSeconds(int64_t seconds, DateTimeKind kind);
    // A date with an optional time and no zone, year first: "2024-05-01", "2024/5/1 8:30",
    // "2024-05-01 08:30:15", "2024-05-01T08:30:15.250"; spaces around it are allowed. The
    // result is Unspecified. None when the text is not such a date or names no real day.
    static std::optional<DateTime> TryParse(std::string_view text);

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / (3600 * TicksPerSecond) % 24); }
    int Minute() const { return static_cast<int>(ticks_ / (60 * TicksPerSecond) % 60); }
    int Second() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    // Sunday 0 ... Saturday 6.
    int DayOfWeek() const { return static_cast<int>((ticks_ / TicksPerDay + 1) % 7); }

    // UTC values are kept; the others are taken as device-local time.
    DateTime ToUniversalTime() const;
    // Seconds since 1970-01-01 00:00:00 of this value as it stands, truncated toward zero.
    int64_t UnixSeconds() const;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    // Days since 1970-01-01 of a proleptic Gregorian date, and back.
    static int64_t DaysFromCivil(int64_t year, int month, int day);
    static void CivilFromDays(int64_t days, int64_t& year, int& month, int& day);

  private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace tez

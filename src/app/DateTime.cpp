#include "app/DateTime.h"

#include <cctype>
#include <charconv>

#include "core/CoreExceptions.h"
#include "platform/frame/Engine.h"

namespace tez {

namespace {
constexpr int64_t kSecondsToEpoch = DateTime::UnixEpochTicks / DateTime::TicksPerSecond;
constexpr int64_t kMaxSeconds = DateTime::MaxTicks / DateTime::TicksPerSecond;

[[noreturn]] void ThrowUnrepresentable() {
    throw ArgumentOutOfRangeException(
        "The added or subtracted value results in an un-representable DateTime.");
}

// Date of the tick count, as days since 0001-01-01.
void Civil(int64_t ticks, int64_t& year, int& month, int& day) {
    DateTime::CivilFromDays(ticks / DateTime::TicksPerDay - kSecondsToEpoch / 86'400, year, month, day);
}

// Reads 1 to `maxDigits` digits at `pos`; false when there is none.
bool ReadNumber(std::string_view text, size_t& pos, size_t minDigits, size_t maxDigits, int& out) {
    size_t end = pos;
    while (end < text.size() && end - pos < maxDigits && std::isdigit(static_cast<unsigned char>(text[end])))
        ++end;
    if (end - pos < minDigits) return false;
    std::from_chars(text.data() + pos, text.data() + end, out);
    pos = end;
    return true;
}

bool ReadChar(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}
}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks)
        throw ArgumentOutOfRangeException(
            "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : kind_(kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        throw ArgumentOutOfRangeException(
            "Year, Month, and Day parameters describe an un-representable DateTime.");
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw ArgumentOutOfRangeException(
            "Hour, Minute, and Second parameters describe an un-representable DateTime.");
    const int64_t seconds =
        (DaysFromCivil(year, month, day) * 86'400 + kSecondsToEpoch) + hour * 3600 + minute * 60 + second;
    ticks_ = seconds * TicksPerSecond;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds, DateTimeKind kind) {
    if (seconds < -kSecondsToEpoch || seconds > kMaxSeconds - kSecondsToEpoch) ThrowUnrepresentable();
    return DateTime((seconds + kSecondsToEpoch) * TicksPerSecond, kind);
}

int DateTime::Year() const {
    int64_t y;
    int m, d;
    Civil(ticks_, y, m, d);
    return static_cast<int>(y);
}

int DateTime::Month() const {
    int64_t y;
    int m, d;
    Civil(ticks_, y, m, d);
    return m;
}

int DateTime::Day() const {
    int64_t y;
    int m, d;
    Civil(ticks_, y, m, d);
    return d;
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset in force at the local moment: found from a first guess, then checked once
    // more, which settles it except inside a change of offset.
    const int64_t local = ticks_ / TicksPerSecond - kSecondsToEpoch;
    const platform::IClock& clock = platform::Engine::Clock();
    int64_t utc = local - clock.LocalOffsetSeconds(local);
    utc = local - clock.LocalOffsetSeconds(utc);
    const int64_t ticks = ticks_ + (utc - local) * TicksPerSecond;
    if (ticks < 0) return DateTime(0, DateTimeKind::Utc);
    if (ticks > MaxTicks) return DateTime(MaxTicks, DateTimeKind::Utc);
    return DateTime(ticks, DateTimeKind::Utc);
}

int64_t DateTime::UnixSeconds() const {
    return (ticks_ - UnixEpochTicks) / TicksPerSecond;
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Howard Hinnant's algorithms for the proleptic Gregorian calendar.
int64_t DateTime::DaysFromCivil(int64_t year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yoe = year - era * 400;
    const int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146'097 + doe - 719'468;
}

void DateTime::CivilFromDays(int64_t days, int64_t& year, int& month, int& day) {
    days += 719'468;
    const int64_t era = (days >= 0 ? days : days - 146'096) / 146'097;
    const int64_t doe = days - era * 146'097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = yoe + era * 400 + (month <= 2 ? 1 : 0);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, fraction = 0;
    if (!ReadNumber(text, pos, 4, 4, year)) return std::nullopt;
    if (pos >= text.size()) return std::nullopt;
    const char sep = text[pos];
    if (sep != '-' && sep != '/' && sep != '.') return std::nullopt;
    ++pos;
    if (!ReadNumber(text, pos, 1, 2, month) || !ReadChar(text, pos, sep) || !ReadNumber(text, pos, 1, 2, day))
        return std::nullopt;
    if (pos < text.size()) {
        if (text[pos] == 'T') {
            ++pos;
        } else {
            if (!std::isspace(static_cast<unsigned char>(text[pos]))) return std::nullopt;
            while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
        }
        if (!ReadNumber(text, pos, 1, 2, hour) || !ReadChar(text, pos, ':') ||
            !ReadNumber(text, pos, 2, 2, minute))
            return std::nullopt;
        if (ReadChar(text, pos, ':')) {
            if (!ReadNumber(text, pos, 2, 2, second)) return std::nullopt;
            if (ReadChar(text, pos, '.')) {
                const size_t start = pos;
                if (!ReadNumber(text, pos, 1, 7, fraction)) return std::nullopt;
                for (size_t digits = pos - start; digits < 7; ++digits) fraction *= 10;
            }
        }
        if (pos != text.size()) return std::nullopt;
    }
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59)
        return std::nullopt;
    DateTime result(year, month, day, hour, minute, second);
    result.ticks_ += fraction;
    return result;
}

}  // namespace tez

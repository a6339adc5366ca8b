// Conversions between dates and Unix timestamps, the epoch taken in the kind (UTC, local or
// unspecified) of the date given: no time-zone conversion happens.
#pragma once

#include <cstdint>

#include "app/DateTime.h"

namespace tez {

class MainClass {
  public:
    // Seconds from 1970-01-01 00:00:00 to dateTime, rounded to the nearest, halves to even.
    static int64_t DateTimeToUnixTimestamp(const DateTime& dateTime);
    // 1970-01-01 00:00:00 of target's kind plus `timestamp` seconds.
    static DateTime UnixTimestampToDateTime(const DateTime& target, int64_t timestamp);
};

}  // namespace tez

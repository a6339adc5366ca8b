#include "app/launch/MainClass.h"

#include "core/NumberUtils.h"

namespace tez {

int64_t MainClass::DateTimeToUnixTimestamp(const DateTime& dateTime) {
    // The span's seconds as a double first, as the class library's TotalSeconds is.
    const double seconds = static_cast<double>(dateTime.Ticks() - DateTime::UnixEpochTicks) /
                           static_cast<double>(DateTime::TicksPerSecond);
    return NumberUtils::RoundToLongHalfToEven(seconds);
}

DateTime MainClass::UnixTimestampToDateTime(const DateTime& target, int64_t timestamp) {
    return DateTime::FromUnixSeconds(timestamp, target.Kind());
}

}  // namespace tez

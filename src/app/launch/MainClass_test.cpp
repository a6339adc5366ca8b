#include "app/launch/MainClass.h"

#include <gtest/gtest.h>

namespace tez {
namespace {

// Ticks of 1970-01-01 plus a number of tenths of a second.
DateTime EpochPlusTenths(int64_t tenths, DateTimeKind kind) {
    return DateTime(DateTime::UnixEpochTicks + tenths * (DateTime::TicksPerSecond / 10), kind);
}

TEST(MainClass, DateTimeToUnixTimestampRoundsHalvesToEven) {
    struct Case {
        int64_t tenths;
        int64_t seconds;
    };
    const Case cases[] = {
        {5, 0},    {15, 2}, {25, 2},
        {14, 1},   {16, 2}, {-5, 0},
        {-15, -2}, {0, 0},  {17'000'000'000, 1'700'000'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tenths);
        EXPECT_EQ(MainClass::DateTimeToUnixTimestamp(EpochPlusTenths(c.tenths, DateTimeKind::Utc)),
                  c.seconds);
    }
    // The epoch is of the same kind: a local date is not moved to UTC first.
    EXPECT_EQ(MainClass::DateTimeToUnixTimestamp(DateTime(1970, 1, 2, 0, 0, 0, DateTimeKind::Local)), 86'400);
}

TEST(MainClass, UnixTimestampToDateTimeKeepsTheTargetsKind) {
    for (DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Local, DateTimeKind::Unspecified}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const DateTime d =
            MainClass::UnixTimestampToDateTime(DateTime(2000, 5, 5, 1, 2, 3, kind), 86'400 + 61);
        EXPECT_EQ(d.Kind(), kind);
        EXPECT_EQ(d.Ticks(), DateTime(1970, 1, 2, 0, 1, 1, kind).Ticks());
        EXPECT_EQ(MainClass::DateTimeToUnixTimestamp(d), 86'400 + 61);
    }
}

}  // namespace
}  // namespace tez

#include "app/DateTime.h"

#include <gtest/gtest.h>

#include "core/CoreExceptions.h"
#include "platform/frame/Engine.h"

namespace tez {
namespace {

TEST(DateTime, FieldsAndUnixSeconds) {
    struct Case {
        int64_t unix;
        int y, mo, d, h, mi, s, dow;
    };
    const Case cases[] = {
        {0, 1970, 1, 1, 0, 0, 0, 4},
        {-1, 1969, 12, 31, 23, 59, 59, 3},
        {951'782'400, 2000, 2, 29, 0, 0, 0, 2},
        {1'700'000'000, 2023, 11, 14, 22, 13, 20, 2},
        {4'102'444'800, 2100, 1, 1, 0, 0, 0, 5},
        {-62'135'596'800, 1, 1, 1, 0, 0, 0, 1},
        {253'402'300'799, 9999, 12, 31, 23, 59, 59, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unix);
        const DateTime dt = DateTime::FromUnixSeconds(c.unix, DateTimeKind::Utc);
        EXPECT_EQ(dt.Year(), c.y);
        EXPECT_EQ(dt.Month(), c.mo);
        EXPECT_EQ(dt.Day(), c.d);
        EXPECT_EQ(dt.Hour(), c.h);
        EXPECT_EQ(dt.Minute(), c.mi);
        EXPECT_EQ(dt.Second(), c.s);
        EXPECT_EQ(dt.DayOfWeek(), c.dow);
        EXPECT_EQ(dt.UnixSeconds(), c.unix);
        EXPECT_EQ(DateTime(c.y, c.mo, c.d, c.h, c.mi, c.s).Ticks(), dt.Ticks());
    }
    EXPECT_THROW(DateTime::FromUnixSeconds(253'402'300'800, DateTimeKind::Utc), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::FromUnixSeconds(-62'135'596'801, DateTimeKind::Utc), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 4, 31, 0, 0, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 4, 30, 24, 0, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(-5, DateTimeKind::Utc), ArgumentOutOfRangeException);
}

TEST(DateTime, ToUniversalTimeReadsUnspecifiedAsDeviceLocal) {
    platform::Engine::ResetForTests();
    auto& clock = platform::Engine::UseManualClock();
    clock.SetLocalOffsetSeconds(-3 * 3600);
    const DateTime local(2023, 11, 14, 19, 13, 20);
    EXPECT_EQ(local.ToUniversalTime().UnixSeconds(), 1'700'000'000);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    const DateTime utc(2023, 11, 14, 19, 13, 20, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToUniversalTime().Ticks(), utc.Ticks());
    // Past the last representable moment it stops there, as the class library does.
    EXPECT_EQ(DateTime(DateTime::MaxTicks, DateTimeKind::Local).ToUniversalTime().Ticks(),
              DateTime::MaxTicks);
    platform::Engine::ResetForTests();
}

}  // namespace
}  // namespace tez

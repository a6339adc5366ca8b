/*
 * Checks the manual clock's two readings against each other as it is advanced, set and given a
 * zone, and the seconds conversion at its edge inputs. No test here sleeps or reads a system
 * clock.
 */
#include "platform/frame/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tez::platform {
namespace {

TEST(ManualClock, MovesOnlyWhenToldAndKeepsWallClockInStep) {
    ManualClock clock(1'000);
    EXPECT_EQ(clock.MonotonicNanoseconds(), 0);
    EXPECT_EQ(clock.UtcMilliseconds(), 1'000);
    clock.AdvanceMilliseconds(250);
    clock.SleepFor(500'000);
    EXPECT_EQ(clock.MonotonicNanoseconds(), 250'500'000);
    // The clock moved 250.5 ms in all; the wall reading drops the half and shows 1,000 + 250.
    EXPECT_EQ(clock.UtcMilliseconds(), 1'250);
    clock.Advance(-5);
    clock.AdvanceSeconds(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(clock.MonotonicNanoseconds(), 250'500'000);
    // A user setting the device's time moves the wall clock alone.
    clock.SetUtcMilliseconds(-1'500);
    EXPECT_EQ(clock.UtcMilliseconds(), -1'500);
    clock.Advance(1);
    // One nanosecond later is still inside the same millisecond when rounding down; truncation
    // would give -1,499.
    EXPECT_EQ(clock.UtcMilliseconds(), -1'500);
    EXPECT_EQ(clock.MonotonicNanoseconds(), 250'500'001);
    EXPECT_EQ(clock.LocalOffsetSeconds(0), 0);
    clock.SetLocalOffsetSeconds(-5 * 3600);
    EXPECT_EQ(clock.LocalOffsetSeconds(1'700'000'000), -5 * 3600);
}

TEST(ManualClock, SecondsToNanosecondsHasADefinedResultForEveryInput) {
    EXPECT_EQ(SecondsToNanoseconds(1.5), 1'500'000'000);
    EXPECT_EQ(SecondsToNanoseconds(-1), 0);
    EXPECT_EQ(SecondsToNanoseconds(std::nan("")), 0);
    // Infinity is cut to 9.0e9 seconds, hence exactly 9.0e18 nanoseconds.
    EXPECT_EQ(SecondsToNanoseconds(std::numeric_limits<double>::infinity()), 9'000'000'000'000'000'000);
}

}  // namespace
}  // namespace tez::platform

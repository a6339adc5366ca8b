#include "login/LoginReConnect.h"

#include <gtest/gtest.h>

#include "platform/frame/Clock.h"
#include "platform/frame/Engine.h"
#include "tests/support/FreshEngine.h"

namespace tez {
namespace {

// The dialog's date and time: the device's wall clock in its own zone, across a day and a year.
TEST(ReConnectDialog, TheDateAndTimeAreTheDevicesLocalOnes) {
    struct Case {
        int64_t utcMs;
        int32_t zone;
        const char* shown;
    };
    const Case cases[] = {
        {1'772'325'000'000, 8 * 3600, "2026-03-01 08:30:00"},  {1'772'325'000'000, 0, "2026-03-01 00:30:00"},
        {1'772'325'000'000, -5 * 3600, "2026-02-28 19:30:00"}, {1'798'761'599'999, 0, "2026-12-31 23:59:59"},
        {1'798'761'599'999, 3600, "2027-01-01 00:59:59"},
    };
    test::FreshEngine engine;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        platform::ManualClock& clock = platform::Engine::UseManualClock(c.utcMs);
        clock.SetLocalOffsetSeconds(c.zone);
        EXPECT_EQ(LoginReConnect::DeviceDateTime(), c.shown);
    }
}

}  // namespace
}  // namespace tez

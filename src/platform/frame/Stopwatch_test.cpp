/*
 * Drives one stopwatch through start, stop, resume, restart and reset on a manual clock, so the
 * expected readings are exact.
 */
#include "platform/frame/Stopwatch.h"

#include <gtest/gtest.h>

#include "platform/frame/Engine.h"

namespace tez::platform {
namespace {

TEST(Stopwatch, ReadsTheEngineClockInWholeMilliseconds) {
    Engine::ResetForTests();
    ManualClock& clock = Engine::UseManualClock();
    Stopwatch watch;
    clock.AdvanceMilliseconds(100);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 0);  // not started

    watch.Start();
    clock.Advance(1'999'999);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 1);
    watch.Stop();
    clock.AdvanceMilliseconds(50);
    EXPECT_EQ(watch.ElapsedNanoseconds(), 1'999'999);
    watch.Start();
    clock.AdvanceMilliseconds(3);
    // The kept 1'999'999 ns plus 3'000'000 ns make 4'999'999 ns, which truncates to 4; the 50 ms
    // while stopped do not count.
    EXPECT_EQ(watch.ElapsedMilliseconds(), 4);

    watch.Restart();
    EXPECT_EQ(watch.ElapsedMilliseconds(), 0);
    clock.AdvanceMilliseconds(7);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 7);
    watch.Reset();
    EXPECT_FALSE(watch.IsRunning());
    EXPECT_EQ(watch.ElapsedMilliseconds(), 0);
}

}  // namespace
}  // namespace tez::platform

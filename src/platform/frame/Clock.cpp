/*
 * Implements the real clock on the system's steady and wall clocks, and a manual one whose two
 * counters move together through Advance. Fractional seconds become whole nanoseconds in one
 * function, so rounding and limits are settled there.
 */
#include "platform/frame/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

namespace tez::platform {

int64_t SecondsToNanoseconds(double seconds) {
    // About 290 years of nanoseconds fit in 64 bits; longer spans are cut there.
    constexpr double kMaxSeconds = 9.0e9;
    // Negated so that NaN, for which every comparison is false, returns here too.
    if (!(seconds > 0)) return 0;
    // Cut before multiplying: the product is at most 9.0e18, under the 64-bit limit of about
    // 9.22e18, so even infinity converts.
    return static_cast<int64_t>(std::llround(std::min(seconds, kMaxSeconds) * 1e9));
}

int64_t SteadyClock::MonotonicNanoseconds() const {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int64_t SteadyClock::UtcMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int32_t SteadyClock::LocalOffsetSeconds(int64_t utcSeconds) const {
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return 0;
    return static_cast<int32_t>(local.tm_gmtoff);
}

void SteadyClock::SleepFor(int64_t nanoseconds) {
    if (nanoseconds > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(nanoseconds));
}

int64_t ManualClock::UtcMilliseconds() const {
    // Floor, so a wall clock before 1970 still reads whole past milliseconds.
    int64_t ms = utcNs_ / 1'000'000;
    // Division truncates toward zero: -1 ns gives 0 with remainder -1, and this step makes it -1
    // ms.
    if (utcNs_ % 1'000'000 < 0) --ms;
    return ms;
}

void ManualClock::Advance(int64_t nanoseconds) {
    // Ignoring negative steps keeps the monotonic reading from running backwards.
    if (nanoseconds <= 0) return;
    monotonicNs_ += nanoseconds;
    utcNs_ += nanoseconds;
}

void ManualClock::AdvanceSeconds(double seconds) {
    Advance(SecondsToNanoseconds(seconds));
}

}  // namespace tez::platform

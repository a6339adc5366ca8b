// The clock the engine reads: a monotonic counter for frame and real time, and the device's
// UTC wall clock. The program runs on SteadyClock; tests install a ManualClock and move it
// themselves, so every time the engine and the game see is decided by the test.
#pragma once

#include <cstdint>

namespace tez::platform {

// Seconds as whole nanoseconds: non-positive and NaN give 0, spans beyond about 290 years are cut.
int64_t SecondsToNanoseconds(double seconds);

class IClock {
  public:
    virtual ~IClock() = default;
    // Monotonic reading in nanoseconds; only differences mean anything.
    virtual int64_t MonotonicNanoseconds() const = 0;
    // The device's UTC clock: milliseconds since 1970-01-01 00:00:00.
    virtual int64_t UtcMilliseconds() const = 0;
    // The device's time zone: seconds east of UTC in force at that UTC moment.
    virtual int32_t LocalOffsetSeconds(int64_t utcSeconds) const = 0;
    // Waits (or, for a manual clock, moves on) by the given time; non-positive waits return at once.
    virtual void SleepFor(int64_t nanoseconds) = 0;
};

class SteadyClock final : public IClock {
  public:
    int64_t MonotonicNanoseconds() const override;
    int64_t UtcMilliseconds() const override;
    int32_t LocalOffsetSeconds(int64_t utcSeconds) const override;
    void SleepFor(int64_t nanoseconds) override;
};

// Moves only when told: Advance and SleepFor move the monotonic reading and the wall clock
// together, so real time and device time stay in step as on a device. Its device zone is a
// fixed offset, UTC unless set.
class ManualClock final : public IClock {
  public:
    explicit ManualClock(int64_t utcMilliseconds = 1'700'000'000'000) : utcNs_(utcMilliseconds * 1'000'000) {}

    int64_t MonotonicNanoseconds() const override { return monotonicNs_; }
    int64_t UtcMilliseconds() const override;
    int32_t LocalOffsetSeconds(int64_t) const override { return localOffsetSeconds_; }
    void SleepFor(int64_t nanoseconds) override { Advance(nanoseconds); }

    void Advance(int64_t nanoseconds);
    void AdvanceSeconds(double seconds);
    void AdvanceMilliseconds(int64_t milliseconds) { Advance(milliseconds * 1'000'000); }
    // Sets the wall clock alone, as a user changing the device's time would.
    void SetUtcMilliseconds(int64_t utcMilliseconds) { utcNs_ = utcMilliseconds * 1'000'000; }
    void SetLocalOffsetSeconds(int32_t seconds) { localOffsetSeconds_ = seconds; }

  private:
    int64_t monotonicNs_ = 0;
    int64_t utcNs_;
    int32_t localOffsetSeconds_ = 0;
};

}  // namespace tez::platform

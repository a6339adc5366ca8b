// A stopwatch over the engine's clock (Engine::Clock), so a test that moves the clock moves it.
// Reads whole elapsed milliseconds, truncated, like the class library's stopwatch.
#pragma once

#include <cstdint>

namespace tez::platform {

class Stopwatch {
  public:
    void Start();
    void Stop();
    void Reset();
    void Restart();
    bool IsRunning() const { return running_; }
    int64_t ElapsedMilliseconds() const;
    int64_t ElapsedNanoseconds() const;

  private:
    bool running_ = false;
    int64_t startNs_ = 0;
    int64_t accumulatedNs_ = 0;
};

}  // namespace tez::platform

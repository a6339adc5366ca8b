// The progress line of a long battle: shown on the error stream once the battle has run for a
// while, the same line rewritten (at most five times a second), and cleared when the line goes.
// The clock is a parameter so that a test decides the time.
#pragma once

#include <chrono>
#include <functional>
#include <iosfwd>
#include <string>

namespace tez {

class BattleProgress {
  public:
    using Clock = std::chrono::steady_clock;

    explicit BattleProgress(std::ostream& err, std::function<Clock::time_point()> now = Clock::now);
    ~BattleProgress();
    BattleProgress(const BattleProgress&) = delete;
    BattleProgress& operator=(const BattleProgress&) = delete;

    // The line now; nothing before one second, nor within 200 ms of the last one shown.
    void Update(const std::string& text);

  private:
    std::ostream& err_;
    std::function<Clock::time_point()> now_;
    Clock::time_point start_;
    Clock::time_point last_;
    bool shown_ = false;
    std::size_t width_ = 0;
};

}  // namespace tez

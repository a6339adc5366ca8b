/*
 * Keeps one status line on a stream by rewriting it in place: a carriage return goes back to its
 * start, and the destructor blanks it if it was shown.
 */
#include "main/BattleProgress.h"

#include <ostream>
#include <utility>

namespace tez {

BattleProgress::BattleProgress(std::ostream& err, std::function<Clock::time_point()> now)
    : err_(err), now_(std::move(now)), start_(now_()), last_(start_) {}

BattleProgress::~BattleProgress() {
    if (shown_) err_ << "\r" << std::string(width_, ' ') << "\r" << std::flush;
}

void BattleProgress::Update(const std::string& text) {
    const Clock::time_point now = now_();
    if (now - start_ < std::chrono::seconds(1) || (shown_ && now - last_ < std::chrono::milliseconds(200)))
        return;
    last_ = now;
    shown_ = true;
    err_ << "\r" << text;
    // A shorter line than the last one must cover all of it.
    if (text.size() < width_) err_ << std::string(width_ - text.size(), ' ');
    err_ << std::flush;
    // Grows to the widest line: after "round 12" (8), "r 2" gets 5 spaces.
    if (text.size() > width_) width_ = text.size();
}

}  // namespace tez

/*
 * Drives the progress line with a hand-set clock and compares every byte written, carriage returns
 * and padding included.
 */
#include "main/BattleProgress.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tez::test {
namespace {

using namespace std::chrono_literals;

TEST(BattleProgress, ShowsTheLineOnlyForALongBattleAndClearsIt) {
    struct Step {
        std::chrono::milliseconds at;
        const char* text;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::string shown;  // what the stream holds at the end, the clearing included
    };
    const Case cases[] = {
        {"a short battle shows nothing", {{0ms, "a"}, {999ms, "b"}}, ""},
        {"after a second; a shorter line covers the longer one; cleared to its width",
         {{500ms, "round 1"}, {1000ms, "round 12"}, {1300ms, "r 2"}},
         "\rround 12\rr 2     \r        \r"},
        {"at most five times a second",
         {{1000ms, "x1"}, {1100ms, "x2"}, {1199ms, "x3"}, {1200ms, "x4"}},
         "\rx1\rx4\r  \r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream err;
        const BattleProgress::Clock::time_point start{};
        std::chrono::milliseconds now{0};
        {
            // The lambda reads now by reference, so each step sets it before calling Update. The
            // object is built at 0 ms, which makes a step's time the age of the battle.
            BattleProgress progress(err, [&] { return start + now; });
            for (const Step& s : c.steps) {
                now = s.at;
                progress.Update(s.text);
            }
        }
        // Checked after the inner block, because the clearing is written by the destructor.
        EXPECT_EQ(err.str(), c.shown);
    }
}

}  // namespace
}  // namespace tez::test

// The scrolling marquee's entry for new lines, and its start. Its least form records each line:
// no marquee controller exists yet, so the line is dropped, as when none is on screen; Show
// keeps its once-per-process guard, and placing the marquee on the top canvas comes with the
// marquee. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace tez {

class MobileText {
  public:
    struct Line {
        std::string text;
        bool jumpQueue = false;
        bool immediate = false;
    };
    static inline std::vector<Line> addTextCalls;

    static void AddText(const std::string& text, bool jumpQueue, bool immediate) {
        addTextCalls.push_back({text, jumpQueue, immediate});
    }
    // Once per process.
    static inline bool shown = false;
    static void Show() { shown = true; }

    static void ResetForTests() {
        addTextCalls.clear();
        shown = false;
    }
};

}  // namespace tez

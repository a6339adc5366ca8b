// The system clipboard as state: the text last put on it, which a read gives back, and every
// text put on it in order, so a test can see what reached it. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/state/ProgramState.h"

namespace tez::platform {

class Clipboard {
  public:
    static void SetText(std::string_view text);
    // "" before any text was put on it.
    static const std::string& GetText() { return text_; }
    static const std::vector<std::string>& Written() { return written_; }

  private:
    static inline ProgramState<std::string> text_{"Clipboard.text_"};
    static inline ProgramState<std::vector<std::string>> written_{"Clipboard.written_"};
};

}  // namespace tez::platform

// The main screen's bottom bar, as the world-map window shows it. Its least form places the bar's
// template under the named parent of the window (once) and keeps the switch state asked for; the
// bar's buttons come with the bars' subsystem. Main thread only.
#pragma once

#include <string>

#include "core/state/ProgramState.h"

namespace tez {

class BottomBarUIControl {
  public:
    static constexpr const char* kPath = "Prefab/Main/MainUI/BottomBarUI.prefab";

    // switchState -1 keeps the bar's current tab.
    static void ShowBottomBarControl(const std::string& window, const std::string& parent, int switchState);

    static inline ProgramState<int> shownSwitchState{"BottomBarUIControl.shownSwitchState", -2};
};

}  // namespace tez

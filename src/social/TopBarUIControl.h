// The main screen's top bar, as the world-map window shows it. Its least form places the bar's
// template under the named parent of the window (once; a second call keeps it) and keeps the
// data listeners' switch; the bar's widgets, its data and its player-info click come with the
// bars' subsystem. Main thread only.
#pragma once

#include <string>

#include "core/state/ProgramState.h"

namespace tez {
namespace platform {
class SceneObject;
}

class TopBarUIControl {
  public:
    static constexpr const char* kPath = "Prefab/Main/MainUI/TopBarUI.prefab";

    // The bar under the parent element of the open window; nothing when either is missing.
    static void ShowTopBarControl(const std::string& window, const std::string& parent, int style);
    static void InitDtLsEvt() { dataListening = true; }
    static void DisDtLsEvt() { dataListening = false; }

    static inline ProgramState<bool> dataListening{"TopBarUIControl.dataListening", false};
    // The style of the last bar shown.
    static inline ProgramState<int> shownStyle{"TopBarUIControl.shownStyle", -1};
};

// The bar's template under the parent element of the open window, placed once: the bar, or null
// when the window, the parent or the template is missing.
platform::SceneObject* PlaceBarUnder(const std::string& window, const std::string& parent, const char* path);

}  // namespace tez

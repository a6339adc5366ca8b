/*
 * Places the bar through PlaceBarUnder and records the switch state only when a bar is there.
 */
#include "social/BottomBarUIControl.h"

#include "social/TopBarUIControl.h"

namespace tez {

void BottomBarUIControl::ShowBottomBarControl(const std::string& window, const std::string& parent,
                                              int switchState) {
    if (PlaceBarUnder(window, parent, kPath) != nullptr) shownSwitchState = switchState;
}

}  // namespace tez

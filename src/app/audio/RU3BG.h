// Chooses the music for the screen that is showing: a battle track in battle, a map track on the
// world map, the login track on the login screen. Main thread only.
#pragma once

#include <string>

#include "core/ServiceHook.h"

namespace tez {

class RU3BG {
  public:
    // Whether the window of that name is open (ModManage.GetModBaseByName); default: none is, as
    // before the window framework is up.
    static inline ServiceHook<bool(const std::string&)> isModOpen{"RU3BG.isModOpen",
                                                                  [](const std::string&) { return false; }};

    // An empty name takes the first open of "WarChessMod", "WorldMapPVEMod", "LoginMainbtnListMod".
    static void PlayBGAuto(std::string modName = {});
    // "fight0" to "fight3", at random.
    static void PlayFightBG();
    // "map0" to "map2", at random.
    static void PlayMapBG();
    static void StopBG();
};

}  // namespace tez

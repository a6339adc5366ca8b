// The parameter record of the mission-list window "MissionListMod": the tab it shows. The window
// itself comes with the missions' list. Main thread only.
#pragma once

#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_MissionListMod : public ModPar {
  public:
    static constexpr const char* kModName = "MissionListMod";

    // -1 asks for the remembered tab.
    int typeTabIndex = -1;
};

}  // namespace tez

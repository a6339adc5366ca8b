// The parameter record of the mission-list window "MissionListMod": the tab it shows, remembered
// per role. Its members are built with the window (MissionListMod.cpp). Main thread only.
#pragma once

#include <string>

#include "core/json/JsonData.h"
#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_MissionListMod : public ModPar {
  public:
    static constexpr const char* kModName = "MissionListMod";
    static constexpr const char* kTabIndexKey = "MissionListMod_tabIndex";
    // -1: the remembered tab.
    int typeTabIndex = -1;
    // Not read by the window.
    std::string keyMissID;

    // The "tab" of keyMissID's entry in a task object, or -1 when it has none.
    static int GetTIndex(const TezJson::JsonData& kvObj, const std::string& keyMissID);
    // -1 becomes the remembered tab.
    void SortPar();
    // Sets the tab and remembers it for the role.
    void SetTabIndex(int val);
};

}  // namespace tez

// The record of the general information window "GeneralInfoMod": the general shown first, the
// generals its left and right buttons step through, and the pane it opens on. Every window that
// shows a general opens it by name with this record. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "roledata/GenDicCls.h"
#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_GeneralInfoMod : public ModPar {
  public:
    static constexpr const char* kModName = "GeneralInfoMod";
    // The panes by tabIndex.
    static constexpr int kTabAttributes = 0, kTabSkills = 1, kTabVices = 2, kTabWives = 3, kTabEquipment = 4,
                         kTabTroopMaps = 5;

    std::string genId;
    // In the opener's order, shared with it; empty: no stepping.
    std::vector<std::shared_ptr<GenDicCls>> genList;
    // Take genId again each time the window is activated.
    bool isRef = false;
    int tabIndex = kTabAttributes;
};

}  // namespace tez

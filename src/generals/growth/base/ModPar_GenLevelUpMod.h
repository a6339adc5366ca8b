// The record of the level-up window "GenLevelUpMod": which general went from which level to
// which. The window itself comes with the general growth windows. Main thread only.
#pragma once

#include <string>

#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_GenLevelUpMod : public ModPar {
  public:
    static constexpr const char* kModName = "GenLevelUpMod";

    std::string genId;
    int lv0 = 0;
    int lv1 = 0;
};

}  // namespace tez

// The campaign map window's record: whether this opening is the map's first, or one after a
// battle with recorded windows waiting to be reopened over it.
#pragma once

#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_WorldMapPVEMod : public ModPar {
  public:
    bool isFirstOpen = true;
};

}  // namespace tez

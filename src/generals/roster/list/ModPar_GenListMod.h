// The record of the roster window "GenListMod". Its openers pass none and the window reads
// neither field. Main thread only.
#pragma once

#include <cstdint>

#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_GenListMod : public ModPar {
  public:
    int32_t teamIndex = 0;
    int32_t showIndex = 0;
};

}  // namespace tez

// The record of the mini-game's entry window "MatchLookingMainGameMod": the difficulty to start
// with.
#pragma once

#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_MatchLookingMainGameMod : public ModPar {
  public:
    int difficultyLevel = 0;
};

}  // namespace tez

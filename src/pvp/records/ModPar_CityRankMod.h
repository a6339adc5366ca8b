// The record of the city ranking window "CityRankMod": the city whose ranks it shows.
#pragma once

#include <string>

#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_CityRankMod : public ModPar {
  public:
    std::string cityID;
};

}  // namespace tez

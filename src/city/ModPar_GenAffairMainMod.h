// The record of the affairs window "GenAffairMainMod", opened from the world map's affairs
// button. It carries nothing yet; the window and its fields come with the inner city.
#pragma once

#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_GenAffairMainMod : public ModPar {};

}  // namespace tez

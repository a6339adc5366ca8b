// The record of the equipment information window "GenEquipInfoMod": which equipment, the
// player's item when it is one, and where the tapped cell sits so the window can open beside
// it. Main thread only.
#pragma once

#include <string>

#include "platform/scene/Vector.h"
#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_GenEquipInfoMod : public ModPar {
  public:
    static constexpr const char* kModName = "GenEquipInfoMod";

    std::string equipId;
    // May stay empty.
    std::string equipKey;
    // 1 when opened from an item cell.
    int style = 0;
    // The tapped cell's top-left corner in the top canvas's local coordinates, and its size.
    platform::Vector2 startVec{0, 0};
    platform::Vector2 sizeVec{0, 0};
};

}  // namespace tez

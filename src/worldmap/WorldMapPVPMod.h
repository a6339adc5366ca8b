// The PVP world map window, in the least form the map actions need: the move target when the
// campaign map window is not open. Its cities, tips and moves come with the PVP subsystem; until
// then its arrival and join calls do nothing.
#pragma once

#include <string>
#include <string_view>

#include "ui/framework/TezModBase.h"

namespace tez {

class WorldMapPVPMod : public TezModBase {
  public:
    static constexpr const char* kModName = "WorldMapPVPMod";
    static constexpr std::string_view cityTipChildStylePVPPath =
        "Prefab/Main/WorldMapPVE/CityTipChildStylePVP.prefab";
    WorldMapPVPMod() : TezModBase(kModName) {}

    void JoinCity(const std::string& /*cityID*/, int /*teamIndex*/) {}
    void MovingDone(int /*teamIndex*/, const std::string& /*cityID*/) {}
};

}  // namespace tez

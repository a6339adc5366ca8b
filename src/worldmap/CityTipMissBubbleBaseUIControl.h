// The base of the mission bubbles a city tip hosts: the mission it shows. The concrete bubbles
// (the world boss's, the rebels') derive from it and redraw in their SetMiss. Main thread only.
#pragma once

#include <string>

#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class CityTipMissBubbleBaseUIControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "CityTipMissBubbleBaseUIControl";

    std::string Area;
    std::string MID;

    virtual void SetMiss(const std::string& area, const std::string& missionId) {
        Area = area;
        MID = missionId;
    }

    template <class Table>
    static void BindJsonFields(Table&) {}
};

}  // namespace tez

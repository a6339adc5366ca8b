// The names of the events that carry generals to the heads-up display's panels.
#pragma once

namespace tez {

class VSGenInfoUIEvent {
  public:
    // Payload: a GenDataPtr, or none.
    static constexpr const char* VSShowGenInfo = "VSShowGenInfo";
    // Payload: the skill target (GenDataPtr), none, or a bool false that only ends the preview.
    static constexpr const char* VSShowGenInfo_skillTarget = "VSShowGenInfo_skillTarget";
    // Payload: std::vector<GenDataPtr> of two, the deployment's pick and a second general.
    static constexpr const char* ShowGenInfo_NoStart = "ShowGenInfo_NoStart";
    static constexpr const char* ShowGenInfo_King = "ShowGenInfo_King";
    static constexpr const char* ShowGenInfo_Doctor = "ShowGenInfo_Doctor";
    // Raised by the panels at each redraw of a board general; payload the general or none.
    static constexpr const char* VSShowGenInfo_ShowNormalGenInfo = "VSShowGenInfo_ShowNormalGenInfo";
};

}  // namespace tez

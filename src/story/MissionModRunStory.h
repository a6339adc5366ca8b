// First-open stories: a window whose name has a mission "modRunFirst_" + name in "P_Nor_Miss"
// plays that mission's story the first time the player sees it. Window openings only raise a
// flag; a 50 ms timer checks whatever window is on top at its next tick, so several openings
// between two ticks give one check. Started and disposed with the data services. Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Notice.h"
#include "roledata/DataExtendSingleton.h"

namespace tez {

class MissionModRunStory : public DataExtendSingleton<MissionModRunStory> {
  public:
    static constexpr std::string_view NAME = "MissionModRunStory";

    // A window was opened since the last check; true when the instance is made, so the first
    // tick after the first start checks the top window.
    bool chkRunNextFrame = true;
    uint32_t timeFrameID = 0;

    void ModChangeEvt(const std::string& eventType, const std::any& data);
    void ChkFrameFunc(uint32_t timerID);
    // The first-open story of the window (the top window's when modName is empty); with force
    // it plays even when the mission is complete.
    void RunFirstRunModStory(const std::string& modName, bool force);

  protected:
    void InitEvt() override;
    void DisEvt() override;

  private:
    friend class DataExtendSingleton<MissionModRunStory>;
    MissionModRunStory() = default;

    NoticeSubscription modOpenSub_;
};

}  // namespace tez

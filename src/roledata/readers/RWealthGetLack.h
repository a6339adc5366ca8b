// What the player is shown for a lack: the guide story "lack_<type>_<id>" of the area
// "P_Nor_Miss" when the designers made one (run through the default guide mission when the area
// has no mission of that id), else the message as a fly-up text. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class RWealthGetLack {
  public:
    using JsonData = TezJson::JsonData;

    static constexpr std::string_view NAME = "RWealthGetLack";
    static constexpr std::string_view DEF_LACK_MID = "defLackMiss_0_0_0";
    static constexpr std::string_view LACK_AREA = "P_Nor_Miss";

    struct MissionRun {
        std::string opener, area, missId;
        int defStoryIndex = 0, parIndex = 0;
        bool forcePlay = false;
    };
    // What the defaults saw, for the subsystems not built yet.
    static inline ProgramState<std::vector<std::string>> flownUp{"RWealthGetLack.flownUp"};
    static inline ProgramState<std::vector<MissionRun>> missionsRun{"RWealthGetLack.missionsRun"};

    // FlyUpText.AddFlyUpText(text) with the widget's default look; installed by the controls.
    // Default: records the text in flownUp.
    static inline ServiceHook<void(const std::string& text)> addFlyUpText{
        "RWealthGetLack.addFlyUpText", [](const std::string& text) { flownUp.push_back(text); }};
    // RunMissionManager.TryRunMission; installed by the story subsystem. Default: records the
    // call in missionsRun and starts nothing (false).
    static inline ServiceHook<bool(const MissionRun& run)> tryRunMission{"RWealthGetLack.tryRunMission",
                                                                         [](const MissionRun& run) {
                                                                             missionsRun.push_back(run);
                                                                             return false;
                                                                         }};

    static void ReportAndTryGetLack(int32_t lackType, std::string_view lackId, std::string_view lackMsg,
                                    int64_t lackNum, int64_t needNum);
    // The default guide mission (made once and kept) with its "actionData" set to storyID.
    static JsonData GetDefLackMissObj(std::string_view storyID);
};

}  // namespace tez

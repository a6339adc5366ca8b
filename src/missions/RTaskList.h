// The configured task list ("taskList": per map id and "def", mission id -> {"area", "tab",
// "weight", "wizardBtn", "rwdType", "rwdID", ...}) as the world map's mission button asks it: the
// red point over a tab and the click on a task. Its least form; the task values, their buttons,
// ranks and extra fights come with the missions' list. Main thread only.
#pragma once

#include <string>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"

namespace tez {

class RTaskList {
  public:
    static constexpr const char* NAME = "RTaskList";

    // The whole table; null when it is missing.
    static TezJson::JsonData GetTaskListCFG();
    // A task of the current map's group or of "def" (tab -1: any tab) that may show and can be
    // completed, or has an extra reward waiting. False when the map has no group.
    static bool CaseTaskCanCompOrRwdGet(int tabIndex);
    // The click on a task: nothing without a working connection (a reconnect starts); a running
    // mission that may show is focused on the map when its city is there (closeTopMod set, the
    // mission marked as the focused one) or run at once when not; a completed one with its extra
    // reward waiting claims it; anything else says why not ("MissionListMod_missNotOpen").
    static void TryDoMissFunc(const std::string& opener, int tabIndex, const std::string& area,
                              const std::string& missID, bool& closeTopMod);

    // RCurMapInfo.FocusPveMapCityPlayMiss, which the world map defines; installed by its
    // registration. Default: nothing moves.
    static inline ServiceHook<void(const std::string& area, const std::string& missID)> focusPveMapCityPlayMiss{
        "RTaskList.focusPveMapCityPlayMiss", [](const std::string&, const std::string&) {}};
};

}  // namespace tez

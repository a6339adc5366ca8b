/*
 * Turns MOD_OPEN notices into at most one mission start per timer tick. InitEvt sets up the
 * listener and the timer, ModChangeEvt sets chkRunNextFrame, and ChkFrameFunc consumes it and
 * calls RunFirstRunModStory. DisEvt has to remove both, since both hold a pointer to this
 * instance.
 */
#include "story/MissionModRunStory.h"

#include "app/TimeTaskManager.h"
#include "config/tables/MissionCFG.h"
#include "core/Notice.h"
#include "missions/AreaMissions.h"
#include "story/RunMissionManager.h"
#include "ui/framework/UIClass.h"

namespace tez {

void MissionModRunStory::InitEvt() {
    DataExtendSingleton::InitEvt();
    modOpenSub_ =
        Notice::AddListener("MOD_OPEN", NoticeCallback::Of<&MissionModRunStory::ModChangeEvt>(this), 0);
    timeFrameID = TimeTaskManager::AddTimer(50, 50, 0, [this](uint32_t id) { ChkFrameFunc(id); });
}

void MissionModRunStory::DisEvt() {
    if (timeFrameID != 0) {
        TimeTaskManager::DelTimer(timeFrameID);
        timeFrameID = 0;
    }
    modOpenSub_.Reset();
    DataExtendSingleton::DisEvt();
}

void MissionModRunStory::ModChangeEvt(const std::string&, const std::any&) {
    chkRunNextFrame = true;
}

void MissionModRunStory::ChkFrameFunc(uint32_t) {
    if (!chkRunNextFrame) return;
    // Cleared before the run, so a window opened while the story starts raises it again for the
    // next tick.
    chkRunNextFrame = false;
    RunFirstRunModStory({}, false);
}

void MissionModRunStory::RunFirstRunModStory(const std::string& modName, bool force) {
    std::string name = modName;
    if (name.empty()) {
        const TezModBase* top = UIClass::GetTopUIModBase();
        if (top == nullptr) return;
        name = top->MODNAME;
    }
    if (name.empty()) return;
    const std::string missId = "modRunFirst_" + name;
    const std::string area = "P_Nor_Miss";
    const TezJson::JsonData cfg = MissionCFG::GetMissCFG(area, missId);
    // The lookup comes before the force test, so force cannot start a story for a window without a
    // mission.
    if (cfg.IsNull()) return;
    if (force || !AreaMissions::IsMissComplete(area, missId))
        RunMissionManager::TryRunMission(std::string(NAME), area, missId, 0, 0, true);
}

}  // namespace tez

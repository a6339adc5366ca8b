#include "missions/RTaskList.h"

#include <initializer_list>

#include "config/ExcelCfgInfo.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/tables/MissionCFG.h"
#include "config/tables/MissionCFGInfo.h"
#include "core/json/JsonObjectUtils.h"
#include "missions/AreaMissions.h"
#include "missions/MissionFun.h"
#include "net/requests/ReqGen.h"
#include "net/requests/ReqMission.h"
#include "ui/controls/FlyUpText.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;

namespace {

bool ExtraRwdWaiting(const JsonData& entry, const std::string& area, const std::string& missID) {
    const bool extraRwdExist = JsonObjectUtils::GetInt(entry, "rwdType", 0) == 2 &&
                               !JsonObjectUtils::GetString(entry, "rwdID", "").empty();
    return extraRwdExist && AreaMissions::IsMissComplete(area, missID) && !AreaMissions::IsMissClosed(area, missID) &&
           AreaMissions::GetInt(area, missID, "extraRwdGet", 0) != 1;
}

// The entry of the mission in the map's group, then in "def" (tab -1: any tab); null when none.
JsonData FindEntry(int tabIndex, const std::string& missID) {
    const JsonData table = RTaskList::GetTaskListCFG();
    if (table.IsNull() || !table.IsObject()) return JsonData(nullptr);
    for (const std::string& group : {RCurMapInfo::GetMapID(), std::string("def")}) {
        if (!table.ContainsKey(group)) continue;
        const JsonData tasks = table[group];
        if (!tasks.IsObject() || !tasks.ContainsKey(missID)) continue;
        const JsonData entry = tasks[missID];
        if (tabIndex == -1 || JsonObjectUtils::GetInt(entry, "tab", 0) == tabIndex) return entry;
    }
    return JsonData(nullptr);
}

}  // namespace

JsonData RTaskList::GetTaskListCFG() { return GameCFG::GetConfig(std::string(ExcelCfgInfo::taskList)); }

bool RTaskList::CaseTaskCanCompOrRwdGet(int tabIndex) {
    const JsonData table = GetTaskListCFG();
    const std::string mapID = RCurMapInfo::GetMapID();
    if (table.IsNull() || !table.IsObject() || !table.ContainsKey(mapID)) return false;
    for (const std::string& group : {mapID, std::string("def")}) {
        if (!table.ContainsKey(group)) continue;
        const JsonData tasks = table[group];
        if (!tasks.IsObject()) continue;
        for (const auto& key : tasks.Keys()) {
            const std::string missID(key.View());
            const JsonData entry = tasks[missID];
            if (tabIndex != -1 && JsonObjectUtils::GetInt(entry, "tab", 0) != tabIndex) continue;
            const std::string area =
                MissionCFGInfo::GetAreaFromK(JsonObjectUtils::GetString(entry, "area", "")).value_or(std::string());
            if (MissionCFG::GetMissCFG(area, missID).IsNull()) continue;
            if (!MissionFun::CanMissShow(area, missID, 0, true)) continue;
            // Running with its finish terms met, or complete with the extra reward not yet taken.
            const bool finishable = AreaMissions::IsMissRunning(area, missID) &&
                                    MissionCFG::GetMissCFGValueDirect(area, missID).hasFinishTerm &&
                                    MissionFun::CanMissFinish(area, missID, 0, true);
            if (finishable || ExtraRwdWaiting(entry, area, missID)) return true;
        }
    }
    return false;
}

void RTaskList::TryDoMissFunc(const std::string& opener, int tabIndex, const std::string& area,
                              const std::string& missID, bool& closeTopMod) {
    closeTopMod = false;
    if (!ReqGen::chkNetOkReConnect()) return;
    if (!AreaMissions::IsMissComplete(area, missID) && AreaMissions::IsMissRunning(area, missID)) {
        if (!MissionFun::CanMissShow(area, missID, 0, true)) {
            FlyUpText::AddFlyUpText(LanguageCFG::GetText("MissionListMod_missNotOpen"));
            return;
        }
        const std::string city = AreaMissions::GetMissCity(area, missID).value_or(std::string());
        if (RCurMapInfo::GetCityCFG(city).IsNull()) {
            AreaMissions::tryRunMission(opener, area, missID, 0, 0, false);
            return;
        }
        closeTopMod = true;
        AreaMissions::forcusMissID = missID;
        focusPveMapCityPlayMiss(area, missID);
        return;
    }
    if (AreaMissions::IsMissComplete(area, missID)) {
        if (ExtraRwdWaiting(FindEntry(tabIndex, missID), area, missID)) ReqMission::ReqGetMissExtraRwd(area, missID);
        return;
    }
    FlyUpText::AddFlyUpText(LanguageCFG::GetText("MissionListMod_missNotOpen"));
}

}  // namespace tez

// The mission timer: one 50 ms timer while the player is logged in regroups the cities, plays
// the automatic missions and asks the game server to refresh the mission lists.
#include "missions/AreaMissions.h"

#include <algorithm>
#include <charconv>

#include "app/CookieUtils.h"
#include "app/GameTime.h"
#include "app/TimeTaskManager.h"
#include "battle/ui/WarChessMod.h"
#include "config/tables/MissionCFG.h"
#include "config/tables/MissionCFGInfo.h"
#include "core/Notice.h"
#include "core/PowerSort.h"
#include "core/json/StpKeys.h"
#include "missions/MissCacheValue.h"
#include "missions/MissionCity.h"
#include "missions/MissionFun.h"
#include "missions/base/MissionCondition.h"
#include "net/requests/RefMissPm.h"
#include "net/requests/ReqMission.h"
#include "platform/frame/Engine.h"
#include "roledata/DataDictionary.h"
#include "roledata/MissDicCls.h"
#include "roledata/listen/DataSyncListener.h"
#include "teams/base/RFightTeams.h"
#include "ui/framework/UIClass.h"

namespace tez {

using TezJson::StpKeys;

namespace {

constexpr std::string_view kWorldMap = "WorldMapPVEMod";
constexpr std::string_view kInnerCity = "CitysMod";
// An area the start and close check passes over and the refresh request takes out of its list.
constexpr std::string_view kCommonArea = "storyCfg_common";

// Every time stamp of the steps below comes from this clock, and only differences are compared.
double Now() {
    return platform::Engine::RealtimeSinceStartup();
}

// The top window a pseudo-city needs; empty for any other key.
std::string_view RequiredTopMod(std::string_view city) {
    // Two pseudo-cities share the world map window, so both can be legal in the same check.
    if (city == MissSpecialCity::mainUI_autoRun || city == MissSpecialCity::mainMap_autoRun) return kWorldMap;
    if (city == MissSpecialCity::innerCity_autoRun) return kInnerCity;
    return {};
}

bool TopModIs(std::string_view name) {
    const TezModBase* top = UIClass::GetTopUIModBase();
    return top != nullptr && top->MODNAME == name;
}

void AddOnce(std::vector<std::string>& list, std::string_view value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.emplace_back(value);
}

// Key of the mark that a mission was started automatically. Area "P_Nor_Miss" and mission "m1"
// give "autoRun_P_Nor_Missm1". The check must read and write it in this one form.
std::string ShortKey(std::string_view area, std::string_view missId) {
    return "autoRun_" + std::string(area) + std::string(missId);
}

}  // namespace

// ---- life

void AreaMissions::Init() {
    if (running) return;
    running = true;
    // Lets the next unforced refresh check run without waiting out AUTO_REFRESH_DELAY.
    chkRFMissNextTime = true;
    MissionCondition::Init();
    Init_AreaMissionGroup();
}

// The listeners and the timer begin here and not in Init. Timer ticks start no mission until both
// autoRun_evtRunning and autoRun_CanChkStart are set.
void AreaMissions::Start() {
    InitEvent();
    StartAutoRunning();
    startGlobal();
}

void AreaMissions::Dispose() {
    // running is set by Init, so this takes things down only after an Init, and a second call does
    // nothing.
    if (!running) return;
    running = false;
    ClearAutoRFCache();
    stopGlobal();
    DisposeAutoRunning();
    DisposeEvent();
    Dispose_AreaMissionGroup();
    // Logout: the term engine's role cache and its shown-error marks go too.
    MissionCondition::Dispose();
}

// Ends the automatic starts only; the timer itself goes in DisposeEvent. Clearing closeCallRf also
// ends the waiting time of each mission, so after a new login the first close call passes at once.
void AreaMissions::DisposeAutoRunning() {
    autoRun_evtRunning = false;
    autoRun_CanChkStart = false;
    closeCallRf.clear();
}

void AreaMissions::InitEvent() {
    // A second pass would overwrite timeFrameID, leaving the first timer running with no id to
    // delete it by, and would add every area listener twice.
    if (evtExist) return;
    evtExist = true;
    // A static handler, taken away by identity in DisposeEvent.
    Notice::AddListener("MOD_CHANGE", NoticeCallback::Of<&AreaMissions::ModChangeEvent>(), 0).Keep();
    timeFrameID = TimeTaskManager::AddTimer(60, 50, 0, &AreaMissions::TimeEventFun);
    // Super listeners: they poll whatever window is open.
    for (const std::string& area : ls_AreaKeyVec) {
        const std::string rootKey = MissionCFGInfo::GetAreaRIDRootKey(area).value_or("");
        // An area the tables give no root has no records to watch (an empty path is the root).
        if (rootKey.empty()) continue;
        // The target method is named by text, so renaming AreaMissionDataChangeEvent means
        // changing this string too. The same holds for the listener on "armys" below.
        auto listener =
            std::make_shared<DataSyncListener>(rootKey, "AreaMissionDataChangeEvent", "AreaMissions", 0.3f);
        listener->superListener = true;
        areaLsDict.emplace_back(area, std::move(listener));
    }
    ls_armys = std::make_shared<DataSyncListener>("armys", "SetChkRFMissNextTime", "AreaMissions", 0.3f);
    ls_armys->superListener = true;
    // Puts both stamps well into the past, so that the first ticks need not wait as if a regroup
    // and a forced refresh had just been done.
    rfGroupNextFrame_ts = -1000;
    forceRf_ts = -1000;
}

void AreaMissions::DisposeEvent() {
    if (!evtExist) return;
    evtExist = false;
    Notice::RemoveListener("MOD_CHANGE", NoticeCallback::Of<&AreaMissions::ModChangeEvent>());
    // 0 stands for no timer, and setting it again keeps a later call from deleting an id that is
    // no longer ours.
    if (timeFrameID != 0) {
        TimeTaskManager::DelTimer(timeFrameID);
        timeFrameID = 0;
    }
    // The pointers are shared, so dropping this one need not end the listener; Dispose ends it
    // whoever else holds it.
    if (ls_armys) ls_armys->Dispose();
    ls_armys.reset();
    for (auto& [area, listener] : areaLsDict) listener->Dispose();
    areaLsDict.clear();
}

// Len is the number of entries in use, and the two arrays only grow. With Len 2 and two slots a
// third is added, slot 2 is written and Len becomes 3. A slot at or beyond Len may hold old text
// and must not be read.
void AreaMissions::StateChangeRunValue::Push(std::string_view area, std::string_view missId) {
    while (static_cast<int>(areaArr.size()) <= Len) areaArr.emplace_back();
    while (static_cast<int>(missIdArr.size()) <= Len) missIdArr.emplace_back();
    areaArr[Len] = std::string(area);
    missIdArr[Len] = std::string(missId);
    ++Len;
}

// ---- triggers

void AreaMissions::SetChkRFMissNextTime(const std::any&) {
    // Only raises a flag, so it may be called often and from any listener; the check itself is
    // made in TryAutoRefreshPsnMissionList on a timer tick.
    chkRFMissNextTime = true;
}

void AreaMissions::ReqRreshPsnMissListNextFrame() {
    // The refresh waits for the timer, while the automatic missions are tried at once if the world
    // map is on top.
    SetChkRFMissNextTime();
    TryAutoRunModMission(UIClass::GetTopUIModBase());
}

void AreaMissions::TryAutoRunModMission(const TezModBase* modBase) {
    // Set before the window test on purpose: any window, even none, opens the gate for the timed
    // checks, and only the world map goes on to queue its cities.
    autoRun_CanChkStart = true;
    if (modBase == nullptr || modBase->MODNAME != kWorldMap) return;
    AddOnce(chkCityList, MissSpecialCity::mainMap_autoRun);
    AddOnce(chkCityList, MissSpecialCity::mainUI_autoRun);
    TryAutoRunCityMission(MissSpecialCity::mainUI_autoRun);
}

void AreaMissions::TryAutoRunCityMission(std::string_view cityID) {
    // Takes pseudo-cities only; any other key is dropped without a trace. An accepted city stays
    // in chkCityList, so the timed checks keep looking at it after this forced one.
    if (!MissSpecialCity::CaseAutoRunCity(cityID)) return;
    AddOnce(chkCityList, cityID);
    AutoRunMissFrameFunc(true);
}

// ---- listener targets

void AreaMissions::AreaMissionDataChangeEvent(const std::any&) {
    SetRefreshGroupMissStateNextFrame();
    Notice::DispatchEvent("ANY_MISS_DATA_CHANGED");
}

void AreaMissions::ModChangeEvent(const std::string& eventType, const std::any&) {
    if (eventType == "MOD_CHANGE" && CaseWorldMapPVEMod()) SetChkRFMissNextTime();
}

bool AreaMissions::CaseWarChessMod() {
    return TopModIs("WarChessMod");
}

bool AreaMissions::CaseWorldMapPVEMod() {
    return TopModIs(kWorldMap);
}

// ---- timer steps

void AreaMissions::TimeEventFun(uint32_t) {
    // Runs on changed data or when the delay has passed. The stamp is renewed in both cases, so a
    // regroup caused by a change also puts off the next periodic one.
    if (rfGroupMissDataChanged || Now() - rfGroupNextFrame_ts > rfGroupNextFrame_delay) {
        rfGroupNextFrame_ts = Now();
        const bool changed = rfGroupMissDataChanged;
        RefreshMissGroups(nullptr, changed);
        rfGroupMissDataChanged = false;
    }
    // Comes after the regrouping, so a regroup due on this tick is done before missions are
    // chosen.
    AutoRunMissFrameFunc(false);
    TryAutoRefreshPsnMissionList();
    RFightTeams::CheckFightSateTimeFunc();
}

void AreaMissions::TryAutoRefreshPsnMissionList() {
    const double now = Now();
    // A forced refresh ends the step here and leaves chkRFMissNextTime untouched, so a check asked
    // for meanwhile is made on a later tick.
    if (now - forceRf_ts > FORCE_REFRESH_DELAY) {
        // Whatever window is on top, the battle window included.
        forceRf_ts = now;
        ReqRefreshPsnNorMissionList(true);
        return;
    }
    bool go = false;
    // The flag is used up even when it comes too soon. With a last check at 100, a flag seen at
    // 100.5 is cleared without a check; the next one then needs a new flag or the full
    // AUTO_REFRESH_DELAY.
    if (chkRFMissNextTime) {
        chkRFMissNextTime = false;
        go = now - autoRf_ts > 1;
    }
    if (!go && now - autoRf_ts <= AUTO_REFRESH_DELAY) return;
    // Stamped before the battle window and the missions are looked at, so a step that ends without
    // a request also waits for its next turn.
    autoRf_ts = now;
    if (CaseWarChessMod()) return;
    if (!ChkChangeMissExist(cacheRFAreaList)) return;
    ReqRefreshPsnNorMissionList(false);
}

// Finds the areas the server should look at again, first for a running mission that can close,
// then for one that can start. The request names areas and not missions, so one hit settles an
// area. Areas are added to outAreaList and never taken out; the result tells whether this pass
// found one.
bool AreaMissions::ChkChangeMissExist(std::vector<std::string>& outAreaList) {
    // Each mission's entry is read several times in the check.
    const MissionCFG::Pass pass;
    bool any = false;
    for (const std::string& area : ls_AreaKeyVec) {
        if (area == kCommonArea) continue;
        bool change = false;
        bool hasCloseable = false;
        if (const auto records = GetMissObjs(area)) {
            AreaLegality legality{area};
            for (const auto& [missId, node] : *records) {
                const auto* record = dynamic_cast<const MissDicCls*>(node.get());
                // The cast gives null for a node of another type, and such a node is passed over
                // like a record that is not legal.
                if (record == nullptr || !legality.IsLegal(missId, record)) continue;
                // Running with its close terms holding: the server should close it.
                // The record found here is the one GetMissObj would read (none for an empty id).
                if (record->state == MissionState::RUNNING &&
                    MissionFun::CanMissClose(area, missId, missId.empty() ? nullptr : record, 0, true)) {
                    hasCloseable = true;
                    break;
                }
            }
        }
        change = hasCloseable;
        // The table is longer work and is read only when no record has settled the area already.
        if (!change) {
            const JsonData cfgs = MissionCFG::GetAreaMissCFGs(area);
            if (!cfgs.IsNull() && cfgs.IsObject()) {
                for (const auto& member : cfgs.Members()) {
                    const std::string_view missId = member.key.View();
                    // "ver" is a plain member of the table, not a mission.
                    if (missId == "ver") continue;
                    // Not complete, not running and startable: the server should start it. The
                    // running test takes the record the completion test read.
                    RecordRead read;
                    read.skipRunning = true;
                    if (IsMissComplete(area, missId, read)) continue;
                    // done tells whether the completion test got as far as reading the record. If
                    // so, that record is used even if it is null; if not, the lookup by id is made
                    // here.
                    const bool running = read.done ? IsMissRunning(area, missId, read.record.get())
                                                   : IsMissRunning(area, missId);
                    if (!running && MissionFun::CanMissStart(area, missId, 0, true)) {
                        change = true;
                        break;
                    }
                }
            }
        }
        if (change) {
            AddOnce(outAreaList, area);
            any = true;
        }
    }
    return any;
}

void AreaMissions::ReqRefreshPsnNorMissionList(bool force) {
    if (force) {
        // Needs at least three areas in ls_AreaKeyVec. The first three replace whatever the checks
        // have collected.
        cacheRFAreaList.assign(ls_AreaKeyVec.begin(), ls_AreaKeyVec.begin() + 3);
    }
    if (cacheRFAreaList.empty()) return;
    // Goes backwards because erasing moves the later elements down: those were already looked at,
    // so none is skipped.
    for (int i = static_cast<int>(cacheRFAreaList.size()) - 1; i >= 0; --i) {
        if (cacheRFAreaList[i] == kCommonArea) cacheRFAreaList.erase(cacheRFAreaList.begin() + i);
    }
    // Fire and forget: the changed records come back as role-data updates.
    ReqMission::RefreshAreaMission(RefMissPm::Instance().SetArea(cacheRFAreaList));
}

void AreaMissions::AutoRunMissFrameFunc(bool force) {
    // force skips the waiting time but not the two flags below. The stamp is renewed even when the
    // flags then hold the check back.
    if (!force && Now() - autoRun_lastTime <= autoRun_Circle) return;
    autoRun_lastTime = Now();
    if (autoRun_evtRunning && autoRun_CanChkStart) TimerCheckAutoRunMissEvent();
}

// Starts at most one mission per check. The cities whose window fits give their shown missions,
// those that can close drop out, the rest are sorted, and the first one without a mark is started.
void AreaMissions::TimerCheckAutoRunMissEvent() {
    if (missRunningNowFrame) {
        // The check after a start is skipped.
        missRunningNowFrame = false;
        return;
    }
    // Nothing starts while a window is opening or waiting to open, or while a war chess window
    // exists.
    if (chkCityList.empty() || UIClass::ModOpening() || UIClass::GetPendingModCount() > 0 ||
        WarChessMod::warChessMod != nullptr)
        return;
    TezModBase* top = UIClass::GetTopUIModBase();
    if (top == nullptr || !top->CanCLICK()) return;
    if (isWizarding() && strictWizardStepShown()) return;

    legalCityList.clear();
    for (int i = static_cast<int>(chkCityList.size()) - 1; i >= 0; --i) {
        const std::string& city = chkCityList[i];
        const std::string_view required = RequiredTopMod(city);
        // A city that needs no window is legal at any time. One that does also needs its window to
        // be truly on top and not locked by loading.
        if (required.empty() || (top->MODNAME == required && top->GetIsTopMod() && !top->IsLockLoading()))
            legalCityList.push_back(city);
    }
    if (legalCityList.empty()) return;

    // Setting the length empties the list and keeps its slots for reuse; pointers beyond the
    // length are leftovers and are not read.
    cacheMissListLen = 0;
    for (const std::string& city : legalCityList) {
        const MissCacheValue* value = GetCacheMissValue(city);
        if (value == nullptr || value->showInfo == nullptr) continue;
        const MissCacheMissListValue& shown = *value->showInfo;
        for (int i = 0; i < shown.len; ++i) {
            const std::string& area = shown.Areas[i];
            const std::string& missId = shown.MIDs[i];
            if (!MissionFun::CanMissClose(area, missId, 0, true)) {
                if (Mission* view = GetMission(area, missId, false)) PushCacheMiss(view);
            } else if (CanCallCloseChkNextFrame(missId)) {
                // The next refresh check may ask the server to close it.
                SetChkRFMissNextTime();
            }
        }
    }

    // The list a mission is shown in does not decide alone: its own cityKey must also be a legal
    // city.
    readyRunMissList.clear();
    for (int i = 0; i < cacheMissListLen; ++i) {
        Mission* mission = cacheMissList[i];
        const std::string cityKey = mission->cityKey().value_or("");
        if (std::find(legalCityList.begin(), legalCityList.end(), cityKey) != legalCityList.end())
            readyRunMissList.push_back(mission);
    }
    const int count = static_cast<int>(readyRunMissList.size());
    PowerSort::Reset(count);
    for (int i = 0; i < count; ++i) {
        const Mission* mission = readyRunMissList[i];
        // A mission that can show gets 1000 more, which outweighs ordinary group differences:
        // group 5 that can show has 1095, group 0 that cannot has 100. Among equals the lower
        // group index has the higher power.
        PowerSort::PowVec[i] = 100.0 - mission->groupIndex() + (mission->CanShow() ? 1000.0 : 0.0);
    }
    PowerSort::GetSortedVec(readyRunMissList, 0, count);

    for (Mission* mission : readyRunMissList) {
        const std::string key = ShortKey(mission->area(), mission->id());
        // A mark other than 0 means the mission was already started automatically, so the next in
        // order gets its turn.
        if (CookieUtils::GetShortInt(key, 0) != 0) continue;
        // Relies on the sorting: with the highest power first, the missions behind this one cannot
        // show either.
        if (!mission->CanShow()) return;
        // Set before the call: a mission the run manager refuses is not tried again.
        CookieUtils::SetShortVal(key, JsonData(1));
        SetTodayAutoRunTimestamp(mission->area(), mission->id());
        // Copies, so the two texts stay valid whatever the run does to the mission view.
        const std::string area = mission->area();
        const std::string missId = mission->id();
        tryRunMission("AreaMissions", area, missId, 0, 0, false);
        missRunningNowFrame = true;
        return;
    }
}

// ---- candidates

void AreaMissions::PushCacheMiss(Mission* mission) {
    // A mission shown in two cities is taken once. The array grows only when all its slots are in
    // use.
    for (int i = 0; i < cacheMissListLen; ++i)
        if (cacheMissList[i] == mission) return;
    if (static_cast<int>(cacheMissList.size()) <= cacheMissListLen)
        cacheMissList.resize(cacheMissListLen + 1);
    cacheMissList[cacheMissListLen++] = mission;
}

void AreaMissions::RemoveIndexCacheMiss(int index) {
    if (index < 0 || index >= cacheMissListLen) return;
    // The last entry fills the gap, so the order is not kept: removing index 0 from a, b, c leaves
    // c, b.
    std::swap(cacheMissList[index], cacheMissList[cacheMissListLen - 1]);
    --cacheMissListLen;
}

void AreaMissions::RemoveCacheMiss(const Mission* mission) {
    // Backwards, because the entry swapped into the gap comes from the end and has been compared
    // already.
    for (int i = cacheMissListLen - 1; i >= 0; --i)
        if (cacheMissList[i] == mission) RemoveIndexCacheMiss(i);
}

// Lets one call per mission id through and then none until more than 60 has passed. Passed at 10,
// the id is refused at 40 and passes again at 71; the refusal does not move the stamp. The area is
// not part of the key, so equal ids in two areas share the wait.
bool AreaMissions::CanCallCloseChkNextFrame(std::string_view MID) {
    const double now = Now();
    const auto [it, fresh] = closeCallRf.try_emplace(std::string(MID), now);
    if (fresh) return true;
    if (now - it->second > 60) {
        it->second = now;
        return true;
    }
    return false;
}

// ---- the day rule

void AreaMissions::SetTodayAutoRunTimestamp(std::string_view, std::string_view missId) {
    // Written at every automatic start, whether or not the mission has the day rule, and read back
    // by CaseAutoRunEnable. The key has the mission id but not the area.
    CookieUtils::SetRoleVal(StpKeys::GetKeys("missAutoRunTodayTimes", missId),
                            JsonData(GameTime::GetTimestamp()));
}

void AreaMissions::SetOnceEveryDay(std::string_view, std::string_view missId, bool bol) {
    CookieUtils::SetRoleVal(StpKeys::GetKeys("missAutoRunDayOnce", missId), JsonData(bol ? 1 : 0));
}

bool AreaMissions::CaseOnceEveryDay(std::string_view, std::string_view missId) {
    return CookieUtils::GetRoleInt(StpKeys::GetKeys("missAutoRunDayOnce", missId), 0) == 1;
}

// Without the day rule a mission may always run. With it, the answer is false only when the stored
// start time falls on today.
bool AreaMissions::CaseAutoRunEnable(std::string_view area, std::string_view missId) {
    if (!CaseOnceEveryDay(area, missId)) return true;
    // Stored 64-bit; the settings store reads it back as its decimal text.
    const std::string text =
        CookieUtils::GetRoleString(StpKeys::GetKeys("missAutoRunTodayTimes", missId)).value_or("");
    int64_t ts = 0;
    // Empty text or text that is no number leaves ts at 0, which counts as never started.
    std::from_chars(text.data(), text.data() + text.size(), ts);
    return !(ts != 0 && GameTime::IsTimestampToday(ts));
}

// Unlike Dispose it does not ask for running, so it also clears up after a test that called
// InitEvent without Init.
void AreaMissions::ResetForTests() {
    DisposeEvent();
    Dispose_AreaMissionGroup();
    // the summaries go with the pool that owns them, now that they are back in it
    MissCacheValue::FreePoolForTests();
}

}  // namespace tez

/*
 * Joins the entries of the "taskList" table with the state of their missions. A task record is
 * filled in two steps: CalcMissValFromJs copies the entry, then SetState asks the mission code for
 * state and terms and derives button and ranks from them. The red-point scan runs both steps over
 * the current map's tasks and those of "def", while a click runs them for one task and then
 * focuses the map, runs the mission, claims the extra reward or explains a refusal. A finished
 * mission's battle is offered again through the fight preview, whose confirmation sends the fight
 * request. The scan, the click and the battle paragraph each keep their working data in a shared
 * record that the next call overwrites.
 */
#include "missions/RTaskList.h"

#include <exception>
#include <memory>

#include "app/launch/RU3CommonFunc.h"
#include "battle/ui/FightPreviewMod.h"
#include "battle/ui/ModPar_FightPreviewMod.h"
#include "config/ExcelCfgInfo.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/tables/MissionCFG.h"
#include "config/tables/MissionCFGInfo.h"
#include "config/tables/MissionCFGTerm.h"
#include "config/tables/StoryCFG.h"
#include "core/Logger.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "core/state/ProgramState.h"
#include "missions/AreaMissions.h"
#include "missions/MissTermParam.h"
#include "missions/MissionFun.h"
#include "missions/MissionTermReport.h"
#include "net/requests/ReqMission.h"
#include "net/requests/ReqMissionStory.h"
#include "net/requests/ReqStoryActPm.h"
#include "roledata/RwdList.h"
#include "roledata/readers/RWealthChkOverFlow.h"
#include "story/base/StoryParValue.h"
#include "teams/base/RFightCheck.h"
#include "teams/base/RFightCheckTerm.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/UIClass.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::JsonReads;

namespace {

// The general refusal text, shown when no failing term can be named for the task.
constexpr const char* kMissNotOpen = "MissionListMod_missNotOpen";

bool IsObj(const JsonData& js) {
    return !js.IsNull() && js.IsObject();
}

// Fetched again on each call and not kept here, so a table set later is seen by the next look-up.
JsonData Table() {
    return GameCFG::GetConfig(ExcelCfgInfo::taskList);
}

// Null for a parent that is no object, an absent key or a child that is no object, so look-ups can
// be chained and only the last result tested.
JsonData ObjectAt(const JsonData& obj, std::string_view key) {
    if (!IsObj(obj) || !obj.ContainsKey(key)) return JsonData(nullptr);
    const JsonData child = obj[key];
    return IsObj(child) ? child : JsonData(nullptr);
}

// The failing term of the check just made, when it belongs to that mission; anything else
// (an earlier check, another mission's nested list) is not this task's reason.
void ReportFailingTerm(std::string_view area, std::string_view missID) {
    using R = MissionTermReport;
    if (R::err_termKey.empty() || R::err_area != area || R::err_missId != missID) {
        RU3CommonFunc::ReportModNotOpenPleaseWait(kMissNotOpen);
        return;
    }
    R::ReportTermError(MissTermParam::GetPm(R::err_area, R::err_missId, R::err_termKey, false),
                       [](MissTermInfo&) { RU3CommonFunc::ReportModNotOpenPleaseWait(kMissNotOpen); });
}

// Run just before a term check, so that a term found afterwards comes from that check and not from
// an earlier one.
void ForgetFailingTerm() {
    MissionTermReport::SetErrorMissTerm({}, {}, {});
}

}  // namespace

// The scan fills cacheTaskVal once per entry and the click fills temMissVal, so what either holds
// is valid only until the next scan or click.
ProgramState<RTaskList::TaskVal> RTaskList::cacheTaskVal{"RTaskList.cacheTaskVal"};
ProgramState<RTaskList::TaskVal> RTaskList::temMissVal{"RTaskList.temMissVal"};

// ---- the task value

int RTaskList::TaskVal::GetState(std::string_view area, std::string_view missID) {
    // Completion is asked before running. These numbers are not those of the mission record: a
    // record state of 2 (complete) and one of 3 (closed) both become 3 here, and isClosed tells
    // them apart.
    if (AreaMissions::IsMissComplete(area, missID)) return 3;
    // A mission without finish terms passes the finish check and so gets 2 as soon as it runs.
    // Code that needs something to hand in must also look at finishTermExist.
    if (AreaMissions::IsMissRunning(area, missID))
        return MissionFun::CanMissFinish(area, missID, 0, true) ? 2 : 1;
    return 0;
}

// An absent "extraRwdGet" counts as 0, not taken. A closed task gives false even when the flag is
// 1.
bool RTaskList::TaskVal::CaseExtraRwdGet(std::string_view a, std::string_view m) const {
    return state == 3 && !isClosed && AreaMissions::GetInt(a, m, "extraRwdGet", 0) == 1;
}

// The order matters: CaseExtraRwdGet reads state and isClosed, and GetBtnIndex reads nearly
// everything set above it, so the ranks come last. On a reused record, an earlier call would work
// with the previous task's values.
void RTaskList::TaskVal::SetState() {
    state = GetState(area, missID);
    isClosed = AreaMissions::IsMissClosed(area, missID);
    canShow = MissionFun::CanMissShow(area, missID, 0, true);
    canFinish = MissionFun::CanMissFinish(area, missID, 0, true);
    rwdExist = AreaMissions::CaseRwdDataArrExist(area, missID, false);
    // True only for rwdType 2 with a non-empty id; the click relies on this when it dereferences
    // rwdID.
    extraRwdExist = rwdID.has_value() && !rwdID->empty() && rwdType == 2;
    extraRwdGet = CaseExtraRwdGet(area, missID);
    // Only the first show term is looked up, and below only the first finish term; terms under
    // later indexes do not count for these flags.
    showTermExist = !MissionCFG::GetMissTermCFG(area, missID, MissionCFGTerm::GetShowKey(0)).IsNull();
    finishTermExist = !MissionCFG::GetMissTermCFG(area, missID, MissionCFGTerm::GetFinishKey(0)).IsNull();
    finish = AreaMissions::IsMissFinish(area, missID);
    const int btn = GetBtnIndex();
    // One rank per button index, so the array must keep the length and order of kBtnNames. A
    // reward to collect (3) ranks 9, a finishable task (2) 8, a running one (1) 7, index 0 gets 2
    // and the finished buttons 0.
    static constexpr double kPow[] = {2, 7, 8, 9, 0, 0, 0};
    pow = kPow[btn];
    // In the fight-copy tab a finished task with an extra fight goes ahead of one without: button
    // 4 with extFight has pow 0 but powFB 1. For other tasks both ranks are equal.
    powFB = btn >= 4 && extFight ? 1 : pow;
}

// rwdType 0 and 2 share the finish buttons; type 1 has its own path because its rewards come from
// the mission record.
int RTaskList::TaskVal::GetBtnIndex() const {
    const bool plainRwd = rwdType == 0 || rwdType == 2;
    if (state == 1 || state == 2) {
        if (!canShow) return 0;
        // canFinish alone is not enough, as it also holds without finish terms; such a task keeps
        // the plain running button 1.
        if (!(canFinish && finishTermExist)) return 1;
        if (plainRwd) return 2;
        return rwdType == 1 && rwdExist ? 3 : 0;
    }
    if (state != 3) return 0;
    if (!isClosed) {
        // extraRwdExist implies rwdType 2, so the type tests below see type 2 only when its rwdID
        // is absent or empty, and that ends at 0.
        if (extraRwdExist) return extraRwdGet ? 4 : 3;
        if (rwdType == 1) return 4;
        return rwdType == 0 ? 5 : 0;
    }
    // Closed tasks: with a finish term, types 0 and 2 give 6; without one, type 0 gives 5; type 1
    // gives 0 either way.
    if (finishTermExist && plainRwd) return 6;
    return !finishTermExist && rwdType == 0 ? 5 : 0;
}

JsonData RTaskList::TaskVal::GetShowRwdArr() const {
    if (rwdType == 2) return rwdID && !rwdID->empty() ? RwdList::GetRealRwdList(*rwdID) : JsonData(nullptr);
    if (rwdType == 1) return AreaMissions::GetMissRwdDataArr(area, missID, false);
    return JsonData(nullptr);
}

// Grey means nothing to do now: not started, running but not showable, or complete with no extra
// reward waiting.
bool RTaskList::TaskVal::CaseGray() const {
    if (state == 0) return true;
    if (state == 3) return !(extraRwdExist && !extraRwdGet);
    return !canShow;
}

bool RTaskList::TaskVal::CanShowNormal() const {
    // With alwaysShow 1 a running task is listed even when its show terms fail; only a failed
    // client-source term (-1) hides it.
    if (state == 1 || state == 2)
        return alwaysShow == 1 ? CaseStart0ChkSourceLegal(area, missID) != -1 : canShow;
    if (state == 0) return alwaysShow == 1 && CaseStart0ChkSourceLegal(area, missID) != -1;
    // A complete task stays listed for any one of three reasons: an extra reward still to take,
    // compHide 0, or a first show term that exists while the show check passes.
    return (extraRwdExist && !extraRwdGet && !isClosed) || compHide == 0 || (showTermExist && canShow);
}

int RTaskList::TaskVal::CaseStart0ChkSourceLegal(std::string_view area, std::string_view missID) {
    const std::string& key = MissionCFGTerm::startTerms()[0];
    const JsonData term = MissionCFG::GetMissTermCFG(area, missID, key);
    if (!IsObj(term) || !term.ContainsKey("handleData")) return 0;
    const JsonData data = term["handleData"];
    // A term whose data is no array or has fewer than two elements is not a client-source term and
    // gives 0, which callers treat like a pass.
    if (data.IsNull() || !data.IsArray() || data.Count() < 2) return 0;
    if (JsonReads::TextIfText(data[0]) != "fun" || JsonReads::TextIfText(data[1]) != "getClientSource")
        return 0;
    return MissionFun::GetMissTermKeyResult(area, missID, key, 0) ? 1 : -1;
}

// ---- the list

void RTaskList::CalcMissValFromJs(TaskVal& temVal, std::string_view missID, const JsonData& temJs) {
    // The entry holds the area's short key, such as "nor", which becomes the area name. An unknown
    // key leaves the area empty instead of throwing.
    temVal.area = MissionCFGInfo::GetAreaFromK(temJs["area"].ToText()).value_or(std::string());
    temVal.missID = missID;
    temVal.tabIndex = temJs["tab"].ToInt();
    temVal.weight = temJs["weight"].ToInt();
    temVal.alwaysShow = temJs["alwaysShow"].ToInt();
    temVal.compHide = temJs["compHide"].ToInt();
    temVal.rwdType = temJs["rwdType"].ToInt();
    // Set to nullopt when the key is absent, since the record is reused and would otherwise keep
    // the previous task's reward id.
    temVal.rwdID =
        temJs.ContainsKey("rwdID") ? std::optional<std::string>(temJs["rwdID"].ToText()) : std::nullopt;
    temVal.extFight = JsonReads::IntIfNumber(temJs, "extFight", 0) == 1;
}

JsonData RTaskList::GetTabMissJs(int tabIndex, std::string_view missID) {
    const JsonData table = Table();
    // The current map goes first, so its entry wins over one of the same id in "def".
    for (const JsonData& tasks : {ObjectAt(table, RCurMapInfo::GetMapID()), ObjectAt(table, "def")}) {
        const JsonData entry = ObjectAt(tasks, missID);
        if (entry.IsNull()) continue;
        // A tab mismatch does not end the search: when the map's entry has tab 0 and tab 1 is
        // asked for, the entry in "def" is still tried.
        if (tabIndex == -1 || entry["tab"].ToInt() == tabIndex) return entry;
    }
    return JsonData(nullptr);
}

bool RTaskList::CaseTaskValRp(const TaskVal& v) const {
    return (v.state == 2 && v.finishTermExist) ||
           (v.state == 3 && !v.isClosed && v.extraRwdExist && !v.extraRwdGet);
}

bool RTaskList::CaseTaskCanCompOrRwdGet(int tabIndex) {
    const JsonData table = Table();
    const JsonData mapTasks = ObjectAt(table, RCurMapInfo::GetMapID());
    // A map without its own task object has no red point, even if a task in "def" would give one.
    if (mapTasks.IsNull()) return false;
    // The try block encloses both loops, so the first unreadable entry ends the whole scan and the
    // entries after it are not examined.
    try {
        for (const JsonData& tasks : {mapTasks, ObjectAt(table, "def")}) {
            if (tasks.IsNull()) continue;
            for (const auto& member : tasks.Members()) {
                const JsonData& entry = member.value;
                if (tabIndex != -1 && entry["tab"].ToInt() != tabIndex) continue;
                CalcMissValFromJs(cacheTaskVal, member.key.View(), entry);
                // Entries whose mission is not configured are passed over before SetState looks up
                // their terms.
                if (MissionCFG::GetMissCFG(cacheTaskVal.area, cacheTaskVal.missID).IsNull()) continue;
                cacheTaskVal.SetState();
                if (cacheTaskVal.canShow && CaseTaskValRp(cacheTaskVal)) return true;
            }
        }
    } catch (const std::exception& e) {
        Logger::Error(std::string("RTaskList.CaseTaskCanCompOrRwdGet: a taskList entry does not read: ") +
                      e.what());
    }
    return false;
}

JsonData RTaskList::other() {
    return ObjectAt(Table(), "other");
}

void RTaskList::TryDoMissFunc(const std::string& opener, int tabIndex, const std::string& area,
                              const std::string& missID, bool& closeTopMod) {
    // Cleared first, so that each early return leaves the caller's window open.
    closeTopMod = false;
    if (!RU3CommonFunc::ChkNetOkReConnect()) return;
    try {
        CalcMissValFromJs(temMissVal, missID, GetTabMissJs(tabIndex, missID));
    } catch (const std::exception& e) {
        Logger::Error("RTaskList.TryDoMissFunc: no readable taskList entry for " + missID + ": " + e.what());
        return;
    }
    // The state is computed for the area in the entry, while the calls below use the caller's
    // area; both must name the same one.
    temMissVal.SetState();
    const TaskVal& task = temMissVal;
    if (task.state == 1 || task.state == 2) {
        // SetState has already run term checks of its own, so the error is cleared and the show
        // check repeated to learn which term fails this time.
        ForgetFailingTerm();
        if (!MissionFun::CanMissShow(area, missID, 0, true)) {
            ReportFailingTerm(area, missID);
            return;
        }
        const std::string city = AreaMissions::GetMissCity(area, missID).value_or(std::string());
        // Without a configured city there is no place to focus on the map, so the mission is run
        // directly and the window stays open.
        if (RCurMapInfo::GetCityCFG(city).IsNull()) {
            AreaMissions::tryRunMission(opener, area, missID, 0, 0, false);
            return;
        }
        closeTopMod = true;
        AreaMissions::forcusMissID = missID;
        RCurMapInfo::FocusPveMapCityPlayMiss(area, missID);
    } else if (task.state == 3) {
        if (task.isClosed || !task.extraRwdExist || task.extraRwdGet) return;
        // The callback owns copies of both ids, so it does not depend on the caller's strings when
        // it runs.
        RWealthChkOverFlow::CheckOverFlowIfAddID(
            *task.rwdID, [area, missID] { ReqMission::ReqGetMissExtraRwd(area, missID); });
    } else {
        ForgetFailingTerm();
        // A click never starts the mission here. If the start check passes, or fails without
        // naming a term, only the general text is left to show.
        if (MissionFun::CanMissStart(area, missID, 0, true) || MissionTermReport::err_termKey.empty()) {
            RU3CommonFunc::ReportModNotOpenPleaseWait(kMissNotOpen);
            return;
        }
        ReportFailingTerm(area, missID);
    }
}

void RTaskList::TryMissExtFight(const std::string& area, const std::string& missID, bool chkCanFight,
                                bool msgIfNot) {
    const char* refusal = nullptr;
    std::string storyID;
    if (!AreaMissions::IsMissComplete(area, missID)) {
        refusal = "MissionListMod_gotoExtFigt_notComp";
    } else if (storyID = AreaMissions::GetMissStoryID(area, missID, 0, -1).value_or(std::string());
               storyID.empty()) {
        refusal = "MissionListMod_gotoExtFigt_noStory";
    } else if (GetFightParCFGValue(area, storyID) == nullptr) {
        refusal = "MissionListMod_gotoExtFigt_noFightPar";
    }
    if (refusal != nullptr) {
        if (msgIfNot) FlyUpText::AddFlyUpText(LanguageCFG::GetText(refusal));
        return;
    }
    // Not null at this point: the last refusal test called GetFightParCFGValue, which left the
    // paragraph in the shared pointer.
    const StoryParValue& par = *extFightParValue;
    const std::string city = AreaMissions::GetMissCity(area, missID).value_or(std::string());
    std::string fightType = JsonReads::TextIfText(par.normalPar, "fightType");
    if (fightType.empty()) fightType = RCurMapInfo::GetCityCFG(city).IsNull() ? "storyFt1NoCity" : "storyFt1";
    if (chkCanFight && !RFightCheck::CanTeamFight(-1, city, fightType, par.normalPar,
                                                  &RFightCheckTerm::fightOther_FB(), true))
        return;
    // The fight object is made before the preview opens; on confirmation the preview's keys are
    // added to it and only then is it read for the request.
    setFightJs();
    // Copied out because par lies in the shared record, which the next GetFightParCFGValue gives
    // back, while the callback may run after that.
    const int parIndex = par.parIndex;
    auto pm = std::make_shared<ModPar_FightPreviewMod>();
    pm->fightType = fightType;
    pm->city = city;
    pm->normalPar =
        dealNorClone(JsonObjectUtils::Clone(par.normalPar), par.area, missID, par.storyId, parIndex);
    pm->confirmCallFunc = [area, missID, storyID, parIndex](const JsonData& extraJs) {
        addExtraJs(extraJs);
        RTaskList::instance().CallExtFight(area, missID, storyID, parIndex, getFightJs());
        return true;
    };
    UIClass::OpenUIMod(FightPreviewMod::kModName, pm, std::string(NAME), true, false, -1, true, false);
}

StoryParValue* RTaskList::GetFightParCFGValue(const std::string& area, const std::string& storyID) {
    // The previous paragraph is given back first, unless it is already in the pool, so a pointer
    // returned earlier must not be used after this call. Clearing the field makes a failed look-up
    // leave null.
    if (extFightParValue != nullptr) {
        if (!extFightParValue->InPool()) StoryParValue::DisposeObj(extFightParValue);
        extFightParValue = nullptr;
    }
    const JsonData story = StoryCFG::GetStoryCFG(area, storyID);
    if (!IsObj(story)) return nullptr;
    for (const auto& member : story.Members()) {
        // A type that is not a number reads as -1 and cannot match; the first match in member
        // order wins.
        if (JsonReads::IntIfNumber(member.value, "type", -1) != 19) continue;
        extFightParValue = StoryParValue::GetPlayerValue(
            area, storyID, StoryParValue::GetParIndex(member.key.View()), story, nullptr);
        return extFightParValue;
    }
    return nullptr;
}

void RTaskList::CallExtFight(const std::string& area, const std::string& missID, const std::string& storyID,
                             int parIndex, const JsonData& fight) {
    ReqStoryActPm pm;
    pm.area = area;
    pm.missId = missID;
    pm.cfgMissId = missID;
    pm.storyId = storyID;
    pm.parIndex = parIndex;
    pm.city = AreaMissions::GetMissCity(area, missID).value_or(std::string());
    pm.extInfoJs = fight;
    ReqMissionStory::ReqStoryCopyFight(pm);
}

}  // namespace tez

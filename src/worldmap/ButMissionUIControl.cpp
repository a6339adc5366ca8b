/*
 * Each refresh rebuilds the candidate list, picks the mission at this button's position in it and
 * writes that mission's name. Refreshes are put off rather than run on the spot: Start and
 * SetDefault use a routine that waits a frame, and the data listeners set a flag that Update
 * consumes. Taps go through RunMissionMod, which acts on the current suggestion first and moves to
 * the next one afterwards. The candidate list and the shine delay are static and shared by all
 * buttons, while the position and the chosen mission belong to each button. Window changes and
 * taps stamp modChgTime, and Update derives the shine from its age.
 */
#include "worldmap/ButMissionUIControl.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "config/ExcelCfgInfo.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/tables/BasicCFG.h"
#include "config/tables/MissionCFG.h"
#include "config/tables/MissionCFGInfo.h"
#include "core/Notice.h"
#include "core/json/JsonObjectUtils.h"
#include "missions/AreaMissions.h"
#include "missions/MissionFun.h"
#include "missions/ModPar_MissionListMod.h"
#include "missions/RTaskList.h"
#include "platform/frame/Engine.h"
#include "ui/controls/PreText.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using platform::SceneObject;
using TezJson::JsonData;
using TezJson::JsonObjectUtils;

namespace {

constexpr const char* kModChange = "MOD_CHANGE";
constexpr float kRootPollSeconds = 0.2f;

// Has the name's holder lay itself out again one frame after the text was set. The routine keeps
// only a weak handle, because the holder may go during the wait; IsDestroyed is asked as well,
// since an object can be destroyed while something still holds it.
platform::Routine AdjustNextFrameIE(std::weak_ptr<SceneObject> life) {
    co_await platform::NextFrame();
    const auto holder = life.lock();
    if (holder == nullptr || holder->IsDestroyed()) co_return;
    if (auto* ui = holder->GetComponent<TezUIBase>()) ui->AdjustInfo(true);
}

}  // namespace

float ButMissionUIControl::Now() {
    return static_cast<float>(platform::Engine::RealtimeSinceStartup());
}

// ---- lifecycle

void ButMissionUIControl::Start() {
    refreshCor_ =
        platform::RoutineHost::OnObject(Object()).Start(RefreshNextFrameIE(Object()->Handle(), this));
}

void ButMissionUIControl::SetDefault() {
    refreshCor_ =
        platform::RoutineHost::OnObject(Object()).Start(RefreshNextFrameIE(Object()->Handle(), this));
}

platform::Routine ButMissionUIControl::RefreshNextFrameIE(std::weak_ptr<SceneObject> life,
                                                          ButMissionUIControl* self) {
    co_await platform::NextFrame();
    // Looked at after the wait and before self is touched, because self is a plain pointer that
    // says nothing about whether the object still exists.
    if (life.expired()) co_return;
    self->RefreshUi();
}

// Finds the parts by name. A part may be missing from the template, so every later use tests its
// pointer first.
void ButMissionUIControl::IntUiFunc() {
    PreText_MissInfo = GetComponentByObjName<PreText>("PreText_MissInfo");
    ButMission = GetComponentByObjName<TezUIBase>("ButMissionRed");
    ShiningParticle = GetObjByName("ShiningParticle");
    if (ButMission != nullptr) {
        ButMission->SetRedPointAutoRef(
            RedPointCase([] { return RTaskList::instance().CaseTaskCanCompOrRwdGet(-1); }, this,
                         "CaseTaskCanCompOrRwdGet"),
            1.0f, 19, 29, SetType::Percent, "", false);
    }
}

void ButMissionUIControl::DisUiFunc() {
    // Stopped while the pointer is still set; once it is cleared there is no way left to reach the
    // red point. With the other pointers null, a late refresh writes no name and Update leaves the
    // shine alone.
    if (ButMission != nullptr) ButMission->StopRedPointAutoRef(false);
    ButMission = nullptr;
    PreText_MissInfo = nullptr;
    ShiningParticle = nullptr;
    nameCor_.Stop();
}

void ButMissionUIControl::IntEvtFunc() {
    const auto listen = [this](const char* root) {
        // The handler is given by name, so this string has to match the one registered in
        // BindListenerFuns; renaming one means renaming both.
        return std::make_unique<DataSyncListener>(root, "ButMissCanvasMissChgEvt", kRootPollSeconds, modBase,
                                                  false, this);
    };
    ls_atv = listen("atv_miss");
    ls_nor = listen("nor_miss");
    ls_pve = listen("pve_miss");
    modChangeSub_ =
        Notice::AddListener(kModChange, NoticeCallback::Of<&ButMissionUIControl::OnModChange>(this), 0);
    // The wait for the shine starts here, not at 0, or a button made late in a session would shine
    // at once.
    modChgTime = Now();
    const JsonData delay = BasicCFG::GetCfgJson("public", "WorldMap_butMissionWizardShiningDelay");
    // Only a JSON number is accepted; a missing entry or one of another type gives 15 seconds. The
    // static is written either way, so a delay left by an earlier button does not stay.
    const bool number = !delay.IsNull() && (delay.IsInt() || delay.IsLong() || delay.IsDouble());
    SHINING_DELAY = number ? delay.ToFloat() : 15.0f;
}

void ButMissionUIControl::DisEvtFunc() {
    modChangeSub_.Reset();
    // A listener is null when IntEvtFunc has not run or this has already run, so a second call
    // does nothing.
    for (auto* listener : {&ls_atv, &ls_nor, &ls_pve}) {
        if (*listener != nullptr) (*listener)->Dispose();
        listener->reset();
    }
}

void ButMissionUIControl::Update() {
    if (rfNextFrame) {
        // Cleared before the refresh, so a change reported while it runs is kept for the next
        // frame. Several listeners reporting between two updates cost a single rebuild.
        rfNextFrame = false;
        RefreshUi();
    }
    if (ShiningParticle == nullptr) return;
    const bool shine = Now() - modChgTime > SHINING_DELAY;
    // Runs every frame, so the particle is switched only when its state really differs.
    if (ShiningParticle->ActiveSelf() != shine) ShiningParticle->SetActive(shine);
}

void ButMissionUIControl::OnModChange(const std::string&, const std::any&) {
    modChgTime = Now();
}

void ButMissionUIControl::ResetModChgTime() {
    modChgTime = Now();
}

void ButMissionUIControl::ButMissCanvasMissChgEvt(const DataValue&) {
    // The changed value is ignored because the refresh reads all mission data again.
    rfNextFrame = true;
}

void ButMissionUIControl::BindListenerFuns(ListenerFunTable<ButMissionUIControl>& t) {
    t.Class(NAME).Fun("ButMissCanvasMissChgEvt", &ButMissionUIControl::ButMissCanvasMissChgEvt);
}

// ---- the candidates and the suggestion

void ButMissionUIControl::ChkUpdateMissDataList(int tab) {
    // Emptied before the table is checked, so a missing table leaves no candidates instead of
    // those of an earlier call.
    sortPowJsList.clear();
    const JsonData table = GameCFG::GetConfig(ExcelCfgInfo::taskList);
    if (table.IsNull() || !table.IsObject()) return;
    // The map's own group is read first, which also puts its missions ahead of those of "def" when
    // weights are equal.
    for (const std::string& group : {RCurMapInfo::GetMapID(), std::string("def")}) {
        if (!table.ContainsKey(group)) continue;
        const JsonData tasks = table[group];
        if (!tasks.IsObject()) continue;
        for (const auto& key : tasks.Keys()) {
            const std::string id(key.View());
            const JsonData entry = tasks[id];
            const int entryTab = JsonObjectUtils::GetInt(entry, "tab", 0);
            if (tab != -1 && entryTab != tab) continue;
            // Missions of tab 0 need no mark; those of other tabs are suggested only with a
            // non-zero "wizardBtn". A task of tab 2 without it is dropped here.
            if (entryTab != 0 && JsonObjectUtils::GetInt(entry, "wizardBtn", 0) == 0) continue;
            const std::string missArea =
                MissionCFGInfo::GetAreaFromK(JsonObjectUtils::GetString(entry, "area", ""))
                    .value_or(std::string());
            if (!AreaMissions::IsMissRunning(missArea, id) || !MissionFun::CanMissShow(missArea, id, 0, true))
                continue;
            TaskSortVal v;
            v.area = missArea;
            v.miss_id = id;
            v.tab = entryTab;
            v.city = AreaMissions::GetMissCity(missArea, id).value_or(std::string());
            v.cityChk = RCurMapInfo::GetCityCFG(v.city).IsNull() ? 0 : 1;
            // Being on the map outweighs the tab, and the tab outweighs the configured weight,
            // where smaller comes first. On the map, tab 0 with weight 5 gives 101000995 and tab 2
            // with weight 0 gives 100001000; off the map, tab 0 with weight 0 gives 1001000. Tab 0
            // stays ahead only while configured weights differ by less than 1000000.
            v.weight = (entryTab == 0 ? 1001000 : 1000) + (v.cityChk == 1 ? 100000000 : 0) -
                       JsonObjectUtils::GetInt(entry, "weight", 0);
            sortPowJsList.push_back(std::move(v));
        }
    }
    // Equal weights keep the configuration's order, so every device suggests the same.
    std::stable_sort(sortPowJsList.begin(), sortPowJsList.end(),
                     [](const TaskSortVal& a, const TaskSortVal& b) { return a.weight > b.weight; });
}

void ButMissionUIControl::CalcWizardAreaMissID(int offset) {
    const int n = static_cast<int>(sortPowJsList.size());
    // The empty missID is what ShowMissName and RunMissionMod take as "nothing suggested".
    if (n == 0) {
        randIndex = 0;
        area.clear();
        missID.clear();
        cityChk = 0;
        missTabIndex = 0;
        return;
    }
    const bool anyOnMap = std::any_of(sortPowJsList.begin(), sortPowJsList.end(),
                                      [](const TaskSortVal& v) { return v.cityChk == 1; });
    // Missions off the map are taken only when none is on it. A candidate with the wanted value
    // therefore exists whenever the list is not empty, and the loop below always finds one.
    const int wanted = anyOnMap ? 1 : 0;
    randIndex += offset;
    for (int k = 0; k < n; ++k) {
        // Wraps in both directions, as % keeps the sign in C++: with 5 candidates -1 becomes 4. A
        // position left over from a longer list is brought back too: 7 among 3 becomes 1.
        const int pos = ((randIndex + k) % n + n) % n;
        const TaskSortVal& v = sortPowJsList[static_cast<size_t>(pos)];
        if (v.cityChk != wanted) continue;
        randIndex = pos;
        area = v.area;
        missID = v.miss_id;
        cityChk = v.cityChk;
        missTabIndex = v.tab;
        return;
    }
}

// ---- refresh

void ButMissionUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    ChkUpdateMissDataList(-1);
    // Offset 0 keeps the position, not the mission: after the list has changed, the same position
    // may hold another one.
    CalcWizardAreaMissID(0);
    ShowMissName();
}

void ButMissionUIControl::ShowMissName() {
    if (PreText_MissInfo == nullptr) return;
    PreText_MissInfo->SetText(missID.empty() ? LanguageCFG::GetText(kNoMissionKey)
                                             : MissionCFG::GetMissName(area, missID));
    SceneObject* parent = PreText_MissInfo->Object()->Parent();
    if (parent == nullptr) return;
    // The routine is hosted on this object, so it is started only while the object is active; the
    // text itself is set in either case.
    if (Object()->ActiveInHierarchy())
        nameCor_ = platform::RoutineHost::OnObject(Object()).Start(AdjustNextFrameIE(parent->Handle()));
}

// ---- going to the mission

void ButMissionUIControl::OpenMissionList(int tab) {
    auto par = std::make_shared<ModPar_MissionListMod>();
    par->typeTabIndex = tab;
    UIClass::OpenUIMod(kMissionListMod, std::move(par), kOpener, true, false, -1, true, false);
}

// The tap uses area, missID and missTabIndex as they stand, and only then is the suggestion moved
// on; the other order would open a mission the player has not seen named.
void ButMissionUIControl::RunMissionMod(bool checkRunMiss) {
    if (missID.empty()) {
        OpenMissionList(-1);
    } else {
        if (checkRunMiss && cityChk == 1) {
            bool closeTopMod = false;
            const std::string opener = modBase != nullptr ? modBase->MODNAME : std::string(kOpener);
            RTaskList::instance().TryDoMissFunc(opener, -1, area, missID, closeTopMod);
        } else {
            OpenMissionList(missTabIndex);
        }
        // Steps through the list as last built, without rebuilding it.
        CalcWizardAreaMissID(1);
        ShowMissName();
    }
    // Reached with and without a suggestion, so any tap puts off the shine.
    modChgTime = Now();
}

void ButMissionUIControl::ButMissionInfoBack_ClickFun(const std::any&, const std::string&) {
    RunMissionMod(true);
}

void ButMissionUIControl::ButMissionRed_ClickFun(const std::any&, const std::string&) {
    RunMissionMod(false);
}

void ButMissionUIControl::BindClickFuns(ClickFunBinder<ButMissionUIControl>& t) {
    t.Class(NAME)
        .Inherit<TezControlBase>()
        .Fun("ButMissionInfoBack_ClickFun", &ButMissionUIControl::ButMissionInfoBack_ClickFun)
        .Fun("ButMissionRed_ClickFun", &ButMissionUIControl::ButMissionRed_ClickFun);
}

}  // namespace tez

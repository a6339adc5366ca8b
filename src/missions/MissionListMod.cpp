/*
 * Reads the current map's task entries into reusable records, then filters and ranks them into
 * scroll rows for the selected tab. IntEvtFunc fills the records, which has to happen before a
 * refresh can list anything; RefreshTypeTabList then stores the tab and rebuilds the top images
 * and the rows from them. Data events and the timed recheck in ChangeStep only set missChanged, so
 * their rebuild waits for a fixed step, while a click on another tab rebuilds at once. Rows and
 * lists share the task records by pointer.
 */
#include "missions/MissionListMod.h"

#include <algorithm>
#include <exception>

#include "app/CookieUtils.h"
#include "config/GameCFG.h"
#include "config/tables/MissionCFG.h"
#include "config/tables/MissionCFGInfo.h"
#include "core/Logger.h"
#include "core/json/JsonReads.h"
#include "missions/AreaMissions.h"
#include "missions/MissInfoItemControl.h"
#include "missions/MissionFun.h"
#include "missions/MissionListDailyRwdItemUIControl.h"
#include "platform/frame/Engine.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/TabGroupBase.h"
#include "ui/controls/TabListBase.h"
#include "ui/controls/TopBarUISimpleControl.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/TezUIParBase.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using platform::SceneObject;
using TezJson::JsonData;

namespace {

void Show(SceneObject* obj, bool show) {
    if (obj != nullptr) obj->SetActive(show);
}

bool IsObj(const JsonData& js) {
    return !js.IsNull() && js.IsObject();
}

}  // namespace

// ---- the record

int ModPar_MissionListMod::GetTIndex(const JsonData& kvObj, const std::string& keyMissID) {
    // A mission without an entry and an entry without a numeric "tab" both give -1.
    if (!IsObj(kvObj) || !kvObj.ContainsKey(keyMissID)) return -1;
    return TezJson::JsonReads::IntIfNumber(kvObj[keyMissID], "tab", -1);
}

void ModPar_MissionListMod::SortPar() {
    // -1 stands for no tab asked for; only then is the role's remembered tab loaded, with 0 when
    // nothing is stored. A tab preset by the opener is left as it is.
    if (typeTabIndex == -1) SetTabIndex(CookieUtils::GetRoleInt(kTabIndexKey, 0));
}

void ModPar_MissionListMod::SetTabIndex(int val) {
    typeTabIndex = val;
    CookieUtils::SetRoleVal(kTabIndexKey, JsonData(val));
}

// ---- the window

const std::array<std::string, 2> MissionListMod::preLoadPathList = {MissInfoItemControl::itemPath,
                                                                    MissInfoItemFBControl::itemPath};
const std::array<std::string, 3> MissionListMod::ls_AreaKeyVec = {"AREA_P_Pve", "P_Nor_Miss",
                                                                  "storyCfg_extendAtv"};

std::vector<std::string> MissionListMod::GetResPathList(const std::string& /*modname*/) {
    std::vector<std::string> paths(preLoadPathList.begin(), preLoadPathList.end());
    // The templates its tab list and its top bar instantiate as the window starts.
    paths.emplace_back(TabTextGroup1::prefabUrl);
    paths.emplace_back(TopBarUISimpleControl::prefabUrl);
    return paths;
}

void MissionListMod::BindClickFuns(ClickFunBinder<MissionListMod>& t) {
    t.Class(kModName).Inherit<TezModExtend>().Fun("TypeTabList_TabClickFun",
                                                  &MissionListMod::TypeTabList_TabClickFun);
}

void MissionListMod::BindListenerFuns(ListenerFunTable<MissionListMod>& t) {
    t.Class(kModName).Fun("AreaMissChangeEvt", &MissionListMod::AreaMissChangeEvt);
}

void MissionListMod::SetPar(std::shared_ptr<ModPar> par) {
    TezModExtend::SetPar(par);
    curPar = std::dynamic_pointer_cast<ModPar_MissionListMod>(par);
    // The cast yields null for a null record and for one of another type; a fresh record replaces
    // both, so curPar is set once SetPar returns.
    if (curPar == nullptr) curPar = std::make_shared<ModPar_MissionListMod>();
    curPar->SortPar();
}

void MissionListMod::Start() {
    TezModExtend::Start();
    // Covers a window started without a SetPar call; RefreshUi below reads the tab from the
    // record.
    if (curPar == nullptr) SetPar(nullptr);
    TopBarUISimpleControl::ShowUI(kModName, Object(), "autoFindHelpID", -1, nullptr);
    RefreshUi();
    AreaMissions::RefreshMissGroupsForce();
}

void MissionListMod::IntUiFunc() {
    TezModExtend::IntUiFunc();
    advObjArr.clear();
    // The position in the array is the tab number: "mission_ad|0" belongs to tab 0, up to
    // "mission_ad|3". RefreshTopImageUI relies on this.
    for (int i = 0; i < ADV_IMAGE_NUM; ++i) advObjArr.push_back(GetObjByName(kAdPrefix + std::to_string(i)));
    MissListScroll = GetComponentByObjName<ScrollViewControl>("MissListScroll");
    MissListScrollRtf = MissListScroll != nullptr ? MissListScroll->GetContentRtf() : nullptr;
    TypeTabList = GetComponentByObjName<TabListBase>("TypeTabList");
    PreText_Empty = GetComponentByObjName<TezUIBase>("PreText_Empty");
    DailyStpRwdItem = GetComponentByObjName<MissionListDailyRwdItemUIControl>("DailyStpRwdItem");
    // Hidden until RefreshTopImageUI finds the daily tab shown and its mission running.
    if (DailyStpRwdItem != nullptr) Show(DailyStpRwdItem->Object(), false);
}

void MissionListMod::DisUiFunc() {
    advObjArr.clear();
    if (itemParList != nullptr) TezUIParBase::DisposeItemList(itemParList.get());
    // Undoes the red points that IETabListSetRedPoint attached to the tab objects. It runs before
    // the base teardown, while TypeTabList can still be used.
    for (int t = 0; t < TabCount(); ++t) {
        SceneObject* tab = TypeTabList->GetTabGameObject(t);
        if (auto* ui = tab != nullptr ? tab->GetComponent<TezUIBase>() : nullptr) {
            ui->StopRedPointAutoRef(false);
            ui->SetRedPointVisible(false);
        }
    }
    TezModExtend::DisUiFunc();
}

void MissionListMod::IntEvtFunc() {
    TezModExtend::IntEvtFunc();
    for (const std::string& area : ls_AreaKeyVec) {
        const std::optional<std::string> rootKey = MissionCFGInfo::GetAreaRIDRootKey(area);
        // An area without a root key gets no listener, so its changes do not raise the flag.
        if (!rootKey || rootKey->empty()) continue;
        auto listener =
            std::make_unique<DataSyncListener>(*rootKey, "AreaMissChangeEvt", kAreaSyncRate, this, false);
        listener->superListener = true;
        areaLsDict[area] = std::move(listener);
    }
    // Read on each event set-up because DisEvtFunc sets the count back to 0.
    ChkUpdateMissDataList();
}

void MissionListMod::DisEvtFunc() {
    // The routine works on this window through a plain pointer, so it is stopped before anything
    // it might touch is taken down.
    corTabRedPoint.Stop();
    for (auto& [area, listener] : areaLsDict)
        if (listener != nullptr) listener->Dispose();
    areaLsDict.clear();
    // Only the count drops to 0; the records stay allocated for the next read.
    DisposeMissDataList();
    TezModExtend::DisEvtFunc();
}

void MissionListMod::Dispose() {
    // The base's disposal lets the last handle of the window's object go: held to the end here.
    const auto keep = Handle().lock();
    TezModExtend::Dispose();
    curPar.reset();
}

void MissionListMod::ChkUpdateMissDataList() {
    missValLen = 0;
    const JsonData table = GameCFG::GetConfig("taskList");
    const std::string mapID = RCurMapInfo::GetMapID();
    // A map without its own entry gets no tasks at all, not even those under "def".
    if (!IsObj(table) || !table.ContainsKey(mapID) || !IsObj(table[mapID])) return;
    // The map's own tasks come first, so on a duplicate area and mission the map's entry wins over
    // the one in "def".
    JsonData objects[] = {table[mapID], table.ContainsKey("def") ? table["def"] : JsonData(nullptr)};
    for (const JsonData& tasks : objects) {
        if (!IsObj(tasks)) continue;
        for (const auto& member : tasks.Members()) {
            if (!IsObj(member.value)) continue;
            // The slot at missValLen is scratch until the count moves past it. With 4 tasks kept,
            // an entry that throws, has no configuration or is a duplicate leaves the count at 4,
            // and the next entry overwrites the same slot.
            if (static_cast<int>(missValList.size()) <= missValLen)
                missValList.push_back(std::make_shared<TaskVal>());
            TaskVal& val = *missValList[static_cast<size_t>(missValLen)];
            // One entry that does not read is logged and skipped, so the rest of the list still
            // loads.
            try {
                RTaskList::instance().CalcMissValFromJs(val, member.key.View(), member.value);
            } catch (const std::exception& e) {
                Logger::Error("MissionListMod: the taskList entry " + std::string(member.key.View()) +
                              " does not read: " + e.what());
                continue;
            }
            if (MissionCFG::GetMissCFG(val.area, val.missID).IsNull()) continue;
            // Searches only the kept records. The one being filled sits just past them and would
            // otherwise match itself, and those further on are leftovers of an earlier read.
            const bool seen =
                std::any_of(missValList.begin(), missValList.begin() + missValLen,
                            [&](const auto& v) { return v->area == val.area && v->missID == val.missID; });
            if (seen) continue;
            ++missValLen;
        }
    }
}

void MissionListMod::GetTypeMissValList(int tabIndex) {
    typeValList.clear();
    for (int i = 0; i < missValLen; ++i) {
        const std::shared_ptr<TaskVal>& val = missValList[static_cast<size_t>(i)];
        // Tab 3 looks at tasks of every tab, the others only at their own.
        if (tabIndex != kFightCopyTab && val->tabIndex != tabIndex) continue;
        val->SetState();
        // A task on its own tab needs CanShowNormal. One borrowed by tab 3 from another tab must
        // instead be finished and have extFight set.
        const bool listed = (tabIndex != kFightCopyTab || val->tabIndex == kFightCopyTab)
                                ? val->CanShowNormal()
                                : val->extFight && val->finish;
        if (listed) typeValList.push_back(val);
    }
    const bool fb = tabIndex == kFightCopyTab;
    // Higher power comes first, and equal power is settled by the lower weight: power 2 with
    // weight 9 stands before power 1 with weight 1, but after power 2 with weight 3. Tab 3 ranks
    // by powFB instead of pow. Tasks equal in both have no fixed order, as std::sort is not
    // stable.
    std::sort(typeValList.begin(), typeValList.end(), [fb](const auto& a, const auto& b) {
        const double pa = fb ? a->powFB : a->pow, pb = fb ? b->powFB : b->pow;
        if (pa != pb) return pa > pb;
        return a->weight < b->weight;
    });
}

int MissionListMod::TabCount() const {
    return TypeTabList != nullptr ? TypeTabList->TabLength : 0;
}

int MissionListMod::CurTab() const {
    const int tab = curPar != nullptr ? curPar->typeTabIndex : 0;
    // A remembered value outside the bar (a changed template, a damaged store) is the first tab.
    const int count = TabCount() > 0 ? TabCount() : ADV_IMAGE_NUM;
    return tab >= 0 && tab < count ? tab : 0;
}

void MissionListMod::RefreshTypeTabList(int tabIndex, bool force) {
    // Without force, choosing the tab already shown does nothing. Callers that need the same tab
    // rebuilt after a data change pass true.
    if (!force && tabIndex == shownTab) return;
    if (curPar == nullptr) curPar = std::make_shared<ModPar_MissionListMod>();
    curPar->SetTabIndex(tabIndex);
    // Set before the two refreshes, which both read shownTab rather than take the tab as a
    // parameter.
    shownTab = tabIndex;
    RefreshTopImageUI();
    RefreshMissListScroll();
}

void MissionListMod::RefreshTopImageUI() {
    for (size_t i = 0; i < advObjArr.size(); ++i) Show(advObjArr[i], static_cast<int>(i) == shownTab);
    if (DailyStpRwdItem == nullptr) return;
    const std::string id = TezJson::JsonReads::TextIfText(RTaskList::instance().other(), "daily_stpMissID");
    // The row needs the daily tab, a configured mission id and that mission running; without any
    // one of these it is hidden and not refreshed.
    const bool show = shownTab == kDailyTab && !id.empty() && AreaMissions::IsMissRunning("P_Nor_Miss", id);
    Show(DailyStpRwdItem->Object(), show);
    if (show) DailyStpRwdItem->SetDailyUI("P_Nor_Miss", id);
}

void MissionListMod::RefreshMissListScroll() {
    const float w = MissListScrollRtf != nullptr ? MissListScrollRtf->GetRect().width : 0;
    // The height follows the width: 1000 wide gives about 176.9 high. Rows are spaced 1.05 heights
    // apart, so row 2 sits at about -371.5, leaving a gap of 5% of a row.
    const float h = w * Scroll_Item_HdivW;
    // The view lets go of the old list before its items are disposed.
    if (MissListScroll != nullptr) MissListScroll->ClearTezUIList();
    if (itemParList != nullptr) TezUIParBase::DisposeItemList(itemParList.get());
    GetTypeMissValList(shownTab);
    // A new list each time: the scroll view keeps the one it was given.
    itemParList = std::make_shared<ScrollItemList>();
    for (size_t i = 0; i < typeValList.size(); ++i) {
        const std::shared_ptr<TaskVal>& t = typeValList[i];
        // Only tasks borrowed from other tabs use the fight-again row; tab 3's own tasks keep the
        // normal one.
        const bool fb = shownTab == kFightCopyTab && t->tabIndex != kFightCopyTab;
        auto record = std::make_shared<TezUIParNormal>(fb ? MissInfoItemFBControl::itemPath
                                                          : MissInfoItemControl::itemPath);
        record->param = t;
        record->objName = kItemPrefix + std::to_string(i);
        record->needRefresh = true;
        record->X = ValType{0, SetType::Pixel};
        record->Y = ValType{-(1.05f * h * static_cast<float>(i)), SetType::Pixel};
        record->Width = ValType{w, SetType::Pixel};
        record->Height = ValType{h, SetType::Pixel};
        record->RefreshItemFunc = [this](TezUIBase& element, TezUIParNormal& r) {
            RefreshMissItemUI(element, r);
        };
        itemParList->push_back(record);
    }
    if (MissListScroll != nullptr) MissListScroll->SetTezUIList(itemParList, true, true, false);
    // The empty text belongs to tab 3 alone; the other tabs stay blank when nothing is listed.
    if (PreText_Empty != nullptr)
        Show(PreText_Empty->Object(), shownTab == kFightCopyTab && typeValList.empty());
}

void MissionListMod::RefreshMissItemUI(TezUIBase& element, TezUIParNormal& record) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The type
    // must be exactly the shared pointer that RefreshMissListScroll stores, or the row stays
    // unfilled.
    const auto* val = std::any_cast<std::shared_ptr<TaskVal>>(&record.param);
    if (val == nullptr || *val == nullptr) return;
    if (auto* row = element.Object()->GetComponent<MissInfoItemControl>())
        row->SetMissItemControl(*val);
    else if (auto* fb = element.Object()->GetComponent<MissInfoItemFBControl>())
        fb->SetMissItemControl(*val);
}

void MissionListMod::RefreshUi() {
    TezModExtend::RefreshUi();
    const int tab = CurTab();
    if (TypeTabList != nullptr) TypeTabList->TabSelect(nullptr, tab, true);
    // Forced, because the tab may equal shownTab already while the data behind it has changed.
    RefreshTypeTabList(tab, true);
    // An earlier routine may still be waiting for the tabs; stopping it keeps two from setting up
    // the same red points.
    corTabRedPoint.Stop();
    corTabRedPoint = StartRoutine(IETabListSetRedPoint(Handle(), this));
}

platform::Routine MissionListMod::IETabListSetRedPoint(std::weak_ptr<SceneObject> life,
                                                       MissionListMod* self) {
    co_await platform::NextFrame();
    // The life test comes first on purpose: after each wait the window may be gone, and self may
    // be used only while the handle is alive. A bar with no tabs ends the wait, and the loop below
    // then has nothing to do.
    while (!life.expired() && self->TabCount() > 0 && self->TypeTabList->GetTabGameObject(0) == nullptr)
        co_await platform::NextFrame();
    if (life.expired()) co_return;
    for (int t = 0; t < self->TabCount(); ++t) {
        SceneObject* tab = self->TypeTabList->GetTabGameObject(t);
        auto* ui = tab != nullptr ? tab->GetComponent<TezUIBase>() : nullptr;
        if (ui == nullptr) continue;
        // The tab number is captured by value, since the condition is evaluated again after this
        // loop has ended.
        ui->SetRedPointAutoRef(RedPointCase([t] { return RTaskList::instance().CaseTaskCanCompOrRwdGet(t); },
                                            self, "MissionListMod.tab" + std::to_string(t)),
                               kRedPointPoll, kRedPointOffsetCm, kRedPointOffsetCm, SetType::CM,
                               std::string(), false);
    }
}

bool MissionListMod::TypeTabList_TabClickFun(const std::any& /*eventData*/, const std::string& /*strPar*/,
                                             int tabIndex) {
    RefreshTypeTabList(tabIndex, false);
    return true;
}

void MissionListMod::AreaMissChangeEvt(const DataValue& /*o*/) {
    // Only a flag, so several changes between two fixed steps cost one rebuild.
    missChanged = true;
}

void MissionListMod::FixedUpdate() {
    TezModExtend::FixedUpdate();
    ChangeStep(platform::Engine::RealtimeSinceStartup());
}

void MissionListMod::ChangeStep(double now) {
    if (!uiExist) return;
    if (missChanged) {
        // Cleared before the rebuild, so a change raised during it is handled on the next step.
        missChanged = false;
        RefreshTypeTabList(shownTab, true);
    }
    // 0 means the timer has not started: the first step only notes the time. Started at 12 s, the
    // first recheck comes on the first step after 72 s.
    if (checkAutoShow == 0) {
        checkAutoShow = now;
        return;
    }
    if (now - checkAutoShow <= kShowTermRecheckSec) return;
    checkAutoShow = now;
    // Every task of the tab takes part, listed or not: one whose show terms start to pass is due.
    for (int i = 0; i < missValLen; ++i) {
        const std::shared_ptr<TaskVal>& val = missValList[static_cast<size_t>(i)];
        if (val->tabIndex != shownTab) continue;
        // Tasks that are shown regardless, or whose state is neither 1 nor 2, do not depend on
        // this check.
        if (val->alwaysShow != 0 || (val->state != 1 && val->state != 2)) continue;
        // Compares the show terms as of now (time 0) with the result kept in the record. One
        // difference is enough: the flag makes the next step rebuild the whole tab, so the
        // remaining tasks need no test.
        if (val->canShow != MissionFun::CanMissShow(val->area, val->missID, 0, true)) {
            missChanged = true;
            return;
        }
    }
}

}  // namespace tez

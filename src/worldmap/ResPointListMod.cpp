/*
 * Runs the window that lists the role's own resource points, with sorting, filtering, an hourly
 * output summary and one row control per point. The window's RefreshUi rebuilds the list: SortList
 * collects and orders the points, RefreshRightScroll filters them into scroll items, and each item
 * hands its point to a RoleResInfoItemControl. Sort key and direction live in the window's
 * parameter record, the filter in filterJs. Rows redraw themselves when their data changes, but a
 * row whose record is gone sends RES_POINT_LIST_CHANGED, and the window rebuilds on its next fixed
 * step.
 */
#include "worldmap/ResPointListMod.h"

#include <algorithm>
#include <utility>

#include "app/GameTime.h"
#include "config/LanguageCFG.h"
#include "config/tables/ResPointCFG.h"
#include "core/Notice.h"
#include "core/PowerSort.h"
#include "platform/ui/RectTransform.h"
#include "roledata/RoleDataClass.h"
#include "roledata/listen/DataSyncListener.h"
#include "teams/base/RFightTeams.h"
#include "ui/controls/CountDownCompStyle0TextControl.h"
#include "ui/controls/FilterButStateComponent.h"
#include "ui/controls/TextBase.h"
#include "ui/controls/TitleArrowControl.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "worldmap/ResPointSltFilterMod.h"
#include "worldmap/base/RCityResPoints.h"
#include "worldmap/base/RCurMapInfo.h"
#include "worldmap/base/RResPoints.h"

namespace tez {

using platform::SceneObject;
using TezJson::JsonData;

namespace {

// The object can be destroyed while a shared handle still keeps its memory, so a successful lock
// is not enough and IsDestroyed is asked as well.
bool Gone(const std::weak_ptr<SceneObject>& life) {
    const auto object = life.lock();
    return !object || object->IsDestroyed();
}

void Show(SceneObject* obj, bool on) {
    if (obj != nullptr) obj->SetActive(on);
}

// Showing a group lays it out again.
void ShowLaidOut(SceneObject* obj) {
    if (obj == nullptr) return;
    obj->SetActive(true);
    if (auto* ui = obj->GetComponent<TezUIBase>()) ui->AdjustInfo(true);
}

void Label(SceneObject* obj, const std::string& text) {
    if (obj == nullptr) return;
    if (auto* label = obj->GetComponentInChildren<TextBase>(true)) label->SetText(text);
}

}  // namespace

// ---- the record

void ModPar_ResPointListMod::SortList() {
    // The list is rebuilt from the role data on each call, in the same vector when there is one.
    // With no point data it ends up empty.
    if (resPointList == nullptr) resPointList = std::make_shared<PointList>();
    PointList& list = *resPointList;
    list.clear();
    if (const auto& points = RoleDataClass::Instance().resPoints) {
        // Nodes that are null or of another type fail the cast and are left out, so later code can
        // use the entries without a null test.
        for (const auto& [key, node] : *points)
            if (auto point = std::dynamic_pointer_cast<ResPointDicCls>(node))
                list.push_back(std::move(point));
    }
    // An empty key becomes "def", which like an unknown key takes the last branch below and orders
    // by level first.
    const std::string key = sortKey.empty() ? "def" : sortKey;
    const int n = static_cast<int>(list.size());
    // The PowerSort buffer is static and shared. It is reset to n before it is indexed, and entry
    // i belongs to list[i], so the list must not change between here and the sort.
    PowerSort::Reset(n);
    for (int i = 0; i < n; ++i) {
        const ResPointDicCls& p = *list[static_cast<size_t>(i)];
        // A negative type index counts as 0. The subtractions turn the values round: level 3 gives
        // 97 and level 5 gives 95, index 7 gives 993.
        const double typeIndex = std::max(0, ResPointCFG::GetIDIndex(p.id));
        const double lvPow = 100.0 - p.lv;
        const double idx = 1000.0 - p.i;
        PowerSort::PowValue& pow = PowerSort::PowValueVec[static_cast<size_t>(i)];
        // Earlier values weigh first and later ones settle ties. Type index 2, level 5 and index 7
        // give (98, 95, 993) when sorted by type and (95, 98, 993) by default. By city, a distance
        // of 30 from the capital leads with 70, then come level, type and index.
        if (key == "type") {
            pow.Set(100 - typeIndex, lvPow, idx, 0, 0);
        } else if (key == "city") {
            pow.Set(100.0 - RCurMapInfo::GetDisFromCapital(p.city), lvPow, 100 - typeIndex, idx, 0);
        } else {
            pow.Set(lvPow, 100 - typeIndex, idx, 0, 0);
        }
    }
    PowerSort::GetSortedVecFromPowValue(list, 0, n);
    // The reversal turns the whole order, ties included; a direction of -1 leaves the sorted order
    // as it is.
    if (sortDesc == 1) std::reverse(list.begin(), list.end());
}

void ModPar_ResPointListMod::Dispose() {
    ModPar::Dispose();
    // Emptied before it is let go, so another holder of the shared list does not keep the points
    // alive through it. SortList makes a new list if it is called again.
    if (resPointList != nullptr) resPointList->clear();
    resPointList.reset();
}

// ---- the window

std::vector<std::string> ResPointListMod::GetResPathList(const std::string&) {
    return {ItemPath};
}

void ResPointListMod::BindClickFuns(ClickFunBinder<ResPointListMod>& t) {
    t.Class(kModName)
        .Inherit<TezModExtend>()
        .Fun("Canvas_Title0_ClickFun", &ResPointListMod::Canvas_Title0_ClickFun)
        .Fun("Btn_Close_ClickFun", &ResPointListMod::Btn_Close_ClickFun)
        .Fun("BtnFilter_ClickFun", &ResPointListMod::BtnFilter_ClickFun);
}

void ResPointListMod::SetPar(std::shared_ptr<ModPar> par) {
    TezModExtend::SetPar(par);
    // A parameter of another type leaves curPar as it was. The refresh and sort methods return
    // early while curPar is null.
    if (auto mine = std::dynamic_pointer_cast<ModPar_ResPointListMod>(par)) curPar = std::move(mine);
}

void ResPointListMod::Dispose() {
    // The base's disposal lets the last handle of the window's object go: held to the end here.
    const auto keep = Handle().lock();
    TezModExtend::Dispose();
    if (curPar != nullptr) curPar->Dispose();
    curPar.reset();
}

void ResPointListMod::Start() {
    TezModExtend::Start();
    startCor_ = platform::RoutineHost::OnObject(Object()).Start(StartIE(Object()->Handle(), this));
}

platform::Routine ResPointListMod::StartIE(std::weak_ptr<SceneObject> life, ResPointListMod* self) {
    // The first draw waits one frame, and the window may be closed meanwhile. The life handle is a
    // by-value parameter kept in the coroutine, so it can be tested before the raw self pointer is
    // used.
    co_await platform::NextFrame();
    if (Gone(life)) co_return;
    self->RefreshUi();
}

void ResPointListMod::FixedUpdate() {
    TezModExtend::FixedUpdate();
    if (!rfNextFrame) return;
    // Lowered before the rebuild, so a change reported during it leads to another one.
    rfNextFrame = false;
    RefreshUi();
}

void ResPointListMod::IntUiFunc() {
    TezModExtend::IntUiFunc();
    // Starts as an empty object. Later the same field feeds the filter window, the matching of
    // points and the look of the filter button.
    filterJs = JsonData(TezJson::JsonType::Object);
    Empty = GetObjByName("Empty");
    if (SceneObject* scroll = GetObjByName("RpListScroll")) {
        RpListScroll = scroll->GetComponent<ScrollViewControl>();
        if (RpListScroll != nullptr) RpListScrollRtf = RpListScroll->GetContentRtf();
    }
    // One slot per label, null where the layout has none. The labels stay hidden until
    // RefreshOutputSpeedList has a value for them.
    outputSpeedList.assign(outputListLen, nullptr);
    for (int j = 0; j < outputListLen; ++j) {
        SceneObject* label = GetObjByName("PreText_outputSpeed" + std::to_string(j));
        outputSpeedList[static_cast<size_t>(j)] = label;
        Show(label, false);
    }
    for (const auto& [key, unused] : cacheTitleSortDict) {
        // The sort key follows the bar in the object's name: for a key "city" the title is
        // Canvas_Title0|city. Titles without an arrow are left out of titleSortDict.
        SceneObject* title = GetObjByName("Canvas_Title0|" + key);
        if (title == nullptr) continue;
        if (auto* arrow = title->GetComponentInChildren<TitleArrowControl>(true)) titleSortDict[key] = arrow;
    }
}

void ResPointListMod::DisUiFunc() {
    TezModExtend::DisUiFunc();
    if (filterJs) filterJs.Clear();
    filterJs = JsonData(nullptr);
    DisposeItems();
    titleSortDict.clear();
}

void ResPointListMod::DisposeItems() {
    // The scroll view lets go of its list before the item parameters are disposed, so it does not
    // hold disposed items. Used both at teardown and ahead of each rebuild; a null list is fine.
    if (RpListScroll != nullptr) RpListScroll->ClearTezUIList();
    if (itemParList != nullptr) TezUIParBase::DisposeItemList(itemParList.get());
    itemParList.reset();
}

void ResPointListMod::IntEvtFunc() {
    TezModExtend::IntEvtFunc();
    listChangedSub_ =
        Notice::AddListener(MODNAME, RES_POINT_LIST_CHANGED,
                            NoticeCallback::Of<&ResPointListMod::resPointListChangedEvt>(this), 0);
}

void ResPointListMod::DisEvtFunc() {
    TezModExtend::DisEvtFunc();
    listChangedSub_.Reset();
}

void ResPointListMod::resPointListChangedEvt(const std::string&, const std::any&) {
    // Several rows may report a lost record in the same step; the flag folds them into one
    // rebuild.
    rfNextFrame = true;
}

void ResPointListMod::RefreshUi() {
    TezModExtend::RefreshUi();
    // Without the parameter record there is no sort state and no list, so nothing below can be
    // drawn.
    if (curPar == nullptr) return;
    SetText("PreText_occupyNum", LanguageCFG::GetText("ResPointListMod_occupyNumMh") +
                                     RResPoints::instance().GetResPointNumStr(12));
    RefreshRightScroll();
    RefreshOutputSpeedList();
    if (SceneObject* filter = GetObjByName("BtnFilter")) {
        if (auto* look = filter->GetComponent<FilterButStateComponent>())
            look->SetFilterValueEmpty(ResPointSltFilterMod::CaseEmpty(filterJs));
    }
    RefreshTopTitleUI();
}

void ResPointListMod::RefreshTopTitleUI() {
    if (curPar == nullptr) return;
    for (const auto& [key, arrow] : titleSortDict) {
        // The arrow of the active key shows 0 for direction 1 and 1 for direction -1; other titles
        // get -1. SortList's fallback to "def" is not written back, so an empty key marks no named
        // title.
        if (arrow == nullptr) continue;
        if (key != curPar->sortKey)
            arrow->SetArrowType(-1);
        else
            arrow->SetArrowType(curPar->sortDesc == 1 ? 0 : 1);
    }
}

void ResPointListMod::Canvas_Title0_ClickFun(const std::any&, const std::string& sortKey) {
    // Keys without a title entry are ignored, so the sort key changes only to one the window
    // knows.
    if (curPar == nullptr || cacheTitleSortDict.count(sortKey) == 0) return;
    // A new key starts at direction 1 and a repeated click flips the sign: two clicks on a fresh
    // title give 1, then -1.
    if (sortKey != curPar->sortKey) {
        curPar->sortKey = sortKey;
        curPar->sortDesc = 1;
    } else {
        curPar->sortDesc = -curPar->sortDesc;
    }
    rfNextFrame = true;
}

void ResPointListMod::Btn_Close_ClickFun(const std::any&, const std::string&) {
    ReleaseMe();
}

void ResPointListMod::BtnFilter_ClickFun(const std::any&, const std::string&) {
    auto par = std::make_shared<ModPar_ResPointSltFilterMod>();
    par->filterJs = filterJs;
    const std::weak_ptr<SceneObject> life = Object()->Handle();
    // The filter window can outlive this one, so the handle is tested before this is touched. The
    // callback brings just a changed flag, not a new filter; the rebuild reads filterJs again.
    par->compAction = [life, this](bool changed) {
        if (changed && !Gone(life)) rfNextFrame = true;
    };
    UIClass::OpenUIMod(ResPointSltFilterMod::kModName, par, MODNAME, true, false, -1, true, false);
}

void ResPointListMod::RefreshRightScroll() {
    if (curPar == nullptr) return;
    // Items are as wide as the scroll content and their height follows from the fixed ratio.
    // Without a content rect both are 0.
    const float w = RpListScrollRtf != nullptr ? RpListScrollRtf->GetRect().Size().x : 0.0f;
    const float h = w * static_cast<float>(Scroll_Item_HdivW);
    // The old items go first, since each one holds a reference to its point, and SortList then
    // fills the list afresh.
    DisposeItems();
    curPar->SortList();
    const int64_t now = GameTime::GetTimestamp();
    itemParList = std::make_shared<ScrollItemList>();
    for (const auto& node : *curPar->resPointList) {
        // Must be built by the same GetRpK as the keys of the team states, or the garrison lookup
        // would find nothing.
        const std::string K = RCityResPoints::GetRpK(node->city, node->id, node->lv, node->i, node->map_id);
        const FtTeamStateVal* team = RFightTeams::GetTeamStateVal(K, FightTeamState::state_resPointTt);
        // A team counts as garrisoning only while its end lies ahead; one ending exactly now is
        // already passed to the filter as 0.
        const bool garrisoning = team != nullptr && now < team->stateEndTime;
        if (!ResPointSltFilterMod::CaseResPointMatchFilter(node->lv, garrisoning ? 1 : 0, node->id, filterJs))
            continue;
        // Counts the items accepted so far and not the position in the sorted list, so points
        // dropped by the filter leave no gaps or missing numbers.
        const int n = static_cast<int>(itemParList->size());
        auto item = std::make_shared<TezUIParExtend>(ItemPath);
        item->objName = "RpItem|" + std::to_string(n);
        item->param = node;
        item->needRefresh = true;
        item->X = {0, SetType::Pixel};
        // Items go downward with a gap of 5 percent of their height: at h = 100 the step is 105,
        // so the third item (n = 2) lies at -210.
        item->Y = {-(h + 0.05f * h) * static_cast<float>(n), SetType::Pixel};
        item->Width = {w, SetType::Pixel};
        item->Height = {h, SetType::Pixel};
        // Captures nothing; the point travels in param. The cast must name exactly the stored
        // type, shared_ptr<ResPointDicCls>, as any other yields null and the row would stay unset.
        item->RenderItemSetParExtend = [](TezUIBase& element, const std::any& param) {
            const auto* point = std::any_cast<std::shared_ptr<ResPointDicCls>>(&param);
            auto* row = element.Object() != nullptr ? element.Object()->GetComponent<RoleResInfoItemControl>()
                                                    : nullptr;
            if (row != nullptr && point != nullptr) row->SetResPoint(*point);
        };
        itemParList->push_back(std::move(item));
    }
    if (RpListScroll != nullptr) RpListScroll->SetTezUIList(itemParList, true, true, false);
    const bool empty = itemParList->empty();
    Show(Empty, empty);
    // The text depends on the filter and not on the cause: with a filter set, the no-match text
    // appears even if the role holds no points.
    if (empty)
        SetText(Empty, LanguageCFG::GetText(ResPointSltFilterMod::CaseEmpty(filterJs)
                                                ? "ResPointListMod_none"
                                                : "ResPointListMod_noneMatchFilter"));
}

void ResPointListMod::RefreshOutputSpeedList() {
    const RResPoints::CacheOutputValue& out = RResPoints::instance().GetOutputPerHour();
    for (int j = 0; j < outputListLen; ++j) {
        // The slot list is empty until IntUiFunc has run, so the size is checked before indexing.
        SceneObject* label = outputSpeedList.size() > static_cast<size_t>(j)
                                 ? outputSpeedList[static_cast<size_t>(j)]
                                 : nullptr;
        // With two outputs, labels 0 and 1 are filled and the rest hidden, which also clears
        // labels left from a longer list. Outputs beyond outputListLen are not shown.
        if (j < out.len) {
            const PerOutputValue& v = out.outpuList[static_cast<size_t>(j)];
            Show(label, true);
            if (label != nullptr) SetText(label, ResPointCFG::GetRpNumOutputSpeedStr(v.id, v.num));
        } else {
            Show(label, false);
        }
    }
}

// ---- the row

RoleResInfoItemControl::RoleResInfoItemControl() = default;
RoleResInfoItemControl::~RoleResInfoItemControl() = default;

void RoleResInfoItemControl::BindClickFuns(ClickFunBinder<RoleResInfoItemControl>& t) {
    t.Class(NAME)
        .Inherit<TezControlBase>()
        .Fun("Pre_CityName_ClickFun", &RoleResInfoItemControl::Pre_CityName_ClickFun)
        .Fun("BtnTuntian_ClickFun", &RoleResInfoItemControl::BtnTuntian_ClickFun)
        .Fun("BtnDel_ClickFun", &RoleResInfoItemControl::BtnDel_ClickFun);
}

// The names must match those given to the listeners in IntEvtFunc, because FindListenerFun looks
// handlers up by them.
void RoleResInfoItemControl::BindListenerFuns(ListenerFunTable<RoleResInfoItemControl>& t) {
    t.Class(NAME)
        .Fun("ResPointChangeEvt", &RoleResInfoItemControl::ResPointChangeEvt)
        .Fun("ArmysDataChangeEvt", &RoleResInfoItemControl::ArmysDataChangeEvt);
}

ListenerFun RoleResInfoItemControl::FindListenerFun(std::string_view name) {
    return BindListenerFun(*this, name);
}

void RoleResInfoItemControl::SetResPoint(std::shared_ptr<ResPointDicCls> node) {
    rpCls = std::move(node);
    // A null point stops here: the key fields and the last drawing stay as they were.
    if (rpCls == nullptr) return;
    SetResPoint(rpCls->map_id, rpCls->city, rpCls->id, rpCls->lv, rpCls->i);
}

void RoleResInfoItemControl::SetResPoint(const std::string& mapID, const std::string& cityID,
                                         const std::string& typeID, int level, int i) {
    map_id = mapID;
    city = cityID;
    id = typeID;
    lv = level;
    index = i;
    // Built after the fields it depends on and before RefreshUi, which finds the record and the
    // garrison team through it.
    K = RCityResPoints::GetRpK(city, id, lv, index, map_id);
    RefreshUi();
}

void RoleResInfoItemControl::IntUiFunc() {
    TezCtrlExtend::IntUiFunc();
    GoNotMy = GetObjByName("GoNotMy");
    GoMy = GetObjByName("GoMy");
    BtnATK = GetObjByName("BtnATK");
    BtnTuntian = GetObjByName("BtnTuntian");
    Go_CD_Tt = GetObjByName("Go_CD_Tt");
    CD_Tt = GetComponentByObjName<CountDownCompStyle0TextControl>("CD_Tt");
    Go_CD_Atk = GetObjByName("Go_CD_Atk");
    CD_Occupy = GetComponentByObjName<CountDownCompStyle0TextControl>("CD_Occupy");
}

void RoleResInfoItemControl::DisUiFunc() {
    TezCtrlExtend::DisUiFunc();
    GoNotMy = GoMy = BtnATK = BtnTuntian = Go_CD_Tt = Go_CD_Atk = nullptr;
    CD_Tt = CD_Occupy = nullptr;
}

void RoleResInfoItemControl::IntEvtFunc() {
    TezCtrlExtend::IntEvtFunc();
    TezModBase* window = ModBase();
    ls_rpk = std::make_unique<DataSyncListener>("resPoints", "ResPointChangeEvt", 0.2f, window, false, this);
    ls_armys = std::make_unique<DataSyncListener>("armys", "ArmysDataChangeEvt", 0.2f, window, false, this);
}

void RoleResInfoItemControl::DisEvtFunc() {
    TezCtrlExtend::DisEvtFunc();
    // Each listener was given this row, so it is disposed and freed when the row's events end.
    // Empty owners are skipped.
    for (auto* ls : {&ls_rpk, &ls_armys}) {
        if (*ls) (*ls)->Dispose();
        ls->reset();
    }
}

void RoleResInfoItemControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    // Lets go of the shared point record. The copied key fields remain, and the buttons work from
    // those.
    rpCls.reset();
}

void RoleResInfoItemControl::FixedUpdate() {
    TezCtrlExtend::FixedUpdate();
    if (!uiChanged) return;
    uiChanged = false;
    RefreshUi();
}

void RoleResInfoItemControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    // The three texts depend on city, type and level alone, so they are drawn even when the record
    // below is missing.
    if (SceneObject* name = GetObjByName("Pre_CityName"))
        TezModBase::SetText(name, LanguageCFG::DownLine(RCurMapInfo::GetCityName(city)));
    if (SceneObject* name = GetObjByName("Pre_Name"))
        TezModBase::SetText(name, ResPointCFG::GetRpLvName(id, lv));
    if (SceneObject* output = GetObjByName("Pre_Output"))
        TezModBase::SetText(output, ResPointCFG::GetRpLvOutputSpeedStr(id, lv));
    const auto node = RResPoints::instance().GetResPointDicCls(K);
    // Without a record the groups keep their last state. ResPointChangeEvt is what reports the
    // loss to the window.
    if (node == nullptr) return;
    // Remembers which state of the record was drawn, so ResPointChangeEvt can tell a real change
    // from a change to another point.
    lastDataVal = node->clientCheckIndex;
    const int64_t end = node->t;
    const int64_t now = GameTime::GetTimestamp();
    for (SceneObject* group : {GoMy, GoNotMy, Go_CD_Tt, Go_CD_Atk}) Show(group, false);
    // The occupation is over once its end is strictly past: with an end of 1000 the row still
    // counts down at 1000 and shows as held at 1001.
    if (end < now) {
        ShowLaidOut(GoMy);
        const FtTeamStateVal* team = RFightTeams::GetTeamStateVal(K, FightTeamState::state_resPointTt);
        if (team != nullptr) {
            const int64_t teamEnd = team->stateEndTime;
            ShowLaidOut(Go_CD_Tt);
            Label(BtnTuntian, RFightTeams::GetIndexFtTeamStateDoingStr(team->tIndex));
            if (CD_Tt != nullptr) {
                CD_Tt->Object()->SetActive(true);
                // The callback only raises uiChanged, so the redraw waits for FixedUpdate instead
                // of running inside the count-down.
                CD_Tt->SetEndTimestamp(
                    teamEnd, [this] { uiChanged = true; }, nullptr);
            }
        } else {
            if (CD_Tt != nullptr) CD_Tt->Object()->SetActive(false);
            Label(BtnTuntian, ResPointCFG::GetIDActName(id));
        }
        return;
    }
    ShowLaidOut(Go_CD_Atk);
    if (CD_Occupy != nullptr)
        CD_Occupy->SetEndTimestamp(
            end, [this] { uiChanged = true; }, nullptr);
    // While the occupation runs, this group is shown in place of GoMy, with the attack button
    // grayed and labelled as occupying.
    ShowLaidOut(GoNotMy);
    if (BtnATK != nullptr) {
        if (auto* ui = BtnATK->GetComponent<TezUIBase>()) ui->SetGray(true);
        Label(BtnATK, LanguageCFG::GetText("btn_zhanlingzhong"));
    }
}

void RoleResInfoItemControl::Pre_CityName_ClickFun(const std::any&, const std::string&) {
    // Copied before the window is released, because the city field belongs to a row of that window
    // and may not outlast it.
    const std::string target = city;
    if (TezModBase* window = ModBase()) window->ReleaseMe();
    RCurMapInfo::FocusPveMapCity(target, nullptr);
}

void RoleResInfoItemControl::BtnTuntian_ClickFun(const std::any&, const std::string&) {
    RResPoints& points = RResPoints::instance();
    // Whether to cancel or start is decided by the state at the click, so a label that is not yet
    // redrawn does not matter.
    if (points.CaseTting(city, id, lv, index))
        points.TryTtCancel(city, id, lv, index, true);
    else
        points.TryTt(city, id, lv, index, false);
}

void RoleResInfoItemControl::BtnDel_ClickFun(const std::any&, const std::string&) {
    // The row itself is left alone here; once the record is gone, ResPointChangeEvt asks the
    // window for a rebuild.
    RCityResPoints::instance().Del(city, id, lv, index, true);
}

void RoleResInfoItemControl::ResPointChangeEvt(const DataValue&) {
    const auto node = RResPoints::instance().GetResPointDicCls(K);
    if (node == nullptr) {
        // A row cannot take itself out of the list, so it asks the window to rebuild and skips its
        // own redraw.
        Notice::DispatchEvent(ResPointListMod::RES_POINT_LIST_CHANGED);
        return;
    }
    // The listener covers the role's whole point data, so the check index keeps rows with an
    // unchanged record from redrawing.
    if (node->clientCheckIndex != lastDataVal) uiChanged = true;
}

void RoleResInfoItemControl::ArmysDataChangeEvt(const DataValue&) {
    // No comparison is made: a garrison can change while the point's check index stays the same,
    // so an army change leads to a redraw.
    uiChanged = true;
}

}  // namespace tez

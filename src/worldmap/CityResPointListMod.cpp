/*
 * Runs the window listing a city's resource points, from the server request to redraws and
 * closing. Start waits a frame, empties the shared RCityResPoints data and starts WaitCityInfo,
 * which polls a flag set by the answer's notice and then has RefreshUIReal build everything. The
 * left list comes from configuration; its selected entry supplies the type and level from which
 * RefreshRightScroll picks point indexes by ownership. Both tab indexes and the attacked point
 * live in curPar, so most methods do nothing without it. Later pushes merely set rfRightNextFrame,
 * which Update turns into one rebuild of the right list and title.
 */
#include "worldmap/CityResPointListMod.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/ResPointCFG.h"
#include "core/Notice.h"
#include "core/TextFormat.h"
#include "core/json/JsonReads.h"
#include "platform/frame/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "roledata/listen/DataSyncListener.h"
#include "roledata/readers/RBasic.h"
#include "ui/controls/PreRichText.h"
#include "ui/controls/TabListBase.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/TezUIParBase.h"
#include "worldmap/ResPointItemControls.h"
#include "worldmap/base/RCityResPoints.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using platform::SceneObject;
using TezJson::JsonData;

namespace {

RCityResPoints& City() {
    return RCityResPoints::instance();
}

// A missing rect gives width 0, and the item heights derived from it become 0 as well.
float WidthOf(const platform::RectTransform* rect) {
    return rect != nullptr ? rect->GetRect().Size().x : 0.0f;
}

// The control is emptied before the entries it was given are disposed, and either may be null. The
// list comes by reference so that the member itself ends up null.
void ClearList(ScrollViewControl* scroll, std::shared_ptr<ScrollItemList>& list) {
    if (scroll != nullptr) scroll->ClearTezUIList();
    if (list != nullptr) TezUIParBase::DisposeItemList(list.get());
    list.reset();
}

// The part of the name before the bar has to match a name registered in BindClickFuns for a click
// to find its method; y is negative for rows further down.
std::shared_ptr<TezUIParExtend> NewEntry(const char* path, std::string name, float y, float w, float h) {
    auto entry = std::make_shared<TezUIParExtend>(path);
    entry->objName = std::move(name);
    entry->needRefresh = true;
    entry->X = {0, SetType::Pixel};
    entry->Y = {y, SetType::Pixel};
    entry->Width = {w, SetType::Pixel};
    entry->Height = {h, SetType::Pixel};
    return entry;
}

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so param must
// hold exactly a shared_ptr<ResPointLeftVal>. The result shares the entry's value: SetLeftTabIndex
// changes the selection through it.
std::shared_ptr<ResPointLeftVal> LeftValOf(const TezUIParBase* entry) {
    const auto* extend = dynamic_cast<const TezUIParExtend*>(entry);
    if (extend == nullptr) return nullptr;
    const auto* val = std::any_cast<std::shared_ptr<ResPointLeftVal>>(&extend->param);
    return val != nullptr ? *val : nullptr;
}

platform::RectTransform* ViewportOf(ScrollViewControl* scroll) {
    if (scroll == nullptr || scroll->Object() == nullptr) return nullptr;
    return platform::RectTransform::Find(scroll->Object());
}

}  // namespace

void ModPar_CityResPointListMod::SetFightingRP(const std::string& cityID, const std::string& id, int lv,
                                               int index) {
    // The rebuild tests selectK just for being non-empty and compares the four fields below to
    // find the point, so all five must be set together. Nothing is redrawn from here.
    selectK = RCityResPoints::GetRpK(cityID, id, lv, index, RCurMapInfo::GetMapID());
    select_city = cityID;
    select_id = id;
    select_lv = lv;
    select_index = index;
}

CityResPointListMod::CityResPointListMod() : TezModExtend(kModName) {}
CityResPointListMod::~CityResPointListMod() = default;

std::vector<std::string> CityResPointListMod::GetResPathList(const std::string& /*modname*/) {
    return {LeftItemPath, RightItemPath};
}

void CityResPointListMod::BindClickFuns(ClickFunBinder<CityResPointListMod>& t) {
    // These strings are looked up by name, so renaming a method here means renaming the item
    // prefix too, as in "RpTab|3".
    t.Class(kModName)
        .Inherit<TezModExtend>()
        .Fun("RpTab_ClickFun", &CityResPointListMod::RpTab_ClickFun)
        .Fun("TypeTabList_TabClickFun", &CityResPointListMod::TypeTabList_TabClickFun)
        .Fun("MaskBack_ClickFun", &CityResPointListMod::MaskBack_ClickFun);
}

void CityResPointListMod::BindListenerFuns(ListenerFunTable<CityResPointListMod>& t) {
    t.Class(kModName).Fun("ResPointDataChgEvt", &CityResPointListMod::ResPointDataChgEvt);
}

ListenerFun CityResPointListMod::FindListenerFun(std::string_view name) {
    return BindListenerFun(*this, name);
}

// ---- opening

void CityResPointListMod::SetPar(std::shared_ptr<ModPar> par) {
    TezModExtend::SetPar(par);
    // A parameter of another type leaves curPar null, and RefreshUi then stops before asking the
    // server. The object is shared with the caller, so tab changes are written into the caller's
    // copy too.
    curPar = std::dynamic_pointer_cast<ModPar_CityResPointListMod>(par);
}

void CityResPointListMod::Start() {
    TezModExtend::Start();
    StartRoutine(StartLater()).Detach();
}

platform::Routine CityResPointListMod::StartLater() {
    co_await platform::NextFrame();
    // What an earlier window or push left behind is not this city's answer.
    City().ClearRpDict();
    // Must follow the clearing above, since the request for fresh data starts from here.
    RefreshUi();
}

void CityResPointListMod::RefreshUi() {
    TezModExtend::RefreshUi();
    if (curPar == nullptr) return;
    StartRoutine(WaitCityInfo()).Detach();
}

platform::Routine CityResPointListMod::WaitCityInfo() {
    // Once the answer has come, a further RefreshUi rebuilds at once without a new request.
    if (cityInfoGet) {
        RefreshUIReal();
        co_return;
    }
    LockLoading(0, kLockText);
    // Listening starts before GetInfo is called, so even an answer delivered during that call is
    // noticed.
    waitSub_ = Notice::AddListener(MODNAME, RCityResPoints::EVT_GetCityRpObjs,
                                   NoticeCallback::Of<&CityResPointListMod::GetRpInfoBack>(this), 0);
    waitListening_ = true;
    const double start = platform::Engine::RealtimeSinceStartup();
    City().GetInfo(curPar->city);
    for (;;) {
        co_await platform::NextFrame();
        // The flag is tested before the clock, so an answer arriving in the very frame that passes
        // the limit still counts. With a start at 100.0, the wait ends on the first frame later
        // than 105.0.
        if (cityInfoGet) {
            StopWaitListening();
            UnLockLoading();
            RefreshUIReal();
            co_return;
        }
        if (platform::Engine::RealtimeSinceStartup() - start > kAnswerWaitSec) break;
    }
    // The lock stays until the box's confirmation closes the window.
    std::weak_ptr<SceneObject> life = Object()->Handle();
    const std::string text =
        LanguageCFG::GetText(kErrorKey, Rep::GetRep("cityName", RCurMapInfo::GetCityName(curPar->city)));
    // The box can outlive the window, and the callback holds a bare this. The weak handle is
    // therefore checked before this is touched.
    MessageManager::ShowMsg(MODNAME, text, [life, this] {
        const auto self = life.lock();
        if (self == nullptr || self->IsDestroyed()) return;
        ReleaseMe(true, false);
    });
}

// May be called repeatedly: WaitCityInfo calls it on success and DisEvtFunc on closing, whichever
// comes first.
void CityResPointListMod::StopWaitListening() {
    if (!waitListening_) return;
    waitListening_ = false;
    waitSub_.Reset();
}

// Both arguments are ignored; the lists read the points from RCityResPoints when they are built.
void CityResPointListMod::GetRpInfoBack(const std::string&, const std::any&) {
    cityInfoGet = true;
}

void CityResPointListMod::RefreshUIReal() {
    // RefreshLeftScroll also builds the right list, through SetLeftTabIndex.
    RefreshTopText();
    RefreshLeftScroll();
    if (isFirst && curPar != nullptr) {
        isFirst = false;
        // Puts the tab strip in line with the caller's starting tab, once per window. If this
        // calls back into TypeTabList_TabClickFun, the index is unchanged and RefreshRightScroll
        // returns without a second build.
        if (TypeTabList != nullptr) TypeTabList->TabSelect(nullptr, curPar->rightTabIndex, true);
    }
}

// ---- binding

void CityResPointListMod::IntUiFunc() {
    // Code using these pointers tests them for null, so keep that up when adding a use.
    PreText_CityName = GetComponentByObjName<PreRichText>("PreText_CityName");
    Scroll_Left = GetComponentByObjName<ScrollViewControl>("Scroll_ResPoints");
    Scroll_Left_cRtf = ViewportOf(Scroll_Left);
    Scroll_Right = GetComponentByObjName<ScrollViewControl>("Scroll_Infos");
    Scroll_Right_cRtf = ViewportOf(Scroll_Right);
    TypeTabList = GetComponentByObjName<TabListBase>("TypeTabList");
}

void CityResPointListMod::DisUiFunc() {
    // The lists go first, while the scroll pointers are still set; ClearList could not empty the
    // controls after they are nulled. The entries' render callbacks also capture this.
    ClearList(Scroll_Left, itemListLeft);
    ClearList(Scroll_Right, itemListRight);
    PreText_CityName = nullptr;
    Scroll_Left = nullptr;
    Scroll_Left_cRtf = nullptr;
    Scroll_Right = nullptr;
    Scroll_Right_cRtf = nullptr;
    TypeTabList = nullptr;
}

void CityResPointListMod::IntEvtFunc() {
    kRpRefreshedSub_ =
        Notice::AddListener(MODNAME, RCityResPoints::EVT_GetCity_Ref_K_Obj,
                            NoticeCallback::Of<&CityResPointListMod::KRpRefreshedEvt>(this), 0);
    // The second argument has to equal the name registered in BindListenerFuns, because the method
    // is found by that string.
    ls_rp = std::make_unique<DataSyncListener>("resPoints", "ResPointDataChgEvt", kPollSec, this, false);
    // It follows the player's points even while another window is on top.
    ls_rp->superListener = true;
}

void CityResPointListMod::DisEvtFunc() {
    kRpRefreshedSub_.Reset();
    // Covers a window closed while WaitCityInfo is still waiting.
    StopWaitListening();
    if (ls_rp) ls_rp->Dispose();
    ls_rp.reset();
}

// ---- title and left list

void CityResPointListMod::RefreshTopText() {
    if (curPar == nullptr || PreText_CityName == nullptr) return;
    int num = 0;
    int myNum = 0;
    City().CalcRpNumCityIDLv(num, myNum, curPar->city, "", -1);
    const int limit = ResPointCFG::GetResPLmt_perCity(RBasic::GetVip());
    // With 2 points held and a limit of 5 the title ends in 2/5, the 2 being passed through
    // Green0.
    PreText_CityName->SetText(TextFormat::Format(kTopText, RCurMapInfo::GetCityName(curPar->city),
                                                 LanguageCFG::Green0(std::to_string(myNum)),
                                                 std::to_string(limit)));
}

// Builds one entry per level and type, skipping types that begin above the level. With levels 3,
// 1, 5 and types A from 1 and B from 4, the tabs are 5A, 5B, 3A, 1A.
void CityResPointListMod::RefreshLeftScroll() {
    if (curPar == nullptr) return;
    const float w = WidthOf(Scroll_Left_cRtf);
    const float h = w * Scroll_Left_Item_HdivW;
    const JsonData types = ResPointCFG::GetRpIDs();
    const JsonData cityCfg = RCurMapInfo::GetCityCFG(curPar->city);
    const JsonData levels =
        cityCfg.IsObject() && cityCfg.ContainsKey("resPointLv") ? cityCfg["resPointLv"] : JsonData();
    const int levelCount = levels.IsArray() ? levels.Count() : 0;
    // The vector is shared by all windows of this class, but every slot is overwritten below, so
    // no level of an earlier city remains. A non-numeric level becomes 0.
    resPointLv.resize(static_cast<size_t>(levelCount));
    for (int j = 0; j < levelCount; ++j)
        resPointLv[static_cast<size_t>(j)] = TezJson::JsonReads::IntIfNumber(levels[j], 0);
    std::sort(resPointLv.begin(), resPointLv.end());
    ClearList(Scroll_Left, itemListLeft);
    auto list = std::make_shared<ScrollItemList>();
    const int typeCount = types.IsArray() ? types.Count() : 0;
    for (auto level = resPointLv.rbegin(); level != resPointLv.rend(); ++level) {
        for (int k = 0; k < typeCount; ++k) {
            const std::string type = TezJson::JsonReads::TextIfText(types[k]);
            if (type.empty() || *level < ResPointCFG::GetResPointBeginLv(type)) continue;
            // Taken from the list's size, not from the loop counters, so skipped types leave no
            // gap in rows or tab indexes. At h = 100, entry 2 sits at -202.
            const int n = static_cast<int>(list->size());
            auto entry = NewEntry(LeftItemPath, "RpTab|" + std::to_string(n),
                                  -(h + 0.01f * h) * static_cast<float>(n), w, h);
            entry->param = std::make_shared<ResPointLeftVal>(ResPointLeftVal{type, false, *level});
            entry->RenderItemSetParExtend = [this](TezUIBase& item, const std::any& p) {
                RefreshLeftTabItem(item, p);
            };
            // A left value holds no JSON to let go of, unlike a right one.
            entry->DisposeParamFunc = [](const std::any&) {};
            list->push_back(std::move(entry));
        }
    }
    itemListLeft = list;
    if (Scroll_Left != nullptr) Scroll_Left->SetTezUIList(itemListLeft, true, true, false);
    // Forced, because the index equals the stored one and would otherwise return early, leaving no
    // entry selected and the right list unbuilt.
    SetLeftTabIndex(curPar->tabIndex, true);
}

void CityResPointListMod::SetLeftTabIndex(int index, bool force) {
    if (curPar == nullptr) return;
    if (!force && index == curPar->tabIndex) return;
    // Stored without a range check: an index outside the list selects no entry, and
    // RefreshRightScroll then shows an empty list.
    curPar->tabIndex = index;
    bool changed = false;
    if (itemListLeft != nullptr) {
        for (size_t n = 0; n < itemListLeft->size(); ++n) {
            const auto val = LeftValOf((*itemListLeft)[n].get());
            if (val == nullptr) continue;
            const bool now = static_cast<int>(n) == index;
            // Entries whose state stays the same are not redrawn. Going from tab 0 to tab 2 marks
            // just those two.
            if (val->selected == now) continue;
            val->selected = now;
            (*itemListLeft)[n]->needRefresh = true;
            changed = true;
        }
    }
    if (changed && Scroll_Left != nullptr) Scroll_Left->isForceUpdate = true;
    // Forced because the right tab is the same while the type and level behind it have changed.
    RefreshRightScroll(curPar->rightTabIndex, true);
}

void CityResPointListMod::RefreshLeftTabItem(TezUIBase& item, const std::any& parameter) {
    const auto* val = std::any_cast<std::shared_ptr<ResPointLeftVal>>(&parameter);
    auto* ctrl = item.Object() != nullptr ? item.Object()->GetComponent<ResTabItemLeftControl>() : nullptr;
    // The city is read from curPar when the item is drawn, so the callback has to cope with curPar
    // being gone.
    if (val == nullptr || *val == nullptr || ctrl == nullptr || curPar == nullptr) return;
    ctrl->SetResItem(curPar->city, (*val)->id, (*val)->lv, (*val)->selected);
}

// ---- right list

void CityResPointListMod::RefreshRightScroll(int index, bool force) {
    if (curPar == nullptr) return;
    if (!force && index == curPar->rightTabIndex) return;
    curPar->rightTabIndex = index;
    ModPar_CityResPointListMod& par = *curPar;
    std::string type;
    // An empty type with level -1 means no valid left tab; the point count is then 0 and the
    // bottom text blank.
    int level = -1;
    if (itemListLeft != nullptr && par.tabIndex >= 0 &&
        par.tabIndex < static_cast<int>(itemListLeft->size())) {
        if (const auto val = LeftValOf((*itemListLeft)[static_cast<size_t>(par.tabIndex)].get())) {
            type = val->id;
            level = val->lv;
        }
    }
    const float w = WidthOf(Scroll_Right_cRtf);
    const float h = w * Scroll_Right_Item_HdivW;
    const float gap = 0.04f * h;
    ClearList(Scroll_Right, itemListRight);
    const std::string map = RCurMapInfo::GetMapID();
    const int n = type.empty() ? 0 : ResPointCFG::GetRpMaxNumCityIDLv(map, par.city, type, level);
    const int show = ResPointCFG::GetRpNoOwnerShowNum();
    const bool freeTab = par.rightTabIndex == 0;
    // Reads selectK by reference, so clearing it makes this false for every later index.
    const auto attacked = [&](int i) {
        return !par.selectK.empty() && par.select_city == par.city && par.select_id == type &&
               par.select_lv == level && par.select_index == i;
    };
    std::vector<int> taken;
    // First pass: free points in index order up to the limit, or the player's own points. With 10
    // points, 0 and 2 owned, a limit of 3 and an attack on 7, it takes 1, 3, 4 and stops.
    for (int i = 0; i < n; ++i) {
        const std::string key = RCityResPoints::GetRpK(par.city, type, level, i, map);
        if (freeTab) {
            if (attacked(i)) {
                // The attacked point is taken even if it already has an owner. Clearing the mark
                // keeps the second pass from adding it again.
                par.selectK.clear();
                taken.push_back(i);
            } else if (!City().CaseRpHasOwner(key)) {
                taken.push_back(i);
            }
            if (static_cast<int>(taken.size()) >= show) break;
        } else if (City().CaseRpHasOwner(key) && City().CaseRpMy(key)) {
            taken.push_back(i);
        }
    }
    // Second pass: adds 7 in the example above, giving 1, 3, 4, 7. On the occupied tab it appends
    // other players' points, so own point 4 and foreign 0 and 2 give 4, 0, 2.
    for (int i = 0; i < n; ++i) {
        const std::string key = RCityResPoints::GetRpK(par.city, type, level, i, map);
        if (freeTab) {
            // the attacked point lies beyond where the first pass stopped
            if (attacked(i)) {
                par.selectK.clear();
                taken.push_back(i);
            }
        } else if (City().CaseRpHasOwner(key) && !City().CaseRpMy(key)) {
            taken.push_back(i);
        }
    }
    auto list = std::make_shared<ScrollItemList>();
    for (size_t t = 0; t < taken.size(); ++t) {
        // The row comes from t, the name and value from the point index i. Point 4 in row 2 is
        // "ReInfo|4" and, at h = 100 with a gap of 4, sits at -208.
        const int i = taken[t];
        auto entry =
            NewEntry(RightItemPath, "ReInfo|" + std::to_string(i), -static_cast<float>(t) * (gap + h), w, h);
        auto val = std::make_shared<IndexResPointVal>();
        val->i = i;
        val->id = type;
        val->lv = level;
        val->city = par.city;
        val->map_id = map;
        entry->param = val;
        entry->RenderItemSetParExtend = [this](TezUIBase& item, const std::any& p) {
            RefreshRightTabItem(item, p);
        };
        // Drops the JSON record even if something else still holds the shared value.
        entry->DisposeParamFunc = [](const std::any& p) {
            if (const auto* v = std::any_cast<std::shared_ptr<IndexResPointVal>>(&p);
                v != nullptr && *v != nullptr)
                (*v)->rpJs = JsonData(nullptr);
        };
        list->push_back(std::move(entry));
    }
    par.selectK.clear();
    itemListRight = list;
    if (Scroll_Right != nullptr) {
        Scroll_Right->SetAreaSpaceBottom(0.5f * h);
        platform::ScrollRect* rect = Scroll_Right->GetScrollRect();
        // Scrolling is off while the list is swapped and on again before the jump to the first
        // entry. The emptiness test matters because front() needs an element. Rebuilds from Update
        // jump as well.
        if (rect != nullptr) rect->SetEnabled(false);
        Scroll_Right->SetTezUIList(itemListRight, true, true, false);
        if (rect != nullptr) rect->SetEnabled(true);
        if (!itemListRight->empty()) Scroll_Right->ScrollToUIPar(itemListRight->front());
    }
    if (auto* down = GetComponentByObjName<PreRichText>("PreText_DownInfo"))
        down->SetText(level >= 0 ? ResPointCFG::GetRpOccupyTimeStr(level) : std::string());
    // Also shown when no left tab is valid, since nothing is taken then.
    if (SceneObject* noFree = GetObjByName("NoFree")) noFree->SetActive(freeTab && taken.empty());
}

void CityResPointListMod::RefreshRightTabItem(TezUIBase& item, const std::any& parameter) {
    const auto* val = std::any_cast<std::shared_ptr<IndexResPointVal>>(&parameter);
    auto* ctrl = item.Object() != nullptr ? item.Object()->GetComponent<ResInfoItemRightControl>() : nullptr;
    if (val == nullptr || *val == nullptr || ctrl == nullptr) return;
    ctrl->SetResInfoItem(**val);
}

// Gives point indexes, not rows, so the numbers may skip or, on the occupied tab, run out of
// order.
std::vector<int> CityResPointListMod::RightIndexes() const {
    std::vector<int> indexes;
    if (itemListRight == nullptr) return indexes;
    for (const auto& entry : *itemListRight) {
        const auto* extend = dynamic_cast<const TezUIParExtend*>(entry.get());
        const auto* val =
            extend != nullptr ? std::any_cast<std::shared_ptr<IndexResPointVal>>(&extend->param) : nullptr;
        if (val != nullptr && *val != nullptr) indexes.push_back((*val)->i);
    }
    return indexes;
}

// ---- updates

void CityResPointListMod::KRpRefreshedEvt(const std::string&, const std::any& data) {
    const auto* record = std::any_cast<JsonData>(&data);
    if (record == nullptr || !record->IsObject() || curPar == nullptr) return;
    // Records of other cities, or without a text city, cause no rebuild.
    if (TezJson::JsonReads::TextIfText(*record, "city") == curPar->city) rfRightNextFrame = true;
}

// Neither the value nor the city is looked at, so any reported change of the role's points
// triggers a rebuild.
void CityResPointListMod::ResPointDataChgEvt(const DataValue&) {
    rfRightNextFrame = true;
}

void CityResPointListMod::Update() {
    TezModExtend::Update();
    // Before the city's answer there is no list to rebuild.
    if (!rfRightNextFrame || curPar == nullptr || itemListLeft == nullptr) return;
    // Cleared before rebuilding, so a change reported during the rebuild is kept for the next
    // frame. While the left list is missing the flag stays set and is served once the list exists.
    rfRightNextFrame = false;
    RefreshRightScroll(curPar->rightTabIndex, true);
    RefreshTopText();
}

// ---- clicks

void CityResPointListMod::RpTab_ClickFun(const std::any&, const std::string& pKey) {
    int n = -1;
    const auto [at, ec] = std::from_chars(pKey.data(), pKey.data() + pKey.size(), n);
    // The whole text must be a non-negative int: "3" passes, while an empty text, "3x", "-1" or an
    // overflowing number is ignored.
    if (ec != std::errc() || at != pKey.data() + pKey.size() || n < 0) return;
    // Not forced, so clicking the selected tab again does nothing.
    SetLeftTabIndex(n, false);
}

bool CityResPointListMod::TypeTabList_TabClickFun(const std::any&, const std::string&, int tabIndex) {
    RefreshRightScroll(tabIndex, false);
    return true;
}

void CityResPointListMod::MaskBack_ClickFun(const std::any&, const std::string&) {
    // At the frame's end: the mask whose click closes the window is still in its click.
    ReleaseMeDelay(true);
}

// ---- closing

void CityResPointListMod::Dispose() {
    // Routines end before curPar goes, because WaitCityInfo reads curPar->city after its waits.
    EndRoutines();
    curPar.reset();
    // Last: the base's disposal may destroy the window's object and with it this component.
    TezModExtend::Dispose();
    // Goes through the singleton and touches no member, as this may no longer exist here. Keep it
    // that way when adding code after the base call.
    RCityResPoints::instance().ClearRpDict();
}

}  // namespace tez

/*
 * Builds the role page, the recommended page and the page of all servers as scroll lists, and
 * writes the chosen server and role into the login parameter they are given. A page stores the
 * parameter, refreshes, finds its scroll view, makes one record per shown item, hands the list
 * over and selects an entry. The records carry pointers taken from the lists of ServerRoleValue,
 * so those must be filled before a page is set. Clicks bring a position as text and end in the
 * same selection code as the first display.
 */
#include "login/SrvListPages.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "core/Logger.h"
#include "login/ModPar_LoginServerListMod.h"
#include "login/ServerRoleValue.h"
#include "login/SrvListItems.h"
#include "login/base/AccountCls.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/TabListBase.h"
#include "ui/framework/TezUIParBase.h"

namespace tez {

namespace {

// The item position of a click's parameter; -1 when it is none.
int PositionOf(const std::string& par) {
    int value = -1;
    const auto [at, ec] = std::from_chars(par.data(), par.data() + par.size(), value);
    // The whole text has to be one number that is not negative: "12" gives 12, while "", "12a",
    // "-3" and a number too large for int are logged and give -1.
    if (ec != std::errc() || at != par.data() + par.size() || value < 0) {
        Logger::Warning("server list: no item position in \"" + par + "\"");
        return -1;
    }
    return value;
}

float WidthOf(ScrollViewControl* scroll) {
    // Without a scroll view the width is 0, and the sizes computed from it are 0 as well.
    return scroll != nullptr ? scroll->GetRectTransform().GetRect().Size().x : 0.0f;
}

std::shared_ptr<TezUIParNormal> NewEntry(const char* path, const char* prefix, int i, float x, float y,
                                         float w, float h) {
    auto entry = std::make_shared<TezUIParNormal>(path);
    // The position is part of the name, as in "RoleItem|3".
    entry->objName = std::string(prefix) + std::to_string(i);
    entry->index = i;
    entry->X = {x, SetType::Pixel};
    entry->Y = {y, SetType::Pixel};
    entry->Width = {w, SetType::Pixel};
    entry->Height = {h, SetType::Pixel};
    entry->needRefresh = true;
    return entry;
}

TezUIParNormal& Entry(const ScrollItemList& list, size_t i) {
    // The cast is unchecked: it holds because the lists of these pages are filled only with
    // records from NewEntry. The index must be in range.
    return static_cast<TezUIParNormal&>(*list[i]);
}

// Entry `position` selected, every other not; only entries whose flag changed redraw, and the
// list runs its pass again when any did.
void MarkSelected(const ScrollItemList& list, ScrollViewControl* scroll, int position) {
    bool changed = false;
    for (size_t i = 0; i < list.size(); ++i) {
        TezUIParNormal& e = Entry(list, i);
        const bool now = static_cast<int>(i) == position;
        // Moving the selection from entry 2 to entry 5 marks just these two for redraw. A position
        // outside the list, such as -1, deselects whatever was selected.
        if (e.selected == now) continue;
        e.selected = now;
        e.needRefresh = true;
        changed = true;
    }
    if (changed && scroll != nullptr) scroll->isForceUpdate = true;
}

void RefreshSrvInfoItem(TezUIBase& element, TezUIParNormal& record) {
    auto* item =
        element.Object() != nullptr ? element.Object()->GetComponent<SrvInfoItemUIControl>() : nullptr;
    // The cast matches the exact type, so param must be stored as const SrvCls*; a plain SrvCls*
    // would give null here and the item would not be drawn.
    const auto* srv = std::any_cast<const SrvCls*>(&record.param);
    if (item != nullptr && srv != nullptr) item->SetRole(*srv, record.selected);
}

void RefreshRoleItemFunc(TezUIBase& element, TezUIParNormal& record) {
    auto* item =
        element.Object() != nullptr ? element.Object()->GetComponent<SrvRoleInfoItemControl>() : nullptr;
    // The same exact match applies: param has to hold a const RoleCls*.
    const auto* role = std::any_cast<const RoleCls*>(&record.param);
    if (item != nullptr && role != nullptr) item->SetRole(*role, record.selected);
}

void ClearList(ScrollViewControl* scroll, std::shared_ptr<ScrollItemList>& list) {
    // The scroll view lets go of the list before its records are disposed, so it is not left
    // showing disposed ones.
    if (scroll != nullptr) scroll->ClearTezUIList();
    if (list != nullptr) TezUIParBase::DisposeItemList(list.get());
    list.reset();
}

}  // namespace

// Two columns and one gap fill the width: W = 2w + g, with h = r * w and g = 0.08 * h, which gives
// the divisor below. With W = 202 and r = 0.25, w is 100, h is 25 and g is 2; item 3 then lies at
// x = 102, y = -27.
SrvGridRect SrvGridRectAt(int i, float W, float r) {
    const float w = W / (2 + 0.08f * r);
    const float h = r * w;
    const float g = 0.08f * h;
    // Even positions are the left column, i / 2 is the row, and rows go down as y gets more
    // negative.
    return {i % 2 == 0 ? 0.0f : w + g, -static_cast<float>(i / 2) * (h + g), w, h};
}

// ---- the two server pages

ScrollViewControl* SrvListServerPage::Scroll(std::string_view name) {
    // The view is looked up until it is found once and then kept, also across ClearUICtrl; from
    // then on the name has no effect.
    if (scroll_ == nullptr) scroll_ = GetComponentByObjName<ScrollViewControl>(name);
    return scroll_;
}

// Scroll has to run first, because the item width is measured on the view it finds.
void SrvListServerPage::BuildEntries(const char* itemPath, float r,
                                     const std::function<bool(const SrvCls&)>& keep) {
    const ServerRoleValue& value = ServerRoleValue::instance();
    const float W = WidthOf(scroll_);
    auto list = std::make_shared<ScrollItemList>();
    // Bounded by srvLen and not by the vector's size, since slots beyond it may hold stale
    // pointers.
    for (int32_t s = 0; s < value.srvLen; ++s) {
        const SrvCls* srv = value.srvList[static_cast<size_t>(s)];
        if (srv == nullptr || !keep(*srv)) continue;
        // Counts the kept servers, not the visited ones, so the grid has no holes: if servers 0
        // and 2 pass, they take positions 0 and 1.
        const int i = static_cast<int>(list->size());
        const SrvGridRect rect = SrvGridRectAt(i, W, r);
        auto entry = NewEntry(itemPath, "SrvInfoItem|", i, rect.x, rect.y, rect.w, rect.h);
        entry->param = srv;
        entry->RefreshItemFunc = &RefreshSrvInfoItem;
        list->push_back(std::move(entry));
    }
    // The old list stays alive until the scroll view has the new one, and only then are its
    // records disposed.
    const std::shared_ptr<ScrollItemList> old = std::exchange(itemParList, list);
    if (scroll_ != nullptr) scroll_->SetTezUIList(itemParList, true, true, false);
    if (old != nullptr) TezUIParBase::DisposeItemList(old.get());
}

// Callers search by position or by server id and pass -1 or kNoServerId for the other. False means
// there was nothing to choose from, and the parameter is then unchanged.
bool SrvListServerPage::SelectServer(int position, int server_id) {
    if (itemParList == nullptr || itemParList->empty()) return false;
    const ScrollItemList& list = *itemParList;
    int chosen = -1;
    int recommended = -1;
    // Walks from the end, so with several matches the last one wins. The same holds for the
    // fallback: with no match and recommended servers at 1 and 3, position 3 is chosen.
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        const auto* srv = std::any_cast<const SrvCls*>(&Entry(list, static_cast<size_t>(i)).param);
        const int id = srv != nullptr && *srv != nullptr ? (*srv)->id : -1;
        if (id == server_id || i == position) {
            chosen = i;
            break;
        }
        if (recommended < 0 && ServerRoleValue::CaseReCmd(id)) recommended = i;
    }
    // Neither a match nor a recommended server leaves the first entry, so a page with items always
    // has a selection.
    if (chosen < 0) chosen = recommended >= 0 ? recommended : 0;
    MarkSelected(list, scroll_, chosen);
    const auto* srv = std::any_cast<const SrvCls*>(&Entry(list, static_cast<size_t>(chosen)).param);
    const int id = srv != nullptr && *srv != nullptr ? (*srv)->id : -1;
    // A server choice also sets the role: the one found on that server, or an empty id when there
    // is none.
    if (curPar != nullptr) curPar->SetSelectedFinal(id, ServerRoleValue::GetRoleFromServer(id));
    return true;
}

void SrvListServerPage::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    // Releases the page's share of the parameter; the scroll view pointer is kept for the next
    // use.
    curPar.reset();
    ClearList(scroll_, itemParList);
}

// ---- roles

void SrvListRoleListUIControl::BindClickFuns(ClickFunBinder<SrvListRoleListUIControl>& t) {
    t.Class("SrvListRoleListUIControl")
        .Inherit<TezControlBase>()
        .Fun("RoleItem_ClickFun", &SrvListRoleListUIControl::RoleItem_ClickFun);
}

void SrvListRoleListUIControl::SetRoleListUI(std::shared_ptr<ModPar_LoginServerListMod> par) {
    curPar = std::move(par);
    RefreshUi();
    if (scroll_ == nullptr) scroll_ = GetComponentByObjName<ScrollViewControl>("roleListScroll");
    const ServerRoleValue& value = ServerRoleValue::instance();
    const float w = WidthOf(scroll_) * ItemWidthScale;
    const float h = Item_H_div_W * w;
    auto list = std::make_shared<ScrollItemList>();
    // Stays 0 when the parameter names no role or one that is not listed, so the first role is
    // then selected.
    int initial = 0;
    for (int32_t i = 0; i < value.roleLen; ++i) {
        const RoleCls* role = value.roleList[static_cast<size_t>(i)];
        // A single column: each row lies one item height plus a gap of Item_Dis_div_H times that
        // height below the one before.
        auto entry = NewEntry(SrvRoleInfoItemControl::ItemPath, "RoleItem|", i, 0,
                              -static_cast<float>(i) * (h + Item_Dis_div_H * h), w, h);
        entry->param = role;
        entry->RefreshItemFunc = &RefreshRoleItemFunc;
        list->push_back(std::move(entry));
        if (curPar != nullptr && !curPar->role_id.empty() && role != nullptr &&
            role->role_id == curPar->role_id && initial == 0)
            initial = i;
    }
    const std::shared_ptr<ScrollItemList> old = std::exchange(itemParList, list);
    if (scroll_ != nullptr) scroll_->SetTezUIList(itemParList, true, true, false);
    if (old != nullptr) TezUIParBase::DisposeItemList(old.get());
    if (platform::SceneObject* empty = GetObjByName("GoEmpty")) empty->SetActive(itemParList->empty());
    // With no roles, 0 is outside the list, and Select then records server -1 and an empty role
    // id.
    Select(initial);
}

// A position outside the list is allowed: it removes the selection and stores "no role" in the
// parameter.
void SrvListRoleListUIControl::Select(int position) {
    if (itemParList == nullptr) return;
    MarkSelected(*itemParList, scroll_, position);
    const RoleCls* role = nullptr;
    if (position >= 0 && position < static_cast<int>(itemParList->size())) {
        const auto* p =
            std::any_cast<const RoleCls*>(&Entry(*itemParList, static_cast<size_t>(position)).param);
        if (p != nullptr) role = *p;
    }
    if (curPar == nullptr) return;
    if (role != nullptr)
        curPar->SetSelectedFinal(role->server_id, role->role_id);
    else
        curPar->SetSelectedFinal(-1, std::string());
}

void SrvListRoleListUIControl::RoleItem_ClickFun(const std::any&, const std::string& par) {
    // Text that is no position arrives as -1 and so clears the choice, whereas the server pages
    // ignore such a click.
    Select(PositionOf(par));
}

void SrvListRoleListUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    curPar.reset();
    ClearList(scroll_, itemParList);
}

// ---- recommended servers

void SrvListReCmdSrvUIControl::BindClickFuns(ClickFunBinder<SrvListReCmdSrvUIControl>& t) {
    t.Class("SrvListReCmdSrvUIControl")
        .Inherit<TezControlBase>()
        .Fun("SrvInfoItem_ClickFun", &SrvListReCmdSrvUIControl::SrvInfoItem_ClickFun);
}

void SrvListReCmdSrvUIControl::SetReCmdServerListUI(std::shared_ptr<ModPar_LoginServerListMod> par) {
    curPar = std::move(par);
    RefreshUi();
    // Must come before BuildEntries, which reads the width of this view.
    Scroll("ReListScroll");
    BuildEntries(SrvInfoItemUIControl::ItemPathLong, Item_H_div_W,
                 [](const SrvCls& srv) { return ServerRoleValue::CaseReCmd(srv.id); });
    // Position -1 matches no entry, so the server already in the parameter decides, if this page
    // lists it.
    Select(-1, curPar != nullptr ? curPar->server_id : kNoServerId);
}

void SrvListReCmdSrvUIControl::Select(int position, int server_id) {
    // An empty page leaves the earlier choice in force.
    (void)SelectServer(position, server_id);
}

void SrvListReCmdSrvUIControl::SrvInfoItem_ClickFun(const std::any&, const std::string& par) {
    const int position = PositionOf(par);
    // Only the position counts for a click, so no server id is passed along.
    if (position >= 0) Select(position, kNoServerId);
}

// ---- all servers by period

void SrvListAllSrvUIControl::BindClickFuns(ClickFunBinder<SrvListAllSrvUIControl>& t) {
    t.Class("SrvListAllSrvUIControl")
        .Inherit<TezControlBase>()
        .Fun("TabListPeriod_TabClickFun", &SrvListAllSrvUIControl::TabListPeriod_TabClickFun)
        .Fun("SrvInfoItem_ClickFun", &SrvListAllSrvUIControl::SrvInfoItem_ClickFun);
}

void SrvListAllSrvUIControl::SetServerListUI(std::shared_ptr<ModPar_LoginServerListMod> par) {
    curPar = std::move(par);
    RefreshUi();
    Scroll("AllListScroll");
    // The tab labels and tabValList are built on the first call only and stay as they are until
    // ClearUICtrl sets isFirst again.
    if (!isFirst) {
        // The lists were read again: the period shown is rebuilt from them.
        ShowPeriod(tabIndex, true);
        return;
    }
    isFirst = false;
    int32_t len = 0;
    const std::string labels = ServerRoleValue::GetSrvPeriodTabListStr(tabValList, len);
    // The tab list gets its labels and length before it is adjusted and its first tab selected.
    if (tabListPeriod_ == nullptr) tabListPeriod_ = GetComponentByObjName<TabListBase>("TabListPeriod");
    if (tabListPeriod_ != nullptr) {
        tabListPeriod_->TabLableList = labels;
        tabListPeriod_->TabLength = len;
        tabListPeriod_->AdjustInfo(true, false);
        tabListPeriod_->TabSelect(nullptr, 0, true);
    }
    // Always the first period, whatever the period of the chosen server.
    ShowPeriod(0, true);
}

bool SrvListAllSrvUIControl::TabListPeriod_TabClickFun(const std::any&, const std::string&, int index) {
    // Not forced, so a click on the period already shown neither rebuilds the list nor resets the
    // choice made in it.
    ShowPeriod(index, false);
    return true;
}

void SrvListAllSrvUIControl::ShowPeriod(int tab, bool forced) {
    if (!forced && tab == tabIndex) return;
    tabIndex = tab;
    // The old records are gone before the new ones are built, so BuildEntries finds no earlier
    // list to dispose here.
    ClearList(scroll_, itemParList);
    // No server at all gives one label and no period: the page stays empty.
    const bool known = tab >= 0 && tab < static_cast<int>(tabValList.size());
    const int32_t period = known ? tabValList[static_cast<size_t>(tab)] : 0;
    // The season is the id divided by 1000, so period 5 keeps ids 5000 to 5999.
    BuildEntries(SrvInfoItemUIControl::ItemPathShort, Item_H_div_W, [known, period](const SrvCls& srv) {
        return known && ServerRoleValue::GetPeriodFromServerID(srv.id) == period;
    });
    Select(-1, curPar != nullptr ? curPar->server_id : kNoServerId);
}

void SrvListAllSrvUIControl::Select(int position, int server_id) {
    // An empty period clears the earlier choice, unlike the recommended page, which leaves it in
    // force.
    if (!SelectServer(position, server_id) && curPar != nullptr) curPar->SetSelectedFinal(-1, std::string());
}

void SrvListAllSrvUIControl::SrvInfoItem_ClickFun(const std::any&, const std::string& par) {
    const int position = PositionOf(par);
    if (position >= 0) Select(position, kNoServerId);
}

void SrvListAllSrvUIControl::ClearUICtrl() {
    SrvListServerPage::ClearUICtrl();
    // The next SetServerListUI then reads the periods again and starts at the first tab; -1 stands
    // for no tab shown.
    isFirst = true;
    tabIndex = -1;
}

}  // namespace tez

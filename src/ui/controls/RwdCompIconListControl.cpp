/*
 * Turns the reward array into positioned cell records for a scroll view. RefreshUi measures the
 * scroll view in CalcLayout, builds one record for each supported entry, hands the records over
 * and starts a routine that centres the list again over the next frames. The entry's index in
 * rwdArr is part of the cell's element name, and that name is what ties a record, its shown cell
 * and a tap together. On teardown FlyAll works from the same records and the cells still shown, so
 * it has to run before the list is cleared.
 */
#include "ui/controls/RwdCompIconListControl.h"

#include <cmath>
#include <string_view>

#include "core/Logger.h"
#include "core/MathUtils.h"
#include "core/json/JsonObjectUtils.h"
#include "platform/assets/UITemplate.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/FlyUpGameObject.h"
#include "ui/controls/GridBaseControl.h"
#include "ui/controls/ObjGridParam.h"
#include "ui/controls/RunObjDetail.h"
#include "ui/controls/ScrollViewControl.h"
#include "ui/controls/TezUIPar_Grid.h"
#include "ui/framework/ItemSizeAndNum.h"
#include "ui/framework/TezControlBase.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {

using platform::SceneObject;
using TezJson::JsonData;
using TezJson::JsonObjectUtils;

namespace {

constexpr float kStandardCellCm = 1.5f;
constexpr int kCentreRounds = 3;
constexpr int kCentreFrames = 3;

// A column bound below 1 counts as four, so a template value of 0 or -1 still gives a usable grid.
int ColBound(int value) {
    return value < 1 ? 4 : value;
}

// A cell of its own, made from the cell's template and filled with a fresh record, at the cell's
// place: the pooled cell goes back with the list while its copy flies.
SceneObject* CopyOfCell(SceneObject& cell, const std::string& templatePath, const JsonData& obj,
                        int cardStyle) {
    const auto found = UIClass::uiPrefabList.find(templatePath);
    if (found == UIClass::uiPrefabList.end() || found->second == nullptr) return nullptr;
    SceneObject* copy = found->second->Instantiate(cell.Parent());
    if (copy == nullptr) return nullptr;
    platform::RectTransform& from = platform::RectTransform::Of(cell);
    platform::RectTransform& to = platform::RectTransform::Of(*copy);
    to.SetAnchors(from.AnchorMin(), from.AnchorMax());
    to.SetPivot(from.Pivot());
    to.SetSizeDelta(from.SizeDelta());
    to.SetAnchoredPosition(from.AnchoredPosition());
    // The copy gets a clone of the entry, so its record does not depend on the array that
    // ClearUICtrl empties.
    if (auto* grid = copy->GetComponent<GridBaseControl>())
        grid->SetGrid(ObjGridParam::GetObjParam(JsonObjectUtils::Clone(obj), cardStyle));
    return copy;
}

}  // namespace

void RwdCompIconListControl::IntUiFunc() {
    scrollList = Object()->GetComponent<ScrollViewControl>();
    // A scroll view on the control's own object wins; only without one are the children searched.
    if (scrollList == nullptr) scrollList = Object()->GetComponentInChildren<ScrollViewControl>(true);
}

void RwdCompIconListControl::CalcLayout() {
    const platform::Vector2 size = scrollList->GetRectTransform().GetRect().Size();
    listWidth = size.x;
    listHeight = size.y;
    // b is the cell width worked out from the columns and a is the cell height. In a row b stays
    // 0, and that is how the code below knows to size cells from the height instead.
    float b = 0;
    float a = 0;
    int cols = 0;
    if (rwdListStyle == 1) {
        ItemSizeAndNum::CalcItemSizeAndNum(listWidth, UiConfig::TranslateCmToPx(kStandardCellCm),
                                           itemOffsetDisScale, ColBound(minCol), ColBound(maxCol),
                                           borderScaleLR);
        // The results are left in statics of ItemSizeAndNum, so they are read straight after the
        // call, before another layout can overwrite them.
        cols = ItemSizeAndNum::itemNum;
        b = ItemSizeAndNum::itemSize;
        a = b / CARD_WH_SCALE;
    } else {
        // Leaves room for a border above and below, each a share of the cell. A list 100 high with
        // borderScaleUD 0.5 gives 100 / (2 * 0.5 + 1) = 50 for a square cell, with 25 on either
        // side.
        a = listHeight / (2 * borderScaleUD + 1);
    }
    if (cardStyle == 1) {
        // Cards are narrower than they are high: a height of 100 gives a width of about 74.
        itemWidth = b != 0 ? b : a * CARD_WH_SCALE;
        itemHeight = itemWidth / CARD_WH_SCALE;
    } else {
        itemWidth = itemHeight = b != 0 ? b : a;
    }
    itemDis = itemWidth * itemOffsetDisScale;
    // Zero columns stands for a single row that never wraps; the position and row queries test for
    // it before they divide.
    itemColNum = cols;
}

float RwdCompIconListControl::GetItemX(int i) const {
    // With four columns, index 5 lands in column 5 % 4 = 1 and, in GetItemY, in row 5 / 4 = 1.
    const int c = itemColNum == 0 ? i : i % itemColNum;
    return (itemWidth + itemDis) * static_cast<float>(c);
}

float RwdCompIconListControl::GetItemY(int i) const {
    const int r = itemColNum == 0 ? 0 : i / itemColNum;
    // Rows run downwards, so the offset is negative.
    return -(itemHeight + itemDis) * static_cast<float>(r);
}

int RwdCompIconListControl::GetRowFinal() const {
    const int n = rwdArr.IsNull() ? 0 : rwdArr.Count();
    if (itemColNum == 0) return n > 0 ? 1 : 0;
    // Rounds up, so a part-filled last row counts: 6 entries in 4 columns give (6 + 3) / 4 = 2.
    return (n + itemColNum - 1) / itemColNum;
}

float RwdCompIconListControl::GetItemListH() const {
    return (itemHeight + itemDis) * static_cast<float>(GetRowFinal()) - itemDis +
           2 * itemWidth * borderScaleUD;
}

// Centres the list after 3, 6 and 9 frames. The weak handle is checked after each wait, before the
// raw list pointer is used, so the routine ends once the control's object is gone.
platform::Routine RwdCompIconListControl::CenterIE(std::weak_ptr<SceneObject> life, ScrollViewControl* list) {
    for (int round = 0; round < kCentreRounds; ++round) {
        for (int f = 0; f < kCentreFrames; ++f) co_await platform::NextFrame();
        const auto object = life.lock();
        if (!object || object->IsDestroyed()) co_return;
        list->ForceRefreshLockCenter(false);
    }
}

void RwdCompIconListControl::RefreshUi() {
    RwdCompBaseControl::RefreshUi();
    // Dropped before the early return below, so that FlyAll can't work from records of an earlier
    // array.
    uiParList = nullptr;
    if (scrollList == nullptr) {
        Logger::Error("RwdCompIconListControl: no scroll list on " + Object()->Name());
        return;
    }
    CalcLayout();
    auto records = std::make_shared<ScrollItemList>();
    const int n = rwdArr.IsNull() ? 0 : rwdArr.Count();
    for (int i = 0; i < n; ++i) {
        const JsonData entry = rwdArr[i];
        std::shared_ptr<GridBaseParam> pm = ObjGridParam::GetObjParam(entry, cardStyle);
        if (pm == nullptr) {
            Logger::Error(std::string(kNoGridLog) + entry.ToJson());
            // The skipped entry leaves a gap: later cells keep the name and place of their own
            // index, so a tap on them still finds the right entry in rwdArr.
            continue;
        }
        auto par = std::make_shared<TezUIPar_Grid>();
        par->mouseEvent = childMouseEvent;
        par->objName = GetItemObjName(i);
        par->SetGridParam(std::move(pm));
        par->X = {GetItemX(i), SetType::Pixel};
        par->Y = {GetItemY(i), SetType::Pixel};
        par->Width = {itemWidth, SetType::Pixel};
        par->Height = {itemHeight, SetType::Pixel};
        par->needRefresh = true;
        records->push_back(std::move(par));
    }
    // With both borders at zero the scroll view's spacing is not touched here.
    if (itemWidth * borderScaleLR != 0 || itemWidth * borderScaleUD != 0) {
        scrollList->SetAreaSpaceTop(itemWidth * borderScaleUD);
        scrollList->SetAreaSpaceBottom(itemWidth * borderScaleUD);
        scrollList->SetAreaSpaceLeft(itemWidth * borderScaleLR);
        scrollList->SetAreaSpaceRight(itemWidth * borderScaleLR);
    }
    scrollList->HVType = rwdListStyle != 0 ? 1 : 0;
    uiParList = records;
    scrollList->SetTezUIList(records, true, true, true);
    centerCor_ = platform::RoutineHost::OnObject(Object()).Start(CenterIE(Object()->Handle(), scrollList));
}

SceneObject* RwdCompIconListControl::GetCellObj(const std::string& objName) const {
    // Cells are named by their element, which the click router reads, not by their object.
    TezUIBase* cell = TezControlBase::GetComponentByObjName(objName, Object());
    return cell != nullptr ? cell->Object() : nullptr;
}

void RwdCompIconListControl::ObjIcon_ClickFun(const std::any& /*eventData*/, const std::string& indexPar) {
    int index = 0;
    try {
        index = std::stoi(indexPar);
    } catch (const std::exception&) {
        // Both text that is no number and a number too large for int end up here, since stoi
        // throws for either.
        Logger::Error("RwdCompIconListControl: no index in " + indexPar);
        return;
    }
    if (rwdArr.IsNull() || index < 0 || index >= rwdArr.Count()) return;
    const JsonData entry = rwdArr[index];
    if (clickChildEvt) clickChildEvt(index, entry);
    // The callback above has run by now; this flag only holds back the detail window.
    if (!childMouseEvent) return;
    auto pm = std::make_shared<RunObjDetailPm>();
    pm->clickGo = GetCellObj(GetItemObjName(index));
    // The detail gets a clone, so it doesn't share the entry with the list.
    pm->extObj = JsonObjectUtils::Clone(entry);
    TezModBase* window = TezControlBase::GetTezModBase(Object());
    RunObjDetail::TryRunObjDetail(JsonObjectUtils::GetInt(entry, "type", 0),
                                  JsonObjectUtils::GetString(entry, "id", ""), pm.get(),
                                  window != nullptr ? window->MODNAME : std::string());
}

// Type 6 goes to point 0 or 1, depending on newGenOpen, and type 9 to the text named after its id,
// as in "Text_food_num". Other types, and those whose own target is absent, go to point 3. A
// failed search is stored as null too, so it is not repeated for the same key.
SceneObject* RwdCompIconListControl::GetFlyDestGo(TezModBase& window, int type, const std::string& id,
                                                  bool newGenOpen) {
    const std::string key = "dest_" + std::to_string(type) + "_" + id;
    if (const auto it = flyDestList.find(key); it != flyDestList.end()) return it->second;
    std::string name = "BottomBtnMidPoint|3";
    if (type == 6) name = newGenOpen ? "BottomBtnMidPoint|0" : "BottomBtnMidPoint|1";
    if (type == 9) name = "Text_" + id + "_num";
    SceneObject* dest = window.GetObjByName(name);
    if (dest == nullptr && name != "BottomBtnMidPoint|3") dest = window.GetObjByName("BottomBtnMidPoint|3");
    flyDestList[key] = dest;
    return dest;
}

void RwdCompIconListControl::FlyAll() {
    TezModBase* top = UIClass::GetTopUIModBase();
    if (top == nullptr || uiParList == nullptr) return;
    // The map holds raw pointers into the window that was on top last time, so each fly starts
    // with an empty one.
    flyDestList.clear();
    for (auto it = uiParList->rbegin(); it != uiParList->rend(); ++it) {
        auto* par = dynamic_cast<TezUIPar_Grid*>(it->get());
        if (par == nullptr || par->gridParam() == nullptr) continue;
        SceneObject* cell = GetCellObj(par->objName);
        // Entries scrolled out of view have no cell and don't fly.
        if (cell == nullptr) continue;
        const JsonData& obj = par->gridParam()->objJs;
        const int type = JsonObjectUtils::GetInt(obj, "type", 0);
        const std::string id = JsonObjectUtils::GetString(obj, "id", "");
        const bool newGen = JsonObjectUtils::GetInt(obj, "newGenOpen", 0) == 1;
        SceneObject* dest = GetFlyDestGo(*top, type, id, newGen);
        if (dest == nullptr) continue;
        SceneObject* copy = CopyOfCell(*cell, par->comName, obj, cardStyle);
        if (copy == nullptr) continue;
        // The random share spreads the landings, so the copies don't all arrive at once.
        const float time = 0.6f + MathUtils::GetRandomFloat() * 0.2f;
        FlyUpGameObject::CreatFlyUp(copy, dest, false, "def", time, nullptr, 0.1f, 0, true, -1, true);
    }
}

void RwdCompIconListControl::DisUiFunc() {
    // This has to come before the clearing: FlyAll finds the cells by name and copies their
    // places, and neither is possible once the list has given them back.
    if (FlyIfDispose) FlyAll();
    if (scrollList != nullptr && !scrollList->Object()->IsDestroyed()) scrollList->ClearTezUIList();
    uiParList = nullptr;
    scrollList = nullptr;
}

}  // namespace tez

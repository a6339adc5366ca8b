/*
 * Shows a list of objects as cells of a scroll view and lets the user pick up to a set number of
 * them. The request holds the source objects, the filtered ones and a fixed row of selection
 * slots, where null marks a free slot. The widget turns the filtered objects into positioned
 * records, and each record calls back into the widget when its element is filled. Taps arrive with
 * a cell position as text, change the slots, and then the records are compared with the slots so
 * that only changed cells are refreshed. SetSelectList must come before any selecting, because it
 * sizes the slots.
 */
#include "ui/controls/ScrollListSelectUIControl.h"

#include <algorithm>
#include <charconv>

#include "ui/controls/ScrollViewControl.h"
#include "ui/framework/TezUIBase.h"

namespace tez::scroll_select {

void SelectItemPar::SetUIPar(TezUIBase& element) {
    // Taps reach the widget's handlers by this name; the pooled element keeps its template's.
    element.Object()->SetName(objName);
    element.mouseEvent = true;
    // Runs last, so the callback already sees the element renamed. It is empty once Dispose has
    // run, and the call is then skipped.
    if (RefreshItemFunc) RefreshItemFunc(element, *this);
}

// Drops the callback, which holds a raw pointer to the widget, so a record still held elsewhere
// can no longer call into it.
void SelectItemPar::Dispose() {
    RefreshItemFunc = nullptr;
    param = nullptr;
}

// ---- the request

void ScrollListSelectParam::list_init(const std::shared_ptr<ObjectList>& list) {
    if (list == nullptr) {
        if (_list_init != nullptr) _list_init->clear();
        _list_init = nullptr;
        return;
    }
    if (_list_init == nullptr) _list_init = std::make_shared<ObjectList>();
    // A copy first: the list may be the stored one.
    const ObjectList items = *list;
    _list_init->insert(_list_init->end(), items.begin(), items.end());
}

// Filters without ordering: list_show is rebuilt in source order from what canShowFunc accepts, or
// from everything if it is unset. Ordering happens later, in RefreshUi through sortListFunc.
void ScrollListSelectParam::Sort() {
    if (list_show == nullptr) list_show = std::make_shared<ObjectList>();
    list_show->clear();
    if (_list_init != nullptr) {
        for (const ListObject& object : *_list_init) {
            if (!canShowFunc || canShowFunc(object)) list_show->push_back(object);
        }
    }
    if (list_selected == nullptr) list_selected = std::make_shared<ObjectList>();
    // The slot count is the selection limit. Growing adds null slots and shrinking drops the last
    // ones: with selectNum 3, {A} becomes {A, null, null}; with selectNum 1, {A, B} becomes {A}. A
    // negative limit counts as 0.
    list_selected->resize(static_cast<size_t>(std::max(selectNum, 0)));
}

void ScrollListSelectParam::Clear() {
    itemListSelectChangeFunc = nullptr;
    sortListFunc = nullptr;
    canSelectFunc = nullptr;
    canCancelSelectFunc = nullptr;
    canShowFunc = nullptr;
    selectNumOverflowFunc = nullptr;
    itemLongPressFunc = nullptr;
    itemRfFunc = nullptr;
    list_init(nullptr);
    // The vector is emptied in place before it is released, so whoever shares it sees the
    // selection vanish too.
    if (list_selected != nullptr) list_selected->clear();
    list_selected = nullptr;
    if (list_show != nullptr) list_show->clear();
    list_show = nullptr;
}

// ---- the widget

void ScrollListSelectUIControl::SetSelectList(std::shared_ptr<ScrollListSelectParam> p) {
    std::shared_ptr<ScrollListSelectParam> previous = std::move(param);
    param = std::move(p);
    if (param == nullptr) return;
    if (previous != nullptr && previous != param) {
        if (param->list_selected != nullptr) param->list_selected->clear();
        param->list_selected = std::move(previous->list_selected);
        // The list now belongs to the new request: the old one lets go of it before its clear,
        // which would otherwise empty the selection it hands over.
        previous->list_selected = nullptr;
        previous->Clear();
    }
    // Must follow the handover, since it fits the inherited slots to the new request's selectNum,
    // and must precede RefreshUi, which reads list_show.
    param->Sort();
    RefreshUi();
}

bool ScrollListSelectUIControl::CaseSelected(const ListObject& object) const {
    if (object == nullptr || param == nullptr || param->list_selected == nullptr) return false;
    const ObjectList& slots = *param->list_selected;
    return std::find(slots.begin(), slots.end(), object) != slots.end();
}

// Returns the slot number, not a rank among the selected: in {A, null, C}, C is at 2. Searches
// from the back, so an object held twice gives its last slot; -1 means not selected.
int ScrollListSelectUIControl::GetSelectedIndex(const ListObject& object) const {
    if (object == nullptr || param == nullptr || param->list_selected == nullptr) return -1;
    const ObjectList& slots = *param->list_selected;
    for (int i = static_cast<int>(slots.size()) - 1; i >= 0; --i) {
        if (slots[static_cast<size_t>(i)] == object) return i;
    }
    return -1;
}

// Counts filled slots, because the vector's size is the limit and not the number chosen.
int ScrollListSelectUIControl::GetNumSelected() const {
    if (param == nullptr || param->list_selected == nullptr) return 0;
    const ObjectList& slots = *param->list_selected;
    return static_cast<int>(
        std::count_if(slots.begin(), slots.end(), [](const ListObject& o) { return o != nullptr; }));
}

// With exceptEmpty false, nulls are kept, so positions in out match the slots. As out is emptied
// first, it must not be the request's own list_selected.
ObjectList& ScrollListSelectUIControl::GetListSelected(ObjectList& out, bool exceptEmpty) const {
    out.clear();
    if (param == nullptr || param->list_selected == nullptr) return out;
    for (const ListObject& object : *param->list_selected) {
        if (object != nullptr || !exceptEmpty) out.push_back(object);
    }
    return out;
}

int ScrollListSelectUIControl::GetItemListLen() const {
    return itemParList != nullptr ? static_cast<int>(itemParList->size()) : 0;
}

void ScrollListSelectUIControl::IntUiFunc() {
    TezCtrlExtend::IntUiFunc();
    scrollView = Object()->GetComponent<ScrollViewControl>();
}

void ScrollListSelectUIControl::DisUiFunc() {
    TezCtrlExtend::DisUiFunc();
    // The view lets go of its records before they are disposed below. The request is kept here and
    // dropped in ClearUICtrl.
    if (scrollView != nullptr) scrollView->ClearTezUIList();
    scrollView = nullptr;
    if (itemParList != nullptr) {
        for (const auto& record : *itemParList) {
            if (auto* cell = dynamic_cast<SelectItemPar*>(record.get())) cell->Dispose();
        }
    }
    itemParList = nullptr;
}

void ScrollListSelectUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    // This empties the request object itself, so a caller still holding it is left with its lists
    // and these callbacks gone.
    if (param != nullptr) param->Clear();
    param = nullptr;
}

// Builds a new set of records on each call, so record pointers taken earlier no longer belong to
// the list.
void ScrollListSelectUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    if (param == nullptr) return;
    itemParList = std::make_shared<ScrollItemList>();
    if (param->list_show == nullptr) param->list_show = std::make_shared<ObjectList>();
    if (param->sortListFunc) param->sortListFunc(*param->list_show);
    const ObjectList& shown = *param->list_show;
    for (size_t c = 0; c < shown.size(); ++c) {
        auto record = std::make_shared<SelectItemPar>(param->itemPath);
        record->RefreshItemFunc = [this](TezUIBase& element, SelectItemPar& cell) {
            RefreshItem(element, cell);
        };
        record->param = shown[c];
        record->selected = CaseSelected(shown[c]);
        record->index = GetSelectedIndex(shown[c]);
        record->objName = kItemPrefix + std::to_string(c);
        record->needRefresh = true;
        // With itemCol 0 everything sits in one row. Otherwise cells fill row by row: with itemCol
        // 3, cell 7 lands in column 1, row 2.
        const int column = param->itemCol == 0 ? static_cast<int>(c) : static_cast<int>(c) % param->itemCol;
        const int row = param->itemCol == 0 ? 0 : static_cast<int>(c) / param->itemCol;
        record->Width = ValType(param->itemW, SetType::Pixel);
        record->Height = ValType(param->itemH, SetType::Pixel);
        // The side gap is added once and the spacing once per column: gap 20, width 100 and
        // spacing 10 put column 1 at 130.
        record->X = ValType(param->itemGapLR + (param->itemW + param->itemDisX) * static_cast<float>(column),
                            SetType::Pixel);
        // Negative because Y falls downwards: gap 15, height 80 and spacing 5 put row 2 at -15 -
        // 85 * 2 = -185.
        record->Y = ValType(-param->itemGapUD - (param->itemH + param->itemDisY) * static_cast<float>(row),
                            SetType::Pixel);
        itemParList->push_back(std::move(record));
    }
    if (scrollView != nullptr) {
        scrollView->SetAreaSpaceBottom(ValType(param->itemGapUD, SetType::Pixel));
        if (itemParList->empty())
            scrollView->ClearTezUIList();
        else
            scrollView->SetTezUIList(itemParList, true, true, false);
    }
    // The records were just built from the same slots, so what this mainly adds is the
    // selection-change callback.
    RefreshSelectList();
}

void ScrollListSelectUIControl::RefreshItem(TezUIBase& element, SelectItemPar& record) {
    if (param != nullptr && param->itemRfFunc) param->itemRfFunc(element, record);
}

void ScrollListSelectUIControl::RefreshSelectList() {
    if (param == nullptr) return;
    bool changed = false;
    if (itemParList != nullptr) {
        for (const auto& item : *itemParList) {
            auto* record = dynamic_cast<SelectItemPar*>(item.get());
            if (record == nullptr) continue;
            const bool selected = CaseSelected(record->param);
            const int index = GetSelectedIndex(record->param);
            // The index is compared as well, since an object can stay selected yet sit in another
            // slot.
            if (selected == record->selected && index == record->index) continue;
            record->selected = selected;
            record->index = index;
            record->needRefresh = true;
            changed = true;
        }
    }
    if (changed && scrollView != nullptr) scrollView->isForceUpdate = true;
    // Called even when no cell changed, for instance when the affected object is filtered out and
    // has no record.
    if (param->itemListSelectChangeFunc) param->itemListSelectChangeFunc();
}

// Puts the object into a slot without refreshing; callers do that. They must also have checked
// that param and list_selected are set. showMessage false silences the overflow callback and is
// passed on to canSelectFunc.
bool ScrollListSelectUIControl::TryAddToSelect(SelectItemPar& record, bool showMessage) {
    ObjectList& slots = *param->list_selected;
    // A limit of 1 works as a replacement: the new object overwrites the old one, with no overflow
    // and no question to canCancelSelectFunc.
    if (param->selectNum == 1) {
        if (param->canSelectFunc && !param->canSelectFunc(record.param, showMessage)) return false;
        slots.resize(1);
        slots[0] = record.param;
        return true;
    }
    const auto overflow = [&] {
        if (showMessage && param->selectNumOverflowFunc) param->selectNumOverflowFunc();
        return false;
    };
    if (param->selectNum <= 0) return overflow();
    // The first free slot is reused, so the others keep their numbers: adding D to {A, null, C}
    // gives {A, D, C}. A full list overflows before canSelectFunc is asked.
    const auto empty = std::find(slots.begin(), slots.end(), nullptr);
    if (empty == slots.end()) return overflow();
    // The callback must not resize list_selected, because the iterator to the free slot is used
    // right after it.
    if (param->canSelectFunc && !param->canSelectFunc(record.param, showMessage)) return false;
    *empty = record.param;
    return true;
}

SelectItemPar* ScrollListSelectUIControl::RecordAt(const std::string& position) const {
    int at = -1;
    const auto [end, error] = std::from_chars(position.data(), position.data() + position.size(), at);
    // The whole text must be a number: "12" passes, while "12a" and an empty string give null.
    // "-1" parses but fails the range check below.
    if (error != std::errc() || end != position.data() + position.size()) return nullptr;
    if (itemParList == nullptr || at < 0 || at >= static_cast<int>(itemParList->size())) return nullptr;
    return dynamic_cast<SelectItemPar*>((*itemParList)[static_cast<size_t>(at)].get());
}

void ScrollListSelectUIControl::SelectItemDef_ClickFun(const std::any& /*eventData*/,
                                                       const std::string& par) {
    SelectItemPar* record = RecordAt(par);
    if (record == nullptr || param == nullptr || param->list_selected == nullptr) return;
    // The extra reaction may replace the records: keep this one alive through it.
    const std::shared_ptr<TezUIParBase> keep = (*itemParList)[static_cast<size_t>(std::stoi(par))];
    if (CaseSelected(record->param)) {
        if (!param->canCancelSelectFunc || param->canCancelSelectFunc(record->param, true)) {
            (*param->list_selected)[static_cast<size_t>(GetSelectedIndex(record->param))] = nullptr;
            RefreshSelectList();
        }
    } else if (TryAddToSelect(*record, true)) {
        RefreshSelectList();
    }
    // Param is tested again because the callbacks above may have dropped the request. The extra
    // reaction also runs when the selection was refused.
    if (param != nullptr && param->itemClickFuncExtra) param->itemClickFuncExtra(*record);
}

void ScrollListSelectUIControl::SelectItemDef_LongPressFun(const std::any& /*eventData*/,
                                                           const std::string& par) {
    SelectItemPar* record = RecordAt(par);
    if (record == nullptr || param == nullptr || !param->itemLongPressFunc) return;
    param->itemLongPressFunc(*record, record->param);
}

// Fills the free slots with unselected cells in display order, skipping those canSelectFunc
// refuses. With selectNum 5 and 2 chosen it adds at most 3; a full selection is left untouched,
// even with a limit of 1.
void ScrollListSelectUIControl::DoOnKeySelect() {
    if (param == nullptr || param->list_selected == nullptr || itemParList == nullptr) return;
    int need = param->selectNum - GetNumSelected();
    if (need <= 0) return;
    int added = 0;
    for (const auto& item : *itemParList) {
        auto* record = dynamic_cast<SelectItemPar*>(item.get());
        if (record == nullptr || CaseSelected(record->param)) continue;
        if (!TryAddToSelect(*record, false)) continue;
        ++added;
        // The refresh waits until filling is done, so the change callback runs once and not per
        // added object.
        if (--need == 0) {
            RefreshSelectList();
            return;
        }
    }
    if (added > 0) RefreshSelectList();
}

// ---- the cells' clicks

void ScrollListSelectClicks::BindClickFuns(ClickFunBinder<ScrollListSelectClicks>& t) {
    t.Class("ScrollListSelectClicks")
        .Inherit<TezControlBase>()
        .Fun("SelectItemDef_ClickFun", &ScrollListSelectClicks::SelectItemDef_ClickFun)
        .Fun("SelectItemDef_LongPressFun", &ScrollListSelectClicks::SelectItemDef_LongPressFun);
}

// Looked up on each call, so no widget pointer is kept. Without an object or a widget on it, the
// click is ignored.
ScrollListSelectUIControl* ScrollListSelectClicks::Widget() const {
    return Object() != nullptr ? Object()->GetComponent<ScrollListSelectUIControl>() : nullptr;
}

void ScrollListSelectClicks::SelectItemDef_ClickFun(const std::any& eventData, const std::string& par) {
    if (auto* widget = Widget()) widget->SelectItemDef_ClickFun(eventData, par);
}

void ScrollListSelectClicks::SelectItemDef_LongPressFun(const std::any& eventData, const std::string& par) {
    if (auto* widget = Widget()) widget->SelectItemDef_LongPressFun(eventData, par);
}

}  // namespace tez::scroll_select

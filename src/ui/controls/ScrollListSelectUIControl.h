// A grid of identical item cells in a virtualised scroll list on the same object, of which the
// player selects up to `selectNum` by tapping, with a one-key selection. The owner describes the
// cells, the objects and the rules in a ScrollListSelectParam. Objects are compared by instance:
// the same object stays selected when the request is replaced. Main thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls/ScrollViewControl.h"
#include "ui/controls/TezCtrlExtend.h"
#include "ui/framework/TezControlBase.h"
#include "ui/framework/TezUIParBase.h"

namespace tez {

class ScrollViewControl;

namespace scroll_select {

// A candidate object of the list, compared by instance; an empty slot is null.
using ListObject = std::shared_ptr<void>;
using ObjectList = std::vector<ListObject>;

// One cell: the scroll list's descriptor with the element record's selection fields.
class SelectItemPar : public TezUIParBase {
  public:
    using TezUIParBase::TezUIParBase;
    std::function<void(TezUIBase& element, SelectItemPar& record)> RefreshItemFunc;
    ListObject param;
    bool selected = false;
    int32_t index = -1;

    void SetUIPar(TezUIBase& element) override;
    void Dispose() override;
};

class ScrollListSelectParam {
  public:
    std::string itemPath;
    int itemCol = 0;
    float itemW = 0;
    float itemH = 0;
    float itemDisX = 0;
    float itemDisY = 0;
    float itemGapLR = 0;
    float itemGapUD = 0;

    std::shared_ptr<ObjectList> list_show;
    std::shared_ptr<ObjectList> list_selected;
    int selectNum = 1;

    std::function<void(TezUIBase& element, SelectItemPar& record)> itemRfFunc;
    std::function<void(SelectItemPar& record)> itemClickFuncExtra;
    std::function<void(SelectItemPar& record, const ListObject& object)> itemLongPressFunc;
    std::function<void()> itemListSelectChangeFunc;
    std::function<void(ObjectList& list)> sortListFunc;
    std::function<bool(const ListObject& object, bool showMessage)> canSelectFunc;
    std::function<bool(const ListObject& object, bool showMessage)> canCancelSelectFunc;
    // Kept for the owner; the widget does not consult it.
    std::function<bool(const ObjectList& list)> canSelectListFunc;
    std::function<bool(const ListObject& object)> canShowFunc;
    std::function<void()> selectNumOverflowFunc;

    const std::shared_ptr<ObjectList>& list_init() const { return _list_init; }
    // Null clears and drops the stored list; any other list is appended to it.
    void list_init(const std::shared_ptr<ObjectList>& list);
    // list_show from the objects that pass canShowFunc; list_selected padded or cut to selectNum.
    void Sort();
    void Clear();

  private:
    std::shared_ptr<ObjectList> _list_init;
};

class ScrollListSelectUIControl : public TezCtrlExtend {
  public:
    static constexpr const char* kItemPrefix = "SelectItemDef|";

    std::shared_ptr<ScrollListSelectParam> param;
    ScrollViewControl* scrollView = nullptr;
    std::shared_ptr<ScrollItemList> itemParList;

    void SetSelectList(std::shared_ptr<ScrollListSelectParam> p);
    bool CaseSelected(const ListObject& object) const;
    int GetSelectedIndex(const ListObject& object) const;
    int GetNumSelected() const;
    ObjectList& GetListSelected(ObjectList& out, bool exceptEmpty) const;
    int GetItemListLen() const;
    void DoOnKeySelect();
    // The cell's position in list_show as text.
    void SelectItemDef_ClickFun(const std::any& eventData, const std::string& par);
    void SelectItemDef_LongPressFun(const std::any& eventData, const std::string& par);

    void RefreshUi() override;
    void ClearUICtrl() override;
    // The record at that position, or null.
    SelectItemPar* RecordAt(const std::string& position) const;

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;

  private:
    void RefreshSelectList();
    bool TryAddToSelect(SelectItemPar& record, bool showMessage);
    void RefreshItem(TezUIBase& element, SelectItemPar& record);
};

// Hands the cells' clicks and long presses, which the router gives to controls, to the
// selection widget on the same object.
class ScrollListSelectClicks : public TezControlBase {
  public:
    void SelectItemDef_ClickFun(const std::any& eventData, const std::string& par);
    void SelectItemDef_LongPressFun(const std::any& eventData, const std::string& par);
    static void BindClickFuns(ClickFunBinder<ScrollListSelectClicks>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<ScrollListSelectClicks>(); }

  private:
    ScrollListSelectUIControl* Widget() const;
};

}  // namespace scroll_select
}  // namespace tez

// The base of the general icon grids: lays a list of generals out as general icons in the scroll
// list on its own object, with a column count (at most five), item size and equal gaps computed
// once from the template-size table. Derived grids say which generals are selected or disabled.
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/controls/ScrollViewControl.h"
#include "ui/framework/TezControlBase.h"

namespace tez {

class GenDicCls;
class GenFilter;

class GenItemListBaseControl : public TezControlBase {
  public:
    static constexpr const char* NAME = "GenItemListBaseControl";
    // The template-size row and the template entry of one icon.
    static constexpr const char* kItemKey = "GenIconItem";
    static constexpr int kMaxColumns = 5;

    ScrollViewControl* scrollViewCtrl = nullptr;
    std::shared_ptr<ScrollItemList> itemParList;
    platform::RectTransform* scrollContentTransfrom = nullptr;
    std::shared_ptr<GenFilter> genFilterClass;
    bool isYwtShow = true;
    bool itemSetting = false;
    float itemWidth = 0, itemHeight = 0, gapX = 0, gapY = 0;
    int ColNum = 0;

    virtual bool IsGenDisabled(const std::string& genId);
    virtual bool IsSelectGen(const std::string& genId);
    void ClearControl(bool clearChildren) override;
    void InitItemVals();
    // An empty list, a missing table row or template clears the grid.
    void ShowGenList(const std::vector<std::shared_ptr<GenDicCls>>& genList);

    template <class Table>
    static void BindJsonFields(Table&) {}
};

}  // namespace tez

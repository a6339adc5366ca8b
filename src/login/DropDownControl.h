// The saved-account drop-down of the phone-account window: a caption (the element
// "captionControl") with the chosen account and, below it, a list ("ScrollView_List") of the
// saved accounts the owner hands in, newest first. The owner hands in a new list after every
// deletion. Entries are outside input (the settings file): one that is not an object, or whose
// "time" is no number, shows with time 0. Only "account" and "time" are ever shown. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonData.h"
#include "ui/controls/ScrollViewControl.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/TezControlBase.h"

namespace tez {

class DropDownItemControl;

class DropDownControl : public TezControlBase {
  public:
    static constexpr std::string_view ClassName = "DropDownControl";
    // A row's height over the list's width; one pixel between rows.
    static constexpr float kItemHeightScale = 0.1614286f;

    // The account shown in the caption; empty at first.
    std::string captionText;
    DropDownItemControl* captionControl = nullptr;
    ScrollViewControl* ScrollView_List = nullptr;
    std::vector<TezJson::JsonData> dataList;
    std::shared_ptr<ScrollItemList> itemParList;

    // Keeps the list; while the list is hidden the caption takes entry 0, while it is shown only
    // when the caption's account is no longer in it.
    void ShowDropList(std::vector<TezJson::JsonData> list);
    void SetCaptionText(const TezJson::JsonData& entry);
    void HideScroll();
    void BtnDown_ClickFun(const std::any& eventData, const std::string& par);
    void captionControl_ClickFun(const std::any& eventData, const std::string& par);
    // The parameter is the entry's index.
    void DropDownItem_ClickFun(const std::any& eventData, const std::string& indexPar);
    void ClearControl(bool clearChildren) override;

    // The entry's account, or "" when it has none.
    static std::string EntryAccount(const TezJson::JsonData& entry);
    // The entry's time, or 0 when it is not a number.
    static int64_t EntryTime(const TezJson::JsonData& entry);

    template <class Table>
    static void BindJsonFields(Table&) {}
    static void BindClickFuns(ClickFunBinder<DropDownControl>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<DropDownControl>(); }

  private:
    void FindElements();
    void ToggleList();
    bool ListShown() const;
};

}  // namespace tez

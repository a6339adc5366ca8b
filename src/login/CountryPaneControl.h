// The country-code picker: a search field ("MobileInputField_Find") over a scroll list
// ("ScrollView_List") of the country table's rows whose name or code contains the typed text.
// A tap on a row selects that row of the filtered list and runs countryCallback. Main thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls/ScrollViewControl.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/TezControlBase.h"

namespace tez {

class InputFieldControl;
struct CountryData;

class CountryPaneControl : public TezControlBase {
  public:
    static constexpr std::string_view ClassName = "CountryPaneControl";
    static constexpr const char* kSelectedColor = "c12727";
    // A row's height over the list's width.
    static constexpr float kItemHeightScale = 0.1288483f;

    // Set by the owner before the list is shown.
    std::function<void()> countryCallback;
    ScrollViewControl* ScrollView_List = nullptr;
    InputFieldControl* MobileInputField_Find = nullptr;
    // The rows that match the search, in table order.
    std::vector<std::shared_ptr<CountryData>> countryList;
    std::shared_ptr<ScrollItemList> itemParList;
    bool hasListen = false;

    // Finds the list and the search field once; every change of the search text refills the list.
    void InitObj();
    void RefreshScrollList();
    void ShowList();
    // The parameter is the row's index in the filtered list.
    void CountryItem_ClickFun(const std::any& eventData, const std::string& indexPar);
    // Detaches the search listener.
    void ClearControl(bool clearChildren) override;

    // The rows of the table whose name or code contains the text (plain substring).
    static std::vector<std::shared_ptr<CountryData>> Filter(const std::string& search);

    template <class Table>
    static void BindJsonFields(Table&) {}
    static void BindClickFuns(ClickFunBinder<CountryPaneControl>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<CountryPaneControl>(); }

  protected:
    void OnDestroy() override;

  private:
    void DetachSearch();

    // The search field's own value listener, which runs before the picker's and comes back when
    // the picker lets go.
    std::function<void(const std::string&)> previousOnChanged_;
};

}  // namespace tez

// The country-code picker of the phone-account window: a searchable list of the country table;
// choosing a row selects it and runs the owner's callback. Least form: the callback and the
// choice by index of the unfiltered table; the list's rows and the search come with the
// picker's own items. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "login/CountryConfig.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/TezControlBase.h"

namespace tez {

class CountryPaneControl : public TezControlBase {
  public:
    static constexpr std::string_view ClassName = "CountryPaneControl";

    // Set by the owner before the list is shown.
    std::function<void()> countryCallback;
    // The rows the list shows, in table order.
    std::vector<std::shared_ptr<CountryData>> countryList;

    void InitObj() {}
    void RefreshScrollList() { countryList = CountryConfig::countryList(); }
    void ShowList() {
        InitObj();
        RefreshScrollList();
    }
    // Selects row `indexPar` of the shown rows and runs the callback; an index off the list does
    // nothing.
    void CountryItem_ClickFun(int indexPar);

    template <class Table>
    static void BindJsonFields(Table&) {}
    static void BindClickFuns(ClickFunBinder<CountryPaneControl>& t) {
        t.Class("CountryPaneControl").Inherit<TezControlBase>();
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<CountryPaneControl>(); }
};

}  // namespace tez

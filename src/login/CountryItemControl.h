// One row of the country-code picker: the country's name and calling code, both in a colour
// when given (the selected row). Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "ui/framework/ClickFunTable.h"
#include "ui/framework/TezControlBase.h"

namespace tez {

class TextBase;
struct CountryData;

class CountryItemControl : public TezControlBase {
  public:
    static constexpr std::string_view ClassName = "CountryItemControl";
    static constexpr const char* canvasPath = "Prefab/Main/Login/Comp/CountryItem.prefab";

    // Found on first use.
    TextBase* PreText_Name = nullptr;
    TextBase* PreText_Code = nullptr;

    // An empty colour shows the texts as they are.
    void ShowInfo(const CountryData& data, const std::string& color);

    template <class Table>
    static void BindJsonFields(Table&) {}
    static void BindClickFuns(ClickFunBinder<CountryItemControl>& t) {
        t.Class("CountryItemControl").Inherit<TezControlBase>();
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<CountryItemControl>(); }
    void ClearControl(bool clearChildren) override;
};

}  // namespace tez

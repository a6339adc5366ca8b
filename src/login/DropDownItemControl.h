// One saved phone account of the drop-down (and the drop-down's caption): the account and the
// time since it was last saved; its delete button removes the account from the device, its
// protected password with it, and raises "del_account_cookie" so that the owner hands in the
// new list. Main thread only.
#pragma once

#include <any>
#include <string>
#include <string_view>

#include "ui/framework/ClickFunTable.h"
#include "ui/framework/TezControlBase.h"

namespace tez {

class TextBase;

class DropDownItemControl : public TezControlBase {
  public:
    static constexpr std::string_view ClassName = "DropDownItemControl";
    static constexpr const char* DEL_ACCOUNT_COOKIE = "del_account_cookie";
    static constexpr const char* canvasPath = "Prefab/Main/Login/Comp/DropDownItem.prefab";

    TextBase* PreText_Item0 = nullptr;
    TextBase* PreText_Item1 = nullptr;
    // The account this entry shows.
    std::string phone;

    void SetCaptionText(const std::string& item0, const std::string& item1);
    void BtnDel_ClickFun(const std::any& eventData, const std::string& par);
    void ClearControl(bool clearChildren) override;

    template <class Table>
    static void BindJsonFields(Table&) {}
    static void BindClickFuns(ClickFunBinder<DropDownItemControl>& t) {
        t.Class("DropDownItemControl")
            .Inherit<TezControlBase>()
            .Fun("BtnDel_ClickFun", &DropDownItemControl::BtnDel_ClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<DropDownItemControl>(); }
};

}  // namespace tez

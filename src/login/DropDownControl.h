// The saved-account drop-down of the phone-account window: the caption shows one saved account
// (its name and the time since its last login), the list the others, newest first. Its owner
// hands in a new list after every deletion. Least form: the caption and the list's shown state;
// the list's rows and the delete buttons come with the drop-down's own items. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonData.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/TezControlBase.h"

namespace tez {

class DropDownControl : public TezControlBase {
  public:
    static constexpr std::string_view ClassName = "DropDownControl";

    // The account in the caption; empty at first.
    std::string captionText;
    // The list element, shown or hidden; may be null.
    platform::SceneObject* ScrollView_List = nullptr;
    // The saved-account entries {"account", "time"} handed in by the owner.
    std::vector<TezJson::JsonData> dataList;

    // Keeps the list; the caption takes entry 0 unless the list is shown and still holds it.
    void ShowDropList(const std::vector<TezJson::JsonData>& list);
    // The entry's account, and the time since its "time" by the server clock.
    void SetCaptionText(const TezJson::JsonData& entry);
    void HideScroll();

    template <class Table>
    static void BindJsonFields(Table&) {}
    static void BindClickFuns(ClickFunBinder<DropDownControl>& t) { t.Class("DropDownControl").Inherit<TezControlBase>(); }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<DropDownControl>(); }

  private:
    platform::SceneObject* List();
};

}  // namespace tez

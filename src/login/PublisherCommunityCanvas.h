// The community button: a control whose button "OpenBtn" opens the publisher SDK's community at
// the game's page. Main thread only.
#pragma once

#include <any>
#include <string>
#include <string_view>

#include "ui/framework/ClickFunTable.h"
#include "ui/framework/TezControlBase.h"

namespace tez {

class PublisherCommunityCanvas : public TezControlBase {
  public:
    static constexpr std::string_view ClassName = "PublisherCommunityCanvas";

    // A template sets nothing on it.
    template <class Table>
    static void BindJsonFields(Table&) {}

    void OpenBtn_ClickFun(const std::any& eventData, const std::string& par);

    static void BindClickFuns(ClickFunBinder<PublisherCommunityCanvas>& t) {
        t.Class("PublisherCommunityCanvas")
            .Inherit<TezControlBase>()
            .Fun("OpenBtn_ClickFun", &PublisherCommunityCanvas::OpenBtn_ClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<PublisherCommunityCanvas>(); }
};

}  // namespace tez

// The simple title bar of full-screen windows: the title and details text of the window's
// "modHelps" entry of the table "helpInfo", a details button that opens the help window, the
// resource bar in the entry's style, and a back button. Taken from the component pool by
// ShowUI. Main thread only.
#pragma once

#include <any>
#include <functional>
#include <string>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "platform/frame/Routine.h"
#include "platform/scene/SceneObject.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/TezControlBase.h"

namespace tez {

class TopBarUISimpleControl : public TezControlBase {
  public:
    static constexpr const char* prefabUrl = "Prefab/Main/Game/Comp/TopBarUISimple.prefab";
    // Read as "topHelp_" + the bar's window name.
    static constexpr const char* kAutoFindHelpID = "autoFindHelpID";

    // Gives the resource bar (MoneyFoodEtcUIContainerControl on that object) its style and
    // horizontal flag and starts its redraw (IERefreshUi). Default, while the main-screen bars
    // are not there: nothing.
    static inline ServiceHook<void(platform::SceneObject& bar, int style, int styleH)> setMoneyFoodBar{
        "TopBarUISimpleControl.setMoneyFoodBar", [](platform::SceneObject&, int, int) {}};
    // Refreshes the size rule of the resource bar (AdjustSize.RefSize). Default, while the
    // element records' size rules are not there: nothing.
    static inline ServiceHook<void(platform::SceneObject& bar)> refSize{"TopBarUISimpleControl.refSize",
                                                                        [](platform::SceneObject&) {}};

    std::string helpID;
    int moneyFoodUIStyle = -1;
    int moneyFoodUIStyle_H = 0;
    std::function<void()> escapeFunc;
    bool uiExist = false;
    platform::SceneObject* BtnDetails = nullptr;
    platform::SceneObject* PreTextPro_Title = nullptr;
    TezJson::JsonData helpCFG;

    // The bar from the pool under the parent, set up; null when the pool has no template. The
    // window name is not used: the bar finds its window above it.
    static TopBarUISimpleControl* ShowUI(const std::string& modName, platform::SceneObject* parent,
                                         const std::string& helpID, int moneyFoodUIStyle,
                                         std::function<void()> escape);
    void ResetUICtrl(const std::string& helpID, int moneyFoodUIStyle, std::function<void()> escape);
    // A non-empty id replaces the bar's, with style -1 and no escape action.
    void SetHelpID(const std::string& helpID);
    void RefreshUi();

    // ---- handlers by name
    void BtnEscape_ClickFun(const std::any& eventData, const std::string& par);
    void DetailsCanvas_ClickFun(const std::any& eventData, const std::string& par);
    // The handlers the click router finds by element name.
    template <class Table>
    static void BindJsonFields(Table&) {}
    static void BindClickFuns(ClickFunBinder<TopBarUISimpleControl>& t) {
        t.Class("TopBarUISimpleControl")
            .Inherit<TezControlBase>()
            .Fun("BtnEscape_ClickFun", &TopBarUISimpleControl::BtnEscape_ClickFun)
            .Fun("DetailsCanvas_ClickFun", &TopBarUISimpleControl::DetailsCanvas_ClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<TopBarUISimpleControl>(); }

    virtual void ClearControl();
    void Dispose() override;

  protected:
    void OnDestroy() override { Dispose(); }

  private:
    static platform::Routine RelayoutIE(std::weak_ptr<platform::SceneObject> bar);
    std::string WindowName() const;
    platform::RoutineHandle relayoutCor_;
};

}  // namespace tez

// The control on a help button: reads the help id from its element's name ("ShowHelpBtn|id"),
// again whenever the name changes (list cells reuse buttons), and shows the help as a window on
// click or, for tip show types, as a tip while the long press lasts; the tip goes when the
// button or touch is released. Its handlers are reached by name. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "platform/scene/SceneObject.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/TezControlBase.h"

namespace tez {

class TezUIBase;

class ShowHelpBaseUIControl : public TezControlBase {
  public:
    // Switches the element's long press on with that start time in seconds. Default, while the
    // element's pointer side has no long press: nothing (longPressStart records the request).
    static inline ServiceHook<void(TezUIBase& element, float startTime)> switchLongPress{
        "ShowHelpBaseUIControl.switchLongPress", [](TezUIBase&, float) {}};

    TezUIBase* uIBase = nullptr;
    std::string helpID;
    TezJson::JsonData helpCfg;
    // -1: no help entry.
    int showType = -1;
    // 1: the id is given by code (UpdateHelpID), not read from the element's name.
    int helpIDSettingStyle = 0;
    std::string chkObjName;
    // The start time the long press was switched on with; below 0 while it is off.
    float longPressStart = -1;

    // With style 1 the id is customHelpID (empty changes nothing); otherwise it is read from
    // the element's name, and a malformed name is logged and changes nothing.
    void UpdateHelpID(const std::string& customHelpID);
    // Takes the shown tip away.
    void DisHelpObj();
    platform::SceneObject* LongPressHelpObj() const { return longPressHelpObj_.lock().get(); }

    // ---- handlers by name
    void ShowHelpBtn_ClickFun(const std::any& eventData, const std::string& par);
    void ShowHelpBtn_LongPressFun(const std::any& eventData, const std::string& par);
    // The handlers the click router finds by element name.
    static void BindClickFuns(ClickFunBinder<ShowHelpBaseUIControl>& t) {
        t.Class("ShowHelpBaseUIControl")
            .Inherit<TezControlBase>()
            .Fun("ShowHelpBtn_ClickFun", &ShowHelpBaseUIControl::ShowHelpBtn_ClickFun)
            .Fun("ShowHelpBtn_LongPressFun", &ShowHelpBaseUIControl::ShowHelpBtn_LongPressFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<ShowHelpBaseUIControl>(); }

    // Before the control goes back to the pool.
    virtual void ClearControl() { DisHelpObj(); }
    void Dispose() override;

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { Dispose(); }
    // Switches the long press of the element on.
    void SwitchLongPress(TezUIBase& element, float startTime);
    void SetLongPressHelpObj(platform::SceneObject* tip);

  private:
    std::weak_ptr<platform::SceneObject> longPressHelpObj_;
};

}  // namespace tez

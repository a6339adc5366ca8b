/*
 * Finds the help entry for an id and keeps its showType, which decides what a click or a long
 * press opens. Start does the first lookup through UpdateHelpID, and Update repeats it when the
 * element's name changes. The shown tip is held weakly, one at a time, and release, a newer tip
 * and disposal all take it away through DisHelpObj.
 */
#include "ui/controls/ShowHelpBaseUIControl.h"

#include "battle/engine/WarBasicCfg.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/json/JsonReads.h"
#include "platform/input/Input.h"
#include "roledata/listen/DataSyncListener.h"
#include "ui/controls/HelpTip.h"
#include "ui/framework/HelpMod.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

namespace {

// A cancelled touch counts as a release too; otherwise a tip would stay up when the system
// interrupts the press.
bool ReleasedThisFrame() {
    if (platform::Input::GetMouseButtonUp(0)) return true;
    for (const platform::Touch& t : platform::Input::Touches()) {
        if (t.phase == platform::TouchPhase::Ended || t.phase == platform::TouchPhase::Canceled) return true;
    }
    return false;
}

}  // namespace

void ShowHelpBaseUIControl::Start() {
    gameObject = Object();
    uIBase = Object()->GetComponent<TezUIBase>();
    // The empty id is ignored unless the name is the source, so with style 1 nothing is looked up
    // until code passes an id.
    UpdateHelpID("");
}

void ShowHelpBaseUIControl::Update() {
    // With style 1 the name isn't the source of the id, so a rename must not start a lookup.
    if (uIBase != nullptr && helpIDSettingStyle != 1 && uIBase->objName != chkObjName) UpdateHelpID("");
    if (!longPressHelpObj_.expired() && ReleasedThisFrame()) DisHelpObj();
}

void ShowHelpBaseUIControl::UpdateHelpID(const std::string& customHelpID) {
    std::string id;
    if (helpIDSettingStyle != 1) {
        const std::string name = uIBase != nullptr ? uIBase->objName : std::string();
        // Read once per name: a malformed name is reported once, not every frame.
        chkObjName = name;
        const auto split = StringUtils::GetSplitArr(name, "|", false);
        const std::vector<std::string>& parts = *split;
        const std::string where = name + " " + DataSyncListener::GetDumpPath(Object());
        // A name such as "ShowHelpBtn|12" gives two parts, and the second becomes the id. A
        // missing or an extra separator ends here with the former help still in place.
        if (parts.size() != 2) {
            Logger::Error("ShowHelpBaseUIControl 组件名称设置出错，无法获取帮助id：" + where);
            return;
        }
        if (parts[0] != "ShowHelpBtn") {
            Logger::Error(
                "ShowHelpBaseUIControl 组件名称设置出错，objName应该为 ShowHelpBtn|帮助id ，现在是：" +
                where);
            return;
        }
        id = parts[1];
    } else {
        if (customHelpID.empty()) return;
        id = customHelpID;
    }
    helpID = id;
    helpCfg = HelpMod::GetHelpCFG(id);
    if (helpCfg.IsNull()) {
        // A negative type makes the click handler do nothing, so an id without an entry opens no
        // window.
        showType = -1;
        return;
    }
    showType = TezJson::JsonReads::IntOrNumberText(helpCfg, "showType", 0);
    if (HelpTip::IsShowTip(showType) && uIBase != nullptr)
        SwitchLongPress(*uIBase, WarBasicCfg::helpTip_mouseDownDelay);
}

void ShowHelpBaseUIControl::SwitchLongPress(TezUIBase& element, float startTime) {
    // Recorded before the hook runs, so the request can be seen even when the hook does nothing.
    longPressStart = startTime;
    switchLongPress(element, startTime);
}

void ShowHelpBaseUIControl::ShowHelpBtn_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    if (showType >= 0 && HelpMod::IsShowMod(showType)) HelpMod::ShowHelpMod(helpID);
}

void ShowHelpBaseUIControl::ShowHelpBtn_LongPressFun(const std::any& /*eventData*/,
                                                     const std::string& /*par*/) {
    if (!HelpTip::IsShowTip(showType)) return;
    SetLongPressHelpObj(HelpTip::ShowHelpTip(helpID, Object()));
}

void ShowHelpBaseUIControl::SetLongPressHelpObj(platform::SceneObject* tip) {
    // One tip per press: an earlier one still shown goes first.
    DisHelpObj();
    // A null tip leaves an empty handle, which Update reads as no tip to take away.
    longPressHelpObj_ = tip != nullptr ? tip->Handle() : std::weak_ptr<platform::SceneObject>();
}

void ShowHelpBaseUIControl::DisHelpObj() {
    // The tip may already be gone by other means; then there is only the handle to reset.
    if (auto tip = longPressHelpObj_.lock()) HelpTip::DisHelpTip(tip.get());
    longPressHelpObj_.reset();
}

void ShowHelpBaseUIControl::Dispose() {
    DisHelpObj();
    helpCfg = nullptr;
    // With the remembered name emptied, an Update after this reads a named element's id again.
    chkObjName.clear();
}

}  // namespace tez

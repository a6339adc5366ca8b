/*
 * Fills a pooled title bar from a help entry. ShowUI and SetHelpID both go through ResetUICtrl,
 * which stores the settings, finds the child objects once and calls RefreshUi. RefreshUi reads the
 * entry, sets the title, button and resource bar, and starts a delayed relayout. The click
 * handlers later use the stored entry and escape action, so they depend on the last reset.
 */
#include "ui/controls/TopBarUISimpleControl.h"

#include "app/ApplicationEvent.h"
#include "config/CFGUtils.h"
#include "config/ExcelCfgInfo.h"
#include "core/json/JsonReads.h"
#include "core/json/StpKeys.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/text/TextGraphic.h"
#include "ui/controls/NamedBelow.h"
#include "ui/framework/HelpMod.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

TopBarUISimpleControl* TopBarUISimpleControl::ShowUI(const std::string& /*modName*/,
                                                     platform::SceneObject* parent, const std::string& helpID,
                                                     int moneyFoodUIStyle, std::function<void()> escape) {
    platform::SceneObject* bar = UIClass::GetUIComp_Buff(prefabUrl, parent);
    auto* control = bar != nullptr ? bar->GetComponent<TopBarUISimpleControl>() : nullptr;
    if (control != nullptr) control->ResetUICtrl(helpID, moneyFoodUIStyle, std::move(escape));
    return control;
}

std::string TopBarUISimpleControl::WindowName() const {
    const auto* mod = Object()->GetComponentInParent<TezModBase>(true);
    return mod != nullptr ? mod->MODNAME : std::string();
}

void TopBarUISimpleControl::ResetUICtrl(const std::string& id, int style, std::function<void()> escape) {
    gameObject = Object();
    // For a bar below a window whose MODNAME is "BagMod", the automatic id becomes
    // "topHelp_BagMod"; with no window above, it is just "topHelp_".
    helpID = id == kAutoFindHelpID ? "topHelp_" + WindowName() : id;
    moneyFoodUIStyle = style;
    escapeFunc = std::move(escape);
    // The children are looked up once and kept until Dispose clears the flag.
    if (!uiExist) {
        BtnDetails = NamedBelow(Object(), "BtnDetails");
        PreTextPro_Title = NamedBelow(Object(), "PreTextPro_Title");
        uiExist = true;
    }
    RefreshUi();
}

void TopBarUISimpleControl::SetHelpID(const std::string& id) {
    // An empty id leaves the bar as it is, including its escape action.
    if (!id.empty()) ResetUICtrl(id, -1, nullptr);
}

void TopBarUISimpleControl::RefreshUi() {
    helpCFG = CFGUtils::GetStpChild(ExcelCfgInfo::helpInfo, TezJson::StpKeys::GetKeys("modHelps", helpID));
    const bool hasEntry = !helpCFG.IsNull();
    if (BtnDetails != nullptr) BtnDetails->SetActive(hasEntry);
    if (PreTextPro_Title != nullptr) {
        PreTextPro_Title->SetActive(hasEntry);
        auto* title = PreTextPro_Title->GetComponent<platform::TextGraphic>();
        if (hasEntry && title != nullptr) title->SetText(JsonReads::TextForm(helpCFG, "title"));
    }
    // Only a style taken from the entry can turn the horizontal flag on, so a caller's explicit
    // style 4 is passed on as 4 and 0 even on a horizontal screen.
    moneyFoodUIStyle_H = 0;
    if (moneyFoodUIStyle == -1 && hasEntry && helpCFG.ContainsKey("moneyFoodUIStyle")) {
        moneyFoodUIStyle = JsonReads::IntOrNumberText(helpCFG, "moneyFoodUIStyle", -1);
        const bool horizontal = JsonReads::IntOrNumberText(helpCFG, "h", 0) == 1 && UiConfig::IsHorizontal();
        moneyFoodUIStyle_H = horizontal ? 1 : 0;
    }
    platform::SceneObject* bar = NamedBelow(Object(), "MoneyFoodEtcUIContainer");
    if (bar != nullptr) {
        auto* group = bar->GetComponent<platform::CanvasGroup>();
        if (group == nullptr) group = bar->AddComponent<platform::CanvasGroup>();
        // Alpha hides the resource bar while its object stays active.
        group->SetAlpha(moneyFoodUIStyle < 0 ? 0.0f : 1.0f);
        if (moneyFoodUIStyle >= 0) setMoneyFoodBar(*bar, moneyFoodUIStyle, moneyFoodUIStyle_H);
    }
    // An entry with a title but no message keeps the title and loses the button, as there would be
    // nothing to open.
    if (BtnDetails != nullptr && hasEntry && JsonReads::TextForm(helpCFG, "msg").empty())
        BtnDetails->SetActive(false);
    if (bar != nullptr) {
        // A refresh may come while an earlier relayout is still waiting; stopping it leaves one
        // pending.
        relayoutCor_.Stop();
        relayoutCor_ = platform::RoutineHost::OnObject(Object()).Start(RelayoutIE(bar->Handle()));
    }
}

// Holds the bar weakly, because it may be destroyed during the four frames this takes. The size
// rule is refreshed after two frames, and the parent is laid out two frames later so that it works
// with the new size.
platform::Routine TopBarUISimpleControl::RelayoutIE(std::weak_ptr<platform::SceneObject> bar) {
    co_await platform::NextFrame();
    co_await platform::NextFrame();
    if (auto b = bar.lock()) refSize(*b);
    co_await platform::NextFrame();
    co_await platform::NextFrame();
    // Locked afresh, since the earlier lock ended before the last two waits.
    auto b = bar.lock();
    if (b == nullptr || b->Parent() == nullptr) co_return;
    if (auto* parent = b->Parent()->GetComponent<TezUIBase>()) parent->AdjustInfo(true);
}

void TopBarUISimpleControl::BtnEscape_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    if (escapeFunc) {
        escapeFunc();
    } else {
        ApplicationEvent::DoEscapeRun();
    }
}

void TopBarUISimpleControl::DetailsCanvas_ClickFun(const std::any& /*eventData*/,
                                                   const std::string& /*par*/) {
    if (helpCFG.IsNull()) return;
    HelpMod::ShowHelpNormal(JsonReads::TextForm(helpCFG, "title"), JsonReads::TextForm(helpCFG, "msg"));
}

void TopBarUISimpleControl::ClearControl() {
    relayoutCor_.Stop();
    Dispose();
}

void TopBarUISimpleControl::Dispose() {
    BtnDetails = nullptr;
    PreTextPro_Title = nullptr;
    // Makes the next ResetUICtrl search for the children again instead of using the cleared
    // pointers.
    uiExist = false;
    escapeFunc = nullptr;
}

}  // namespace tez

/*
 * Shows help tips on the top canvas and takes them back. The show calls turn an id or show type
 * into a template path, let UIClass::CreatTopTip place the tip and hand the text to its
 * HelpTipUIControl. An empty path or a null tip ends this chain with a null result. DisHelpTip
 * undoes it and returns the tip to the pool.
 */
#include "ui/controls/HelpTip.h"

#include "core/json/JsonReads.h"
#include "ui/controls/HelpTipUIControl.h"
#include "ui/framework/HelpMod.h"
#include "ui/framework/UIClass.h"

namespace tez {

std::string HelpTip::GetHelpTipPath(int showType) {
    // The remainder keeps the sign, so -1 stays -1 and fails the range check, as 12 does with
    // digit 2; 11 and 21 both give template 1.
    const int digit = showType % 10;
    if (digit < 0 || digit >= static_cast<int>(HelpTipUIPath.size())) return "";
    return HelpTipUIPath[static_cast<size_t>(digit)];
}

std::string HelpTip::TipPathOf(const std::string& id) {
    const TezJson::JsonData entry = HelpMod::GetHelpCFG(id);
    if (entry.IsNull()) return "";
    return GetHelpTipPath(TezJson::JsonReads::IntOrNumberText(entry, "showType", 0));
}

platform::SceneObject* HelpTip::ShowHelpTip(const std::string& id, const platform::SceneObject* anchor) {
    const std::string path = TipPathOf(id);
    return path.empty() ? nullptr : SetHelpTip(id, UIClass::CreatTopTip(anchor, path, 0.5f, 0, 0.5f, 0));
}

platform::SceneObject* HelpTip::ShowHelpTip(const std::string& id, platform::Vector2 screenPoint) {
    const std::string path = TipPathOf(id);
    return path.empty() ? nullptr : SetHelpTip(id, UIClass::CreatTopTip(screenPoint, path, 0.5f, 0));
}

platform::SceneObject* HelpTip::ShowHelpTipByStr(const std::string& text, const platform::SceneObject* anchor,
                                                 int showType) {
    const std::string path = GetHelpTipPath(showType);
    if (path.empty()) return nullptr;
    return SetHelpTipByStr(text, UIClass::CreatTopTip(anchor, path, 0.5f, 0, 0.5f, 0));
}

platform::SceneObject* HelpTip::SetHelpTipStr(const std::string& text, platform::Vector2 screenPoint) {
    return SetHelpTip(text, UIClass::CreatTopTip(screenPoint, HelpTipUIPath[0], 0.5f, 0));
}

platform::SceneObject* HelpTip::SetHelpTip(const std::string& id, platform::SceneObject* tip) {
    if (tip == nullptr) return nullptr;
    // A tip without the control is still returned, its text untouched.
    if (auto* control = tip->GetComponent<HelpTipUIControl>()) control->SetHelpTip(id);
    return tip;
}

platform::SceneObject* HelpTip::SetHelpTipByStr(const std::string& text, platform::SceneObject* tip) {
    if (tip == nullptr) return nullptr;
    if (auto* control = tip->GetComponent<HelpTipUIControl>()) control->SetHelpTipByStr(text);
    return tip;
}

void HelpTip::DisHelpTip(platform::SceneObject* tip) {
    if (tip == nullptr) return;
    // Must come before the hand-back: the pooled object is reused, and the next tip would
    // otherwise start with this one's narrowed width and enlarged text factor.
    if (auto* control = tip->GetComponent<HelpTipUIControl>()) control->ClearUICtrl();
    UIClass::DisUIComp_Buff(tip);
}

}  // namespace tez

/*
 * Finds or creates a bar under a window's element; both bars use this, and each records its state
 * only on success.
 */
#include "social/TopBarUIControl.h"

#include "platform/scene/SceneObject.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

platform::SceneObject* PlaceBarUnder(const std::string& window, const std::string& parent, const char* path) {
    TezModBase* mod = ModManage::GetModBaseByName(window);
    platform::SceneObject* under = mod != nullptr ? mod->GetObjByName(parent) : nullptr;
    if (under == nullptr) return nullptr;
    // The pool names an instance after its template's path.
    for (const auto& child : under->Children())
        if (child != nullptr && !child->IsDestroyed() && child->Name() == path) return child.get();
    // Reached only when no live child bears the template's path. Destroyed children are passed
    // over, so a bar that was destroyed is placed anew.
    return UIClass::GetUIComp_Buff(path, under);
}

void TopBarUIControl::ShowTopBarControl(const std::string& window, const std::string& parent, int style) {
    if (PlaceBarUnder(window, parent, kPath) != nullptr) shownStyle = style;
}

}  // namespace tez

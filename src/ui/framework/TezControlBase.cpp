/*
 * Connects a control to the nearest window above it in the scene, and forwards calls, lookups and
 * texts through that link. Activation finds the window and caches it, ClearControl drops it, and
 * ModBase is the checked way to read it. A control may be a component or a plain object that is
 * given its gameObject, and Own hides the difference.
 */
#include "ui/framework/TezControlBase.h"

#include "core/Logger.h"
#include "platform/frame/MethodTable.h"
#include "platform/frame/TimedCalls.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

using platform::SceneObject;

std::string TezModAndControlBase::SelfObjName() const {
    const TezUIBase* ui = Object() != nullptr ? Object()->GetComponent<TezUIBase>() : nullptr;
    return ui != nullptr ? ui->objName : std::string();
}

ListenerFun TezControlBase::FindListenerFun(std::string_view) {
    return {};
}

// Activation invokes Refresh by this name, so the two strings must stay equal.
void TezControlBase::BindMethods(platform::MethodTable<TezControlBase>& t) {
    t.Class("TezControlBase").Method("Refresh", &TezControlBase::Refresh);
}

SceneObject* TezControlBase::Own() const {
    return Object() != nullptr ? Object() : gameObject;
}

void TezControlBase::Awake() {
    gameObject = Object();
    // A parent's Activation may have linked this control before it woke; linking again would only
    // ask for another refresh.
    if (ModBase() != nullptr) return;
    Activation(false);
}

// The search begins at the start object itself, so a window on the same object wins over one
// further up.
TezModBase* TezControlBase::GetTezModBase(SceneObject* start) {
    for (SceneObject* o = start; o != nullptr; o = o->Parent())
        if (auto* mod = o->GetComponent<TezModBase>()) return mod;
    return nullptr;
}

// modBase is a raw pointer and may outlive its window. The weak handle tells whether the window's
// object still exists, so read the window through here.
TezModBase* TezControlBase::ModBase() const {
    const auto o = modObject_.lock();
    return o != nullptr && !o->IsDestroyed() ? modBase : nullptr;
}

void TezControlBase::Activation(bool activeChildren) {
    modBase = GetTezModBase(Own());
    modObject_ = modBase != nullptr && modBase->Object() != nullptr ? modBase->Object()->Handle()
                                                                    : std::weak_ptr<SceneObject>();
    SceneObject* own = Own();
    if (own == nullptr) return;
    if (activeChildren) {
        // The list already reaches all depths, inactive objects included, so each child is
        // activated without its own descent. It also contains this control, which is skipped.
        for (TezControlBase* c : own->GetComponentsInChildren<TezControlBase>(true))
            if (c != this) c->Activation(false);
    }
    // Only a component has timed calls; a plain control refreshes when its owner says so.
    if (Object() != nullptr) platform::TimedCalls::Invoke(this, "Refresh", 0);
}

void TezControlBase::ClearControl(bool clearChildren) {
    modBase = nullptr;
    modObject_.reset();
    SceneObject* own = Own();
    if (!clearChildren || own == nullptr) return;
    // Passing false ends the recursion after one level, and clearing this control a second time
    // changes nothing.
    for (TezControlBase* c : own->GetComponentsInChildren<TezControlBase>(true)) c->ClearControl(false);
}

SceneObject* TezControlBase::GetObjByName(const std::string& objName) const {
    SceneObject* own = Own();
    if (own == nullptr || own->IsDestroyed()) return nullptr;
    return ModManage::GetObjByNameSlow(objName, own);
}

SceneObject* TezControlBase::GetObjByName_FuzzyMatching(const std::string& objName, int mode,
                                                        bool needActive) const {
    SceneObject* own = Own();
    if (own == nullptr || own->IsDestroyed()) return nullptr;
    return ModManage::GetObjByNameSlow(objName, own, mode, needActive);
}

// Searches depth first and returns the first match; the root itself is not compared. A child
// without a TezUIBase is skipped together with everything below it.
TezUIBase* TezControlBase::GetComponentByObjName(const std::string& objName, SceneObject* root) {
    if (root == nullptr) return nullptr;
    for (const auto& child : root->Children()) {
        auto* ui = child->GetComponent<TezUIBase>();
        if (ui == nullptr) continue;
        if (ui->objName == objName) return ui;
        if (TezUIBase* found = GetComponentByObjName(objName, child.get())) return found;
    }
    return nullptr;
}

void TezControlBase::CallEvent(const std::string& funName, const std::string& par) {
    CallListEvent(funName, {std::any(par)});
}

// Does nothing when there is no live window or the window knows no call of that name.
void TezControlBase::CallListEvent(const std::string& funName, const std::vector<std::any>& args) {
    TezModBase* mod = ModBase();
    if (mod == nullptr) return;
    if (TezModBase::ListCall call = mod->FindListCall(funName)) call(args);
}

void TezControlBase::SetText(const std::string& objName, const std::string& text) const {
    SceneObject* target = GetObjByName(objName);
    if (target == nullptr) {
        // The message says that no object with this objName was found.
        Logger::Error("没有找到objName为 " + objName + " 的对象");
        return;
    }
    TezModBase::SetText(target, text);
}

}  // namespace tez

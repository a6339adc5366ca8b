// The click router: element names to handlers of the window, else of the controls around the
// element, behind the window's gates and the tutorial's filter.
#include <functional>

#include "ui/framework/ModManage.h"
#include "ui/framework/TezControlBase.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::SceneObject;

namespace {

// A handler's full name is the element name before the bar plus one of these suffixes: a click on
// "Buy|7" looks for "Buy_ClickFun" and passes "7". The text must agree letter by letter with the
// registered names; note the small b in "_CheckboxClickFun", unlike in CheckBoxClick.
constexpr std::string_view kClick = "_ClickFun";
constexpr std::string_view kDown = "_MouseDownFun";
constexpr std::string_view kUp = "_MouseUpFun";
constexpr std::string_view kLongPress = "_LongPressFun";
constexpr std::string_view kTabClick = "_TabClickFun";
constexpr std::string_view kCheckboxClick = "_CheckboxClickFun";
constexpr std::string_view kDropSelect = "_DropSelectFun";

using Gate = std::function<bool(TezModBase&)>;

// The window when its gate and the tutorial let the event through; null when it is dropped.
TezModBase* Admit(const std::string& modId, const std::string& objName, const std::any& eventData,
                  SceneObject* controlObject, const Gate& gate, const WizardType* type, int tabIndex) {
    // An unknown id, or a window whose object is gone, drops the event here, before the controls
    // are asked.
    TezModBase* mod = ModManage::GetTezModBase(modId, objName);
    // The window's gate comes first, so the tutorial is not asked about an event that the window
    // refuses.
    if (mod == nullptr || !gate(*mod)) return nullptr;
    // A null type leaves the tutorial out. So does an empty eventData, which marks a call from
    // code.
    if (type != nullptr && eventData.has_value() && ModManage::isWizarding() &&
        !ModManage::wizardCanGoOn(*type, mod->MODNAME, objName, controlObject, tabIndex, 0, 0))
        return nullptr;
    return mod;
}

// The top window before the handler runs, when the recorder is on.
TezModBase* TopWhenRecording() {
    // Read before the handler runs, because the handler may open or close windows and so change
    // which one is on top.
    return ModManage::isRecord() ? UIClass::GetTopUIModBase() : nullptr;
}

void RecordWhenOn(bool ran, WizardType type, const TezModBase& mod, TezModBase* top,
                  const std::string& objName, const std::any& eventData, SceneObject* controlObject,
                  int tabIndex) {
    // The recorder is asked again after the handler. If the handler itself switched it on, the
    // step is recorded with a null top window.
    if (ran && eventData.has_value() && ModManage::isRecord())
        ModManage::recordEvent(type, mod.MODNAME, top, objName, controlObject, tabIndex);
}

// Down, up and long press: no "noMod0" branch, no catch-all.
void RoutePlain(const std::string& modId, const std::string& objName, const std::any& eventData,
                SceneObject* controlObject, const Gate& gate, WizardType type, std::string_view suffix) {
    // The split name only selects the handler. The gate, the tutorial and the recorder get the
    // whole objName, parameter included.
    const auto [name, par] = ModManage::SplitObjName(objName);
    TezModBase* mod = Admit(modId, objName, eventData, controlObject, gate, &type, -1);
    if (mod == nullptr) return;
    TezModBase* top = TopWhenRecording();
    const bool ran = ModManage::CallEvent(mod, name, suffix, eventData, par, controlObject);
    RecordWhenOn(ran, type, *mod, top, objName, eventData, controlObject, -1);
}

// The two numbers have different readers: index goes to the handler, tabIndex to the tutorial's
// filter and the recorder. A null type keeps both of the latter out of the event.
bool RouteBool(const std::string& modId, const std::string& objName, const std::any& eventData,
               SceneObject* controlObject, const WizardType* type, int index, int tabIndex,
               std::string_view suffix) {
    const auto [name, par] = ModManage::SplitObjName(objName);
    TezModBase* mod = Admit(
        modId, objName, eventData, controlObject, [](TezModBase& m) { return m.CanCLICK(); }, type, tabIndex);
    if (mod == nullptr) return false;
    TezModBase* top = type != nullptr ? TopWhenRecording() : nullptr;
    // False means either that the handler refused or that none was found; the recorder does not
    // tell the two apart.
    const bool accepted = ModManage::CallBoolEvent(mod, name, suffix, eventData, par, index, controlObject);
    // Written whether or not the handler accepted.
    if (type != nullptr) RecordWhenOn(true, *type, *mod, top, objName, eventData, controlObject, tabIndex);
    return accepted;
}

// The suffix decides between a bool and a plain handler, and isScriptMod between the script and
// the normal form. Find gets this form along with the name.
ClickFunForm ControlForm(const TezControlBase& control, std::string_view suffix) {
    const bool isBool = ClickFunTable::IsBoolSuffix(suffix);
    if (control.isScriptMod) return isBool ? ClickFunForm::ScriptBool : ClickFunForm::ScriptPlain;
    return isBool ? ClickFunForm::Bool : ClickFunForm::Plain;
}

// A null or destroyed object gives an empty list, so the event ends as not handled. The list is
// complete before a handler runs, and callers return right after the first one, so a handler that
// changes the tree does not disturb their loops.
std::vector<TezControlBase*> ControlsFrom(SceneObject* controlObject) {
    if (controlObject == nullptr || controlObject->IsDestroyed()) return {};
    return controlObject->GetComponentsInChildren<TezControlBase>(true);
}

}  // namespace

// A window without a live object of that name does not end the search. With "Bag1" lacking "BtnOk"
// and "Bag2" holding it, "Bag" finds the one in "Bag2". Only the element's handle is checked, not
// whether its window is gone or cached.
SceneObject* ModManage::GetObjByName(const std::string& modName, const std::string& objName) {
    for (const auto& [modId, handle] : modList_) {
        if (modId.find(modName) == std::string::npos) continue;
        const auto it = modObjList_.find(modId);
        if (it == modObjList_.end()) continue;
        for (const auto& [name, obj] : it->second) {
            if (name != objName) continue;
            const auto o = obj.lock();
            if (o != nullptr && !o->IsDestroyed()) return o.get();
        }
    }
    return nullptr;
}

std::pair<std::string, std::string> ModManage::SplitObjName(const std::string& objName) {
    const size_t bar = objName.find('|');
    if (bar == std::string::npos) return {objName, std::string()};
    // For "Buy|7|x" the bars are at 3 and 5, so the parameter starts at 4 and has 5 - 3 - 1 = 1
    // character, "7". For "Buy|" no second bar is found and the rest is empty.
    const size_t next = objName.find('|', bar + 1);
    return {objName.substr(0, bar),
            objName.substr(bar + 1, next == std::string::npos ? next : next - bar - 1)};
}

void ModManage::ObjClick(const std::string& modId, const std::string& objName, const std::any& eventData,
                         SceneObject* controlObject) {
    const auto [name, par] = SplitObjName(objName);
    if (modId == kNoMod) {
        // With no window there is no gate, no tutorial check and no recording. The null mod sends
        // CallEvent straight to the controls, and its result is not used.
        CallEvent(nullptr, name, kClick, eventData, par, controlObject);
        return;
    }
    const WizardType type = WizardType::ObjClick;
    // The gate gets the whole element name, so a window can refuse single elements. RouteBool
    // calls CanCLICK without a name.
    TezModBase* mod = Admit(
        modId, objName, eventData, controlObject, [&objName](TezModBase& m) { return m.CanCLICK(objName); },
        &type, -1);
    if (mod == nullptr) return;
    TezModBase* top = TopWhenRecording();
    bool ran = CallEvent(mod, name, kClick, eventData, par, controlObject);
    // CallEvent has already tried the controls when it answers false, so this catch-all comes
    // after both the window's own handler and the controls. It also runs when a script control
    // declined the event. Its parameter is the whole name, "Buy|7" and not "7".
    if (!ran) ran = CallEvent(mod, "BasicControl", kClick, eventData, objName, controlObject);
    RecordWhenOn(ran, type, *mod, top, objName, eventData, controlObject, -1);
}

void ModManage::ObjDown(const std::string& modId, const std::string& objName, const std::any& eventData,
                        SceneObject* controlObject) {
    RoutePlain(
        modId, objName, eventData, controlObject, [](TezModBase& m) { return m.CanMOUSEDOWN(); },
        WizardType::ObjDown, kDown);
}

void ModManage::ObjUp(const std::string& modId, const std::string& objName, const std::any& eventData,
                      SceneObject* controlObject) {
    RoutePlain(
        modId, objName, eventData, controlObject, [](TezModBase& m) { return m.CanMOUSEUP(); },
        WizardType::ObjUp, kUp);
}

void ModManage::ObjLongPress(const std::string& modId, const std::string& objName, const std::any& eventData,
                             SceneObject* controlObject) {
    // Long presses share the click gate, so an element that refuses clicks refuses these as well.
    RoutePlain(
        modId, objName, eventData, controlObject, [&objName](TezModBase& m) { return m.CanCLICK(objName); },
        WizardType::ObjLongPress, kLongPress);
}

bool ModManage::TabClick(const std::string& modId, const std::string& objName, const std::any& eventData,
                         int tabIndex, SceneObject* controlObject) {
    const WizardType type = WizardType::TabClick;
    return RouteBool(modId, objName, eventData, controlObject, &type, tabIndex, tabIndex, kTabClick);
}

bool ModManage::CheckBoxClick(const std::string& modId, const std::string& objName, const std::any& eventData,
                              SceneObject* controlObject) {
    const WizardType type = WizardType::CheckBoxClick;
    // A check box has no index: the handler gets 0, and the tutorial gets -1 for no tab.
    return RouteBool(modId, objName, eventData, controlObject, &type, 0, -1, kCheckboxClick);
}

bool ModManage::DropSelect(const std::string& modId, const std::string& objName, const std::any& eventData,
                           int selectIndex, SceneObject* controlObject) {
    // The null type means that drop selections are neither filtered nor recorded by the tutorial.
    // The CanCLICK gate still applies.
    return RouteBool(modId, objName, eventData, controlObject, nullptr, selectIndex, -1, kDropSelect);
}

bool ModManage::CallEvent(TezModBase* mod, const std::string& name, std::string_view suffix,
                          const std::any& eventData, const std::string& par, SceneObject* controlObject) {
    const std::string fullName = name + std::string(suffix);
    if (mod != nullptr) {
        if (const ClickFunTable::Entry* e = mod->ClickFuns().Find(fullName, ClickFunForm::Plain)) {
            // The handler's answer is dropped: once one is found the event counts as handled, and
            // the controls are not asked.
            e->call(*mod, eventData, par, 0, fullName);
            return true;
        }
    }
    return CallControlEvent(controlObject, suffix, eventData, par, fullName);
}

bool ModManage::CallBoolEvent(TezModBase* mod, const std::string& name, std::string_view suffix,
                              const std::any& eventData, const std::string& par, int index,
                              SceneObject* controlObject) {
    const std::string fullName = name + std::string(suffix);
    if (mod != nullptr) {
        const ClickFunForm form = mod->isScriptMod ? ClickFunForm::ScriptBool : ClickFunForm::Bool;
        // Here the answer is passed back. A false from the window's handler is final and does not
        // lead on to the controls.
        if (const ClickFunTable::Entry* e = mod->ClickFuns().Find(fullName, form))
            return e->call(*mod, eventData, par, index, fullName);
    }
    return CallControlBoolEvent(controlObject, suffix, eventData, par, index, fullName);
}

bool ModManage::CallControlEvent(SceneObject* controlObject, std::string_view suffix,
                                 const std::any& eventData, const std::string& par,
                                 const std::string& fullName) {
    const std::vector<TezControlBase*> controls = ControlsFrom(controlObject);
    if (!par.empty()) {
        // "Buy_ClickFun" with parameter "7" gives "Buy|7". The cut is at the first underscore, so
        // only a handler name without one is kept whole in the key.
        const std::string key = fullName.substr(0, fullName.find('_')) + "|" + par;
        // Several controls below the object may have the same handler. This pass lets the one
        // named by the parameter go first; otherwise the first in hierarchy order would take the
        // event.
        for (TezControlBase* c : controls) {
            if (c->SelfObjName() != key) continue;
            if (const ClickFunTable::Entry* e = GetMethodInfo(*c, suffix, fullName))
                return MethodInvoke(*c, *e, eventData, par, fullName);
            // Only the first control of that name is tried. If it has no handler, the general
            // search below takes over.
            break;
        }
    }
    // The first control with a handler settles the event. If a script handler answers false, no
    // further control is asked.
    for (TezControlBase* c : controls)
        if (const ClickFunTable::Entry* e = GetMethodInfo(*c, suffix, fullName))
            return MethodInvoke(*c, *e, eventData, par, fullName);
    return false;
}

bool ModManage::CallControlBoolEvent(SceneObject* controlObject, std::string_view suffix,
                                     const std::any& eventData, const std::string& par, int index,
                                     const std::string& fullName) {
    // There is no first pass by parameter here: the first control with a handler gets the event,
    // and par is just passed along. The entry is called directly because MethodInvoke would pass 0
    // in place of index.
    for (TezControlBase* c : ControlsFrom(controlObject))
        if (const ClickFunTable::Entry* e = GetMethodInfo(*c, suffix, fullName))
            return e->call(*c, eventData, par, index, fullName);
    return false;
}

const ClickFunTable::Entry* ModManage::GetMethodInfo(const TezControlBase& control, std::string_view suffix,
                                                     const std::string& fullName) {
    const ClickFunForm form = ControlForm(control, suffix);
    // In script mode the key depends on the kind of event alone: a click looks for
    // "Script_ClickFun" whatever the element is called. The handler can tell elements apart by the
    // fullName it receives in the call.
    if (control.isScriptMod)
        return control.ClickFuns().Find(std::string(ClickFunTable::kScriptPrefix) + std::string(suffix),
                                        form);
    return control.ClickFuns().Find(fullName, form);
}

bool ModManage::MethodInvoke(TezControlBase& control, const ClickFunTable::Entry& method,
                             const std::any& eventData, const std::string& par, const std::string& fullName) {
    // A plain handler answers true; a script handler says whether it handled the event.
    return method.call(control, eventData, par, 0, fullName);
}

}  // namespace tez

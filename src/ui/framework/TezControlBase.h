// The base of a control inside a window: a component that finds its window by walking up from
// its object, again at every activation (the component pool hands an object to other windows),
// loses it when the object goes back to the pool (ClearControl), and looks up elements below
// itself. Its click handlers by name are in its class's ClickFunTable. Controls made without an
// object component (gameObject given at construction) keep working as plain objects. Main thread
// only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/ClickFunTable.h"
#include "ui/framework/ListenerFunTable.h"
#include "ui/framework/TezModAndControlBase.h"

namespace tez::platform {
class SceneObject;
template <class T>
class MethodTable;
}  // namespace tez::platform

namespace tez {

class TezModBase;
class TezUIBase;

class TezControlBase : public TezModAndControlBase {
  public:
    TezControlBase() = default;
    explicit TezControlBase(platform::SceneObject* object) : gameObject(object) {}
    ~TezControlBase() override = default;

    // The control's scene object: its component's object, else the one given at construction;
    // not owned, may be null.
    platform::SceneObject* gameObject = nullptr;

    // The refresh operation of that name, bound to this control; empty when the class has none.
    virtual ListenerFun FindListenerFun(std::string_view name);

    // ---- control base: owner, click handlers, look-ups
    // Script mode: the click router looks up "Script" + suffix and passes the full handler name.
    // Set only in object templates.
    bool isScriptMod = false;
    // The window that owns the control; null while the control sits in the component pool.
    TezModBase* modBase = nullptr;

    static void BindClickFuns(ClickFunBinder<TezControlBase>& t) { t.Class("TezControlBase"); }
    static void BindMethods(platform::MethodTable<TezControlBase>& t);
    virtual const ClickFunTable& ClickFuns() const { return ClickFunTable::Of<TezControlBase>(); }

    // The window component of start or of its nearest ancestor; null when none has one.
    static TezModBase* GetTezModBase(platform::SceneObject* start);
    // Resolves modBase again; with activeChildren, every other control below (inactive ones too)
    // gets Activation(false); Refresh runs by name in the next frame.
    virtual void Activation(bool activeChildren);
    // modBase null; with clearChildren, ClearControl(false) on every control of the object and
    // below, inactive ones included (this one among them).
    virtual void ClearControl(bool clearChildren);
    virtual void Dispose() {}
    bool IsSelfFun() const { return selfFun; }
    // The window when it still exists.
    TezModBase* ModBase() const;

    // Only elements inside the control, active or not, by exact name (no window registry).
    platform::SceneObject* GetObjByName(const std::string& objName) const;
    // Mode 0 exact, 1 the part before the first "|", 2 wildcard.
    platform::SceneObject* GetObjByName_FuzzyMatching(const std::string& objName, int mode,
                                                      bool needActive) const;
    template <class T>
    T* GetComponentByObjName(const std::string& objName) const {
        platform::SceneObject* o = GetObjByName(objName);
        return o != nullptr ? o->GetComponent<T>() : nullptr;
    }
    // Depth first below root (not root itself); a child without an element is skipped with what
    // is below it.
    static TezUIBase* GetComponentByObjName(const std::string& objName, platform::SceneObject* root);
    // The window's operation of that name with (par), or with the argument list; nothing when
    // the window or the operation is missing.
    void CallEvent(const std::string& funName, const std::string& par);
    void CallListEvent(const std::string& funName, const std::vector<std::any>& args);
    // Logs "没有找到objName为 " + objName + " 的对象" when the element is missing.
    void SetText(const std::string& objName, const std::string& text) const;

  protected:
    // Creation hook: finds the window unless one is set.
    void Awake() override;
    void OnDestroy() override { Dispose(); }

    // The control also receives the events of an element on its own object.
    bool selfFun = false;

  private:
    platform::SceneObject* Own() const;

    std::weak_ptr<platform::SceneObject> modObject_;
};

}  // namespace tez

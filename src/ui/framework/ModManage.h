// The registry of open windows by window id (MODID) and, per window, of its elements by name.
// A window registers itself at creation and leaves at disposal; name look-ups visit the ids in
// the order they were registered. Objects are kept as weak handles: a destroyed one reads as
// absent. It also routes the pointer events of elements, by their names, to handlers of their
// window or of the controls around them (ClickFunTable.h). Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/ServiceHook.h"
#include "core/state/ProgramState.h"
#include "platform/scene/SceneObject.h"
#include "story/base/WizardType.h"
#include "ui/framework/ClickFunTable.h"

namespace tez {

class TezControlBase;
class TezModBase;

class ModManage {
  public:
    using ObjList = std::vector<std::pair<std::string, std::weak_ptr<platform::SceneObject>>>;

    // The window object is in the manager's cache of closed windows (UIClass.cacheModDic).
    // Default: false (no cache).
    static inline ServiceHook<bool(const platform::SceneObject& mod)> isCachedMod{
        "ModManage.isCachedMod", [](const platform::SceneObject&) { return false; }};

    // ---- windows
    static void SetMod(const std::string& modId, platform::SceneObject* mod);
    // Logs "modList has no modId: " + id when unknown; empties the window's element map.
    static void RemoveMod(const std::string& modId);
    // Null when unknown, gone or cached.
    static platform::SceneObject* GetModByID(const std::string& modId);
    // The first registered id containing modName decides; null when it is cached or gone.
    static platform::SceneObject* GetModByName(const std::string& modName);
    static TezModBase* GetModBaseByName(const std::string& modName);
    // The window component of the id; logs at info level when the id is unknown.
    static TezModBase* GetTezModBase(const std::string& modId, const std::string& objName);
    static void SetDisableMouseEventVal(const std::string& modId, const std::string& objName, int delta);
    static void SetDisableClose(const std::string& modId, const std::string& objName, int delta);
    static bool CaseModTypeIsTezUIActionListBase(const std::string&) { return false; }
    // The registered window ids, in registry order.
    static std::vector<std::string> ModIds();

    // ---- elements of a window
    // Ignored for an empty id or name or a name with a blank; a registered name keeps its first
    // object.
    static void SetObjByID(const std::string& modId, const std::string& objName, platform::SceneObject* obj);
    static void RemoveObjByID(const std::string& modId, const std::string& objName);
    static platform::SceneObject* GetObjByID(const std::string& modId, const std::string& objName);
    // The first registered name that starts with the part of objName before its first "|".
    static platform::SceneObject* GetObjByID_FuzzyMatching(const std::string& modId,
                                                           const std::string& objName, bool needActive);
    // The first registered name that the wildcard pattern matches.
    static platform::SceneObject* GetObjByID_FuzzyMatchingPlus(const std::string& modId,
                                                               const std::string& pattern, bool needActive);
    // Every element below root, active or not, in hierarchy order, compared by MathUtils::CaseString.
    static platform::SceneObject* GetObjByNameSlow(const std::string& objName,
                                                   const platform::SceneObject* root, int fuzzyMatching = 0,
                                                   bool needActive = false);
    // The window's name map, created when missing.
    static ObjList& GetObjListByID(const std::string& modId);
    static void ClearObjList(const std::string& modId) { GetObjListByID(modId).clear(); }
    static void CaseMod(const std::string& modId) { GetObjListByID(modId); }

    // Mid-test, back to the start (the reset after each test does this by itself).
    static void ResetForTests();

    // The element of the first window, in registry order, whose id contains modName and that
    // has objName registered; null when none has.
    static platform::SceneObject* GetObjByName(const std::string& modName, const std::string& objName);

    // ---- click routing by element name
    // An element name is a handler name, else a handler name, "|" and a parameter (later pieces
    // are ignored). The event is empty for a call from code, which the tutorial never checks or
    // records. A handler's exception is not caught here.
    // The tutorial is running (WizardPlayClass.isWizarding). Default: false.
    static inline ServiceHook<bool()> isWizarding{"ModManage.isWizarding", [] { return false; }};
    // The tutorial's event filter (WizardPlayClass.CanGoOn). Default: every event passes.
    static inline ServiceHook<bool(WizardType type, const std::string& modName, const std::string& objName,
                                   platform::SceneObject* controlObject, int tabIndex, int x, int y)>
        wizardCanGoOn{"ModManage.wizardCanGoOn", [](WizardType, const std::string&, const std::string&,
                                                    platform::SceneObject*, int, int, int) { return true; }};
    // The tutorial recorder is on (WizardRecordClass.isRecord). Default: false.
    static inline ServiceHook<bool()> isRecord{"ModManage.isRecord", [] { return false; }};
    // Appends a tutorial step for the event (WizardRecordClass.RecordEvent). Default: nothing.
    static inline ServiceHook<void(WizardType type, const std::string& modName, TezModBase* topMod,
                                   const std::string& objName, platform::SceneObject* controlObject,
                                   int tabIndex)>
        recordEvent{"ModManage.recordEvent", [](WizardType, const std::string&, TezModBase*,
                                                const std::string&, platform::SceneObject*, int) {}};

    // The element id of an element in no window.
    static constexpr const char* kNoMod = "noMod0";
    // The part before the first "|" and the part after it up to the next (empty when none).
    static std::pair<std::string, std::string> SplitObjName(const std::string& objName);

    // "noMod0" clicks go to the controls only; the window's own handler, else its catch-all
    // "BasicControl_ClickFun" with the whole name, else the controls.
    static void ObjClick(const std::string& modId, const std::string& objName, const std::any& eventData,
                         platform::SceneObject* controlObject);
    static void ObjDown(const std::string& modId, const std::string& objName, const std::any& eventData,
                        platform::SceneObject* controlObject);
    static void ObjUp(const std::string& modId, const std::string& objName, const std::any& eventData,
                      platform::SceneObject* controlObject);
    static void ObjLongPress(const std::string& modId, const std::string& objName, const std::any& eventData,
                             platform::SceneObject* controlObject);
    // False when the event was dropped or nothing handles it.
    static bool TabClick(const std::string& modId, const std::string& objName, const std::any& eventData,
                         int tabIndex, platform::SceneObject* controlObject);
    static bool CheckBoxClick(const std::string& modId, const std::string& objName, const std::any& eventData,
                              platform::SceneObject* controlObject);
    static bool DropSelect(const std::string& modId, const std::string& objName, const std::any& eventData,
                           int selectIndex, platform::SceneObject* controlObject);

    // Whether a handler was found and run.
    static bool CallEvent(TezModBase* mod, const std::string& name, std::string_view suffix,
                          const std::any& eventData, const std::string& par,
                          platform::SceneObject* controlObject);
    // The handler's answer; false when none exists.
    static bool CallBoolEvent(TezModBase* mod, const std::string& name, std::string_view suffix,
                              const std::any& eventData, const std::string& par, int index,
                              platform::SceneObject* controlObject);
    // The controls on the object and below, active or not, in hierarchy order: with a parameter
    // first the one whose element is named (fullName before its first "_") + "|" + par.
    static bool CallControlEvent(platform::SceneObject* controlObject, std::string_view suffix,
                                 const std::any& eventData, const std::string& par,
                                 const std::string& fullName);
    static bool CallControlBoolEvent(platform::SceneObject* controlObject, std::string_view suffix,
                                     const std::any& eventData, const std::string& par, int index,
                                     const std::string& fullName);
    // The control's handler: fullName, or in script mode "Script" + suffix; null when none.
    static const ClickFunTable::Entry* GetMethodInfo(const TezControlBase& control, std::string_view suffix,
                                                     const std::string& fullName);
    // True, or in script mode the handler's answer.
    static bool MethodInvoke(TezControlBase& control, const ClickFunTable::Entry& method,
                             const std::any& eventData, const std::string& par, const std::string& fullName);

  private:
    template <class Match>
    static platform::SceneObject* FirstObj(const std::string& modId, bool needActive, Match match);

    static inline ProgramState<std::vector<std::pair<std::string, std::weak_ptr<platform::SceneObject>>>>
        modList_{"ModManage.modList_"};
    static inline ProgramState<std::unordered_map<std::string, ObjList>> modObjList_{"ModManage.modObjList_"};
};

}  // namespace tez

// The registry of open windows by window id (MODID) and, per window, of its elements by name.
// A window registers itself at creation and leaves at disposal; name look-ups visit the ids in
// the order they were registered. Objects are kept as weak handles: a destroyed one reads as
// absent. The click routing by element name comes with the rest of this class. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/ServiceHook.h"
#include "platform/scene/SceneObject.h"

namespace tez {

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

    static void ResetForTests();

  private:
    template <class Match>
    static platform::SceneObject* FirstObj(const std::string& modId, bool needActive, Match match);

    static inline std::vector<std::pair<std::string, std::weak_ptr<platform::SceneObject>>> modList_;
    static inline std::unordered_map<std::string, ObjList> modObjList_;
};

}  // namespace tez

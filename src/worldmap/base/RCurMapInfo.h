// The role's current map as the configuration tables and the battle records ask for it: the
// campaign map index, the world-map id, the campaign mission area of that map and whether a city
// is the player's. Main thread only.
//
// The current map is read from the role data's "map_info" through readRoleMap while the role-data
// system runs; otherwise the answers are those of a role outside the role data (index 0, map
// "root0"). The building tables sit below the world map, so the one cache that must follow a map
// change registers its drop here. Its listeners (Start) come with the world map; until then its
// life steps are counted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ServiceHook.h"

namespace tez {

class RCurMapInfo {
  public:
    // "storyCfg_" + GetMapID(): the campaign mission area of the current map.
    static std::string GetPveArea();
    // The current campaign map index (0 while the role data is not running). When it differs
    // from the index returned last, mapIndexChanged runs first.
    static int GetMapIndex();
    // The current world-map id ("root0" while the role data is not running).
    static std::string GetMapID();
    // The city is the player's (false while the role data is not running: no city is).
    static bool CaseMyCity(std::string_view cityId);

    // The role data's current map (root "map_info"); false while the role-data system does not
    // run. Installed by the role-data readers; default: no role data.
    static inline ServiceHook<bool(int& mapIndex, std::string& mapID)> readRoleMap{
        "RCurMapInfo.readRoleMap", [](int&, std::string&) { return false; }};

    // Nothing (the tree is read at each call). Start attaches the map's listeners, once;
    // Dispose detaches them.
    static void Init() { ++initCalls; }
    static void Start();
    static void Dispose();
    static inline int initCalls = 0;
    static inline int startCalls = 0;
    static inline int disposeCalls = 0;
    static inline bool started = false;

    // Run by GetMapIndex when the index changes (BuildInfoCFG::ClearCache, installed by the
    // configuration's registration); default nothing.
    static inline ServiceHook<void()> mapIndexChanged{"RCurMapInfo.mapIndexChanged", [] {}};

    // The role data's current map, as the role data would hold it.
    static void SetRoleMapForTests(int mapIndex, std::string_view mapID);
    // The cities the role data would mark as the player's.
    static void SetMyCitiesForTests(std::vector<std::string> cityIds);
    static void ResetForTests();

  private:
    static inline bool running_ = false;
    static inline int mapIndex_ = 0;
    static inline std::string mapID_;
    static inline int lastMapIndex_ = 0;
    static inline std::vector<std::string> myCities_;
};

}  // namespace tez

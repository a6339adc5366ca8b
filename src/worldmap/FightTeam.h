// The team movement's slots and operations as the campaign map window uses them: ten team slots
// (0 to 4 the player's teams, 5 the visit run, 6 to 9 moves that are only shown) and the calls
// the window makes. The movement itself (path finding, travel, route lines) is not built yet:
// each call waits on a hook whose default does nothing, logged once, and the slots stay empty
// until the movement fills them. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "platform/scene/Vector.h"
#include "worldmap/NotBuiltYet.h"

namespace tez {
namespace platform {
class SceneObject;
}
class ItemObjDicInfo;
class TezModBase;

class FightTeam {
  public:
    // One shown move (ShowTeamMove's arguments).
    struct TeamMove {
        std::string genId;
        int64_t roleId = 0;
        std::string city0;
        std::string city1;
        TezModBase* modBase = nullptr;
        int teamIndex = -1;
        bool cameraFollow = false;
        bool showLine = false;
        std::function<void()> callBack;
        float stayTime = 0;
        bool forceCreat = false;
        float moveTime = -1;
    };

    // The team objects by slot; a slot without a team holds null.
    static inline std::vector<std::shared_ptr<ItemObjDicInfo>> teamObjDic;
    // The selected team's slot, -1 while none is selected.
    static inline int nowSelIndex = -1;

    static void Init(platform::SceneObject* mapRoot, const TezJson::JsonData& cityDict,
                     const TezJson::JsonData& cityRoute, TezModBase* mod) {
        init(mapRoot, cityDict, cityRoute, mod);
    }
    static void ShowTeamMove(const TeamMove& move) { showTeamMove(move); }
    static void CorrectCity(int teamIndex, const std::string& city) { correctCity(teamIndex, city); }
    static void ClearLine() { clearLine(); }
    static void DisAllTeam() { disAllTeam(); }
    static platform::Vector3 GetCityPos(const std::string& city) { return getCityPos(city); }
    // The cities from `from` to `to`; empty when there is no way.
    static std::vector<std::string> PathfindingRun(const std::string& from, const std::string& to) {
        return pathfindingRun(from, to);
    }

    // ---- the movement, not built yet
    static inline ServiceHook<void(platform::SceneObject*, const TezJson::JsonData&, const TezJson::JsonData&,
                                   TezModBase*)>
        init{"FightTeam.init", [](platform::SceneObject*, const TezJson::JsonData&, const TezJson::JsonData&,
                                  TezModBase*) { NotBuiltYet("FightTeam.Init"); }};
    static inline ServiceHook<void(const TeamMove&)> showTeamMove{
        "FightTeam.showTeamMove", [](const TeamMove&) { NotBuiltYet("FightTeam.ShowTeamMove"); }};
    static inline ServiceHook<void(int, const std::string&)> correctCity{
        "FightTeam.correctCity", [](int, const std::string&) { NotBuiltYet("FightTeam.CorrectCity"); }};
    static inline ServiceHook<void()> clearLine{"FightTeam.clearLine", [] { NotBuiltYet("FightTeam.ClearLine"); }};
    static inline ServiceHook<void()> disAllTeam{"FightTeam.disAllTeam",
                                                 [] { NotBuiltYet("FightTeam.DisAllTeam"); }};
    // Default: the city's position is not known (the origin).
    static inline ServiceHook<platform::Vector3(const std::string&)> getCityPos{
        "FightTeam.getCityPos", [](const std::string&) {
            NotBuiltYet("FightTeam.GetCityPos");
            return platform::Vector3{};
        }};
    static inline ServiceHook<std::vector<std::string>(const std::string&, const std::string&)> pathfindingRun{
        "FightTeam.pathfindingRun", [](const std::string&, const std::string&) {
            NotBuiltYet("FightTeam.PathfindingRun");
            return std::vector<std::string>();
        }};

    static void ResetForTests() {
        teamObjDic.clear();
        nowSelIndex = -1;
        for (ServiceHookBase* hook : std::initializer_list<ServiceHookBase*>{
                 &init, &showTeamMove, &correctCity, &clearLine, &disAllTeam, &getCityPos, &pathfindingRun})
            hook->ResetForTests();
    }
};

}  // namespace tez

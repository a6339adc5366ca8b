// The teams on the campaign map: one world-map object per team slot (0 to 4 the player's teams by
// team index, 5 the talent-search visit run, 6 to 9 moves that are only shown), the search for the
// fewest hops over the city links, and the walk along the designers' routes between the cities of
// a path on the real-time clock, with the remaining travel time kept on each object. A travelling
// team may get a new destination: it turns round on the spot or finishes its leg and goes on. Only
// the arrival callback tells the caller; nothing is reported when a move or a leg starts. Main
// thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "battle/engine/WarBasicCfg.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Vector.h"

namespace tez {

class ItemObjDicInfo;
class TezModBase;

class FightTeam {
  public:
    using InCityCall = std::function<void(const std::string& cityID, int teamIndex)>;
    using DoneCall = std::function<void(int teamIndex, const std::string& cityID)>;

    static constexpr int kSlots = WarBasicCfg::teamNum + WarBasicCfg::teamNumEx;
    static constexpr std::string_view moveTeamPath = "Prefab/CityPvE/moveTeam.prefab";
    static constexpr std::string_view TALK_RE_SET_TARGET_CITY = "TALK_RE_SET_TARGET_CITY";

    // Leader shown in each slot; "" once the slot's object is gone.
    static inline ProgramState<std::array<std::string, kSlots>> genIDList{"FightTeam.genIDList"};
    // The city each slot counts as standing in: a leg's end city from the moment the leg starts.
    static inline ProgramState<std::array<std::string, kSlots>> cityIDList{"FightTeam.cityIDList"};
    // Each slot's stay offset (x and z from 3 to 6), drawn again when its leader or city changes.
    static inline ProgramState<std::array<platform::Vector3, kSlots>> genXYOffset{"FightTeam.genXYOffset"};
    // The final destination of each slot's current or last path.
    static inline ProgramState<std::array<std::string, kSlots>> moveDestArr{"FightTeam.moveDestArr"};
    // Each slot's current path: destination first, start city last.
    static inline ProgramState<std::array<std::vector<std::string>, kSlots>> pathListArr{
        "FightTeam.pathListArr"};
    // Scratch for a route line's points, grown when a line needs more.
    static inline ProgramState<std::vector<platform::Vector3>> routeListTmp{
        "FightTeam.routeListTmp", std::vector<platform::Vector3>(2)};
    static inline ProgramState<int> nowSelIndex{"FightTeam.nowSelIndex", 0};
    // Host of the path routines; while none is open the window manager's host runs them.
    static inline ProgramState<TezModBase*> worldMapPVEMod{"FightTeam.worldMapPVEMod", nullptr};
    // The running path routine of each slot (not running while the slot is idle).
    static inline ProgramState<std::array<platform::RoutineHandle, kSlots>> teamMoveCorArr{
        "FightTeam.teamMoveCorArr"};
    // The arrival callback of each slot's current path.
    static inline ProgramState<std::map<int, DoneCall>> doneCallDic{"FightTeam.doneCallDic"};
    // The team objects by slot; `moveRemainingTime` above 0 means the team travels.
    static inline ProgramState<std::map<int, std::shared_ptr<ItemObjDicInfo>>> teamObjDic{
        "FightTeam.teamObjDic"};
    // A standing team's offset from its city (the map configuration's "cityStayOffsetX/Z").
    static inline ProgramState<float> cityStayOffsetX{"FightTeam.cityStayOffsetX", 0};
    static inline ProgramState<float> cityStayOffsetZ{"FightTeam.cityStayOffsetZ", 0};
    // Hop counts of the last path search.
    static inline ProgramState<std::unordered_map<std::string, int>> pathBuffDic{"FightTeam.pathBuffDic"};
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> mapRootTr{"FightTeam.mapRootTr"};
    static inline ProgramState<TezJson::JsonData> cityDict{"FightTeam.cityDict", nullptr};
    static inline ProgramState<TezJson::JsonData> cityRoute{"FightTeam.cityRoute", nullptr};
    // The last computed position: what a missing city gets.
    static inline ProgramState<platform::Vector3> temPos{"FightTeam.temPos"};
    // While set, only forced camera follows act (a shown move follows its own team).
    static inline ProgramState<bool> followTeamNeedForce{"FightTeam.followTeamNeedForce", false};

    static void Init(platform::SceneObject* mapRoot, const TezJson::JsonData& cityDict,
                     const TezJson::JsonData& cityRoute, TezModBase* mod);
    static void CreatTeam(int _index, const std::string& _genID, const std::string& _cityID, int horseType,
                          int64_t _rid);
    static void DisTeam(int _teamIndex);
    static void DisAllTeam();
    static void ClearLine();
    static void ResetTeamPos(int _index);
    // The city's position under the map root; `temPos` for a city the chapter lacks.
    static platform::Vector3 GetCityPos(const std::string& _cityID);
    // The slot's stay position at the city. With _isCreatVec3 `temPos` is zero afterwards.
    static platform::Vector3 GetCityOffsetPos(const std::string& _cityID, int _index, bool _isCreatVec3);
    static void SetNowSelIndex(int _teamIndex, bool follow);
    static int GetNowSelIndex() { return nowSelIndex; }
    static std::string GetTeamCityID(int _index);
    // Null past the slots.
    static const std::string* GetGenID(int _index);
    // The selected team's city; "" without its object or while it travels.
    static std::string GetNowSelStayCityID();
    static bool IsStayCity(const std::string& _cityID, int& _nowSelIndex);
    static void CorrectCity(const std::string& _cityID);
    static bool IsMoving(int _teamIndex);
    static void FollowTeam(int _teamIndex, bool _force);
    // Sends the selected team; the city it leaves from, or "".
    static std::string GoToCity(const std::string& _cityID, const InCityCall& _inCityCall,
                                const DoneCall& _doneCall);
    static void SetDoneCall(const DoneCall& doneCall);
    static void Pathfinding(const std::string& _startCity, const std::string& _destCity, int _moveIndex,
                            bool _creatRoute, float _moveTime);
    // False (the path emptied) when no chain of links joins the two cities.
    static bool PathfindingRun(const std::string& _startCity, const std::string& _destCity,
                               std::vector<std::string>& pathList);
    static void StartMove(int _teamIndex, bool _creatRoute, float _moveTime);
    static void CreatRoute(int _teamIndex, const std::vector<std::string>& _pathList);
    // A move that is only shown; -1 as the slot takes a free one of 6 to 9.
    static void ShowTeamMove(const std::string& _genID, int64_t _rid, const std::string& _startCity,
                             const std::string& _destCity, TezModBase* _modBase, int _teamIndex,
                             bool _cameraFollow, bool _creatRoute, std::function<void()> _callbackFun,
                             float _stayTime, bool _mustCreat, float _moveTime);

    // The slot's object, or null.
    static ItemObjDicInfo* TeamObj(int slot);

  private:
    struct Leg;
    static platform::RoutineHandle StartOnMap(platform::Routine routine);
    static platform::Routine MoveIE(int slot, bool creatRoute, float moveTime);
    static platform::Routine LegIE(int slot, std::vector<std::string> path, int index, float moveTime);
    static platform::Routine RouteScrollIE(std::weak_ptr<ItemObjDicInfo> team);
    static platform::Routine ShowTeamMoveIE(std::string genID, int64_t rid, std::string startCity,
                                            std::string destCity,
                                            std::weak_ptr<platform::SceneObject> modLife, TezModBase* modBase,
                                            int teamIndex, bool cameraFollow, bool creatRoute,
                                            std::function<void()> callbackFun, float stayTime, bool mustCreat,
                                            float moveTime);
    // The designers' points from one city to the other: the route under "a_b", or the one under
    // "b_a" read backwards; none when neither exists.
    static void AppendRoutePoints(const std::string& from, const std::string& to, float addY,
                                  std::vector<platform::Vector3>& out);
    // From one stay position through the route to the other.
    static float LegLength(int slot, const std::string& from, const std::string& to);
    // The legs of the path from entry `from` down to the destination.
    static float PathLength(int slot, const std::vector<std::string>& path, int from);
    static void CheckNewDest(int slot, Leg& leg, float now);
    static void BuildLinks();

    // The link graph of cityDict, by city number, built once per Init.
    static inline ProgramState<std::unordered_map<std::string, int>> cityNum_{"FightTeam.cityNum_"};
    static inline ProgramState<std::vector<std::string>> cityName_{"FightTeam.cityName_"};
    static inline ProgramState<std::vector<std::vector<int>>> links_{"FightTeam.links_"};
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> modLife_{"FightTeam.modLife_"};

    // The moves stopped and the teams' routes cleared off the map.
    static void ResetForTests();
    // Made after the states above, so it runs while they still hold the moves and the teams.
    static inline StateReset resetForTests{"FightTeam.ResetForTests", [] { ResetForTests(); }};
};

}  // namespace tez

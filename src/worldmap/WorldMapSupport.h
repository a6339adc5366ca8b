// The world map's shared builder, used by the campaign map, the PVP map and the battle window: the
// map root with its pan-and-zoom controller and ground plane, the chapter's map template with its
// camera limits, the city template by type, level and owner, the city objects of the shown map,
// the placement and drawing order of the click rectangles after each pan or zoom, the preload
// list, and the city click that shows a city's actions or sends the selected team. Main thread
// only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "battle/scene3d/MapMoveAndScale.h"
#include "core/InsertionOrderedMap.h"
#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/LiveComponent.h"
#include "platform/scene/SceneObject.h"

namespace tez {

class ItemObjDicInfo;
class TezModBase;

class WorldMapSupport {
  public:
    using JoinCityFun = std::function<void(const std::string& cityID, int teamIndex)>;
    using MovingDoneFun = std::function<void(int teamIndex, const std::string& cityID)>;

    static inline ProgramState<LiveComponent<platform::Camera>> mainCamera{"WorldMapSupport.mainCamera"};
    // The map root, taken from the pool once and kept.
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> worldMapPVERootObj{
        "WorldMapSupport.worldMapPVERootObj"};
    static constexpr std::string_view worldMapPVERootPath = "Prefab/Main/WorldMapPVE/WorldMapPVERoot.prefab";
    static inline ProgramState<LiveComponent<MapMoveAndScale>> mapMoveAndScale{
        "WorldMapSupport.mapMoveAndScale"};
    // "MapRoot": parent of the map, the cities and the teams; "MapRoot"/"Plane": the ground.
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> mapRootTr{"WorldMapSupport.mapRootTr"};
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> planeTr{"WorldMapSupport.planeTr"};
    // The current chapter's map template instance, and its template.
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> mapObj{"WorldMapSupport.mapObj"};
    static inline ProgramState<std::string> mapPathTmp{"WorldMapSupport.mapPathTmp"};
    // The click rectangle of a city or a team.
    static constexpr std::string_view clickRectPath = "Prefab/Main/WorldMapPVE/ClickRect.prefab";

    // City templates by level: S the player's, A any other owner's; type 2 has no owner variant.
    static const std::array<std::string, 10> city0SPathArr;
    static const std::array<std::string, 10> city0APathArr;
    static const std::array<std::string, 4> city1SPathArr;
    static const std::array<std::string, 4> city1APathArr;
    static const std::array<std::string, 2> city2PathArr;

    // The city objects of the shown map (filled and emptied by the map windows), in the order
    // they were added: the minimap's nearest-city ties go to the later city.
    static inline ProgramState<InsertionOrderedMap<std::string, std::shared_ptr<ItemObjDicInfo>>> cityObjDic{
        "WorldMapSupport.cityObjDic"};
    // The city whose actions were last shown for the selected team.
    static inline ProgramState<std::string> nearJoinCityID{"WorldMapSupport.nearJoinCityID"};
    // The city last clicked while the selected team stood elsewhere; empty once a move starts.
    static inline ProgramState<std::string> nowClickCityID{"WorldMapSupport.nowClickCityID"};
    // The camera's real mask while a full-screen window reduces it; -1 when none is kept.
    static inline ProgramState<int32_t> cullingMaskBackup{"WorldMapSupport.cullingMaskBackup", -1};

    // Builds the map, one step per frame; the caller runs it and waits for its end. DisCityPvE
    // releases the previous map's cities.
    static platform::Routine InitMap(TezJson::JsonData mapData, std::string mapPath, std::string mapID,
                                     std::function<void()> DisCityPvE);
    static void DisMapObj();
    // Turns the map's terrain chunks into meshes at the render quality's vertex count.
    static void SetMapVertexCount();
    // Levels outside a type's templates are held at its nearest end (logged once each).
    static std::string GetCityPath(int type, int lv, bool isSelf);
    static std::vector<std::string> GetResPathListBasic();

    // The pan-and-zoom callback: every city and team rectangle placed again, then ordered.
    static void RefClickRect(platform::Vector3 scale);
    // Rectangles lower on the screen drift towards the end and are drawn over higher ones.
    static void SetSibling(platform::SceneObject* parentTr);
    static void RefshCityTipUI(const std::string& cityID, bool isMapMove);
    // Style 1 for the selected team's stay city, else 0.
    static void RefshCityTipUI(const std::string& cityID, const std::string& nowSelStayCityID,
                               bool isMapMove);
    static void RefshNearSelCityTipUI(bool force, bool isMapMove);

    // A city click: the selected resting team standing in the city is sent, else the city's
    // actions are shown (JoinCity).
    static platform::Routine CityClickIE(std::string cityID, TezModBase* modBase, JoinCityFun JoinCity,
                                         MovingDoneFun MovingDone);
    static void StartMove(const std::string& cityID, TezModBase* modBase, JoinCityFun JoinCity,
                          MovingDoneFun MovingDone);

    // ---- the team movement (FightTeam) and the city widget, not built yet
    // The default move: none (logged once).
    static std::string NoTeamMovement();
    // Each team object of FightTeam.teamObjDic, nulls left out. Default: no teams.
    static inline ServiceHook<void(const std::function<void(ItemObjDicInfo&)>& each)> forEachTeamObj{
        "WorldMapSupport.forEachTeamObj", [](const std::function<void(ItemObjDicInfo&)>&) {}};
    // FightTeam.cityStayOffsetX and cityStayOffsetZ. Default: no teams, nothing kept.
    static inline ServiceHook<void(float x, float z)> setCityStayOffset{"WorldMapSupport.setCityStayOffset",
                                                                        [](float, float) {}};
    // FightTeam.GetNowSelStayCityID: empty while the selected team moves or none is selected.
    static inline ServiceHook<std::string()> getNowSelStayCityID{"WorldMapSupport.getNowSelStayCityID",
                                                                 [] { return std::string(); }};
    // FightTeam.IsStayCity: the selected team exists, rests and stands in the city; selIndex the
    // selected team's index either way. Default: none selected (-1).
    static inline ServiceHook<bool(const std::string& cityID, int& selIndex)> isStayCity{
        "WorldMapSupport.isStayCity", [](const std::string&, int& selIndex) {
            selIndex = -1;
            return false;
        }};
    // FightTeam.GoToCity: starts the path move and gives the start city, else empty. Default:
    // no teams to move (logged once).
    static inline ServiceHook<std::string(const std::string& cityID, const JoinCityFun& JoinCity,
                                          const MovingDoneFun& MovingDone)>
        goToCity{"WorldMapSupport.goToCity", [](const std::string&, const JoinCityFun&,
                                                const MovingDoneFun&) { return NoTeamMovement(); }};
    // CityItemUIControl.ShowCityUI(style, 0, 0, 0, isMapMove) on a city's widget. Default: no
    // city widgets, nothing.
    static inline ServiceHook<void(platform::Component* cityItemCtrl, int style, bool isMapMove)> showCityUI{
        "WorldMapSupport.showCityUI", [](platform::Component*, int, bool) {}};

  private:
    static platform::Routine RefshLaterIE(std::string cityID);
};

}  // namespace tez

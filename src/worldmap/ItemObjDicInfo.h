// The record of one object on the world map or the battle board: a city, a team (a general's
// model on horseback) or a board general, with its screen-space click rectangle and tip, the
// general's model, a team's route line and destination marker, the one shared selection effect,
// a city's fire and flag. The record does what its callers ask; the team movement writes the move
// timing. Main thread only. Objects are held through handles: after a release, or once an object
// is destroyed, the operations that need it do nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "battle/board/WarGenCon.h"
#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "platform/scene/LiveComponent.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Vector.h"

namespace tez {

namespace platform {
class Material;
}
class GenData;

class ItemObjDicInfo {
  public:
    // The map's zoom scale (the pan-and-zoom callback sets it).
    static inline ProgramState<platform::Vector3> scale{"ItemObjDicInfo.scale", {1, 1, 1}};
    // Parent of the map's click rectangles (the map window's "CityClickCanvas").
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> cityClickCanvasTr{
        "ItemObjDicInfo.cityClickCanvasTr"};
    // Parent of the map objects ("MapRoot"); the board root while a battle runs.
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> mapRootTr{"ItemObjDicInfo.mapRootTr"};
    // The one selection effect, moved to the selected team.
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> selFX{"ItemObjDicInfo.selFX"};
    // The template route line's materials, kept from the first line made.
    static inline ProgramState<std::vector<std::shared_ptr<platform::Material>>> lineMaterials{
        "ItemObjDicInfo.lineMaterials"};
    // Uniform scale vectors by scale value.
    static inline ProgramState<std::unordered_map<float, platform::Vector3>> scaleBuff{
        "ItemObjDicInfo.scaleBuff"};

    std::string path;
    std::weak_ptr<platform::SceneObject> itemObj;
    std::weak_ptr<platform::SceneObject> tipObj;
    // The click rectangle (its element's name routes the clicks).
    std::weak_ptr<platform::SceneObject> clickRectUIBase;
    // The city widget on a city's click rectangle.
    LiveComponent<platform::Component> cityItemCtrl;
    LiveComponent<WarGenCon> warGenCon;
    std::string destCityID;
    // The current move's routine, owned by the team movement.
    platform::RoutineHandle routeMoveCor;
    // Non-zero while the team moves.
    float moveRemainingTime = 0;
    std::weak_ptr<platform::SceneObject> destCityFX;
    LiveComponent<platform::LineRenderer> lineRenderer;
    int nowMatIndex = -1;
    bool isCity = false;
    int cityLv = 0;
    int cityType = 0;
    // The owner's flag key (king general id).
    std::string cityFlag;
    std::weak_ptr<platform::SceneObject> clickRectObj;
    // The last animation started: "run" or "ready".
    std::string nearAni;
    std::weak_ptr<platform::SceneObject> cityFire;
    // A board rectangle's template: its pool (the rectangle itself carries the general's name).
    std::string rectPath;

    // ---- cities
    void InitCityTip(const std::string& path, const std::string& cityID, int cityLv, int cityType,
                     const std::string& kingSignGenID, bool isSelfCity, float scale, int playType,
                     const TezJson::JsonData& cityData, bool isRefSelfFlag);
    void SetFlag(const std::string& cityFlag);
    void InitCityTipDone(const std::string& cityID);
    int GetCityType() const { return cityType; }
    int GetCityLv() const { return cityLv; }
    void ShowCityFire();
    void DisCityFire();

    // ---- teams on the world map
    void Init(const std::string& path, const std::string& objName, const std::string& genID, int horseIndex,
              bool showGen);
    void RefTip(int tIndex, const std::string& genID, int64_t rid);
    void PlayRun();
    void PlayStop();
    // One turning step from the travel direction; the team movement calls it every frame.
    void SetForward(platform::Vector3 nowPos, platform::Vector3 destPos);
    // Snaps a stopped team into a resting direction.
    void CaseForward();
    void SetPos(platform::Vector3 pos);
    // The local position; the origin once the object is gone.
    platform::Vector3 GetPos() const;
    void SetRot(float angleY);
    // The route line "LineObj_<index>" beside the object (made when missing), showing material 0.
    // Null without an object.
    platform::LineRenderer* GetLineRenderer(int index);
    void SetLineMaterial(int index);
    void SetSelFX();
    void CancelSel();
    void SetCityFx(platform::Vector3 pos, const std::string& destCityID);
    void ClearRoute();
    // The destination while the team moves, else empty.
    std::string GetDestCityID() const;

    // ---- board generals
    // A pooled click rectangle from rectPath under the click canvas, named objName, taking no
    // pointer events, with the board tip inside; itemObj the general's object.
    void InitFightTeamTip(const std::string& rectPath, const std::string& objName, platform::SceneObject* obj,
                          GenData& genData);
    // Refills the unit tip (WarChessFtTeamTipControl.SetFtTeamTip).
    void RefFightTeamTip(const GenData& genData, bool afterAct);
    // Places the rectangle over the model's shadow with the troop type's height scale.
    void RefWarChessClickRect(int adapt);

    // ---- both
    void RefMapClickRect(bool isTeam, float parentMoveY);
    // The rectangle at the screen point of targetPos, as tall as scale.y x 10 world units there,
    // shown while on screen (always with the battle window or the tutorial).
    void RefClickRect(platform::Vector3 targetPos, float wScale, float hScale, float parentMoveY);
    void DisObj();

    // The stand-in click canvas: a kept root of the record's own.
    static platform::SceneObject* OwnClickCanvas();
    // The battle window's click canvas (WarChessMod.cityClickCanvasTr). Default: no battle
    // window; a kept root "ClickCanvas" of the record's own stands in.
    static inline ServiceHook<platform::SceneObject*()> clickCanvas{"ItemObjDicInfo.clickCanvas",
                                                                    [] { return OwnClickCanvas(); }};
    // The default answer below: no widget, logged once.
    static platform::Component* NoCityItemUIControl();
    // The city widget (CityItemUIControl) added to a city's rectangle and given its play type,
    // record and owner. Default: no city widget yet; the rectangle carries none (logged once).
    static inline ServiceHook<platform::Component*(platform::SceneObject* rect, int playType,
                                                   const TezJson::JsonData& cityData, bool isSelfCity)>
        addCityItemUIControl{"ItemObjDicInfo.addCityItemUIControl",
                             [](platform::SceneObject*, int, const TezJson::JsonData&, bool) {
                                 return NoCityItemUIControl();
                             }};
    // CityItemUIControl.SetCityItemUI(cityID). Default: no city widget, nothing.
    static inline ServiceHook<void(platform::Component* cityItemCtrl, const std::string& cityID)>
        setCityItemUI{"ItemObjDicInfo.setCityItemUI", [](platform::Component*, const std::string&) {}};
    // WorldMapSupport.RefshCityTipUI(cityID, isMapMove). Default: no city widgets, nothing.
    static inline ServiceHook<void(const std::string& cityID, bool isMapMove)> refshCityTipUI{
        "ItemObjDicInfo.refshCityTipUI", [](const std::string&, bool) {}};
    // The SetFlag component in the object's children shows the flag (SetFlagTexture). Default:
    // no flag component, nothing.
    static inline ServiceHook<void(platform::SceneObject* obj, const std::string& cityFlag)> setFlagTexture{
        "ItemObjDicInfo.setFlagTexture", [](platform::SceneObject*, const std::string&) {}};
    // The team tip's WorldFtTeamTipControl shows team tIndex of the general and role, with no
    // team name. Default: no team tip control, nothing.
    static inline ServiceHook<void(platform::SceneObject* tip, int tIndex, const std::string& genID,
                                   int64_t rid)>
        refTeamTip{"ItemObjDicInfo.refTeamTip",
                   [](platform::SceneObject*, int, const std::string&, int64_t) {}};
    // The board tip's WarChessFtTeamTipControl.SetFtTeamTip(genData, afterAct). Default: no board
    // tip control, nothing.
    static inline ServiceHook<void(platform::SceneObject* tip, const GenData& genData, bool afterAct)>
        setFtTeamTip{"ItemObjDicInfo.setFtTeamTip", [](platform::SceneObject*, const GenData&, bool) {}};

  private:
    // The height scale of a city of this level, the level held inside its table.
    float CityHeightScale() const;

    static inline ProgramState<std::weak_ptr<platform::SceneObject>> ownCanvas_{"ItemObjDicInfo.ownCanvas_"};
    // Each fault of the data is logged once.
    static inline ProgramState<bool> cityItemLogged_{"ItemObjDicInfo.cityItemLogged_", false};
    static inline ProgramState<std::set<std::pair<bool, int>>> levelLogged_{"ItemObjDicInfo.levelLogged_"};
    static inline ProgramState<std::set<int>> materialLogged_{"ItemObjDicInfo.materialLogged_"};

    // The canvas this class made goes from the scene with its handle.
    static void ResetForTests();
    static inline StateReset resetForTests{"ItemObjDicInfo.ResetForTests", [] { ResetForTests(); }};
};

}  // namespace tez

// The root of the main game scene "WorldMapPVE". It owns no map: it decides which full-screen
// window stands at the bottom (the campaign map, the PVP map, or the battle window while the
// server says a battle runs), keeps the windows open over the map across a battle, starts
// replays, preloads the next chapter's map and reconnects when focus returns with the game link
// down. Its operations are static and callable from anywhere in the scene. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ServiceHook.h"
#include "core/state/ProgramState.h"
#include "ui/framework/base/TezSceneBase.h"
#include "worldmap/base/WorldMapPVESceneBase.h"

namespace tez {

class ModPar;

class WorldMapPVEScene : public TezSceneBase, public WorldMapPVESceneBase {
  public:
    static constexpr std::string_view ClassName = "WorldMapPVEScene";
    static constexpr const char* kSceneName = "WorldMapPVE";
    static constexpr const char* kPveMod = "WorldMapPVEMod";
    static constexpr const char* kPvpMod = "WorldMapPVPMod";
    static constexpr const char* kWarChessMod = "WarChessMod";
    static constexpr const char* kEmptyData = "战斗数据为空，强制进入大地图。";
    static constexpr const char* kBadData = "战斗数据解析出错，强制进入大地图。";
    static constexpr const char* kFocusReconnect = "回来到游戏，发现断线了，立刻重连哟";
    static constexpr const char* kEscapeWarning = "-----------ClickEscapeKeyBoard-------------";

    // One window recorded over the map; the list keeps its record alive until it reopens.
    struct ModState {
        std::string modName;
        std::shared_ptr<ModPar> modPar;
    };
    // Created on first use; emptied by RestoreModState.
    static inline ProgramState<std::optional<std::vector<ModState>>> modStateList{
        "WorldMapPVEScene.modStateList"};

    // Closes every window and opens the right bottom window.
    static void GoNowMod();
    // Records the windows over the campaign map, bottom first, except the named ones; nothing
    // when another window is at the bottom.
    static void RecordModState(const std::vector<std::string>* exceptModNames = nullptr);
    static void PushRecordMod(const std::string& modName, std::shared_ptr<ModPar> par);
    // Reopens the recorded windows in order and empties the list.
    static void RestoreModState();
    // Opens the recorded fight in the battle window.
    static void RePlayFight(const std::string& fightDataBase64Str);
    // One second later, loads the map's template into the asset cache; an id that does not make
    // a sound catalogue key loads nothing.
    static void PretreatmentWorldMap(const std::string& mapID);
    static std::string MapTemplatePath(const std::string& mapID) { return "RootMap/" + mapID + "Map.prefab"; }
    static void PVPTest();
    static void GoPVE();
    static void DoStartEx() {}
    static void ClickEscapeKeyBoardC();

    // No fields of its own in a scene description.
    template <class Table>
    static void BindJsonFields(Table&) {}

    // Builds the scene: its root object "WorldMapPVE" with the main camera and this component.
    static void BuildScene();
    // The scene's main camera on `eye`: its follow takes its pitch from the chapter and the stage
    // (their "camAngle"), the height following from the distance.
    static void AddMainCamera(platform::SceneObject& eye);

    void OnApplicationFocus(bool focused) override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    // The battle window's path of GoNowMod; false when it fell back to the map.
    static bool OpenBattle();
};

}  // namespace tez

// The campaign world-map window "WorldMapPVEMod", the bottom window of the game scene whenever no
// battle runs: its start routine builds the chapter's map, its cities with their click
// rectangles and the teams, raises "WorldMapPVEMod_START_DONE", starts the automatic mission
// runs, lifts the black curtain once the screen has settled and asks for the after-login role
// data. It shows other armies' moves that the server pushes, reports walking teams as arrived
// when it closes, keeps the camera's layers in step with the windows above it and carries the
// bars, the minimap, the red points and the feature buttons. It never closes on an ordinary close
// request (level 2 only). Main thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Notice.h"
#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "ui/framework/TezModBase.h"
#include "worldmap/ModPar_WorldMapPVEMod.h"
#include "worldmap/base/WorldMapPVEModBase.h"

namespace tez {

class ArrangeChildren;

class WorldMapPVEMod : public TezModBase, public WorldMapPVEModBase {
  public:
    static constexpr const char* kModName = "WorldMapPVEMod";
    static constexpr std::string_view WorldMapPVEMod_START_DONE = "WorldMapPVEMod_START_DONE";
    // "RootMap/" + mapID + "Map.prefab", set by GetResPathList.
    static inline ProgramState<std::string> mapPath{"WorldMapPVEMod.mapPath"};
    static inline ProgramState<std::string> capitalID{"WorldMapPVEMod.capitalID"};
    // Layers 3 and 12: what the camera draws behind a window with a full-screen backing image.
    static constexpr int32_t kReducedMask = 4104;
    static constexpr float kLandscapeWidth = 96.18f;
    static constexpr float kPortraitWidth = 100;
    static constexpr const char* kLockText = "加载中...";
    // Fixed steps the curtain's condition must hold in a row.
    static constexpr int kCurtainSteps = 10;
    // The open window, or null.
    static inline ProgramState<WorldMapPVEMod*> instance{"WorldMapPVEMod.instance", nullptr};

    WorldMapPVEMod() : TezModBase(kModName) {}
    // A window destroyed without its disposal still leaves every event.
    ~WorldMapPVEMod() override;

    // ---- instance fields
    bool isStartDone = false;
    std::shared_ptr<ModPar_WorldMapPVEMod> modPar_WorldMapPVEMod;
    TezJson::JsonData allMapInfo;
    TezJson::JsonData mapData;
    bool isShowMoreList = false;
    platform::SceneObject* BtnMail = nullptr;
    platform::SceneObject* BtnS = nullptr;
    platform::SceneObject* BtnAffairs = nullptr;
    float teamXTmp = 0;
    bool evtExist = false;
    bool teamGroupRef = false;
    platform::SceneObject* textCanvasControl = nullptr;
    ArrangeChildren* CanvasHContent = nullptr;
    std::function<void(bool)> WorldMapShowCall_def;
    std::function<void()> WorldMapShowCall_special;
    std::vector<std::string> rtnStageIDList;
    // The window's root width value (96.18 on a landscape screen, else 100).
    float wSizeRatio = kPortraitWidth;

    // ---- overridden operations, in the base's slot order
    bool NeedFullFPS() override { return true; }
    void SetPar(std::shared_ptr<ModPar> par) override;
    void AdjustWizardXY(const std::string& objName, const std::any& target) override;
    void Activation() override;
    void Deactive(const std::string& modName, const std::string& opener) override;
    bool CanClose(int level) override { return level == 2 && TezModBase::CanClose(level); }
    void Dispose() override;
    int TryEscapeAndStop(bool /*doCustAction*/) override { return 2; }

    // ---- statics
    static std::vector<std::string> GetResPathList(const std::string& name);
    static void CreatCityPvE(const TezJson::JsonData& cityData);
    static void DisCityPvE();
    static bool CaseMainGameUIObjVisible(const std::string& objName);

    // ---- instance operations
    void CorrectNowSelTeamCity();
    void ShowCityBubbleDia(const TezJson::JsonData& diaJs, std::function<void(bool)> ActFun);
    void RefreshCityObjItem(const std::string& city);
    void RefreshCityDict();
    void JoinCity(const std::string& cityID, int teamIndex);
    void MovingDone(int teamIndex, const std::string& cityID);
    void SetWorldMapShowCallDef(std::function<void(bool)> call) { WorldMapShowCall_def = std::move(call); }
    void SetWorldMapShowCallSpecial(std::function<void()> call) {
        WorldMapShowCall_special = std::move(call);
    }
    // Throws ArgumentOutOfRangeException when no stage has the type.
    std::string GetRandomStageID(int stageType);
    void RePlay(const std::string& par);
    void Test();
    void QualifyingMod();
    void ShowBtns();
    void CaseCityPath();

    // ---- click handlers
    void CityClick_ClickFun(const std::any& evt, const std::string& cityID);
    void CityClick_MouseDownFun(const std::any& evt, const std::string& cityID);
    void MiniMapCanvas_ClickFun(const std::any& evt, const std::string& par);
    void BtnMail_ClickFun(const std::any& evt, const std::string& par);
    void BtnAffairs_ClickFun(const std::any& evt, const std::string& par);
    void BtnS_ClickFun(const std::any& evt, const std::string& par);
    void BtnMore_ClickFun(const std::any& evt, const std::string& par);
    void BtnFirstCharge_ClickFun(const std::any& evt, const std::string& par);
    void BtnFemale_ClickFun(const std::any& evt, const std::string& par);
    void BtnCivil_ClickFun(const std::any& evt, const std::string& par);
    void GenHead_ClickFun(const std::any& evt, const std::string& teamIndex);
    static void BindClickFuns(ClickFunBinder<WorldMapPVEMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<WorldMapPVEMod>(); }

    // ---- events
    void InitEvt();
    void DisposeEvt();
    void ModChangeEvent(const std::string& eventType, const std::any& data);
    void ResolutionChange(const std::string& eventType, const std::any& data);
    void CityChangeEvent(const std::string& eventType, const std::any& data);
    void s2c_army_move(const std::string& eventType, const std::any& data);

    void SetTopbarC();
    void ReWSizeRatio();
    void RefreshTopBarUI();
    void ShowMiniMap();
    void RefreshRedPointListFunc();
    static bool HasShopRwd();

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string WorldMapPVEMod::*>(&WorldMapPVEMod::MODNAME));
    }

  protected:
    void Awake() override;
    void Start() override;

  private:
    static platform::Routine StartIE(WorldMapPVEMod* self);
    static platform::Routine CreatCityPvEIE(WorldMapPVEMod* self, TezJson::JsonData cityDict);
    static platform::Routine CaseRemoveBlackCurtain(WorldMapPVEMod* self);
    static platform::Routine BubbleIE(WorldMapPVEMod* self, std::function<void(bool)> ActFun);
    void RefCityPvE(const TezJson::JsonData& cityDict);
    void StopListening();
    void RemoveBlackCurtain();
    void WorldMapShowCall();
    bool CurtainConditionHolds() const;
    // Rebuilds one city's object from its record; true when it was rebuilt.
    static bool BuildCity(const TezJson::JsonData& cityData, bool keepWhenSameKind);
    void OpenByName(const std::string& name, std::shared_ptr<ModPar> par = nullptr);

    bool listening_ = false;
    std::vector<NoticeSubscription> listenSubs_;
    // Those of InitEvt, while evtExist.
    std::vector<NoticeSubscription> evtSubs_;
    platform::RoutineHandle startCor_;
    platform::RoutineHandle cityCor_;
    platform::RoutineHandle bubbleCor_;
    std::vector<platform::SceneObject*> redPointBtns_;
};

}  // namespace tez

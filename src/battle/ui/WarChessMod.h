// The battle window "WarChessMod": every board battle is played in it. On start it locks input,
// sends "startGame" to the in-process engine and, when the playback hands back the engine's
// answer (StartGame), builds the battle record, the stage scene with its camera limits and
// music, the generals and the special objects, then hands the deployment to the board. It keeps
// the main camera's layers right as windows change and tears the battle down on disposal. At
// most one exists; warChessMod points to it, and the board's window slot (BoardWindow) holds it,
// from its start to its disposal. Main thread only.
#pragma once

#include <any>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/board/BoardWindow.h"
#include "battle/engine/GenData.h"
#include "battle/engine/TeamData.h"
#include "battle/engine/WarData.h"
#include "battle/ui/ModPar_WarChessMod.h"
#include "core/Notice.h"
#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/HookList.h"
#include "platform/frame/Routine.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/Camera.h"
#include "platform/scene/LiveComponent.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Vector.h"
#include "ui/framework/TezModBase.h"

namespace tez {

class BoardView;
class MapMoveAndScale;
class VSInfoControl;

namespace platform {
class CanvasGroup;
}

class WarChessMod : public TezModBase, public BoardWindow {
  public:
    static constexpr const char* kModName = "WarChessMod";
    static constexpr const char* WarChessMod_INIT_DONE = "WarChessMod_INIT_DONE";
    static constexpr const char* WarChessMod_MAP_MOUSE_CLICK_EVENT = "WarChessMod_MAP_MOUSE_CLICK_EVENT";
    static constexpr const char* kLockText = "加载中...";
    static constexpr const char* kStageScenesDir = "StageScenes/";
    static constexpr const char* kTopPrefabDir = "Prefab/Main/WarChess/";
    // Layers 3 and 12 only: the camera is reduced while a full-screen window covers the scene.
    static constexpr int32_t kReducedMask = 4104;
    static constexpr float kLandscapeWidth = 96.18f;
    static constexpr float kPortraitWidth = 100;
    static constexpr float kCoverVideoTimeOut = 20;
    // The real-time wait for the stage template before the window gives up on it.
    static inline ProgramState<double> stageLoadTimeOut{"WarChessMod.stageLoadTimeOut", 30};
    static constexpr const char* kFailMsg = "战斗场景加载失败，返回地图";
    // The developer save (debug builds only): a fixed name in a fixed folder below the data path.
    static constexpr const char* kDemoStageDir = "/AssetsPackage/Stages/";
    static constexpr const char* kDemoStageFile = "demoStage.txt";

    // ---- hooks of the world map (defaults until it is there: the scene's main camera, no stored
    // mask, no preload list, no game canvas image, no shared map root)
    // WorldMapSupport.mainCamera: read, and set when unset. Whatever answers must hold a live link
    // (null once the camera's object is gone), never a bare pointer: the camera outlives no scene.
    // Until the world map installs its own, the window keeps the link itself.
    static inline ProgramState<LiveComponent<platform::Camera>> ownCamera{"WarChessMod.ownCamera"};
    static inline ServiceHook<platform::Camera*()> worldMapCamera{"WarChessMod.worldMapCamera",
                                                                  [] { return ownCamera.Get().Get(); }};
    static inline ServiceHook<void(platform::Camera*)> setWorldMapCamera{
        "WarChessMod.setWorldMapCamera", [](platform::Camera* cam) { ownCamera = cam; }};
    // WorldMapSupport.cullingMaskBackup; -1 when none is stored.
    static inline ServiceHook<int32_t()> worldMapMaskBackup{"WarChessMod.worldMapMaskBackup",
                                                            [] { return -1; }};
    static inline ServiceHook<std::vector<std::string>()> getResPathListBasic{
        "WarChessMod.getResPathListBasic", [] { return std::vector<std::string>{}; }};
    // ItemObjDicInfo.mapRootTr.
    static inline ServiceHook<void(platform::SceneObject*)> setMapRootTr{"WarChessMod.setMapRootTr",
                                                                         [](platform::SceneObject*) {}};
    // UIClass.gameCanvasImage is enabled.
    static inline ServiceHook<bool()> gameCanvasImage{"WarChessMod.gameCanvasImage", [] { return false; }};
    // The way back to the world map after a battle that cannot be built (RFightTeams.BackToMainMapMod).
    // Default, until the world map re-enters: the battle window closes, with a log line.
    static void CloseForBack();
    static inline ServiceHook<void()> backToMainMap{"WarChessMod.backToMainMap", &CloseForBack};

    // ---- statics
    // The open window. (RunRwdListWindow's hook that asks for it already has the plain name.)
    static inline ProgramState<WarChessMod*> warChessMod{"WarChessMod.warChessModWindow", nullptr};
    static inline ProgramState<bool> keepIsAuto{"WarChessMod.keepIsAuto", false};
    static inline ProgramState<bool> warChessFtDialogue{"WarChessMod.warChessFtDialogue", false};
    static inline ProgramState<std::array<GenDataPtr, 2>> noStartGenList{"WarChessMod.noStartGenList"};
    static inline ProgramState<std::map<std::string, std::string>> cacheDicSkillButName{
        "WarChessMod.cacheDicSkillButName"};
    static inline ProgramState<int32_t> cullingMaskBackup{"WarChessMod.cullingMaskBackup", -1};

    WarChessMod() : TezModBase(kModName) {}

    static bool IsInWarChess() { return warChessMod != nullptr; }
    static std::vector<std::string> GetResPathList(const std::string& modname);

    // ---- framework answers, in slot order
    bool NeedFullFPS() override { return true; }
    void SetPar(std::shared_ptr<ModPar> par) override;
    void AdjustWizardXY(const std::string& objName, const std::any& target) override;
    void Activation() override;
    using TezModBase::Deactive;
    void Deactive(const std::string& modName, const std::string& opener) override;
    bool CanClose(int level) override;
    void Dispose() override;
    int TryEscapeAndStop(bool /*doCustAction*/) override { return 2; }

    // ---- what the board asks of the open window (BoardWindow), each answered by the window's
    // method that its name says
    bool exists() override { return true; }
    platform::Routine startGame(TezJson::JsonData result) override { return StartGame(std::move(result)); }
    void initGame(const TezJson::JsonData& result) override { InitGame(result); }
    void entranceDone(const TezJson::JsonData& result) override { EntranceDone(result); }
    platform::Routine gameOver(TezJson::JsonData result) override { return GameOver(std::move(result)); }
    void refUI(bool reForstRun) override { RefUI(reForstRun); }
    void defSelectGen() override { DefSelectGen(); }
    void showJudgeInfo(bool force) override { ShowJudgeInfo(force); }
    void submitWarData() override { SubmitWarData(); }
    void startGameCase(bool val) override { StartGameCase(val); }
    bool caseStory(int type, int parInt, const std::any& par) override {
        return CaseStory(type, parInt, par);
    }
    void casePlayRound(int type, int parInt, const std::any& par) override {
        CasePlayRound(type, parInt, par);
    }
    void lockLoading(float alpha, const std::string& text) override { LockLoading(alpha, text); }
    void unLockLoading() override { UnLockLoading(); }
    void rotAngle(float angle, float time) override { RotAngle(angle, time); }
    void lensJitter(float time, float amplitude) override;
    int GameOverIndex() const override { return gameOverIndex; }
    void creatShowActiveSkill(const GenDataPtr& gen, const std::string& skillID,
                              const SkillGenMap& all) override {
        CreatShowActiveSkill(gen, skillID, all);
    }
    void clearLightChange(const GenDataPtr& gen, const std::string& skillID,
                          const SkillGenMap& all) override {
        ClearLightChange(gen, skillID, all);
    }
    void lifeHighlight(const GenDataPtr& gen, const std::string& skillID) override {
        LifeHighlight(gen, skillID);
    }
    void clearLifeHighlight(const GenDataPtr& gen, const std::string& skillID) override {
        ClearLifeHighlight(gen, skillID);
    }
    void setDisableMouseEventVal(int delta) override { SetDisableMouseEventVal(delta); }
    void setSkillButVisable(bool canRun, const GenDataPtr& gen) override { SetSkillButVisable(canRun, gen); }
    void showGenInfo(const GenDataPtr& gen, int style) override { ShowGenInfo(gen, style, nullptr); }
    void showOKTipButWindow(int kind, int x, int y) override { ShowOKTipBut(kind, x, y); }
    void disOKTipButWindow() override { DisOKTipBut(); }
    void setAttAreaBtnType() override { SetAttAreaBtnType(); }
    void showSkillVideo(int x, int y, const std::string& key) override { ShowSkillVideo(x, y, key); }
    void cancelSkillAreaBut() override { CancelSkillAreaBut_ClickFun({}, ""); }
    void caseRetreat(const WarDataPtr& war) override { CaseRetreat(war); }
    platform::SceneObject* TipCanvasTr() override { return tipCanvasTr; }
    void setTestInfo(const std::string& text) override { SetTestInfo(text); }
    void playFullScreenVideo(const std::string& url, std::function<void()> done, float timeOut) override {
        PlayFullScreenVideo(url, std::move(done), timeOut);
    }
    void playCoverVideoClose() override { PlayCoverVideoClose(); }
    // The layer of tips over the board (cityClickCanvasCG).
    void setTipLayerAlpha(float alpha) override;

    // ---- the start and the deployment
    platform::Routine StartGame(TezJson::JsonData result);
    void InitGame(const TezJson::JsonData& result);
    void EntranceDone(const TezJson::JsonData& result);
    void CaseWarData(bool isStartGame);
    void ShowEntranceBut(bool val);
    void EntranceBut_ClickFun(const std::any& eventData, const std::string& par);
    // The role-settings key of the formation memory; empty when none applies.
    static std::string FormationKey(const WarData& war);
    void CookieGenXY_YWT();
    void RefUI(bool reForstRun);
    // The state list of the general, opened from the state icons of the general panels.
    void ShowGenStateListDetail(const GenDataPtr& genData);
    // The skill detail popup beside the HUD: "CanvasRight" for a team shown on the right, else
    // "CanvasLeft".
    void ShowSkillDetail(int flag, const std::string& skillID, int lv, int runRound,
                         const std::string& skillIDAdd, int lvAdd, const GenDataPtr& genData);
    void InitEvt();
    void DisEvt();
    void PlayFullScreenVideo(const std::string& videoUrl, std::function<void()> callback, float timeOut);
    void PlayCoverVideoFinish();
    void PlayCoverVideoClose();
    // The main camera's mask for the window now on top.
    void ModChange(const std::string& eventType, const std::any& data);
    // "ANY_MISS_DATA_CHANGED" and "SETTING_CHANGE" (InitEvt).
    void OnMissData(const std::string& eventType, const std::any& data);
    void OnSettingChange(const std::string& eventType, const std::any& data);
    // The terrain copies around the stage's terrain mesh, once per window.
    void ExportMeshDone(platform::SceneObject* terrainMesh);
    static void CloneMesh(platform::SceneObject& terrain, const std::string& name, float scaleX, float scaleZ,
                          float offsetX, float offsetZ);
    void SaveBut_ClickFun(const std::any& eventData, const std::string& par);
    void LoadBut_ClickFun(const std::any& eventData, const std::string& par);

    static void BindClickFuns(ClickFunBinder<WarChessMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<WarChessMod>(); }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string WarChessMod::*>(&WarChessMod::MODNAME));
    }

    // The window's width in layout units: 96.18 on landscape screens, else 100.
    float wSizeRatio = kPortraitWidth;
    // ---- parameters and battle
    std::shared_ptr<ModPar_WarChessMod> modPar_WarChessMod;
    WarDataPtr warData;
    // ---- scene
    platform::SceneObject* warChessRootObj = nullptr;
    MapMoveAndScale* mapMoveAndScale = nullptr;
    float defCamAngle = 0;
    // ---- elements
    platform::SceneObject* cityClickCanvasTr = nullptr;
    platform::CanvasGroup* cityClickCanvasCG = nullptr;
    platform::SceneObject* cityClickCanvasBackupTr = nullptr;
    VSInfoControl* vsInfoControl = nullptr;
    platform::SceneObject* cameraAngleAdjObj = nullptr;
    platform::SceneObject* cameraAnglePointBKObj = nullptr;
    platform::SceneObject* tipCanvasTr = nullptr;
    platform::SceneObject* gridClickObj = nullptr;
    platform::SceneObject* skillButCanvasObj = nullptr;
    platform::SceneObject* skillButCanvasExObj = nullptr;
    platform::SceneObject* downClickObj = nullptr;
    platform::SceneObject* standbyButObj = nullptr;
    platform::SceneObject* selNextGenButObj = nullptr;
    platform::SceneObject* masterButObj = nullptr;
    platform::SceneObject* rightUpClickObj = nullptr;
    platform::SceneObject* infoBut = nullptr;
    platform::SceneObject* autoBut = nullptr;
    platform::SceneObject* speedBut = nullptr;
    platform::SceneObject* btnRestraintObj = nullptr;
    platform::SceneObject* VSRoundPlay = nullptr;
    platform::SceneObject* PreText_SelectSkillRunArea = nullptr;
    platform::SceneObject* cancelSkillAreaButObj = nullptr;
    platform::SceneObject* attackButObj = nullptr;
    platform::SceneObject* spellButObj = nullptr;
    platform::SceneObject* roundOverBut = nullptr;
    platform::SceneObject* attAreaBtnSB = nullptr;
    platform::SceneObject* ShortcutBtn = nullptr;
    platform::SceneObject* cancelAutoBut = nullptr;
    platform::SceneObject* fastModeCanvasObj = nullptr;
    platform::SceneObject* entranceButObj = nullptr;
    std::array<platform::SceneObject*, 4> skillButArr{};
    // ---- start and end
    bool startDone = false;
    bool coverVideoDone = true;
    std::function<void()> playVideoCallback;
    bool skipFormation = false;
    std::string topPrefabStr;
    platform::SceneObject* topPrefabObj = nullptr;
    bool evtExist = false;
    bool cloneMapMesh = false;
    int gameOverIndex = 0;
    int endTypeSave = 0;
    bool withdrawSave = false;
    platform::RoutineHandle caseNetCor;
    // ---- battle plays
    int findMidListNum = -1;
    std::vector<std::string> playMids;
    struct Cell {
        int x = 0, y = 0;
    } nearHashXY;
    // ---- frame rate
    float _interval = 0.5f;
    int _frameCount = 0;
    float _timeCount = 0;
    float _frameRate = 0;
    int lowFPSTimes = 0;
    // ---- pointer and camera
    bool isDown = false, isCanDragGen = false;
    float downTime = 0;
    platform::Vector2 downPos;
    int tmpGotoGridX = 0, tmpGotoGridY = 0;
    platform::RoutineHandle rotAngleCor, cancelAutoCor;
    bool isCameraAngleAdjDown = false;
    float cameraAnglePointStartY = 0, cameraStartRotAngle = 0, cameraStartRotAngleBK = 0, cameraAngleAdjH = 0;
    platform::Vector2 cameraAngleFingerStart;
    // ---- skill spotlight and retreat
    bool isDark = false;
    platform::RoutineHandle SpaceLightIntensityCor;
    float camDisBK = 0;
    float camAngleBK = -1;
    platform::RoutineHandle hideRetreatTipCor;
    long fixNum = 0;
    // ---- keyboard
    int nowSelGenIndex = 0;
    platform::KeyCode KEY_SHOW_BATTLE_INFO = platform::KeyCode::Escape;
    platform::KeyCode KEY_STAND_BY = platform::KeyCode::Space;
    platform::KeyCode KEY_SWITCH_GEN = platform::KeyCode::Tab;
    platform::KeyCode KEY_ATTACK0 = platform::KeyCode::A;
    platform::KeyCode KEY_SKILL1 = platform::KeyCode::Q;
    platform::KeyCode KEY_SKILL2 = platform::KeyCode::W;
    platform::KeyCode KEY_SKILL3 = platform::KeyCode::E;
    platform::KeyCode KEY_SWITCH_AUTO = platform::KeyCode::T;
    platform::KeyCode KEY_LeftArrow = platform::KeyCode::LeftArrow;
    platform::KeyCode KEY_RightArrow = platform::KeyCode::RightArrow;
    platform::SceneObject* defKeyTezUi = nullptr;
    // ---- tutorial
    std::string nearGridClickObjName;
    int nearGridClickX = 0, nearGridClickY = 0;

    // The start found the elements.
    bool ElementsFound() const { return elementsFound_; }
    // Why the battle could not be built; empty while nothing failed.
    const std::string& FailReason() const { return failReason_; }

    // Battle plays, round banner, skill spotlight, life highlight, speech bubbles, tutorial cell target
    // The general's unit tip and click rectangle (ItemObjDicInfo.tipObj, clickRectUIBase of the
    // world map). Default: none.
    static inline ServiceHook<platform::SceneObject*(const GenData&)> genTipObj{
        "WarChessMod.genTipObj", [](const GenData&) -> platform::SceneObject* { return nullptr; }};
    static inline ServiceHook<platform::SceneObject*(const GenData&)> genClickRect{
        "WarChessMod.genClickRect", [](const GenData&) -> platform::SceneObject* { return nullptr; }};
    // Runs the first applicable battle play of the rule; false when none runs (the pause has
    // then ended).
    bool CaseStory(int type, int parInt, const std::any& par);
    // The round relation of rules 3 and 4.
    bool CaseNowRound(const TezJson::JsonData& entry) const;
    bool RunMid(const std::string& findMID);
    void CasePlayRound(int type, int parInt, const std::any& par);
    static void BatPlayPauseEnd();
    void StartGameCase(bool val);
    void CreatShowActiveSkill(const GenDataPtr& skillGen, const std::string& skillID,
                              const std::map<int, GenDataPtr>& allGen);
    void ClearLightChange(const GenDataPtr& skillGen, const std::string& skillID,
                          const std::map<int, GenDataPtr>& allGen);
    platform::Routine SpaceDarkIE(bool needDec);
    void LifeHighlight(const GenDataPtr& skillGen, const std::string& skillID);
    void ClearLifeHighlight(const GenDataPtr& skillGen, const std::string& skillID);
    void ShowFtTeamDialogue(const std::string& genID, const std::string& msg, float showTime,
                            int findTeamIndex, std::function<void(bool)> action, bool follow,
                            bool skipIfNoGen);
    void ShowFtTeamDialogue(const GenDataPtr& genData, const std::string& msg, float showTime,
                            std::function<void(bool)> action, bool follow);
    void ShowFtTeamXYDialogue(int X, int Y, const std::string& msg, float showTime,
                              std::function<void(bool)> action, bool follow);
    void CorrectGridClickXY(const std::string& objName);
    void HideWizardGrid();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // This window becomes the open one: warChessMod and the board's window slot.
    void MarkOpen();

  private:
    void ReWSizeRatio();
    void OnResolution(const std::string& eventType, const std::any& data);
    void OnWizardStart(const std::string& eventType, const std::any& data);
    void OnAppPause(const std::string& eventType, const std::any& data);
    // Takes the window off the terrain hook and the listeners of its start and of InitEvt.
    void StopListening();
    void FindElements();
    void SetOverrideSorting(bool on);
    // Logs the reason, lifts the lock, tears down what was built and goes back to the map.
    void FailStart(const std::string& reason);
    platform::Routine LoadTopPrefab();
    platform::Routine CoverVideoCloseIE();

    platform::Hook meshReadyHook_;
    BoardWindow::Slot boardWindowSlot_;
    // The board's scene view, installed while the stage stands.
    std::shared_ptr<BoardView> sceneView_;
    void InstallSceneView();
    void TakeBackSceneView();
    bool elementsFound_ = false;
    bool listening_ = false;
    std::vector<NoticeSubscription> listenSubs_;
    // Those of InitEvt, while evtExist.
    std::vector<NoticeSubscription> evtSubs_;
    std::string failReason_;
    std::string stagePath_;

  public:
    // Snapshots, connection watch, game over, retreat and the battle dialogs
    static constexpr const char* kNetLostText = "网络失联，请稍候...";
    static constexpr const char* kEndStoryArea = "P_Nor_Miss";
    // GameOverMod.OpenUI(result, endType, warData, withdraw, isSend, opener, done): the hand-over
    // to the result window. Default, until the result window is built: the call is recorded.
    struct GameOverCall {
        int result = 0;
        int endType = 0;
        WarDataPtr warData;
        bool withdraw = false;
        bool isSend = false;
        std::string opener;
    };
    static inline ProgramState<std::vector<GameOverCall>> gameOverCalls{"WarChessMod.gameOverCalls"};
    static inline ServiceHook<void(const GameOverCall&)> openGameOver{
        "WarChessMod.openGameOver", [](const GameOverCall& call) { gameOverCalls.push_back(call); }};
    // WizardPlayClass.StopWizard(record) and RunMissionManager.TryRunMissionNormal of the story
    // library, above this one. Defaults: no tutorial to stop; no mission runs (recorded).
    struct MissionRun {
        std::string opener, area, missId;
        int parIndex = 0;
    };
    static inline ProgramState<std::vector<MissionRun>> missionRuns{"WarChessMod.missionRuns"};
    static inline ServiceHook<void(bool record)> stopWizard{"WarChessMod.stopWizard", [](bool) {}};
    static inline ServiceHook<void(const MissionRun&)> tryRunMissionNormal{
        "WarChessMod.tryRunMissionNormal", [](const MissionRun& run) { missionRuns.push_back(run); }};

    void SubmitWarData();
    platform::Routine CaseNet();
    platform::Routine GameOver(TezJson::JsonData result);
    void ShowGameOver(int result, int endType, bool withdraw);
    void ShowGameOverCallback(bool done);
    void ShowGameOverIE(int endType, bool withdraw);
    void ExitWarFun();
    std::string GetRetreatAskMSG(const std::string& fightType) const;
    void CaseRetreat(const WarDataPtr& war);
    static int GetTeamAllLife(const TeamData& team);
    static int GetTeamAllLife(const TeamData& team, const TeamData& caseTeam);
    platform::Routine HideRetreatTipIE(platform::SceneObject* tip);
    void ShowWarChessDetail(const std::string& chkKey);
    void ShowJudgeInfo(bool force);
    void BtnRestraint_ClickFun(const std::any& eventData, const std::string& par);
    // ---- Turn controls, skill bar, keys, automatic play, board taps and camera
    // (WarChessModControls.cpp). The window decides visibility and routing only; the board and
    // the engine decide the battle.
    static constexpr const char* kRoundOverAsk = "确定要结束当前回合吗？";
    static constexpr const char* kMasterAsk = "请军师指引我的行动吧";
    static constexpr float kMasterAskSeconds = 0.8f;
    static constexpr const char* kBusyWarning = "服务器处理中，请稍候！";
    static constexpr const char* kLowFpsLine = "帧率较低，画质降低一档";
    static constexpr const char* kDangerBtnImage = "Image/UI/Other/WarChessBattle[btn_weixian";
    static constexpr float kDragCm = 0.3f;
    static constexpr float kPitchRange = 8.5f, kRotRange = 24;
    static constexpr int kLowFpsWindows = 51;

    bool NowTeamIsPlayer() const;
    void SetSkillButVis(bool vis, bool standbyButVis);
    void RefSelNextGenVis();
    void ShowOKTipBut(int type, int x, int y);
    void DisOKTipBut();
    void SetSkillButVisable(bool val, const GenDataPtr& genData);
    void RefreshAutoUI(bool caseInit, const GenDataPtr& showInfGen);
    void SetRoundOverButVis(bool val);
    void SetAttAreaBtnType();
    void ShowGenInfo(const GenDataPtr& genData, int showStyle, const GenDataPtr& extGenData);
    void AttackBut_ClickFun(const std::any& eventData, const std::string& par);
    void SpellBut_ClickFun(const std::any& eventData, const std::string& par);
    void StandbyBut_ClickFun(const std::any& eventData, const std::string& par);
    void CancelSkillAreaBut_ClickFun(const std::any& eventData, const std::string& par);
    void SelNextGenBut_ClickFun(const std::any& eventData, const std::string& par);
    void RoundOverBut_ClickFun(const std::any& eventData, const std::string& par);
    void AttAreaBtn_ClickFun(const std::any& eventData, const std::string& par);
    void BuffIntroBtn_ClickFun(const std::any& eventData, const std::string& par);
    void MasterBut_ClickFun(const std::any& eventData, const std::string& par);
    void InfoBut_ClickFun(const std::any& eventData, const std::string& par);
    void SpeedBut_ClickFun(const std::any& eventData, const std::string& par);
    void AutoBut_ClickFun(const std::any& eventData, const std::string& par);
    void CancelAutoBut_ClickFun(const std::any& eventData, const std::string& par);
    void tipBtn_ClickFun(const std::any& eventData, const std::string& par);
    void CameraAnglePoint_MouseDownFun(const std::any& eventData, const std::string& par);
    void CameraAnglePoint_MouseUpFun(const std::any& eventData, const std::string& par);
    // par: the button number 1 to 3.
    void SkillBut_ClickFun(const std::any& eventData, const std::string& par);
    void SkillBut_LongPressFun(const std::any& eventData, const std::string& par);
    void SkillBut_MouseUpFun(const std::any& eventData, const std::string& par);
    void StandbyFun();
    void SelectNextGen();
    void DefSelectGen();
    void ClearSelect();
    void ShowSkillVideo(int x, int y, const std::string& caseSkillMovID);
    void ShowSkillVideoCallbackFun();
    void RefreshPlaySpeed(bool caseInit);
    void ChkKeyboardLoop();
    bool ClickKeyboardKeyObj(const std::string& name);
    void ClickIndexSkillBut(int useIndex);
    using TezModBase::CanCLICK;
    bool CanCLICK(const std::string& objName) override;
    bool CanDrag() const;
    void CaseMouse();
    bool GridDownFun();
    void GridClickFun(int x, int y, int nearVal, platform::Vector2 pos);
    void SetTestInfo(const std::string& txt);
    void CameraAnglePointMove();
    void RotAngle(float rot, float rotTime);
    platform::Routine RotAngleIE(float rot, float rotTime);
    platform::Routine CancelAutoIE();
    void CaseFPS();
    void CaseXRayObj();
    // Whether the stage shows the button ("autoBut": not when "additional" has "autoBtnHide" 1).
    bool GetBtnVisibleFromWarData(const std::string& btnName) const;
    void RefRightUpClickObj();
    // The every-frame, after-every-frame and fixed-step hooks.
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

  private:
    void EndCameraAngleDrag();
};

}  // namespace tez

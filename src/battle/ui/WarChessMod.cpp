/*
 * Runs a battle window from its opening to its disposal. Start subscribes to notices, finds the
 * template's objects and asks ClientToServer for the battle; the StartGame coroutine then turns
 * the stage JSON into a WarData record, loads the stage template, builds the board and sets the
 * camera limits. Deployment follows when the record's isEntrance is 0, and the confirm button
 * leads on through EntranceDone to the battle proper. The window shares much state with the static
 * MapLogic and with the warChessMod pointer and BoardWindow slot, so disposal has to hand back the
 * view, the slot and the listeners in a fixed order.
 */
#include "battle/ui/WarChessMod.h"

#include <cctype>
#include <cmath>
#include <sstream>

#include "app/CookieUtils.h"
#include "app/FileManager.h"
#include "app/audio/RU3BG.h"
#include "app/audio/ZRGameSetting.h"
#include "battle/board/MapLogic.h"
#include "battle/board/SceneBoardView.h"
#include "battle/board/ServerToClient.h"
#include "battle/board/SkillShowGridFunction.h"
#include "battle/board/ZRPathData.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/ClientToServer.h"
#include "battle/engine/SpecialObjectInfo.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/engine/ai/WarChessAI.h"
#include "battle/scene3d/CameraFollow.h"
#include "battle/scene3d/MapMoveAndScale.h"
#include "battle/ui/VSInfoControl.h"
#include "battle/ui/VSSkillDetailUIControl.h"
#include "battle/ui/VSStateListUIControl.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "core/json/JsonReads.h"
#include "login/base/LoginManager.h"
#include "platform/frame/Engine.h"
#include "platform/io/AppPaths.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Screen.h"
#include "platform/terrain/TerrainMeshKit.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/controls/VideoControl.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::SceneObject;
using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

// The test is strict, so a square screen counts as portrait.
bool Landscape() {
    return platform::Screen::width() > platform::Screen::height();
}

// Accepts names such as "SkipReplay" and refuses "a/b", "a.b" and the empty string. The name is
// later joined to a directory and ".prefab", so a separator or a dot in it could lead the path
// elsewhere.
bool IsTemplateName(const std::string& name) {
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return !name.empty();
}

// Asked before ContainsKey or an index, so that a null or a plain value takes the caller's
// fallback path.
bool IsObj(const JsonData& v) {
    return !v.IsNull() && v.IsObject();
}

// Tolerates null because a template may lack an object that FindElements looks for.
void Show(SceneObject* obj, bool on) {
    if (obj != nullptr) obj->SetActive(on);
}

// Gives the board its headless view back, unless another window's view has replaced this one.
void TakeBackView(std::shared_ptr<BoardView>& view) {
    if (view != nullptr && &MapLogic::View() == view.get()) MapLogic::SetView(nullptr);
    view.reset();
}

}  // namespace

void WarChessMod::CloseForBack() {
    Logger::Warning(
        "[WarChessMod] back to the world map: the world map is not there, the battle window closes");
    // Level 2, the only level at which the battle window closes.
    if (warChessMod != nullptr) TezModBase::closeUIModByObj(*warChessMod, 2, true);
}

std::vector<std::string> WarChessMod::GetResPathList(const std::string& modname) {
    return ZRPathData::GetResPathList(modname);
}

// ---- creation and parameters

void WarChessMod::Awake() {
    // The world map's camera is preferred. Without one, the main camera is stored as the world map
    // camera too, so ModChange later works on the same camera whose mask is backed up here.
    platform::Camera* cam = worldMapCamera();
    if (cam == nullptr) {
        cam = platform::Camera::main();
        setWorldMapCamera(cam);
    }
    if (cam != nullptr) {
        cullingMaskBackup = cam->cullingMask();
        // A reduced camera shows only the full-screen layers: the world map kept the real mask.
        if (cullingMaskBackup == kReducedMask && worldMapMaskBackup() != -1)
            cullingMaskBackup = worldMapMaskBackup();
    }
    ReWSizeRatio();
    TezModBase::Awake();
}

void WarChessMod::InstallSceneView() {
    // An earlier view is taken back first, so a repeated call does not leave the old one installed
    // while its owner pointer is overwritten.
    TakeBackSceneView();
    sceneView_ = std::make_shared<SceneBoardView>();
    MapLogic::SetView(sceneView_);
}

void WarChessMod::TakeBackSceneView() {
    TakeBackView(sceneView_);
}

void WarChessMod::lensJitter(float time, float amplitude) {
    // The rig exists only once StartGame has built the stage; before that, or after a failed
    // build, the call does nothing.
    CameraFollow* rig = mapMoveAndScale != nullptr ? mapMoveAndScale->cameraFollow.Get() : nullptr;
    if (rig != nullptr) rig->LensJitter(time, amplitude);
}

void WarChessMod::MarkOpen() {
    // Start calls this ahead of its first use of BoardWindow::Current(), which needs the filled
    // slot. Dispose and OnDestroy undo both assignments.
    warChessMod = this;
    boardWindowSlot_ = BoardWindow::Fill(*this);
}

void WarChessMod::setTipLayerAlpha(float alpha) {
    if (cityClickCanvasCG != nullptr) cityClickCanvasCG->SetAlpha(alpha);
}

void WarChessMod::ReWSizeRatio() {
    // Run in Awake and again at a resolution change, since turning the screen swaps the reference
    // width.
    wSizeRatio = Landscape() ? kLandscapeWidth : kPortraitWidth;
}

void WarChessMod::SetPar(std::shared_ptr<ModPar> par) {
    TezModBase::SetPar(par);
    // Parameters of another type reach the base only and leave the stored battle parameters as
    // they were. Team data in a stage passed this way is prepared here, before Start hands that
    // stage on.
    if (auto own = std::dynamic_pointer_cast<ModPar_WarChessMod>(par)) {
        modPar_WarChessMod = own;
        if (!own->stageData.IsNull()) WarData::CaseTeamDataTmp(own->stageData);
    }
}

// ---- the start

void WarChessMod::Start() {
    TezModBase::Start();
    // Guards against subscribing twice if Start runs again. StopListening clears the flag, and it
    // must also drop the hook below, whose lambda holds a bare this.
    if (!listening_) {
        listening_ = true;
        // the terrain converter says when the stage terrain has become a mesh
        meshReadyHook_ = platform::TerrainMeshKit::AddMeshReadyHook(
            [this](std::string_view, SceneObject* mesh) { ExportMeshDone(mesh); });
        listenSubs_.push_back(Notice::AddListener("EVENT_WIZARD_PLAY_START",
                                                  NoticeCallback::Of<&WarChessMod::OnWizardStart>(this), 0));
        listenSubs_.push_back(Notice::AddListener("ResolutionChangeEvent",
                                                  NoticeCallback::Of<&WarChessMod::OnResolution>(this), 0));
        listenSubs_.push_back(
            Notice::AddListener("ApplicationPause", NoticeCallback::Of<&WarChessMod::OnAppPause>(this), 0));
        listenSubs_.push_back(
            Notice::AddListener("MOD_CHANGE", NoticeCallback::Of<&WarChessMod::ModChange>(this), 0));
    }
    // This lock is held across the loading. StartGame releases it when the board is ready or the
    // cover video begins, and FailStart releases it on an error.
    LockLoading(1, kLockText);
    MapLogic::Init();
    MarkOpen();
    ZRGameSetting::SetRenderQuality(ZRGameSetting::GetRenderQuality());
    // A replay carries the key, as the battle reads it (its own records write it as 1).
    const bool replay = modPar_WarChessMod != nullptr && IsObj(modPar_WarChessMod->stageData) &&
                        modPar_WarChessMod->stageData.ContainsKey("isRePlay");
    MapLogic::playSpeedScaleIndex = replay ? 0 : ZRGameSetting::GetPlaySpeedIndex();
    // Has to come before the hiding below and before the battle is requested, as both work on the
    // pointers it fills.
    FindElements();
    // A window opened without battle parameters passes on an empty stage ID and null JSON.
    const std::string stageID = modPar_WarChessMod != nullptr ? modPar_WarChessMod->stageID : std::string();
    const JsonData stageData =
        modPar_WarChessMod != nullptr ? modPar_WarChessMod->stageData : JsonData(nullptr);
    ClientToServer::StartGame(stageID, stageData);
    // The controls start hidden; later steps bring them back as the battle's state calls for them,
    // for example ShowEntranceBut during deployment.
    for (SceneObject* hidden :
         {infoBut, autoBut, speedBut, btnRestraintObj, PreText_SelectSkillRunArea, roundOverBut, ShortcutBtn,
          entranceButObj, cancelSkillAreaButObj, attackButObj, spellButObj})
        Show(hidden, false);
    BoardWindow::Current().setSkillButVisable(false, nullptr);
    BoardWindow::Current().disOKTipButWindow();
    // A held skill button shows the skill's detail.
    for (SceneObject* but : skillButArr) {
        // The null test covers index 0, which FindElements does not fill, as well as a button the
        // template lacks.
        if (TezUIBase* ui = but != nullptr ? but->GetComponent<TezUIBase>() : nullptr)
            ui->SetLongPress(WarBasicCfg::fight_mouseDownSkillDelay);
    }
    if (skillButCanvasObj != nullptr) {
        // Only the opacity is set to 0; the canvas object itself stays active.
        if (auto* cg = skillButCanvasObj->GetComponent<platform::CanvasGroup>()) cg->SetAlpha(0);
    }
    BasicDataLogic::InitCFG(false);
    Show(GetObjByName("testInfo"), LoginManager::isTest);
}

// Looks objects up by name, so renaming one in the template silently turns its pointer null. Users
// of these pointers therefore test them first.
void WarChessMod::FindElements() {
    cityClickCanvasTr = GetObjByName("CityClickCanvas");
    if (cityClickCanvasTr != nullptr)
        cityClickCanvasCG = cityClickCanvasTr->GetComponent<platform::CanvasGroup>();
    cityClickCanvasBackupTr = GetObjByName("CityClickCanvasBackup");
    cameraAngleAdjObj = GetObjByName("CameraAngleAdj");
    cameraAnglePointBKObj = GetObjByName("CameraAnglePointBK");
    tipCanvasTr = GetObjByName("TipCanvas");
    gridClickObj = GetObjByName("GridClick");
    skillButCanvasObj = GetObjByName("SkillButCanvas");
    skillButCanvasExObj = GetObjByName("SkillButCanvasEx");
    downClickObj = GetObjByName("DownClickObj");
    standbyButObj = GetObjByName("StandbyBut");
    selNextGenButObj = GetObjByName("SelNextGenBut");
    masterButObj = GetObjByName("MasterBut");
    rightUpClickObj = GetObjByName("RightUpClickObj");
    infoBut = GetObjByName("InfoBut");
    autoBut = GetObjByName("AutoBut");
    speedBut = GetObjByName("SpeedBut");
    btnRestraintObj = GetObjByName("BtnRestraint");
    VSRoundPlay = GetObjByName("VSRoundPlay");
    if (platform::SceneObject* vsInfo = GetObjByName("VSInfo"))
        vsInfoControl = vsInfo->GetComponent<VSInfoControl>();
    PreText_SelectSkillRunArea = GetObjByName("PreText_SelectSkillRunArea");
    cancelSkillAreaButObj = GetObjByName("CancelSkillAreaBut");
    attackButObj = GetObjByName("AttackBut");
    spellButObj = GetObjByName("SpellBut");
    roundOverBut = GetObjByName("RoundOverBut");
    attAreaBtnSB = GetObjByName("AttAreaBtn");
    ShortcutBtn = GetObjByName("ShowHelpBtn|kuaijiejian");
    cancelAutoBut = GetObjByName("CancelAutoBut");
    fastModeCanvasObj = GetObjByName("FastModeCanvas");
    entranceButObj = GetObjByName("EntranceBut");
    // The index equals the number in the name: "SkillBut|2" lands in slot 2, and slot 0 is left
    // alone.
    for (int i = 1; i <= 3; ++i) skillButArr[i] = GetObjByName("SkillBut|" + std::to_string(i));
    // Tells Activation that the pointers are filled; until then it returns after its base call.
    elementsFound_ = true;
}

// The common end for StartGame's errors. The caller must co_return straight after it, because the
// board may already be torn down. The loading lock is released before the message, and confirming
// the message goes back to the main map.
void WarChessMod::FailStart(const std::string& reason) {
    failReason_ = reason;
    Logger::Error("[WarChessMod] the battle cannot be built: " + reason);
    UnLockLoading();
    MapLogic::DisSpaceObj();
    if (warChessRootObj != nullptr) {
        SceneObject::Destroy(warChessRootObj);
        // Cleared so that Dispose, which may follow through backToMainMap, does not take a
        // destroyed root for a live one.
        warChessRootObj = nullptr;
    }
    MessageManager::ShowMsg(
        kModName, kFailMsg, [] { backToMainMap(); }, {}, {}, ModPar_CommonWindow::WindowType::Strong);
}

platform::Routine WarChessMod::StartGame(JsonData result) {
    // The window can be closed while this coroutine is suspended. A weak handle outlives it, so
    // gone() can be asked without touching the window itself; after a wait, gone() must come
    // before the next use of a member.
    const std::weak_ptr<SceneObject> life = Handle();
    const auto gone = [&life] {
        const auto obj = life.lock();
        return obj == nullptr || obj->IsDestroyed();
    };
    // A result that is no object, or has no "stage", becomes null here and fails in the next test
    // with one common reason.
    const JsonData stage = IsObj(result) && result.ContainsKey("stage") ? result["stage"] : JsonData(nullptr);
    if (!IsObj(stage)) {
        FailStart("the startGame result carries no stage");
        co_return;
    }
    // 1. the record
    warData = WarData::GetWarData(stage, false);
    // The spaceID is required because the path of the stage template is built from it.
    if (warData == nullptr || warData->spaceID.empty()) {
        FailStart(warData == nullptr ? "the battle JSON does not read" : "the stage has no spaceID");
        co_return;
    }
    // In a replay the info button carries the label for "exit".
    if (warData->isRePlay && infoBut != nullptr) SetText(infoBut, "退出");
    // 2. the cover video
    coverVideoDone = true;
    // Stays empty when the stage names no video; the start then keeps the loading lock until the
    // board is complete.
    std::string coverVideo = JsonReads::TextIfText(stage, "coverVideo");
    // Stored and shared battles carry the name too: only a shipped video plays.
    if (!coverVideo.empty() && !VideoControl::VideoExists(coverVideo)) {
        Logger::Warning("[WarChessMod] cover video skipped, not a shipped video: " + coverVideo);
        coverVideo.clear();
    }
    if (!coverVideo.empty()) {
        // The loading lock is lifted now so that the video can be seen. The stage goes on loading
        // behind it.
        UnLockLoading();
        PlayFullScreenVideo(coverVideo, nullptr, kCoverVideoTimeOut);
        co_await platform::WaitSeconds(0.5);
        // With a video this event goes out here and once more when the board is ready, so its
        // listeners must bear a second call.
        Notice::DispatchEvent(WarChessMod_INIT_DONE);
        co_await platform::NextFrame();
    }
    // Remembered for the end of the start, where it chooses the last delay and whether to fade out
    // the video or to lift the loading lock.
    const bool hadVideo = !coverVideo.empty();
    // 3. and 4.
    skipFormation = JsonReads::ToBoolIfKey(stage, "skipFormation", false);
    // MapLogic receives the record before the stage is built from it further down.
    MapLogic::SetWarData(warData);
    if (vsInfoControl != nullptr) vsInfoControl->Init(warData);
    // 5. the stage template, with a time-out so a stage that never loads does not lock for good
    stagePath_ = kStageScenesDir + warData->spaceID + ".prefab";
    UIClass::LoadPrefabAsync(stagePath_, std::string(kModName));
    // Measured in real time, not in frames, so a slow frame rate does not stretch the limit. The
    // load is polled once a frame.
    const double since = platform::Engine::RealtimeSinceStartup();
    while (!UIClass::CaseResDone(stagePath_)) {
        if (platform::Engine::RealtimeSinceStartup() - since > stageLoadTimeOut) {
            FailStart("the stage template " + stagePath_ + " did not load");
            co_return;
        }
        co_await platform::NextFrame();
        if (gone()) co_return;
    }
    // 6.
    while (!coverVideoDone) {
        // PlayCoverVideoFinish sets the flag, at the video's end or at its time-out, so this wait
        // is bounded. Without a video the flag is already true and the loop is skipped.
        co_await platform::NextFrame();
        if (gone()) co_return;
    }
    // 7. and 8.
    const std::string postID = JsonReads::TextIfText(stage, "postID");
    MapLogic::SetPostProcessInfo(postID.empty() ? "default" : postID);
    // maxX and maxY are the highest cell indices, while this call takes counts: a maxX of 9 is
    // passed as 10 columns, 0 to 9.
    warChessRootObj =
        MapLogic::CreatSpace(stagePath_, warData->maxX + 1, warData->maxY + 1, warData->gridSize, stage);
    if (warChessRootObj == nullptr) {
        FailStart("the stage scene " + stagePath_ + " could not be built");
        co_return;
    }
    mapMoveAndScale = warChessRootObj->GetComponentInChildren<MapMoveAndScale>(true);
    setMapRootTr(warChessRootObj->FindChild("MapRoot"));
    // The generals and markers made from here on are the scene's objects under the board root.
    InstallSceneView();
    // 9. pan and zoom
    if (mapMoveAndScale != nullptr) {
        MapMoveAndScale& m = *mapMoveAndScale;
        m.scaleSpeed = WarBasicCfg::fightScaleSpeed;
        m.fingerScaleSpeed = WarBasicCfg::fightFingerScaleSpeed;
        defCamAngle = warData->camAngle;
        if (CameraFollow* rig = m.cameraFollow.Get()) {
            rig->camAngle = defCamAngle;
            // The angle and its backup start out equal, so the rig begins in its reference
            // position.
            rig->rotAngle = warData->rotAngle;
            rig->rotAngleBackup = warData->rotAngle;
        }
        m.minScale = warData->minScale;
        m.maxScale = warData->maxScale;
        // The limits are products. With a stage minimum of 10, a config scale of 0.5 and a
        // horizontal factor of 0.8, portrait gets 5 and landscape 4.
        m.minCamDis = warData->minCamDis * WarBasicCfg::fightMinCamDisScale;
        m.maxCamDis = warData->maxCamDis * WarBasicCfg::fightMaxCamDisScale;
        if (Landscape()) {
            m.minCamDis *= BasicDataLogic::GetHorizontalCamNearScale();
            m.maxCamDis *= BasicDataLogic::GetHorizontalCamNearScale();
        }
        m.maxDisT = warData->maxDisT;
        m.maxDisB = warData->maxDisB;
        m.maxDisL = warData->maxDisL;
        m.maxDisR = warData->maxDisR;
        // Captures nothing and goes through the static pointer, so it stays valid after this
        // window has been freed. With no battle window open, dragging is allowed.
        m.canDragFun = [] { return warChessMod == nullptr || warChessMod->CanDrag(); };
        // Comes last so that the angles and distance limits above are in place when the camera
        // distance is set up.
        m.InitCamDis(0.4f);
    }
    // 10. to 12.
    if (!JsonReads::ToBoolIfKey(stage, "noMusic", false)) RU3BG::PlayBGAuto(kModName);
    // The generals are created over several frames, so the window may be gone by the time this
    // returns. The scene view has to be installed beforehand.
    co_await MapLogic::CreatItem(warData->teamList, false, false);
    if (gone()) co_return;
    MapLogic::CreatSpecialObjects(warData->specialObjectsGrid);
    // After a video a short pause is enough, as the video canvas still covers the board; without
    // one the loading cover stays for a full second more.
    co_await platform::WaitSeconds(hadVideo ? 0.2 : 1.0);
    if (gone()) co_return;
    // 13. and 14.
    if (hadVideo)
        PlayCoverVideoClose();
    else
        UnLockLoading();
    RefreshAutoUI(true, nullptr);
    RefreshPlaySpeed(true);
    // Dispose sets the clear flags back to a solid colour.
    if (platform::Camera* cam = platform::Camera::main())
        cam->SetClearFlags(platform::CameraClearFlags::Skybox);
    Notice::DispatchEvent(WarChessMod_INIT_DONE);
    // These listeners act on a finished board, which is why they are added here and not in Start.
    InitEvt();
    CaseWarData(true);
    // The lambda must stay free of captures: its closure is gone once this statement ends, while
    // the coroutine sleeps on. It uses nothing of the window, so closing the battle within the 15
    // seconds does no harm to it.
    UIClass::StartRoutine([]() -> platform::Routine {
        co_await platform::WaitSeconds(15);
        UIClass::PreloadPrefab(getResPathListBasic());
    }())
        .Detach();
    startDone = true;
    // 15.
    std::string topPrefab = JsonReads::TextIfText(stage, "topPrefab");
    // A replay overrides whatever top template the stage names.
    if (MapLogic::isRePlay) topPrefab = "SkipReplay";
    // The name comes from stage data and becomes part of a path in LoadTopPrefab. A refused name
    // only drops the extra template; the battle itself goes on.
    if (!topPrefab.empty() && !IsTemplateName(topPrefab)) {
        Logger::Warning("[WarChessMod] top template refused, not a name of letters, digits and _: " +
                        topPrefab);
        topPrefab.clear();
    }
    // Only remembered here; EntranceBut_ClickFun starts the loading.
    if (!topPrefab.empty()) topPrefabStr = topPrefab;
}

// ---- deployment

void WarChessMod::CaseWarData(bool isStartGame) {
    // Called twice in a normal deployment. The start finds isEntrance at 0 and opens deployment;
    // EntranceDone then calls with false and isEntrance at 1, which requests the battle through
    // InitGame. A start with isEntrance already nonzero does nothing here.
    if (warData == nullptr) return;
    if (warData->isEntrance == 0) {
        MapLogic::EntranceRun();
        if (mapMoveAndScale != nullptr) mapMoveAndScale->SetScale({6, 6, 6}, true);
        ShowEntranceBut(true);
    } else if (!isStartGame && MapLogic::entranceStart) {
        ClientToServer::InitGame();
        // Cleared so that a later call does not request the battle again.
        MapLogic::entranceStart = false;
    }
}

void WarChessMod::ShowEntranceBut(bool val) {
    // The confirm button and the round-over button exclude each other: ending a round makes no
    // sense while generals are still being placed.
    SetRoundOverButVis(!val);
    Show(entranceButObj, val);
    RefreshAutoUI(false, nullptr);
    RefreshPlaySpeed(false);
}

void WarChessMod::EntranceBut_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    // Hidden before the request goes out, so a second press cannot send it twice.
    Show(entranceButObj, false);
    // Saves the positions as they stand at the press, before the request moves the battle on.
    CookieGenXY_YWT();
    ClientToServer::EntranceDone();
    if (!topPrefabStr.empty()) StartRoutine(LoadTopPrefab()).Detach();
}

// Returns an empty key when the formation is not to be remembered. With fightType "ywt" and
// spaceID "s1" the key is "ywtGenXY_s1"; with another fightType and storyListID "root_2" it is
// "fightGenXY_root_2". Without a fightType there is no key, even if the story ID would match.
std::string WarChessMod::FormationKey(const WarData& war) {
    if (!IsObj(war.additional) || !war.additional.ContainsKey("fightType")) return {};
    if (JsonReads::TextForm(war.additional, "fightType") == "ywt") return "ywtGenXY_" + war.spaceID;
    if (war.storyListID.starts_with("root") || war.storyListID.starts_with("nor_FwAt"))
        return "fightGenXY_" + war.storyListID;
    return {};
}

// Stores the first team's cells under the key from FormationKey, indexed by general ID, for
// example {"g1":{"x":2,"y":5}}. The emptiness test must stay ahead of the access to teamList[0].
void WarChessMod::CookieGenXY_YWT() {
    if (warData == nullptr || warData->teamList.empty()) return;
    const std::string key = FormationKey(*warData);
    if (key.empty()) return;
    JsonData value = JsonData::NewObject();
    for (const GenDataPtr& gen : warData->teamList[0]->genList) {
        JsonData cell = JsonData::NewObject();
        cell.SetInt("x", gen->XY.x);
        cell.SetInt("y", gen->XY.y);
        value.SetJsonData(gen->id, cell);
    }
    CookieUtils::SetRoleVal(key, value);
}

void WarChessMod::InitGame(const JsonData& /*result*/) {
    // Deployment marks are removed before the buttons swap back to those of a running battle.
    MapLogic::ClearEntrance();
    ShowEntranceBut(false);
}

void WarChessMod::EntranceDone(const JsonData& /*result*/) {
    if (warData == nullptr) return;
    // Must be set before CaseWarData(false); with 0 still in place that call would open deployment
    // again instead of requesting the battle.
    warData->isEntrance = 1;
    CaseWarData(false);
    BasicDataLogic::EntranceDoneCase(*warData);
}

void WarChessMod::RefUI(bool reForstRun) {
    // Refreshes may arrive before the record or the info bar exists, and are then dropped.
    if (warData == nullptr || vsInfoControl == nullptr) return;
    // The round-start step runs ahead of the data refresh, and only on request.
    if (reForstRun) vsInfoControl->ReForstRun();
    vsInfoControl->RefData(false);
}

void WarChessMod::ShowSkillDetail(int flag, const std::string& skillID, int lv, int runRound,
                                  const std::string& skillIDAdd, int lvAdd, const GenDataPtr& /*genData*/) {
    // The state list and the skill detail replace one another, so each of the two methods hides
    // the other's panel first. The side follows the team's sorted index: 0 opens on the left,
    // another index on the right. Without a record the left is used.
    VSStateListUIControl::HideStateList(false);
    const bool right = warData != nullptr && warData->GetIndexSorted(flag) != 0;
    VSSkillDetailUIControl::ShowSkillDetail(GetObjByName(right ? "CanvasRight" : "CanvasLeft"), skillID, lv,
                                            runRound, skillIDAdd, lvAdd, nullptr);
}

void WarChessMod::ShowGenStateListDetail(const GenDataPtr& genData) {
    if (genData == nullptr) return;
    VSSkillDetailUIControl::HideSkillDetail(false);
    // The side here depends on ownership, not on the sorted index: the user's own generals show on
    // the left, the others on the right.
    const bool own = warData != nullptr && genData->flag == warData->userTeamIndex;
    VSStateListUIControl::ShowStateList(GetObjByName(own ? "CanvasLeft" : "CanvasRight"), genData);
}

platform::Routine WarChessMod::LoadTopPrefab() {
    // An instance that already exists is kept, so a repeated start does not create a second one.
    if (topPrefabObj != nullptr) co_return;
    const std::string path = kTopPrefabDir + topPrefabStr + ".prefab";
    UIClass::LoadPrefabAsync(path, std::nullopt);
    while (!UIClass::CaseResDone(path)) co_await platform::NextFrame();
    // The extra interface appears five seconds after its template is ready. The battle may end
    // meanwhile, hence the test that follows.
    co_await platform::WaitSeconds(5);
    if (MapLogic::isGameOver) co_return;
    topPrefabObj = TezModBase::getUIComp_Buff(path, Object());
}

// ---- events

void WarChessMod::InitEvt() {
    // The flag keeps a second call from adding the same listeners again.
    if (evtExist) return;
    evtExist = true;
    evtSubs_.push_back(Notice::AddListener(MODNAME, "ANY_MISS_DATA_CHANGED",
                                           NoticeCallback::Of<&WarChessMod::OnMissData>(this), 0));
    evtSubs_.push_back(
        Notice::AddListener("SETTING_CHANGE", NoticeCallback::Of<&WarChessMod::OnSettingChange>(this), 0));
}

void WarChessMod::DisEvt() {
    // Does nothing when InitEvt has not run, as after a failed start.
    if (!evtExist) return;
    evtExist = false;
    evtSubs_.clear();
}

void WarChessMod::OnMissData(const std::string&, const std::any&) {
    if (warData != nullptr) SpecialObjectInfo::SpecialObjectInfoListRefCreat();
}
void WarChessMod::OnSettingChange(const std::string&, const std::any&) {
    BoardWindow::Current().disOKTipButWindow();
}
void WarChessMod::OnResolution(const std::string&, const std::any&) {
    ReWSizeRatio();
}
void WarChessMod::OnWizardStart(const std::string&, const std::any&) {
    // Handled like a press of the cancel-auto button, with empty arguments.
    CancelAutoBut_ClickFun({}, "");
}
void WarChessMod::OnAppPause(const std::string& eventType, const std::any& data) {
    ServerToClient::AppFocus(eventType, data);
}

// While another window covers this one and gameCanvasImage() is set, the world map camera draws
// only the reduced layers. Otherwise it gets back the mask Awake saved, which is why Awake must
// not save a reduced mask.
void WarChessMod::ModChange(const std::string&, const std::any&) {
    platform::Camera* cam = worldMapCamera();
    if (cam == nullptr) return;
    if (GetIsTopMod() || !gameCanvasImage())
        cam->SetCullingMask(cullingMaskBackup);
    else
        cam->SetCullingMask(kReducedMask);
}

void WarChessMod::ExportMeshDone(SceneObject* terrainMesh) {
    if (cloneMapMesh) return;
    // Set before the lookups, so only the first notice counts, even when it finds no terrain or
    // mesh.
    cloneMapMesh = true;
    SceneObject* terrain =
        terrainMesh != nullptr ? terrainMesh : SceneObject::Find(platform::TerrainMeshKit::kMeshObjectName);
    if (terrain == nullptr) return;
    auto* filter = terrain->GetComponent<platform::MeshFilter>();
    const auto mesh = filter != nullptr ? filter->sharedMesh() : nullptr;
    if (mesh == nullptr) return;
    // Extents are half sizes, so 4 * ext is two full tiles. For a mesh from 0 to 100 along z,
    // ext.z is 50: a scale of -1 alone covers -100 to 0, and with an offset of 200 it covers 100
    // to 200. The eight rows thus surround the terrain, with edges meeting their mirror image.
    const platform::Vector3 ext = mesh->bounds().extents;
    // Mirrored tiles all round the terrain: suffix, scale x, scale z, offset x, offset z.
    const struct {
        // Serves only the copy's name. Six of the rows share the suffix 2, so a name does not
        // identify one copy.
        int suffix;
        float sx, sz, ox, oz;
    } copies[] = {{0, -1, 1, 0, 0},          {1, 1, -1, 0, 0},
                  {2, -1, -1, 0, 0},         {2, 1, -1, 0, 4 * ext.z},
                  {2, -1, -1, 0, 4 * ext.z}, {2, -1, 1, 4 * ext.x, 0},
                  {2, -1, -1, 4 * ext.x, 0}, {2, -1, -1, 4 * ext.x, 4 * ext.z}};
    for (const auto& c : copies)
        CloneMesh(*terrain, terrain->Name() + " " + std::to_string(c.suffix), c.sx, c.sz, c.ox, c.oz);
}

// The caller must have checked that the terrain has a mesh filter, since it is used here without a
// test. Mesh and materials are shared with the terrain, so a change to them shows on the copies
// too.
void WarChessMod::CloneMesh(SceneObject& terrain, const std::string& name, float scaleX, float scaleZ,
                            float offsetX, float offsetZ) {
    SceneObject* copy = SceneObject::Create(name, terrain.Parent());
    platform::Transform& from = terrain.GetTransform();
    platform::Transform& to = copy->GetTransform();
    // Both objects have the same parent, so the local position can be taken over and the offset
    // added in the parent's space.
    to.SetLocalPosition(from.LocalPosition() + platform::Vector3{offsetX, 0, offsetZ});
    to.SetLocalRotation(from.LocalRotation());
    // The x and z scales replace the terrain's own; only its y scale is kept.
    to.SetLocalScale({scaleX, from.LocalScale().y, scaleZ});
    copy->AddComponent<platform::MeshFilter>()->SetSharedMesh(
        terrain.GetComponent<platform::MeshFilter>()->sharedMesh());
    auto* renderer = copy->AddComponent<platform::MeshRenderer>();
    renderer->SetShadowCastingMode(platform::ShadowCastingMode::Off);
    if (auto* own = terrain.GetComponent<platform::MeshRenderer>())
        renderer->SetSharedMaterials(own->sharedMaterials());
}

// ---- cover video

void WarChessMod::PlayFullScreenVideo(const std::string& videoUrl, std::function<void()> callback,
                                      float timeOut) {
    // On a wide screen "intro.mp4" becomes "intro_h.mp4", provided that file is shipped; otherwise
    // the given video plays. The 4 cut off is the length of ".mp4".
    std::string url = videoUrl;
    if (Landscape() && url.ends_with(".mp4")) {
        const std::string wide = url.substr(0, url.size() - 4) + "_h.mp4";
        if (VideoControl::VideoExists(wide)) url = wide;
    }
    // Reset before playback starts, since a player that finished at once would otherwise have its
    // result overwritten.
    coverVideoDone = false;
    playVideoCallback = std::move(callback);
    SceneObject* canvas = GetObjByName("VideoCanvas");
    Show(canvas, true);
    SortModUI();
    VideoControl* player = canvas != nullptr ? canvas->GetComponentInChildren<VideoControl>(true) : nullptr;
    if (player == nullptr) {
        // A template without a player: the time-out ends the video.
        StartRoutine([](WarChessMod* self, float seconds) -> platform::Routine {
            // Window and delay come in as parameters, which the coroutine frame keeps; captures
            // would be lost with the temporary lambda. The flag test avoids finishing a video that
            // has already ended.
            co_await platform::WaitSeconds(seconds);
            if (!self->coverVideoDone) self->PlayCoverVideoFinish();
        }(this, timeOut))
            .Detach();
        return;
    }
    // The time-out goes to the player along with the callback, so a video that hangs still
    // releases StartGame.
    player->SetCallBackFun([this] { PlayCoverVideoFinish(); }, timeOut);
    player->PlayVideo(url);
}

// Marks the end before running the callback, so the callback already sees the video as done. The
// canvas stays visible and covers the board until PlayCoverVideoClose fades it out.
void WarChessMod::PlayCoverVideoFinish() {
    coverVideoDone = true;
    if (playVideoCallback) playVideoCallback();
    SceneObject* canvas = GetObjByName("VideoCanvas");
    if (VideoControl* player =
            canvas != nullptr ? canvas->GetComponentInChildren<VideoControl>(true) : nullptr)
        player->Stop();
}

void WarChessMod::PlayCoverVideoClose() {
    StartRoutine(CoverVideoCloseIE()).Detach();
}

platform::Routine WarChessMod::CoverVideoCloseIE() {
    SceneObject* canvas = GetObjByName("VideoCanvas");
    auto* cg = canvas != nullptr ? canvas->GetComponent<platform::CanvasGroup>() : nullptr;
    // A canvas without a group cannot fade and is hidden at once.
    if (cg == nullptr) {
        Show(canvas, false);
        co_return;
    }
    // Each frame keeps nine tenths of the opacity. From 1 it takes 22 steps to fall below 0.1
    // (0.9^21 is about 0.109, 0.9^22 about 0.098), so the duration depends on the frame rate.
    while (cg->Alpha() >= 0.1f) {
        cg->SetAlpha(cg->Alpha() * 0.9f);
        co_await platform::NextFrame();
    }
    canvas->SetActive(false);
    // Restored after hiding, so the next video does not start nearly transparent.
    cg->SetAlpha(1);
}

// ---- framework answers

void WarChessMod::AdjustWizardXY(const std::string& objName, const std::any& /*target*/) {
    // A running pan is ended for every target, even one that is not a grid cell.
    if (mapMoveAndScale != nullptr) mapMoveAndScale->MovingEnd();
    const auto bar = objName.find('|');
    if (bar == std::string::npos || objName.substr(0, bar) != "GridClick") return;
    std::istringstream in(objName.substr(bar + 1));
    int x = 0, y = 0;
    char comma = 0;
    // Takes exactly "x,y": "GridClick|3,5" centres cell (3, 5), while "3;5" fails on the comma and
    // "3,5b" on the end-of-input test.
    if (!(in >> x >> comma >> y) || comma != ',' || !in.eof()) return;
    if (mapMoveAndScale != nullptr)
        mapMoveAndScale->SetPosToCenter(MapLogic::GetGridPos(x, y), nullptr, WarBasicCfg::moveMapTime);
}

// On while the window is active and off while it is not, so these buttons do not sort above a
// window that covers the battle.
void WarChessMod::SetOverrideSorting(bool on) {
    for (SceneObject* obj : {cancelAutoBut, speedBut, infoBut}) {
        if (obj == nullptr) continue;
        if (auto* canvas = obj->GetComponent<platform::Canvas>()) canvas->SetOverrideSorting(on);
    }
}

void WarChessMod::Activation() {
    TezModBase::Activation();
    // The framework may activate the window before Start has run; the steps below need the found
    // objects.
    if (!elementsFound_) return;
    if (mapMoveAndScale != nullptr) mapMoveAndScale->isEnabled = true;
    MapLogic::isPause = false;
    SetOverrideSorting(true);
    RefreshPlaySpeed(true);
}

void WarChessMod::Deactive(const std::string& modName, const std::string& opener) {
    TezModBase::Deactive(modName, opener);
    // Keeps pan and zoom from reacting while another window is in front; Activation switches them
    // on again.
    if (mapMoveAndScale != nullptr) mapMoveAndScale->isEnabled = false;
    SetOverrideSorting(false);
}

bool WarChessMod::CanClose(int level) {
    // Level 2 is necessary but not sufficient: the base can still refuse.
    return level == 2 && TezModBase::CanClose(level);
}

void WarChessMod::StopListening() {
    // Runs ahead of the guard because the board listeners have their own flag. Both parts can be
    // repeated, which matters since Dispose and OnDestroy each call this.
    DisEvt();
    if (!listening_) return;
    listening_ = false;
    meshReadyHook_ = {};
    listenSubs_.clear();
}

// The order matters: listeners go first, then members are copied to locals, then the base
// disposes, and only after that are the board and its templates released. Code added after the
// base call must use the locals or static state, not members, unless the window is known to be
// alive.
void WarChessMod::Dispose() {
    // 1.
    StopListening();
    VSSkillDetailUIControl::HideSkillDetail(false);
    if (platform::Camera* cam = platform::Camera::main())
        cam->SetClearFlags(platform::CameraClearFlags::SolidColor);
    // The base's disposal destroys the window's object and may free this window with it: what the
    // later steps need is taken now, and nothing of the window is touched after it.
    const std::string stagePath = stagePath_;
    const bool hadRoot = warChessRootObj != nullptr;
    warChessRootObj = nullptr;
    // Held weakly because the top interface may be destroyed together with the window; the handle
    // then shows that nothing is left to destroy.
    const std::weak_ptr<SceneObject> topPrefab =
        topPrefabObj != nullptr ? topPrefabObj->Handle() : std::weak_ptr<SceneObject>();
    topPrefabObj = nullptr;
    const bool wasOpen = warChessMod == this;
    // Still in the slot after the base's disposal only if its object was not destroyed there
    // (OnDestroy, or a freed window's own slot, empties it): the window is then alive to clear it.
    const BoardWindow* const self = this;
    // Moving the view out leaves the member null, so an OnDestroy triggered by the base's disposal
    // does not take the view back early. It stays installed while the board below is dismantled.
    std::shared_ptr<BoardView> sceneView = std::move(sceneView_);
    // 2.
    TezModBase::Dispose();
    // 3.
    MapLogic::RecoveryPost();
    RU3BG::StopBG();
    // Order handling and the AI are stopped before the board and the record they work on are
    // removed.
    ServerToClient::StopTakeOrdersCor();
    WarChessAI::StopAI();
    MapLogic::playSpeedScaleIndex = 0;
    MapLogic::DisSpaceObj();
    MapLogic::ClearWarData();
    // 4.
    if (hadRoot) MapLogic::DisHeightClickObj();
    // The generals' models went back through the scene view; later boards are headless again.
    TakeBackView(sceneView);
    // 5.
    if (!keepIsAuto) {
        // With keepIsAuto set, the templates stay loaded. The path is empty when the start ended
        // before it was built, and then there is no stage to release.
        if (!stagePath.empty()) UIClass::ReleasePrefab(stagePath);
        for (const auto& p : ZRPathData::fxPathArr) UIClass::ReleasePrefab(std::string(p));
        for (const auto& p : ZRPathData::gridsPath) UIClass::ReleasePrefab(std::string(p));
        for (const auto& p : ZRPathData::gridsDangerPath) UIClass::ReleasePrefab(std::string(p));
        for (const auto& p : ZRPathData::okTipButsPath) UIClass::ReleasePrefab(std::string(p));
        for (const auto& pair :
             {ZRPathData::weaponPath_0_0, ZRPathData::weaponPath_0_1, ZRPathData::weaponPath_1_0,
              ZRPathData::weaponPath_1_1, ZRPathData::weaponPath_2_0, ZRPathData::weaponPath_3_0}) {
            // Each weapon entry is a pair of paths, and both have to be released.
            UIClass::ReleasePrefab(std::string(pair[0]));
            UIClass::ReleasePrefab(std::string(pair[1]));
        }
        for (std::string_view p : {ZRPathData::increaseLifePath, ZRPathData::reduceLifePath,
                                   ZRPathData::negativeNamePath, ZRPathData::gainNamePath})
            UIClass::ReleasePrefab(std::string(p));
    }
    // 6.
    SkillShowGridFunction::Clear();
    // (under the window's object it has gone with it)
    if (SceneObject* top = AliveObject(topPrefab)) SceneObject::Destroy(top);
    // Relies on the value read before the base's disposal, since comparing with this is no longer
    // meaningful for a freed window.
    if (wasOpen) warChessMod = nullptr;
    if (&BoardWindow::Current() == self) boardWindowSlot_.Clear();
}

void WarChessMod::OnDestroy() {
    // An object destroyed without the manager's close must not stay the open battle window, nor
    // leave its listeners pointing at freed memory.
    StopListening();
    // Does nothing when Dispose has already moved the view out, and leaves a view installed by
    // another window in place.
    TakeBackSceneView();
    // The comparison protects a newer battle window that has since taken the pointer.
    if (warChessMod == this) warChessMod = nullptr;
    boardWindowSlot_.Clear();
    TezModBase::OnDestroy();
}

// ---- developer buttons

void WarChessMod::SaveBut_ClickFun(const std::any&, const std::string&) {
#ifdef NDEBUG
    // A developer's tool: a released build writes nothing, whatever a template or a server asks.
#else
    if (warData == nullptr) return;
    // Writes the current record as JSON to the demo stage file under the persistent data path;
    // this happens only in builds without NDEBUG.
    FileManager::WriteFile(platform::AppPaths::PersistentDataPath() + kDemoStageDir, kDemoStageFile,
                           warData->GetJson());
    Logger::Error("文件保存完毕");
#endif
}

// Goes back to the main map and reads no file.
void WarChessMod::LoadBut_ClickFun(const std::any&, const std::string&) {
    backToMainMap();
}

// Ties handler names, kept as text, to methods. The compiler does not compare the two, so a
// renamed method must keep its string or the template that uses the name has to change with it.
void WarChessMod::BindClickFuns(ClickFunBinder<WarChessMod>& t) {
    t.Class("WarChessMod")
        .Inherit<TezModBase>()
        .Fun("EntranceBut_ClickFun", &WarChessMod::EntranceBut_ClickFun)
        .Fun("SaveBut_ClickFun", &WarChessMod::SaveBut_ClickFun)
        .Fun("LoadBut_ClickFun", &WarChessMod::LoadBut_ClickFun)
        // turn controls, skill bar and camera
        .Fun("AttackBut_ClickFun", &WarChessMod::AttackBut_ClickFun)
        .Fun("SpellBut_ClickFun", &WarChessMod::SpellBut_ClickFun)
        .Fun("StandbyBut_ClickFun", &WarChessMod::StandbyBut_ClickFun)
        .Fun("CancelSkillAreaBut_ClickFun", &WarChessMod::CancelSkillAreaBut_ClickFun)
        .Fun("SelNextGenBut_ClickFun", &WarChessMod::SelNextGenBut_ClickFun)
        .Fun("RoundOverBut_ClickFun", &WarChessMod::RoundOverBut_ClickFun)
        .Fun("BtnRestraint_ClickFun", &WarChessMod::BtnRestraint_ClickFun)
        .Fun("AttAreaBtn_ClickFun", &WarChessMod::AttAreaBtn_ClickFun)
        .Fun("BuffIntroBtn_ClickFun", &WarChessMod::BuffIntroBtn_ClickFun)
        .Fun("MasterBut_ClickFun", &WarChessMod::MasterBut_ClickFun)
        .Fun("InfoBut_ClickFun", &WarChessMod::InfoBut_ClickFun)
        .Fun("SpeedBut_ClickFun", &WarChessMod::SpeedBut_ClickFun)
        .Fun("AutoBut_ClickFun", &WarChessMod::AutoBut_ClickFun)
        .Fun("CancelAutoBut_ClickFun", &WarChessMod::CancelAutoBut_ClickFun)
        .Fun("tipBtn_ClickFun", &WarChessMod::tipBtn_ClickFun)
        .Fun("CameraAnglePoint_MouseDownFun", &WarChessMod::CameraAnglePoint_MouseDownFun)
        .Fun("CameraAnglePoint_MouseUpFun", &WarChessMod::CameraAnglePoint_MouseUpFun)
        .Fun("SkillBut_ClickFun", &WarChessMod::SkillBut_ClickFun)
        .Fun("SkillBut_LongPressFun", &WarChessMod::SkillBut_LongPressFun)
        .Fun("SkillBut_MouseUpFun", &WarChessMod::SkillBut_MouseUpFun);
}

}  // namespace tez

// The static board controller: the board's copy of the battle, the selection state, the reach,
// route and attack work grids, the danger overlay, and the move and skill orders the board
// builds for the engine. The battle AI drives the same functions on the battle it evaluates, so
// their grid values, orders and tie-breaks are fixed. What the board shows goes through
// MapLogic::view (headless by default). Main thread only.
//
// Sources: MapLogic.cpp (state, engine hooks), MapLogicGens.cpp (general objects, reinforcements,
// the result log and replay start, tear-down), MapLogicGrid.cpp (reach, routes, paths, danger
// overlay), MapLogicSelect.cpp (selection, target tests, orders, confirm and preview),
// MapLogicTap.cpp (taps on generals, enemies, skills and skill areas, next and default general),
// MapLogicLight.cpp (stage light, battle shaders, post-processing and the "PostEff" action),
// MapLogicInput.cpp (the pointer's cell, see-through scenery, click rectangles, tutorial cells),
// MapLogicAction.cpp, MapLogicActionCam.cpp and MapLogicActionGen.cpp (stage-script actions).
//
// The battle window's calls (skill buttons, general panel, confirm button, danger button, skill
// video, videos and tips of the stage scripts) go to BoardWindow::Current(); without a window its
// headless answers record each call in windowCalls, and the ones the window answers with a board
// call (the skill video, the cancel button) make that call. The skill tip and the window's reopening
// are hooks that the battle window's library installs.
//
// Work grids are indexed [x - minX][y - minY]. Reach grid values: >= 0 points left; -1 empty
// and out of reach; -2 a teammate of the selected general; -100 - 65536 x team - index another
// side's general; -99999 blocked. Attack grids hold 65536 x ix + iy of the stand cell, -1 unmarked.
#pragma once

#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "battle/board/BoardView.h"
#include "battle/board/ZRPathData.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/GridCell.h"
#include "battle/engine/TeamData.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/engine/WarData.h"
#include "battle/scene3d/MapMoveAndScale.h"
#include "core/Logger.h"
#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "platform/graphics/Color.h"
#include "platform/scene/LiveComponent.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Vector.h"

namespace tez::platform {
class Light;
class Material;
class MobileScreenEffect;
class SceneObject;
class Shader;
class Texture;
}  // namespace tez::platform

namespace tez {

class MapLogic {
  public:
    using JsonData = TezJson::JsonData;
    using WorkGrid = BasicDataLogic::WorkGrid;
    using CellList = BasicDataLogic::CellList;

    static constexpr std::string_view NAME = "MapLogic";
    static constexpr int blockGridVal = -99999;
    // gotoGrid.x below this means no destination; "none" is written as (-10000, -10000).
    static constexpr int noGotoGrid = -1000;

    // Marker templates.
    static constexpr std::string_view P_CanRun = ZRPathData::gridsPath[0];
    static constexpr std::string_view P_CanAtt = ZRPathData::gridsPath[1];
    static constexpr std::string_view P_CanSkill = ZRPathData::gridsPath[2];
    static constexpr std::string_view P_CanPG = ZRPathData::gridsPath[3];
    static constexpr std::string_view P_OurSkill = ZRPathData::gridsPath[7];
    static constexpr std::string_view P_CanSkillRun = ZRPathData::gridsPath[9];
    static constexpr std::string_view P_CanSel = ZRPathData::gridsPath[8];
    static constexpr std::string_view nowSelPath = ZRPathData::nowSelPath;
    static constexpr std::string_view goPointPath = ZRPathData::goPointPath;

    // ---- battle and flags
    // The board's battle copy, or none.
    static inline ProgramState<WarDataPtr> warData{"MapLogic.warData"};
    static inline ProgramState<bool> isRePlay{"MapLogic.isRePlay", false};
    // Set once the board has declared the running battle forfeited.
    static inline ProgramState<bool> isLose{"MapLogic.isLose", false};
    static inline ProgramState<bool> isGameOver{"MapLogic.isGameOver", false};
    static inline ProgramState<bool> isPause{"MapLogic.isPause", false};
    // Automatic play of the player's team.
    static inline ProgramState<bool> isAuto{"MapLogic.isAuto", false};
    static inline ProgramState<bool> needRoundOver{"MapLogic.needRoundOver", false};
    // The stage light casts shadows (the render quality sets it, above level 1).
    static inline ProgramState<bool> showShadows{"MapLogic.showShadows", true};
    static inline ProgramState<bool> dangerAreaIsShow{"MapLogic.dangerAreaIsShow", false};
    // 0 to 2: index into WarBasicCfg::fightPlaySpeed.
    static inline ProgramState<int> playSpeedScaleIndex{"MapLogic.playSpeedScaleIndex", 0};
    // General id + "_" + skill id of every skill that has a video.
    static inline ProgramState<std::string> skillAniStr{"MapLogic.skillAniStr"};
    // The hash the board highlighted last; -1 for none.
    static inline ProgramState<int> highlightedHash{"MapLogic.highlightedHash", -1};
    // Spawned generals do not pull the camera (set by a stage script).
    static inline ProgramState<bool> creatGenNoCam{"MapLogic.creatGenNoCam", false};
    // The board's root object, set by the scene build; none without a board scene.
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> mapRootTr{"MapLogic.mapRootTr"};

    // See-through materials (built-in "Material/alphaMat", and the lighter "Material/alphaMinMat"
    // for trees), loaded once by Init.
    static inline ProgramState<std::shared_ptr<platform::Material>> alphaMat{"MapLogic.alphaMat"};
    static inline ProgramState<std::shared_ptr<platform::Material>> alphaMinMat{"MapLogic.alphaMinMat"};
    // Deployment drag: the farthest x dragged, and the teammate pushed aside.
    static inline ProgramState<float> maxTmpX{"MapLogic.maxTmpX", 0};
    static inline ProgramState<GenDataPtr> nearDragPushGenData{"MapLogic.nearDragPushGenData"};

    // ---- the battle scene (set by CreatSpace, dropped by ClearWarData)
    // The battle root's pan and zoom controller.
    static inline ProgramState<LiveComponent<MapMoveAndScale>> mapMoveAndScale{"MapLogic.mapMoveAndScale"};
    // "ChessPlane" under "MapRoot": the invisible plane the pointer's rays hit.
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> planeTr{"MapLogic.planeTr"};
    // The drawn move route under "MapRoot".
    static inline ProgramState<LiveComponent<platform::LineRenderer>> lineRenderer{"MapLogic.lineRenderer"};
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> okTipButObj{"MapLogic.okTipButObj"};
    // The loaded stage.
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> spaceObj{"MapLogic.spaceObj"};
    // The height-click cells: pooled click cells over the raised cells, hit before the plane.
    static inline ProgramState<std::vector<std::weak_ptr<platform::SceneObject>>> clickGridObjList{
        "MapLogic.clickGridObjList"};
    // Tutorial cell markers, made on first use, and the click marker's corners "a" to "d".
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> wizardClickObj{
        "MapLogic.wizardClickObj"};
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> wizardShowObj{"MapLogic.wizardShowObj"};
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> wizardClickTrA{
        "MapLogic.wizardClickTrA"};
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> wizardClickTrB{
        "MapLogic.wizardClickTrB"};
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> wizardClickTrC{
        "MapLogic.wizardClickTrC"};
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> wizardClickTrD{
        "MapLogic.wizardClickTrD"};
    // The last cell the pointer hit, and the last plane point in board units (x and z written).
    static inline ProgramState<GridCell> clickXYTmp{"MapLogic.clickXYTmp", {0, 0}};
    static inline ProgramState<platform::Vector3> clickPosTmp{"MapLogic.clickPosTmp", {0, 0, 0}};
    // See-through records, in step: the renderers once found between the camera and a general,
    // their own materials (by record), and their marks (true: give their own back; false: see-through);
    // the see-through material arrays by material count, built once per count.
    static inline ProgramState<std::vector<LiveComponent<platform::MeshRenderer>>> rayObjList{
        "MapLogic.rayObjList"};
    static inline ProgramState<std::vector<std::vector<std::shared_ptr<platform::Material>>>> rayMatsDic{
        "MapLogic.rayMatsDic"};
    static inline ProgramState<std::vector<bool>> rayObjListVal{"MapLogic.rayObjListVal"};
    static inline ProgramState<std::map<size_t, std::vector<std::shared_ptr<platform::Material>>>>
        rayAlphaMatsDic{"MapLogic.rayAlphaMatsDic"};
    static inline ProgramState<std::map<size_t, std::vector<std::shared_ptr<platform::Material>>>>
        rayAlphaMinMatsDic{"MapLogic.rayAlphaMinMatsDic"};
    // The pause after a played move, by play-speed step: fightMoveDoneTime x 1, x 0.5, x 0.333.
    static inline const std::array<float, 3> fightMoveDoneTimeWFS{WarBasicCfg::fightMoveDoneTime * 1.0f,
                                                                  WarBasicCfg::fightMoveDoneTime * 0.5f,
                                                                  WarBasicCfg::fightMoveDoneTime * 0.333f};
    // Pending darkening of the generals that have acted.
    static inline ProgramState<platform::RoutineHandle> caseGenDarkenDelayCor{
        "MapLogic.caseGenDarkenDelayCor"};
    // Deployment: the cell markers, the picked cell, its effect, and whether a drag started.
    static inline ProgramState<std::vector<std::weak_ptr<platform::SceneObject>>> entranceGridList{
        "MapLogic.entranceGridList"};
    static inline ProgramState<std::optional<GridCell>> entranceSel{"MapLogic.entranceSel"};
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> entranceSelFxObj{
        "MapLogic.entranceSelFxObj"};
    static inline ProgramState<bool> entranceStart{"MapLogic.entranceStart", false};
    // Stage-script runs: the action array, its index and completion; the script's general
    // creation; the completions of a video, a camera move and a move onto a general.
    static inline ProgramState<JsonData> warChessActionArrJson{"MapLogic.warChessActionArrJson", nullptr};
    static inline ProgramState<int> warChessActionArrIndex{"MapLogic.warChessActionArrIndex", -1};
    static inline ProgramState<std::function<void(bool)>> warChessActionArrCB{"MapLogic.warChessActionArrCB"};
    static inline ProgramState<JsonData> creatGenReturnDatas{"MapLogic.creatGenReturnDatas", nullptr};
    static inline ProgramState<JsonData> creatGenListJson{"MapLogic.creatGenListJson", nullptr};
    static inline ProgramState<std::function<void(bool)>> playVideoCallback{"MapLogic.playVideoCallback"};
    static inline ProgramState<std::function<void(bool)>> moveCam_WarChessAction_CallBack{
        "MapLogic.moveCam_WarChessAction_CallBack"};
    static inline ProgramState<std::function<void(bool)>> posToGenCallBack{"MapLogic.posToGenCallBack"};

    // ---- selection state
    static inline ProgramState<GenDataPtr> nowSelGenData{"MapLogic.nowSelGenData"};
    static inline ProgramState<int> nowSelTeamIndex{"MapLogic.nowSelTeamIndex", 0};
    static inline ProgramState<int> nowSelGenIndex{"MapLogic.nowSelGenIndex", 0};
    static inline ProgramState<GridCell> gotoGrid{"MapLogic.gotoGrid", {0, 0}};
    static inline ProgramState<std::optional<GridCell>> nowAttXY{"MapLogic.nowAttXY"};
    // Skill slot being aimed; 0 = none (slot 0 is the basic attack).
    static inline ProgramState<int> useSkillIndex{"MapLogic.useSkillIndex", 0};
    static inline ProgramState<GridCell> skillGenStayPos{"MapLogic.skillGenStayPos", {0, 0}};
    static inline ProgramState<int> okTipButType{"MapLogic.okTipButType", -1};
    // The cell the confirm button follows.
    static inline ProgramState<GridCell> okTipButXY{"MapLogic.okTipButXY", {0, 0}};
    static inline ProgramState<CellList> nowSelAreaList{"MapLogic.nowSelAreaList"};
    static inline ProgramState<bool> isAllArea{"MapLogic.isAllArea", false};
    static inline ProgramState<CellList> nowSkillRunAreaList{"MapLogic.nowSkillRunAreaList"};
    static inline ProgramState<GridCell> nowSelMoveXY{"MapLogic.nowSelMoveXY", {0, 0}};
    static inline ProgramState<bool> selAndMove{"MapLogic.selAndMove", false};
    // The battle as the engine would leave it after the pending move and attack.
    static inline ProgramState<WarDataPtr> tryRunWarData{"MapLogic.tryRunWarData"};
    // The single offset (0, 0): an area that is the cell itself.
    static inline const CellList selfList{GridCell{0, 0}};

    // ---- work grids (replaced wholesale at each selection)
    static inline ProgramState<WorkGrid> tmpGrid{"MapLogic.tmpGrid"};
    static inline ProgramState<WorkGrid> tmpGridRoute{"MapLogic.tmpGridRoute"};
    static inline ProgramState<WorkGrid> tmpAttGrid{"MapLogic.tmpAttGrid"};
    static inline ProgramState<WorkGrid> tmpSkillGrid{"MapLogic.tmpSkillGrid"};
    static inline ProgramState<WorkGrid> tmpDangerAreaGrid{"MapLogic.tmpDangerAreaGrid"};

    // ---- route and preview
    // Route of the current move, destination first: array of {"x", "y"}.
    static inline ProgramState<JsonData> moveRouteList{"MapLogic.moveRouteList", nullptr};
    // Path walked by the move preview, index cells, destination first.
    static inline ProgramState<std::vector<GridCell>> pathListTmp{"MapLogic.pathListTmp"};
    static inline ProgramState<platform::RoutineHandle> movePreviewCor{"MapLogic.movePreviewCor"};

    // ---- shown markers
    static inline ProgramState<std::vector<BoardMarker>> canRunGridList{"MapLogic.canRunGridList"};
    static inline ProgramState<std::vector<BoardMarker>> canAttGridList{"MapLogic.canAttGridList"};
    static inline ProgramState<std::vector<BoardMarker>> dangerAreaGridList{"MapLogic.dangerAreaGridList"};
    static inline ProgramState<std::vector<BoardMarker>> canRunAreaGridList{"MapLogic.canRunAreaGridList"};
    // Idle danger markers kept for reuse, by template path.
    static inline ProgramState<std::map<std::string, std::vector<BoardMarker>>> tmpDangerDic{
        "MapLogic.tmpDangerDic"};
    static inline ProgramState<BoardMarker> nowSelObj{"MapLogic.nowSelObj", 0};
    static inline ProgramState<BoardMarker> goPointObj{"MapLogic.goPointObj", 0};
    static inline ProgramState<BoardMarker> selGenFxObj{"MapLogic.selGenFxObj", 0};

    // ---- stage light, battle shaders and post-processing (MapLogicLight.cpp)
    // The stage's directional light, set by the scene build (SetStageLight). `light` is read
    // through StageLight(), which answers null once its object has gone.
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> lightTr{"MapLogic.lightTr"};
    static inline ProgramState<platform::Light*> light{"MapLogic.light", nullptr};
    // The light's intensity after the last SetLight: the base of the stage darkening.
    static inline ProgramState<float> lightIntensity{"MapLogic.lightIntensity", 1};
    // The battle shaders: an x-ray model shader, the lit model shader and the unlit particle
    // shader (RegisterShaders); `shaders` are looked up by these names on first use.
    static constexpr std::array<std::string_view, 3> shaderStr{"Battle/ModelXRay", "Battle/ModelLit",
                                                               "Battle/ParticleUnlit"};
    static inline ProgramState<std::array<std::shared_ptr<const platform::Shader>, 3>> shaders{
        "MapLogic.shaders"};
    // The main camera's screen-effect component, looked up once (GetMobilePostProcessing).
    static inline ProgramState<platform::MobileScreenEffect*> mobilePostProcessing{
        "MapLogic.mobilePostProcessing", nullptr};
    // Colour lookup tables loaded so far, by name; they stay loaded for the whole run.
    static inline ProgramState<std::unordered_map<std::string, std::shared_ptr<platform::Texture>>>
        sourceLutDic{"MapLogic.sourceLutDic"};
    // The running "PostEff" ramps by setting key ("cf" and "vc" for the colours): a new ramp of a
    // key replaces the running one, and RecoveryPost stops them all.
    static inline ProgramState<std::map<std::string, platform::RoutineHandle, std::less<>>> postEffCors{
        "MapLogic.postEffCors"};

    // Registers the three battle shaders under shaderStr, once (a second call finds them).
    static void RegisterShaders();
    // Sets lightTr and light: the object and its Light (null for none).
    static void SetStageLight(platform::SceneObject* lightObject);
    static platform::Light* StageLight();
    // Only with "lStrength": shadow strength, world rotation ("lRotX", "lRotY", each missing
    // angle kept; the roll kept), colour ("lCR", "lCG", "lCB"), intensity ("lIntensity").
    // Always: lightIntensity read back from the light.
    static void SetLight(const JsonData& lightData);
    // Light intensity lightIntensity x f; the scene's ambient intensity f x f.
    static void SetLightIntensity(float f);
    // Soft shadows when showShadows, none otherwise.
    static void SetLightShadows();
    // Every active renderer on the object and below, except on objects named "...shadow.prefab...":
    // its own material gets the unlit particle shader when its name holds "1016" (colour mode 3
    // when switched), the lit model shader otherwise.
    static void SetShader(platform::SceneObject* object);
    // The main camera's post-processing layer is on exactly while the battle window is open and
    // the render quality is above 2.
    static void SetPostProcess();
    // The "postProcess" preset postID (else "default") into the profile of "PostObject"'s volume.
    static void SetPostProcessInfo(const std::string& postID);
    // The kept screen-effect component, else the main camera's (an error line when the main
    // camera has none); null without one.
    static platform::MobileScreenEffect* GetMobilePostProcessing();
    // Stops the running ramps and switches the screen effects off with their values reset.
    static void RecoveryPost();
    // One of the 17 script keys ("bloomAmount" ... "VignetteSoftness"); any other changes nothing.
    static void SetMobilePostProcessingVal(std::string_view key, float value);
    // "Shader/LUTS/LUT_" + name + ".png" as the source LUT, loaded once through the bridge.
    static void SetSourceLut(const std::string& name);
    // The value ramp of key: from action[key + "S"] % (else startValue) to action[key] % over
    // action[key + "Time"] seconds of real time.
    static platform::Routine PostEffChangeIE(JsonData action, std::string key, float startValue);
    // The colour ramp of "cf" (filter colour) or "vc" (vignette colour) to (keyR, keyG, keyB, 0).
    static platform::Routine PostEffChangeIE(JsonData action, std::string key, platform::Color startColor);
    // The stage-script kind "PostEff": "p" the effect, "e" 1 leaves the component on.
    static void PostEff_WarChessAction(const JsonData& action, const std::function<void(bool)>& callback);

    // What the board shows; never null (a HeadlessBoardView until a scene installs its own).
    static BoardView& View();
    static void SetView(std::shared_ptr<BoardView> view);

    // ---- hooks of the layers above
    // WarChessAI.Init, installed by the AI (the board's initialisation resets it); default nothing.
    static inline ServiceHook<void()> aiInit{"MapLogic.aiInit", [] {}};
    // The player's setting that skips enemy animations; default off.
    static inline ServiceHook<bool()> skipEnemyAnimator{"MapLogic.skipEnemyAnimator", [] { return false; }};

    // ---- state (MapLogic.cpp)
    // Resets the per-battle state and the AI.
    static void Init();
    static void SetWarData(const WarDataPtr& data);
    static void HighlightGen(int genHash, bool dispatchEvent);
    // Takes the general off the board's copy (dead, or leaving alive when toLive) and releases
    // its object; none releases every general's object and leaves the lists.
    static void GenDie(const GenDataPtr& genData, bool toLive);
    // The deployment markers back to the pool and the pick dropped.
    static void ClearEntrance();
    // Drops the deployment pick; its effect is destroyed on the next frame.
    static void ClearEntranceSel();
    static void ClearEntranceSelFxObj();
    // The user team's cells as [x, y] pairs in team order.
    static JsonData GetUserTeamXY();
    // Centre of a cell in the board root's space, and its height (cached per cell).
    static platform::Vector3 GetGridPos(int x, int y);
    // The same in world space: the root's world position plus GetGridPos (the root's scale and
    // turn are not applied); GetGridPos itself without a root.
    static platform::Vector3 GetGridWorldPos(int x, int y);
    static float GetGridHeight(int x, int y);
    // Places a cell marker on board cell (x, y).
    static void InitGridObj(BoardMarker marker, int x, int y);
    // Not a replay, enemy animations skipped, and the stepping team is not the user's.
    static bool IsFastMode();
    // Shuffles the first `length` entries (-1: all) in place: Fisher-Yates with MathUtils::Range.
    static void Shuffle(std::vector<int>& arr, int length);

    // ---- the battle scene (MapLogicScene.cpp)
    // Builds the battle scene: the pooled battle root under the 3D root, the stage (spacePath
    // "StageScenes/<id>.prefab", id of letters, digits and "_") under "MapRoot", the plane sized
    // gridXNum x gridYNum cells of gridSize, the stage light, one click cell per raised cell.
    // Returns the battle root; null, with an error naming what is missing, when it cannot.
    static platform::SceneObject* CreatSpace(const std::string& spacePath, int gridXNum, int gridYNum,
                                             float gridSize, const JsonData& stageData);
    // The stage's special objects, each template from its type; others are logged and skipped.
    static void CreatSpecialObjects(const JsonData& specialObjectsGrid);
    // Places a cell marker on a cell, at scale gridSize / 0.2, and regenerates its adaptive grid.
    static void InitGridObj(platform::SceneObject* node, int x, int y);
    // Places it after one frame, then after 0.1, 0.2 and 0.4 s more.
    static platform::Routine InitGridObjIE(std::weak_ptr<platform::SceneObject> node, int x, int y);
    static void GenerateAdaptiveGrid(platform::SceneObject* node);
    // Walks the general's object to the cell over |distance| x fightGenDragMoveTime of real time,
    // pointer input blocked meanwhile (the battle window's counter).
    static void SetGenPosMoveTo(const GenDataPtr& gen, int x, int y, float height);
    static void DisSpaceObj();
    static void DisHeightClickObj();
    // Destroys the object after the delay (at least a frame) if it still exists.
    static platform::Routine DelayDisIE(std::weak_ptr<platform::SceneObject> obj, float seconds);
    // The same, at once in the first step for a delay of 0 or less.
    static platform::Routine DelayDisFX(std::weak_ptr<platform::SceneObject> fxObj, float delayTime);
    // Moves the view onto the object, offsetY of the screen's height above it (NaN: the
    // configured offset), at once or over moveTime (NaN: the controller's own); false without an
    // object, a pan and zoom controller or a main camera.
    static bool SetPosToCenter(platform::SceneObject* node, bool isNow,
                               std::function<void()> callBack = nullptr, float offsetY = NAN,
                               float moveTime = NAN);

    // ---- general objects, reinforcements, result log (MapLogicGens.cpp)
    // Makes the board objects of the generals that have none, in team and list order.
    static platform::Routine CreatItem(std::vector<TeamDataPtr> teamList, bool setPosToCenter, bool showFx);
    // Plays a "joinGen" result: its generals join the board's copy and get their objects.
    static platform::Routine JoinGen(JsonData jsonData);
    // Puts the general's object on the cell (raised by height), or at a local position, at once.
    static void SetGenPos(GenData& gen, int x, int y, float height);
    static void SetGenPos(GenData& gen, platform::Vector3 pos);
    // Tears the battle down: deployment markers, selection, general objects, special objects.
    static void ClearWarData();
    // Logs one result for the replay: not without a battle or "t", nor for a noReplay battle.
    static void SetActionList(const JsonData& result);
    // Replays the logged results (from the second when the first is "startGame").
    static void StartRePlay();
    // Hands a list of results to the playback; anything but a list of result objects is refused
    // with an error log.
    static void doStarReplayActList(JsonData list);

    // ---- reach, routes and paths (MapLogicGrid.cpp)
    // Flood of remaining points from board cell (x, y) into grid.
    static void StepCase(int stepNum, int x, int y, WorkGrid& grid);
    // Fresh reach grid of a mover of team teamIndex at (sX, sY).
    static WorkGrid GetRoutingGrid(int teamIndex, int stepNum, int sX, int sY);
    // Selects the general, builds tmpGrid and tmpGridRoute, returns tmpGrid.
    static const WorkGrid& GetCanRunGrid(int teamIndex, int genIndex, const TeamData& team,
                                         const GenDataPtr& gen);
    // The same flood for another side's general, without touching the selection.
    static WorkGrid GetCanRunGrid_DangerArea(int teamIndex, int genIndex, const TeamData& team,
                                             const GenData& gen, WorkGrid& route);
    // Clamps the general's XY into the board.
    static void CheckGenXY(GenData& gen);
    // Route value of a board cell; -1 off the board.
    static int GetTmpGrid(int x, int y);
    // Appends the route from (x, y) back to the start (start included) to moveRouteList.
    static void GetMoveRoute(int x, int y);
    // Shortest walk inside the reach between two index cells, appended to pathListTmp.
    static void FindPath(int nowX, int nowY, int destX, int destY);
    static void FindPathCase(WorkGrid& grid, int x, int y, int val);
    static void FindPathListCase(const WorkGrid& grid, int x, int y, int val);
    // Basic-attack area markers around the planned stand cell.
    static void ShowPuGongArea();
    static void ClearCanRunAreaGridList();
    // The cell is marked in tmpAttGrid.
    static bool CaseInNowSelArea(GridCell cell);

    // ---- danger overlay (MapLogicGrid.cpp)
    static void ShowDangerArea();
    static void ShowDangerArea_Ref();
    static void ClearTmpDangerDic();
    static BoardMarker GetDangerObject(const std::string& path);
    static void GetdangerArea_Gen(int teamIndex, int genIndex, const TeamData& team, const GenData& gen,
                                  WorkGrid& showGrid);
    static void GetdangerArea_Show(const WorkGrid& showGrid);
    // Outline piece template and turn of one danger cell (board cell).
    static std::string GetGridDangerPath(int x, int y, const WorkGrid& showGrid, float& angle);
    static bool ListAddItemExcludeDuplicates(CellList& list, GridCell cell);

    // ---- selection and target tests (MapLogicSelect.cpp)
    // Selects a general and marks its reach; nothing when already selected or not placed.
    static void ClickReadyRun(int teamIndex, int genIndex, bool canRun);
    // Sets the destination and refreshes the attack grid.
    static void SetGotoGrid(int x, int y);
    // Some offset cell around `cell` holds what the target bits accept.
    static bool CaseGenInArea(int targetBits, const CellList& area, GridCell cell, int selfIndex,
                              const TeamData& own, const TeamData& enemy);
    // Own generals other than self plus enemy generals on the offset cells, + 1 for (0, 0) with bit 2.
    static int CaseGenInAreaNum(int targetBits, const CellList& area, GridCell cell, int selfIndex,
                                const TeamData& own, const TeamData& enemy);
    static void ClearSelect(bool moveGen);
    static void ClearGrid();
    static void ClearSelGenFxObj();
    static void AlphaInGrid(BoardMarker marker, int ox, int oy, int cx, int cy);
    static void AlphaOutGrid(BoardMarker marker);
    static void RefCanSel();
    static bool IsSelCanRunGen();
    static bool IsSelGen();
    static GenDataPtr GetNowSelGenData();
    static void ShowOKTipBut(int kind, int x, int y);
    static void DisOKTipBut();
    // Keeps the confirm button over its cell: the cell it follows by kind (okTipButXY).
    static void RefOKTipBut();
    // (x, y) is the selected general's own cell.
    static bool IsStand(int x, int y);

    // ---- orders, confirm and preview (MapLogicSelect.cpp)
    // [{"t":"move","nowRound","teamIndex","genIndex","moveRouteList"}] along the current reach.
    static JsonData CreatGotoGridJson(int x, int y, int nowRound, int teamIndex, int genIndex,
                                      bool moveRouteListClone);
    // {"t":"skill","nowRound","teamIndex","genIndex","useSkillIndex","attX","attY"}.
    static JsonData GetAttJsonData(GridCell attXY, int nowRound, int teamIndex, int genIndex,
                                   int useSkillIndex);
    // The selected general's move order to (x, y), plus its pending skill order.
    static JsonData GetGotoGridJson(int x, int y);
    // [{"t":"roundOver","nowRound","teamIndex"}] of the battle's round and stepping team.
    static JsonData GetRoundOverJson(const WarData& battle);
    // Clears the selection and, unless the game is over, dispatches the step end.
    static void RoundOverRun();
    // Confirms when (x, y) is the chosen destination, else previews a move there; true when a
    // preview started.
    static bool CaseGotoGrid(int x, int y, bool force, bool isStandbyBut);
    // Sends the selected general's orders and clears the selection.
    static void GotoGrid(int x, int y);
    static void StandbyFun();
    static void CaseMoveRoute(int x, int y);
    static void CaseMoveRoute(int x, int y, platform::Vector3 pos);
    static platform::Routine MovePreviewIE(GenDataPtr gen, bool force);
    // Walks the general along path (index cells, destination first) from its last element:
    // nowSelMoveXY and the facing follow each step. A general with an object walks its object
    // over fightMoveGridFps / speed / 45 s a step; one without (headless, the AI's battles) takes
    // every step at once. back is added to each step's facing; callBack(true) ends a whole walk.
    static platform::Routine MoveGenPreviewIE(GenDataPtr gen, std::vector<GridCell> path, float speed,
                                              bool caseMoveRoute, std::function<void(bool)> callBack,
                                              int cameraFollow, float aniSpeed, int back);
    static void DisMovePreview(const GenDataPtr& gen);
    // The general as the previewed orders would leave it (tryRunWarData), else g itself.
    static GenDataPtr GetGenDataAfterAct(const GenDataPtr& g);

    // ---- taps (MapLogicTap.cpp)
    // A tap on board cell (x, y); nearVal 1 to 4 names the edge it was close to (+x, +y, -x, -y),
    // whose neighbour's general it may stand for.
    static void CaseClick(int x, int y, int nearVal);
    // A tap on a general: selects it; canRun when it may act now.
    static void ClickGen(int team, int index, bool needSetPosToCenter);
    // A tap on an enemy (tmpGridVal its reach value): previews the move to the stand cell and the
    // attack, or confirms on the second tap. True when handled.
    static bool ClickEnemy(int tmpGridVal, int x, int y);
    // Starts aiming the skill of the selected general's slot; false when refused.
    static bool SkillClick(int slot);
    // The selected general's slot is cooling down (logged).
    static bool CaseSkillCD(int slot);
    // A tap while aiming a skill.
    static void ClickSkillArea(int x, int y);
    // Shows the aimed skill's effect area; gridType 1 hits enemies.
    static void ShowSkillRunArea(int gridType);
    static bool CancelSkillArea();
    static void CancelAttack();
    static void SelNextGen();
    static void DefSelectGen();
    static bool DefSelectGenRun(const TeamData& team, bool caseAI);
    // The list indices DefSelectGenRun chooses from, in order: unmoved generals that the player
    // controls (neither the general's nor the side's aiType set) or, with caseAI, the others;
    // those holding an at-the-end skill after the rest; each group shuffled when shuffle is set.
    // skip leaves a general out; at most maxEach of each group are kept.
    static std::vector<int> DefSelectGenList(const TeamData& team, bool caseAI, bool shuffle,
                                             const std::function<bool(std::string_view)>& isAtTheEnd,
                                             const std::function<bool(const GenData&)>& skip, int maxEach);
    // The AI plays general index of the stepping team, then the camera follows it when needed.
    static void CaseAIRun(const GenDataPtr& gen, int index);
    // Moves the view onto the general unless enemy animations are skipped; a general standing by
    // is followed only when off screen (no screen here: never).
    static void CaseCameraFocus(const GenDataPtr& gen, bool isStandby);
    // The long-press tip of the selected general's slot, over the anchor; false without a
    // selected general or skill in the slot.
    static bool ShowIndexSkillDetail(int slot, const platform::SceneObject* anchor = nullptr);
    // Rounds of cooldown left of a skill last used in round skillRunRound.
    static int GetSkillRoundLeftNum(const std::string& skillID, int skillRunRound);

    // ---- turn flow (MapLogicTurn.cpp)
    // The player ended the step: the AI-controlled generals of the side still act, then the step
    // ends.
    static void RoundOver();
    // Plays a "round" result: the next round for any side, or the next side of the same round;
    // anything else is a data error and changes nothing.
    static platform::Routine RoundIE(JsonData result);
    // Starts a step on the board's copy: stunned generals of the side begin it moved and acted.
    static void RoundRun(int nowRound, int nowRoundStep);
    // Plays a "move" result: the general stands on the route's first cell at once, then, after the
    // pause of the play speed (none in fast mode), has moved.
    static platform::Routine MoveRunIE(JsonData result);
    // Deployment is over.
    static bool CanRunGame();
    // Tints the stepping side's moved generals dark and every other general normal.
    static void CaseGenDarken(bool dispatchEvent);
    // The same three frames later; a newer request replaces a pending one.
    static void CaseGenDarkenDelay();
    static void ShowGenDefAction();
    static void RefreshPlaySpeed();
    // Each frame until no scripted pause holds the playback, then CaseAIRun.
    static platform::Routine CaseAIIE(WarDataPtr war, int index, GenDataPtr gen);

    // ---- deployment, data error and reload (MapLogicEntrance.cpp)
    static constexpr std::string_view entranceMarkerPath = ZRPathData::gridsPath[4];
    // Starts deployment: a marker on every entrance cell, and the user side's unplaced generals
    // on free cells (reserved cells first).
    static void EntranceRun();
    // Puts the general on entrance cell entraIndex.
    static void EntranceGrid(int entraIndex, const GenDataPtr& gen);
    // A pointer down or release on cell (x, y) during deployment; true when a drag may start.
    static bool CaseEntrance(int x, int y, bool isMouseUp);
    // One frame of dragging the picked general.
    static void DragGenEntrance();
    // The picked general and its effect back on its cell.
    static void GenDataOldSelSetPos();
    // The general of the side standing on (x, y), or none.
    static GenDataPtr CaseGen(int x, int y, int teamIndex);
    // Every general of the side walks to its cell.
    static void SetGenMoveToPos(int teamIndex);
    // The board's copy and the engine's results disagree: offers to reopen the battle.
    static void DataError();
    static void ReLoadGame();
    static platform::Routine ReLoadGameIE();
    // The stage-script kind "ReEntranceGrid": "entranceGrid" "x,y|x,y" replaces the entrance cells.
    static void ReEntranceGrid_WarChessAction(const JsonData& action,
                                              const std::function<void(bool)>& callback);

    // ---- pointer, see-through, click rectangles, tutorial cells (MapLogicInput.cpp)
    // The world point where the pointer's ray (layer 3, within 2000) meets a click cell, else the
    // board plane; rayMiss for neither.
    static constexpr platform::Vector3 rayMiss{-200000, -200000, -200000};
    static constexpr GridCell clickMiss{-200000, -200000};
    static platform::Vector3 GetRayVec(float x, float y, float z);
    // The cell under the pointer, and nearVal the edge it is close to: 1 +x, 2 +y, 3 -x, 4 -y,
    // 0 none. clickMiss on a miss (the last cell stays stored).
    static GridCell GetClickXY(float x, float y, float z, int& nearVal);
    // Some general of any side stands on the cell.
    static bool FindGenData(int x, int y);
    // See-through, every frame: RayObjRecovery, RayObj for every general's object, RayObjRef.
    static void RayObjRecovery();
    static void RayObj(platform::SceneObject* obj);
    static void RayObjRef();
    // The pan and zoom callback: the generals' click rectangles follow the board.
    static void RefFightClickRect(platform::Vector3 scale);
    // Shows the tutorial markers on the cell; its screen point relative to the screen centre, and
    // in size the click marker's size on screen in pixels.
    static platform::Vector3 GetWizardGridClickPos(int x, int y, platform::Vector2& size);
    static void HideWizardGrid();
    // Offers a tutorial or scripted step by hash to the battle window; true when one started.
    static bool ComplexWizardCase(const std::string& hashID, const std::string& genID);

    // ---- the battle window (WarChessMod) and the layers above
    // The board's calls that the headless window (BoardWindow) and the hooks' defaults below
    // answered, oldest first; the last windowCallsMax kept (the AI selects generals thousands of
    // times a battle).
    static constexpr size_t windowCallsMax = 256;
    static inline ProgramState<std::deque<std::string>> windowCalls{"MapLogic.windowCalls"};
    static void RecordWindowCall(std::string call);
    // The long-press skill tip (VSSkillDetailUI at the anchor) filled with a slot's skill: the
    // opened tip (none without a top canvas) and the layout width it takes, in percent.
    struct SkillDetail {
        std::string skillID;
        int lv = 0;
        int runRound = 0;
        std::string addSkillID;
        int addLv = 0;
        platform::SceneObject* tip = nullptr;
        float layoutWidthPercent = 0;
    };
    static constexpr std::string_view skillDetailPath = "Prefab/Main/WarChess/Comp/VSSkillDetailUI.prefab";
    static inline ServiceHook<void(const SkillDetail& detail)> showSkillDetail{
        "MapLogic.showSkillDetail",
        [](const SkillDetail& d) { RecordWindowCall("ShowSkillDetail " + d.skillID); }};
    // UIClass.OpenUIMod("WarChessMod", a ModPar_WarChessMod of the stage, "MapLogic", ...): the
    // battle window reopened. Default: no battle window to open, recorded.
    static inline ServiceHook<void(const std::string& stageID)> openWarChessMod{
        "MapLogic.openWarChessMod",
        [](const std::string& stageID) { RecordWindowCall("OpenWarChessMod " + stageID); }};
    // WarChessAI.TryRun(battle, x, y, out result), installed by the AI: the selected general's
    // orders to (x, y) run on a copy. Default: no preview (result none).
    static inline ServiceHook<void(const WarDataPtr& war, int x, int y, WarDataPtr& result)> aiTryRun{
        "MapLogic.aiTryRun", [](const WarDataPtr&, int, int, WarDataPtr& result) { result = nullptr; }};
    // WarChessAI.CaseAtTheEndSkillList, installed by the AI; default false.
    static inline ServiceHook<bool(std::string_view skillID)> aiCaseAtTheEndSkill{
        "MapLogic.aiCaseAtTheEndSkill", [](std::string_view) { return false; }};
    // WarChessAI.CaseAI(battle, genIndex, wizardRun), installed by the AI: plays one general of
    // the stepping team; true when it stands by. Default: no AI, logged, false.
    static inline ServiceHook<bool(const WarDataPtr& war, int genIndex, bool wizardRun)> aiCaseAI{
        "MapLogic.aiCaseAI", [](const WarDataPtr&, int genIndex, bool) {
            Logger::Warning("[MapLogic] no AI to play general {0}", genIndex);
            return false;
        }};
    // WizardPlayClass.isWizarding, FocusWizardPoint, StartMaskAni of the tutorial. Defaults: no
    // tutorial runs; nothing is focused or animated.
    static inline ServiceHook<bool()> isWizarding{"MapLogic.isWizarding", [] { return false; }};
    static inline ServiceHook<void()> focusWizardPoint{"MapLogic.focusWizardPoint", [] {}};
    static inline ServiceHook<void()> startMaskAni{"MapLogic.startMaskAni", [] {}};
    // A general's click rectangle (ItemObjDicInfo of the world map): made by InitFightTeamTip with
    // the template, the name, the object and the general (none without one); placed over its
    // model (RefWarChessClickRect); released (DisObj); ItemObjDicInfo.scale set. Defaults: no
    // click rectangles.
    static inline ServiceHook<std::shared_ptr<void>(const std::string& rectPath, const std::string& objName,
                                                    platform::SceneObject* itemObj, GenData& gen)>
        initFightTeamTip{"MapLogic.initFightTeamTip",
                         [](const std::string&, const std::string&, platform::SceneObject*, GenData&) {
                             return std::shared_ptr<void>();
                         }};
    static inline ServiceHook<void(void* itemDicObj, int adapt)> refWarChessClickRect{
        "MapLogic.refWarChessClickRect", [](void*, int) {}};
    static inline ServiceHook<void(void* itemDicObj)> disFightTeamTip{"MapLogic.disFightTeamTip",
                                                                      [](void*) {}};
    static inline ServiceHook<void(platform::Vector3 scale)> setClickRectScale{"MapLogic.setClickRectScale",
                                                                               [](platform::Vector3) {}};

    // ---- stage scripts (MapLogicAction.cpp: dispatcher, lists, table; MapLogicActionCam.cpp:
    // camera and presentation kinds)
    using ActionCallback = std::function<void(bool)>;
    using WarChessActionFun = void (*)(const JsonData& action, const ActionCallback& callback);
    struct WarChessActionEntry {
        std::string_view kind;
        WarChessActionFun fun;
    };
    // Every kind a stage script may name; the ones without a handler yet answer as unknown.
    static const std::array<std::string_view, 36> warChessActionKinds;
    // The handlers by kind, built once from the registration list.
    static const std::map<std::string_view, WarChessActionFun>& WarChessActionTable();
    // The table of a registration list; a kind listed twice throws std::logic_error naming it.
    static std::map<std::string_view, WarChessActionFun> BuildWarChessActionTable(
        std::span<const WarChessActionEntry> entries);
    // Runs one action and reports through callback (may be empty). A handler's script error
    // (missing or mistyped key) is logged and reported false.
    static void WarChessAction(const JsonData& action, const ActionCallback& callback);
    // Runs the "normalPar" of every record of type 2006 in order, each after the previous one's
    // report, then callback(true).
    static void WarChessActionArr(const JsonData& records, const ActionCallback& callback);
    static void WarChessActionArrCB(bool result);
    // The kind "ReLight": SetLight with the action.
    static void ReLight_WarChessAction(const JsonData& action, const ActionCallback& callback);
    // Camera kinds.
    static void MoveCam_WarChessAction(const JsonData& action, const ActionCallback& callback);
    static void MoveCam_WarChessActionCB();
    static void PosToGen_WarChessAction(const JsonData& action, const ActionCallback& callback);
    static void PosToGen_CallBack();
    static void ChangeCamInfo_WarChessAction(const JsonData& action, const ActionCallback& callback);
    static platform::Routine ChangeCamInfoIE(float time, platform::Vector3 start, platform::Vector3 end);
    static void ChangeCamInfoBasic_WarChessAction(const JsonData& action, const ActionCallback& callback);
    static platform::Routine ChangeCamInfoBasicIE(float time, platform::Vector3 posS, platform::Vector3 posD,
                                                  platform::Vector3 rotS, platform::Vector3 rotD,
                                                  float fovFrom, float fovTo);
    static void ChangeCamDisLimit_WarChessAction(const JsonData& action, const ActionCallback& callback);
    static void LensJitter_WarChessAction(const JsonData& action, const ActionCallback& callback);
    // Presentation kinds.
    static void ShowFX_WarChessAction(const JsonData& action, const ActionCallback& callback);
    static void PlaySound_WarChessAction(const JsonData& action, const ActionCallback& callback);
    static void PlaySoundFX_WarChessAction(const JsonData& action, const ActionCallback& callback);
    static void PlayVideo_WarChessAction(const JsonData& action, const ActionCallback& callback);
    static void PlayVideoDone();
    static void Delay_WarChessAction(const JsonData& action, const ActionCallback& callback);
    static platform::Routine DelayIE(float wait, ActionCallback callback);
    // Flag setters.
    static void SetUI_WarChessAction(const JsonData& action, const ActionCallback& callback);
    static void SetSkillAni_WarChessAction(const JsonData& action, const ActionCallback& callback);
    static void CreatGenNoCam_WarChessAction(const JsonData& action, const ActionCallback& callback);
    static void SetStoryPlayerGlobalMask_WarChessAction(const JsonData& action,
                                                        const ActionCallback& callback);
    // Kinds of generals (MapLogicActionGen.cpp). "CreatGen" batches its record in
    // creatGenListJson; the engine creates the batch, then CreatGenWaitDoneIE plays the "joinGen"
    // results and waits until each created general is on the board with its model loaded (or
    // failed).
    static void CreatGen_WarChessAction(const JsonData& action, const ActionCallback& callback);
    static platform::Routine CreatGenWaitDoneIE(ActionCallback callback, JsonData returnDatas, JsonData list);
    static void MoveGen_WarChessAction(const JsonData& action, const ActionCallback& callback);
    // The walk of "MoveGen" from s to t, index cells from t back to s: along the side's routing
    // grid of 200 points when routing and reachable, else along t's row, then s's column.
    static std::vector<GridCell> MoveGenPath(int teamIndex, GridCell s, GridCell t, bool routing);
    static void ChangeGen_WarChessAction(const JsonData& action, const ActionCallback& callback);
    static void ChangeGenSkill_WarChessAction(const JsonData& action, const ActionCallback& callback);
    static void Toward_WarChessAction(const JsonData& action, const ActionCallback& callback);
    static void SelGen_WarChessAction(const JsonData& action, const ActionCallback& callback);
    static void SetGenDest_WarChessAction(const JsonData& action, const ActionCallback& callback);
    static void SetGenCameraFollow_WarChessAction(const JsonData& action, const ActionCallback& callback);
    static void SetAI_WarChessAction(const JsonData& action, const ActionCallback& callback);
    static void GenDoAct_WarChessAction(const JsonData& action, const ActionCallback& callback);
    static void GenHideWeapon_WarChessAction(const JsonData& action, const ActionCallback& callback);
    static void GenCanAni_WarChessAction(const JsonData& action, const ActionCallback& callback);
    static void ClearEnemy_WarChessAction(const JsonData& action, const ActionCallback& callback);
    // Takes the general with the hash off the side of a battle copy (searched from the end):
    // marked dead, into the dead list unless keepAlive.
    static void ClearGen(WarData& war, int side, int hash, bool keepAlive);
    static void ClearDieList_WarChessAction(const JsonData& action, const ActionCallback& callback);
    // Special objects and battle values.
    static constexpr std::array<std::string_view, 18> specialObjectTypes{
        "fog0", "fog1", "portal",  "huodui", "smoke",   "box",       "tipTxt",     "snow",     "rain",
        "fire", "juma", "zhaohuo", "rwdObj", "redgrid", "greengrid", "orangegrid", "quanquan", "liba"};
    static void SpecialObjectCreat_WarChessAction(const JsonData& action, const ActionCallback& callback);
    static void SpecialObjectRef_WarChessAction(const JsonData& action, const ActionCallback& callback);
    static void SetWarVal_WarChessAction(const JsonData& action, const ActionCallback& callback);
    // Also refreshes the battle window's top bar (BoardWindow::refUI).
    static void ReTeamName_WarChessAction(const JsonData& action, const ActionCallback& callback);
    // StoryPlayer.globalMask = true, installed by the story player. Default: no story player, nothing.
    static inline ServiceHook<void()> setStoryPlayerGlobalMask{"MapLogic.setStoryPlayerGlobalMask", [] {}};

  private:
    static platform::Routine SetGenPosMoveToIE(GenDataPtr gen, platform::Vector3 p);
    // Releases the general's click rectangle, then its object through the view.
    static void DisGenObjAndTip(GenData& gen);
    // The battle root back to its pool.
    static void ReturnBattleRoot();
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> warChessRoot_{"MapLogic.warChessRoot_"};
    static inline ProgramState<std::shared_ptr<BoardView>> view_{"MapLogic.view_"};
    // Record index of each renderer of rayObjList, for the per-frame look-up.
    static inline ProgramState<std::unordered_map<const platform::MeshRenderer*, size_t>> rayIndex_{
        "MapLogic.rayIndex_"};
};

}  // namespace tez

// Selection, target tests, the move and skill orders, confirm and preview. The battle window's
// parts (skill buttons, general panel, confirm button objects, skill videos) are reached through
// MapLogic's window hooks, the general's object through the view.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/board/BoardWindow.h"
#include "battle/board/MapLogic.h"
#include "battle/board/ServerToClient.h"
#include "battle/board/internal/BoardLookups.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/engine/internal/SkillReads.h"
#include "battle/scene3d/MapMoveAndScale.h"
#include "config/tables/WarChessSkillCFG.h"
#include "core/Logger.h"
#include "core/json/JsonObjectUtils.h"
#include "platform/frame/Engine.h"
#include "platform/scene/Camera.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

using TezJson::JsonData;

using board::internal::ComplexWizardHashes;
using board::internal::GenAt;
using board::internal::ObjectOf;
using board::internal::PlaceFaded;
using board::internal::PlaySpeedIndex;
using board::internal::SlotSkill;
using board::internal::TeamAt;

namespace {

int Sign(int v) {
    return (v > 0) - (v < 0);
}

// A null general stands nowhere, so lists with empty slots can be scanned without a check of their
// own.
bool StandsOn(const GenDataPtr& gen, int x, int y) {
    return gen && gen->XY.x == x && gen->XY.y == y;
}

// What the two teams hold on a cell: own generals other than list index selfIndex, enemies.
struct CellHolders {
    int own = 0;
    int enemy = 0;
};

// Takes board coordinates as held in XY, not grid indices. selfIndex applies to the own list
// alone; a value such as -1 matches no index, so nobody is left out.
CellHolders HoldersOn(int x, int y, int selfIndex, const TeamData& own, const TeamData& enemy) {
    CellHolders h;
    for (int i = 0; i < static_cast<int>(own.genList.size()); ++i)
        if (i != selfIndex && StandsOn(own.genList[i], x, y)) ++h.own;
    for (const GenDataPtr& g : enemy.genList)
        if (StandsOn(g, x, y)) ++h.enemy;
    return h;
}

// Holds the view weakly across the one-frame wait: if the board view is destroyed meanwhile, the
// marker is simply not returned.
platform::Routine DelayReturnIE(std::weak_ptr<BoardView> view, BoardMarker marker) {
    co_await platform::NextFrame();
    if (auto v = view.lock()) v->ReturnMarker(marker);
}

}  // namespace

// ---- selection

void MapLogic::ClickReadyRun(int teamIndex, int genIndex, bool canRun) {
    // Selects a general and lays out its markers. The old selection has to be cleared before the
    // new data is built, since ClearSelect also resets the skill index, the target cell and the
    // marker lists filled further down.
    if (!warData || warData->isEntrance == 0) return;
    selAndMove = false;
    const TeamDataPtr team = TeamAt(*warData, teamIndex);
    const GenDataPtr g = team ? GenAt(*team, genIndex) : nullptr;
    // Pressing the general already selected, or one with a coordinate of -999, leaves the current
    // selection standing, because the return comes before ClearSelect. selAndMove has been reset
    // by then.
    if (!g || g == nowSelGenData || g->XY.x == -999 || g->XY.y == -999) return;
    ClearSelect(true);
    BoardWindow::Current().setSkillButVisable(canRun, g);
    BoardWindow::Current().showGenInfo(g, 0);

    const WarData& war = *warData;
    tmpAttGrid = BasicDataLogic::GetSelGrid(war, -1);
    GetCanRunGrid(teamIndex, genIndex, *team, g);
    RefCanSel();

    // GetAreaArrList reports through allArea as well as by its result, so a throw may leave the
    // flag set. The handler resets both, and the selection goes on with an empty area list.
    bool allArea = false;
    nowSelAreaList.clear();
    const JsonData selAreaID = battle::internal::Member(SlotSkill(*g, 0), "selAreaID");
    if (!selAreaID.IsNull()) {
        try {
            nowSelAreaList =
                BasicDataLogic::GetAreaArrList(selAreaID, g->toward, war, allArea, &g->XY, g->flag);
        } catch (const std::exception& e) {
            Logger::Error("{0}", e.what());
            nowSelAreaList.clear();
            allArea = false;
        }
    }
    isAllArea = allArea;

    if (!g->isRun) {
        selGenFxObj = View().PlayEffect(*g, ZRPathData::SelGenFx);
    }
    // The target starts as the general's own cell, so a later CaseGotoGrid on that cell takes the
    // confirm branch instead of starting a preview.
    SetGotoGrid(g->XY.x, g->XY.y);

    // From here on only markers are drawn. In auto mode, or for an AI side or general on its own
    // turn, the selection stays without them.
    if (isAuto) return;
    if (teamIndex == war.nowRoundStep && (team->aiType >= 1 || g->aiType >= 1)) return;

    // The grids are indexed from zero while XY is in board coordinates: with minX = -3, a general
    // at x = 2 is at index 5.
    const int gi = g->XY.x - war.minX, gj = g->XY.y - war.minY;
    BasicDataLogic::SetAttArea(war, tmpAttGrid, nowSelAreaList, gi, gj, false, isAllArea, -1, -1);
    for (int i = 0; i < static_cast<int>(tmpGrid.size()); ++i) {
        for (int j = 0; j < static_cast<int>(tmpGrid[i].size()); ++j) {
            const int reach = tmpGrid[i][j];
            // Cells with a negative route value are skipped, and so are negative reach values
            // other than -2. A -2 cell still gets a run marker but, by the test below, does not
            // extend the attack area.
            if (tmpGridRoute[i][j] < 0 || (reach < 0 && reach != -2)) continue;
            if (reach >= 0)
                BasicDataLogic::SetAttArea(war, tmpAttGrid, nowSelAreaList, i, j, false, isAllArea, gi, gj);
            canRunGridList.push_back(PlaceFaded(P_CanRun, war, i, j, gi, gj));
        }
    }
    for (int i = 0; i < static_cast<int>(tmpAttGrid.size()); ++i) {
        for (int j = 0; j < static_cast<int>(tmpAttGrid[i].size()); ++j) {
            // tmpGrid is read within the bounds of tmpAttGrid, so the two must have the same
            // shape. Cells with a reach of 0 or more, or of -2, are left out, which keeps attack
            // markers off the run markers.
            const int reach = tmpGrid[i][j];
            if (tmpAttGrid[i][j] < 0 || reach >= 0 || reach == -2 || reach == blockGridVal) continue;
            canAttGridList.push_back(PlaceFaded(P_CanAtt, war, i, j, gi, gj));
        }
    }
    nowSelObj = View().TakeMarker(nowSelPath);
    InitGridObj(nowSelObj, g->XY.x, g->XY.y);
    ShowPuGongArea();
    if (war.complexWizard)
        for (const std::string& hash : ComplexWizardHashes(*g, war)) ComplexWizardCase(hash, g->id);
}

// gotoGrid is stored before the check, so an x below noGotoGrid still replaces the target while
// the attack grid stays untouched. Otherwise the area is applied from the general's recorded cell
// first and then from the target.
void MapLogic::SetGotoGrid(int x, int y) {
    gotoGrid = GridCell{x, y};
    if (x < noGotoGrid || !warData) return;
    const WarData& war = *warData;
    if (nowSelGenData)
        BasicDataLogic::SetAttArea(war, tmpAttGrid, nowSelAreaList, nowSelGenData->XY.x - war.minX,
                                   nowSelGenData->XY.y - war.minY, true, isAllArea, -1, -1);
    BasicDataLogic::SetAttArea(war, tmpAttGrid, nowSelAreaList, x - war.minX, y - war.minY, true, isAllArea,
                               -1, -1);
}

// Returns at the first match. Bits: 1 a cell without holders, 2 the zero offset, 4 another own
// general, 8 an enemy. With targetBits 8, cell (3,4) and offsets (0,0) and (1,0), an enemy on
// (4,4) gives true at the second offset. Since selfIndex is not counted, a cell held by that
// general alone passes as empty.
bool MapLogic::CaseGenInArea(int targetBits, const CellList& area, GridCell cell, int selfIndex,
                             const TeamData& own, const TeamData& enemy) {
    for (const GridCell& d : area) {
        if (d.x == 0 && d.y == 0 && (targetBits & 2)) return true;
        const CellHolders h = HoldersOn(cell.x + d.x, cell.y + d.y, selfIndex, own, enemy);
        if (h.own > 0 && (targetBits & 4)) return true;
        if (h.enemy > 0 && (targetBits & 8)) return true;
        if ((targetBits & 1) && h.own == 0 && h.enemy == 0) return true;
    }
    return false;
}

// Sums over the whole area instead of stopping at a match. targetBits decides here only whether
// the zero offset adds one; holders of both sides are counted regardless. An offset listed twice
// is counted twice.
int MapLogic::CaseGenInAreaNum(int targetBits, const CellList& area, GridCell cell, int selfIndex,
                               const TeamData& own, const TeamData& enemy) {
    int num = 0;
    for (const GridCell& d : area) {
        if (d.x == 0 && d.y == 0 && (targetBits & 2)) ++num;
        const CellHolders h = HoldersOn(cell.x + d.x, cell.y + d.y, selfIndex, own, enemy);
        num += h.own + h.enemy;
    }
    return num;
}

// With moveGen the general is put back on its recorded XY, which undoes a preview, and is then
// deselected. Without it, as after GotoGrid has sent the orders, both the model's place and
// nowSelGenData are kept. RefCanSel comes last because it reads nowSelGenData.
void MapLogic::ClearSelect(bool moveGen) {
    ClearSelGenFxObj();
    useSkillIndex = 0;
    View().SetRoute({});
    DisOKTipBut();
    BoardWindow::Current().showGenInfo(nullptr, 0);
    ClearGrid();
    View().ReturnMarker(goPointObj);
    goPointObj = 0;
    if (moveGen && nowSelGenData) {
        SetGenPos(*nowSelGenData, nowSelGenData->XY.x, nowSelGenData->XY.y, 0);
        nowSelGenData = nullptr;
    }
    BoardWindow::Current().setSkillButVisable(false, nullptr);
    nowAttXY.reset();
    View().ReturnMarker(nowSelObj);
    nowSelObj = 0;
    BoardWindow::Current().setAttAreaBtnType();
    RefCanSel();
}

void MapLogic::ClearGrid() {
    for (std::vector<BoardMarker>* list : {&canRunGridList, &canAttGridList}) {
        for (BoardMarker m : *list)
            if (m) AlphaOutGrid(m);
        list->clear();
    }
    ClearCanRunAreaGridList();
}

void MapLogic::ClearSelGenFxObj() {
    if (!selGenFxObj) return;
    View();
    platform::RoutineHost::Persistent().Start(DelayReturnIE(view_, selGenFxObj)).Detach();
    // Dropped at once so that a second clear does not hand the same marker back twice.
    selGenFxObj = 0;
}

// The fade starts later the farther the cell is from the centre, counted in cell steps. For (5,2)
// around (3,3) that is 2 + 1 - 1 = 2 delays with direction (1,-1); a direct neighbour starts
// without delay.
void MapLogic::AlphaInGrid(BoardMarker marker, int ox, int oy, int cx, int cy) {
    if (!marker) return;
    const int steps = std::abs(ox - cx) + std::abs(oy - cy) - 1;
    View().FadeIn(marker, WarBasicCfg::fightAlphaInGridDelayTime * static_cast<float>(steps), Sign(ox - cx),
                  Sign(oy - cy));
}

void MapLogic::AlphaOutGrid(BoardMarker marker) {
    if (marker) View().FadeOut(marker);
}

void MapLogic::RefCanSel() {
    if (!warData || warData->isEntrance == 0) return;
    const TeamDataPtr user = TeamAt(*warData, warData->userTeamIndex);
    if (!user) return;
    // The hints are hidden while a general with aiType below 1 is selected; selecting an AI-played
    // one leaves them on.
    const bool show =
        warData->nowRoundStep == warData->userTeamIndex && (!nowSelGenData || nowSelGenData->aiType >= 1);
    for (const GenDataPtr& g : user->genList) {
        if (!g) continue;
        if (show && !g->isRun && g->aiType <= 0)
            g->ShowCanSel();
        else
            g->DisCanSel();
    }
}

bool MapLogic::IsSelCanRunGen() {
    if (!nowSelGenData || !warData) return false;
    // Player-controlled: neither the general nor its side is played by the AI.
    const TeamDataPtr team = TeamAt(*warData, nowSelTeamIndex);
    return team && team->aiType == 0 && !nowSelGenData->isRun && nowSelGenData->aiType == 0 &&
           !BasicDataLogic::CaseGenVertigo(*nowSelGenData) && nowSelTeamIndex == warData->nowRoundStep;
}

bool MapLogic::IsSelGen() {
    return nowSelGenData != nullptr;
}

GenDataPtr MapLogic::GetNowSelGenData() {
    return nowSelGenData;
}

namespace {

// The element names of the confirm buttons by type, as their templates give them: the pool clears
// an instance's name when it takes it back, and a tip shown again without it answers no press.
constexpr std::array<const char*, 5> kOkTipButNames{"tipBtn", "tipBtn", "tipBtn|SkillTipBut", "tipBtn",
                                                    "tipBtn"};
static_assert(kOkTipButNames.size() == ZRPathData::okTipButsPath.size());

}  // namespace

// The old button must go first: DisOKTipBut relies on okTipButType still holding the old kind and
// resets it to -1. A kind outside okTipButsPath is stored and passed to the window but gets no
// button.
void MapLogic::ShowOKTipBut(int kind, int x, int y) {
    DisOKTipBut();
    okTipButType = kind;
    BoardWindow::Current().showOKTipButWindow(kind, x, y);
    platform::SceneObject* canvas = BoardWindow::Current().TipCanvasTr();
    if (canvas != nullptr && kind >= 0 && kind < static_cast<int>(ZRPathData::okTipButsPath.size()))
        if (platform::SceneObject* button =
                UIClass::GetUIComp_Buff(std::string(ZRPathData::okTipButsPath[kind]), canvas)) {
            okTipButObj = button->Handle();
            if (auto* ui = button->GetComponent<TezUIBase>(); ui != nullptr && ui->objName.empty())
                ui->SetObjName(kOkTipButNames[kind], false);
        }
    RefOKTipBut();
}

void MapLogic::DisOKTipBut() {
    BoardWindow::Current().disOKTipButWindow();
    if (okTipButType != -1) {
        // The handle can outlast its object, so the button is looked up again and goes back to the
        // pool only if it still exists.
        if (platform::SceneObject* button = AliveObject(okTipButObj)) UIClass::DisUIComp_Buff(button);
        okTipButObj.reset();
        okTipButType = -1;
    }
}

// Picks the anchor cell by kind, then projects it to the screen. The position is computed once per
// call, so it has to be called again after the board or the anchor moves.
void MapLogic::RefOKTipBut() {
    switch (okTipButType) {
        case -1:
            return;
        case 0:
        case 2:
        case 3:
        case 4:
            // A kind shown for a target follows it; without one it stays where it is.
            if (nowAttXY) okTipButXY = *nowAttXY;
            break;
        case 1:
            // Kind 1 confirms a move, so it sits on the cell the preview has reached, not on the
            // general's recorded XY.
            okTipButXY = nowSelMoveXY.Get();
            break;
        default:
            if (nowSelGenData) okTipButXY = nowSelGenData->XY;
    }
    platform::SceneObject* button = AliveObject(okTipButObj);
    platform::SceneObject* root = AliveObject(mapRootTr);
    platform::Camera* camera = platform::Camera::main();
    if (button == nullptr || root == nullptr || camera == nullptr) return;
    // The cell as the panned and zoomed board shows it, in the canvas's centred coordinates.
    const float scale = mapMoveAndScale ? mapMoveAndScale->GetNowScale() : 1.0f;
    // Zoom applies to the board position before the root's offset is added: a cell at x = 2 with
    // scale 1.5 and the root at x = 1 ends up at 2 * 1.5 + 1 = 4.
    const platform::Vector3 world =
        GetGridPos(okTipButXY.x, okTipButXY.y) * scale + root->GetTransform().Position();
    const platform::Vector3 screen = camera->WorldToScreenPoint(world);
    // Screen coordinates start at a corner, the canvas at its centre: on a width of 1920, a screen
    // x of 1200 becomes 1200 - 960 = 240.
    button->GetTransform().SetLocalPosition({screen.x - static_cast<float>(TezSceneBase::screenWidth) / 2,
                                             screen.y - static_cast<float>(TezSceneBase::screenHeight) / 2,
                                             0});
}

// Tests the recorded XY, not the cell the preview shows the general on. False when nothing is
// selected.
bool MapLogic::IsStand(int x, int y) {
    return StandsOn(nowSelGenData, x, y);
}

// ---- orders

JsonData MapLogic::CreatGotoGridJson(int x, int y, int nowRound, int teamIndex, int genIndex,
                                     bool moveRouteListClone) {
    // Refills the member moveRouteList as a side effect. The route is stored target first: going
    // from (1,1) to (3,1) over (2,1), the order carries (3,1), (2,1).
    moveRouteList = JsonData::NewArray();
    GetMoveRoute(x, y);
    // The route ends on the start cell, which the move leaves out.
    if (moveRouteList.Count() > 0) moveRouteList.RemoveAt(moveRouteList.Count() - 1);
    JsonData move = JsonData::NewObject();
    move.SetString("t", "move");
    move.SetInt("nowRound", nowRound);
    move.SetInt("teamIndex", teamIndex);
    move.SetInt("genIndex", genIndex);
    move.SetJsonData("moveRouteList",
                     moveRouteListClone ? TezJson::JsonObjectUtils::Clone(moveRouteList) : moveRouteList);
    // The move is wrapped in an array so that GetGotoGridJson can append a skill order behind it.
    JsonData orders = JsonData::NewArray();
    orders.AddJsonData(move);
    return orders;
}

// The parameter useSkillIndex hides the member of the same name, so the order carries what the
// caller passes.
JsonData MapLogic::GetAttJsonData(GridCell attXY, int nowRound, int teamIndex, int genIndex,
                                  int useSkillIndex) {
    JsonData skill = JsonData::NewObject();
    skill.SetString("t", "skill");
    skill.SetInt("nowRound", nowRound);
    skill.SetInt("teamIndex", teamIndex);
    skill.SetInt("genIndex", genIndex);
    skill.SetInt("useSkillIndex", useSkillIndex);
    skill.SetInt("attX", attXY.x);
    skill.SetInt("attY", attXY.y);
    return skill;
}

// The move comes first and the skill second, so the skill follows the walk. Without a target cell
// in nowAttXY the orders hold the move alone.
JsonData MapLogic::GetGotoGridJson(int x, int y) {
    const int nowRound = warData ? warData->nowRound : 0;
    JsonData orders = CreatGotoGridJson(x, y, nowRound, nowSelTeamIndex, nowSelGenIndex, false);
    if (nowAttXY)
        orders.AddJsonData(
            GetAttJsonData(*nowAttXY, nowRound, nowSelTeamIndex, nowSelGenIndex, useSkillIndex));
    return orders;
}

// teamIndex is the side whose turn it is, which need not be the player's.
JsonData MapLogic::GetRoundOverJson(const WarData& battle) {
    JsonData order = JsonData::NewObject();
    order.SetString("t", "roundOver");
    order.SetInt("nowRound", battle.nowRound);
    order.SetInt("teamIndex", battle.nowRoundStep);
    JsonData orders = JsonData::NewArray();
    orders.AddJsonData(order);
    return orders;
}

// Clearing first puts a previewed general back on its recorded cell. needRoundOver is dropped even
// when the game is over and no order is sent.
void MapLogic::RoundOverRun() {
    ClearSelect(true);
    needRoundOver = false;
    if (!isGameOver && warData) ServerToClient::DispatchOrders(GetRoundOverJson(*warData));
}

// ---- confirm and preview

bool MapLogic::CaseGotoGrid(int x, int y, bool force, bool isStandbyBut) {
    // Every caller selects a general first; without one there is nothing to move.
    if (!nowSelGenData || !warData) return false;
    // Choosing a cell takes two presses: the first on a new cell starts the preview and returns
    // true, the second on the same cell confirms. This branch returns false whether or not orders
    // go out, so true means only that a preview began.
    if (gotoGrid.x == x && gotoGrid.y == y) {
        if (nowAttXY && CaseSkillCD(useSkillIndex)) return false;
        // With this setting a move without a target cannot be confirmed by pressing the cell
        // again; it has to come through StandbyFun.
        if (WarBasicCfg::fightMoveOnlyStandbyBut && !nowAttXY && !isStandbyBut) return false;
        if (!skillAniStr.empty() && nowAttXY && useSkillIndex >= 0 &&
            useSkillIndex < static_cast<int>(nowSelGenData->skillIDArr.size())) {
            // The key joins general and skill, so id 12 with skill 305 gives 12_305. When
            // skillAniStr contains it, the video is shown and this call sends no orders.
            const std::string key = nowSelGenData->id + "_" + nowSelGenData->skillIDArr[useSkillIndex];
            if (skillAniStr.find(key) != std::string::npos) {
                BoardWindow::Current().showSkillVideo(x, y, key);
                return false;
            }
        }
        GotoGrid(x, y);
        return false;
    }
    SetGotoGrid(x, y);
    CaseMoveRoute(x, y);
    if (!goPointObj) goPointObj = View().TakeMarker(goPointPath);
    InitGridObj(goPointObj, nowSelGenData->XY.x, nowSelGenData->XY.y);
    // A preview still walking must be stopped before the next one starts, or two routines would
    // place the same model. nowSelMoveXY keeps the last cell it headed for, and the new walk
    // starts from there.
    movePreviewCor.Stop();
    InitGridObj(nowSelObj, x, y);
    // The move button belongs to the previous cell. Hiding it sets the kind to -1, which
    // DisMovePreview needs in order to show it again at the new one; buttons of other kinds stay.
    if (okTipButType == 1) DisOKTipBut();
    movePreviewCor = platform::RoutineHost::Persistent().Start(MovePreviewIE(nowSelGenData, force));
    Logger::Warning("可以行走到这里{0},{1}", x, y);
    return true;
}

// The orders are built before ClearSelect, which would wipe nowAttXY and useSkillIndex. Passing
// false leaves the general where the preview put it.
void MapLogic::GotoGrid(int x, int y) {
    ServerToClient::DispatchOrders(GetGotoGridJson(x, y));
    ClearSelect(false);
}

// Passing gotoGrid back guarantees the confirm branch of CaseGotoGrid, and the last argument lets
// a move without a target through.
void MapLogic::StandbyFun() {
    CaseGotoGrid(gotoGrid.x, gotoGrid.y, false, true);
}

void MapLogic::CaseMoveRoute(int x, int y) {
    moveRouteList = JsonData::NewArray();
    GetMoveRoute(x, y);
}

// Besides refilling the route, draws it as a line that ends at pos, the model's place between
// cells. The list is target first, so it is read backwards to run from the start.
void MapLogic::CaseMoveRoute(int x, int y, platform::Vector3 pos) {
    CaseMoveRoute(x, y);
    const platform::Vector3 lift{0, 0.01f, 0};
    std::vector<platform::Vector3> points;
    for (int i = moveRouteList.Count() - 1; i >= 0; --i) {
        const JsonData c = moveRouteList[i];
        points.push_back(GetGridPos(c["x"].ToInt(), c["y"].ToInt()) + lift);
    }
    points.push_back(pos + lift);
    const size_t n = points.size();
    if (n > 2) {
        const platform::Vector3 &a = points[n - 3], &b = points[n - 2], &c = points[n - 1];
        // While the model walks towards the last cell, pos lies before that cell, and the line
        // would overshoot and double back. For x values 0, 1, 0.4 on one row the middle point is
        // dropped, leaving 0 to 0.4. At a corner the three points share no axis and all stay.
        if ((a.x == b.x && b.x == c.x) || (a.z == b.z && b.z == c.z)) {
            points[n - 2] = c;
            points.pop_back();
        }
    }
    View().SetRoute(points);
}

platform::Routine MapLogic::MovePreviewIE(GenDataPtr gen, bool force) {
    if (!IsFastMode()) co_await platform::NextFrame();
    if (!warData || !gen) co_return;
    ClearCanRunAreaGridList();
    if (moveRouteList.IsArray() && moveRouteList.Count() > 0) {
        const GridCell dest{moveRouteList[0]["x"].ToInt(), moveRouteList[0]["y"].ToInt()};
        // If the preview already stands on the target there is no walk, yet the area and the
        // confirm button below are still refreshed.
        if (!(nowSelMoveXY == dest)) {
            if (force) {
                nowSelMoveXY = dest;
                SetGenPos(*gen, dest.x, dest.y, 0);
            } else {
                const int minX = warData->minX, minY = warData->minY;
                pathListTmp.clear();
                // From its recorded cell the general can follow moveRouteList directly. After an
                // earlier preview it stands elsewhere, so a path is searched from that cell. Paths
                // hold grid indices: with minX = -2, x = 3 is stored as 5, and MoveGenPreviewIE
                // adds minX back.
                if (nowSelMoveXY == gen->XY) {
                    for (const JsonData& c : moveRouteList.Elements())
                        pathListTmp.push_back(GridCell{c["x"].ToInt() - minX, c["y"].ToInt() - minY});
                } else {
                    FindPath(nowSelMoveXY.x - minX, nowSelMoveXY.y - minY, dest.x - minX, dest.y - minY);
                }
                // In fast mode the model is not moved; the engine's move result places it.
                if (!IsFastMode())
                    co_await MoveGenPreviewIE(gen, pathListTmp, WarBasicCfg::fightPlaySpeed[PlaySpeedIndex()],
                                              true, nullptr, -1, 1, 0);
            }
        }
    }
    ShowPuGongArea();
    DisMovePreview(gen);
}

// path is taken by value because the walk spans many frames, during which the caller's pathListTmp
// may be refilled. Its last entry is walked first.
platform::Routine MapLogic::MoveGenPreviewIE(GenDataPtr gen, std::vector<GridCell> path, float speed,
                                             bool caseMoveRoute, std::function<void(bool)> callBack,
                                             int cameraFollow, float aniSpeed, int back) {
    if (!warData || !gen) co_return;
    const WarDataPtr war = warData;
    const bool hasModel = ObjectOf(*gen) != nullptr;
    // 1 forces the camera to follow; -1 follows generals the player is not steering: another
    // side's, AI-played ones, or any in auto mode or a replay. Other values leave the camera
    // alone.
    const bool follow =
        cameraFollow == 1 ||
        (cameraFollow == -1 && (gen->flag != war->userTeamIndex || gen->aiType >= 1 || isAuto || isRePlay));
    // A walk whose model goes away ends false, so a script waiting for it goes on.
    const auto gone = [&callBack] {
        if (callBack) callBack(false);
    };
    // Without a model the walk starts where the preview left the general.
    platform::Vector3 at = GetGridPos(nowSelMoveXY.x, nowSelMoveXY.y);
    for (int i = static_cast<int>(path.size()) - 1; i >= 0; --i) {
        const GridCell c{path[i].x + war->minX, path[i].y + war->minY};
        // Set when the step begins, before the model arrives, so a walk stopped halfway counts as
        // being on the cell it was heading for.
        nowSelMoveXY = c;
        const auto object = ObjectOf(*gen);
        if (hasModel && !object) {
            gone();
            co_return;
        }
        // Starting from the model's actual position lets a walk that was interrupted between two
        // cells continue without a jump.
        const platform::Vector3 a = object ? board::internal::ObjectPosition(*object) : at;
        const platform::Vector3 b = GetGridPos(c.x, c.y);
        if (a.x == b.x && a.z == b.z) {
            if (hasModel) {
                co_await platform::NextFrame();
                if (!ObjectOf(*gen)) {
                    gone();
                    co_return;
                }
            }
        } else {
            gen->CaseToward(a, b);
            // Turns the facing by back quarter turns and keeps it within 0 to 3: facing 0 with
            // back -1 gives -1, then 3.
            gen->toward = ((gen->toward + back) % 4 + 4) % 4;
            gen->SetToward();
            if (hasModel) {
                // Time per cell falls as speed rises: a fightMoveGridFps of 90 at speed 2 gives 90
                // / 2 / 45 = 1. Unscaled time keeps the walk independent of the engine's time
                // scale.
                const double t = WarBasicCfg::fightMoveGridFps / static_cast<double>(speed) / 45.0;
                const double start = platform::Engine::UnscaledTime();
                for (double elapsed = 0; elapsed < t; elapsed = platform::Engine::UnscaledTime() - start) {
                    const platform::Vector3 pos = a + (b - a) * static_cast<float>(elapsed / t);
                    SetGenPos(*gen, pos);
                    if (gen->itemDicObj) refWarChessClickRect(gen->itemDicObj.get(), gen->adapt);
                    if (caseMoveRoute) CaseMoveRoute(c.x, c.y, pos);
                    if (follow) View().CenterOn(*gen, true);
                    co_await platform::NextFrame();
                    // The model can disappear during any wait, so it is looked up again after each
                    // one before it is touched.
                    if (!ObjectOf(*gen)) {
                        gone();
                        co_return;
                    }
                }
                // The loop ends without having drawn the full distance, so the model is set
                // exactly on the cell here.
                SetGenPos(*gen, b);
                if (caseMoveRoute) CaseMoveRoute(c.x, c.y, b);
            }
        }
        // Runs in the first pass only, so that later cells do not restart the animation.
        if (i == static_cast<int>(path.size()) - 1) View().PlayGenAni(*gen, "walk", aniSpeed);
        SetGenPos(*gen, c.x, c.y, 0);
        at = b;
    }
    View().PlayGenAni(*gen, "ready", 1);
    if (callBack) callBack(true);
}

// Runs at the end of MovePreviewIE itself, so the handle is replaced rather than stopped. The move
// button appears only when no other confirm button is up, which keeps one shown for a target.
void MapLogic::DisMovePreview(const GenDataPtr& gen) {
    if (gen) View().PlayGenAni(*gen, "ready", 1);
    movePreviewCor = platform::RoutineHandle();
    if (okTipButType == -1) ShowOKTipBut(1, nowSelMoveXY.x, nowSelMoveXY.y);
}

// Finds the general's counterpart in the trial battle by hash, among the living first and then the
// fallen, so a general killed in the trial is still found. Without a trial, team or match the
// given general comes back, so the result is null only for a null argument.
GenDataPtr MapLogic::GetGenDataAfterAct(const GenDataPtr& g) {
    if (!g || !tryRunWarData) return g;
    const TeamDataPtr team = TeamAt(*tryRunWarData, g->flag);
    if (!team) return g;
    if (GenDataPtr after = team->GetGenDataInGenList(g->hash)) return after;
    for (const GenDataPtr& dead : team->dieGenList)
        if (dead && dead->hash == g->hash) return dead;
    return g;
}

}  // namespace tez

// Reach floods, routes back to the start, shortest walks inside the reach, the basic-attack area
// markers and the danger overlay.
//
// The floods are written without recursion: the battle AI floods boards of up to 50 x 50 with
// hundreds of points, and each grid must equal the depth-first recursion's exactly (the tests
// compare both on random boards).
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "battle/board/BoardWindow.h"
#include "battle/board/MapLogic.h"
#include "config/tables/WarChessSkillCFG.h"
#include "core/Logger.h"
#include "core/json/JsonObjectUtils.h"
#include "core/state/ProgramState.h"

namespace tez {

using TezJson::JsonData;

namespace {

using WorkGrid = MapLogic::WorkGrid;
using CellList = MapLogic::CellList;

// Values of the reach grid below this stop a flood: blocked cells and other sides' generals.
constexpr int kStopBelow = -99;
// Team stride of another side's general in the reach grid.
constexpr int kTeamStride = 65536;
constexpr int kTeammate = -2;

bool InGrid(const WorkGrid& grid, int i, int j) {
    return i >= 0 && i < static_cast<int>(grid.size()) && j >= 0 && j < static_cast<int>(grid[i].size());
}

int* CellOf(WorkGrid& grid, int i, int j) {
    return InGrid(grid, i, j) ? &grid[i][j] : nullptr;
}

// Neighbour order of the recursive walks: three visits, then the loop goes on with (x, y - 1).
constexpr std::array<int, 4> kDX = {1, -1, 0, 0};
constexpr std::array<int, 4> kDY = {0, 0, 1, -1};

// Runs a walk shaped as `while (enter(x, y, v)) { walk(+x); walk(-x); walk(+y); y -= 1; v = ... }`
// with an explicit stack, so its order of writes is the recursion's. step(v, x, y) is the value
// handed to the cell (x, y) entered next.
template <class Enter, class Step>
void WalkDepthFirst(int x, int y, int v, Enter enter, Step step) {
    struct Frame {
        int x, y, v, k;
    };
    std::vector<Frame> stack;
    stack.push_back({x, y, v, 0});
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.k == 0) {
            if (!enter(f.x, f.y, f.v)) {
                stack.pop_back();
                continue;
            }
            f.k = 1;
        }
        if (f.k <= 3) {
            const int c = f.k - 1;
            ++f.k;
            const int nx = f.x + kDX[c], ny = f.y + kDY[c];
            const Frame child{nx, ny, step(f.v, nx, ny), 0};
            stack.push_back(child);
            continue;
        }
        f.v = step(f.v, f.x, f.y - 1);
        f.y -= 1;
        f.k = 0;
    }
}

// Reusable layers of the breadth-first floods, as (i, j) pairs (main thread only).
struct Layers {
    std::vector<int> now, next;
};

Layers& FloodLayers() {
    static ProgramState<Layers> layers{"MapLogicGrid.floodLayers"};
    return layers;
}

// The flood on a grid whose cells are all on the board, where every step costs 2: cells are
// written layer by layer from the most points down. A cell takes the first (largest) value it
// is offered, which is the value the recursion leaves in it last.
void StepCaseLayered(int n, int i0, int j0, WorkGrid& grid) {
    const int cols = static_cast<int>(grid.size());
    const int rows = cols > 0 ? static_cast<int>(grid[0].size()) : 0;
    Layers& L = FloodLayers();
    L.now.assign({i0, j0});
    auto offer = [&](int i, int j, int v) {
        int& b = grid[i][j];
        if (b >= v || b < kStopBelow) return;
        b = v;
        L.next.push_back(i);
        L.next.push_back(j);
    };
    for (int v = n - 2; v >= 0 && !L.now.empty(); v -= 2) {
        L.next.clear();
        for (size_t p = 0; p < L.now.size(); p += 2) {
            const int i = L.now[p], j = L.now[p + 1];
            if (i + 1 < cols) offer(i + 1, j, v);
            if (i > 0) offer(i - 1, j, v);
            if (j + 1 < rows) offer(i, j + 1, v);
            if (j > 0) offer(i, j - 1, v);
        }
        std::swap(L.now, L.next);
    }
}

// The grid has the board's shape, so no cell inside it costs the off-board price.
bool MatchesBoard(const WarData& w, const WorkGrid& grid) {
    const int cols = w.maxX - w.minX + 1, rows = w.maxY - w.minY + 1;
    if (static_cast<int>(grid.size()) != cols) return false;
    for (const auto& column : grid)
        if (static_cast<int>(column.size()) != rows) return false;
    return true;
}

// Writes every general of the teams other than teamIndex as -100 - 65536 t - i.
void MarkOtherTeams(const WarData& w, int teamIndex, WorkGrid& grid) {
    int base = -100;
    for (int t = 0; t < static_cast<int>(w.teamList.size()); ++t, base -= kTeamStride) {
        if (t == teamIndex || !w.teamList[t]) continue;
        const auto& gens = w.teamList[t]->genList;
        for (int i = 0; i < static_cast<int>(gens.size()); ++i) {
            if (!gens[i]) continue;
            if (int* cell = CellOf(grid, gens[i]->XY.x - w.minX, gens[i]->XY.y - w.minY)) *cell = base - i;
        }
    }
}

WorkGrid RouteCopy(const WarData& w, const WorkGrid& grid) {
    WorkGrid route = grid;
    BasicDataLogic::SetBlock(w, route);
    return route;
}

bool IsWholeBoardArea(const JsonData& area) {
    if (!area.ContainsKey("area")) return false;
    const JsonData paths = area["area"];
    return paths && paths.IsArray() && paths.Count() == 1 && paths[0] && paths[0].IsArray() &&
           paths[0].Count() == 1 && paths[0][0].GetInt(0) == -1;
}

// A cooldown skill counts when it is an active skill of mode 0, 1 or 9 ready at the side's next step.
bool ReadyForDanger(const JsonData& k, const GenData& gen, int slot, int nowRound) {
    if (WarChessSkillCFG::SkillType(k) != 0) return false;
    const int mode = WarChessSkillCFG::SkillMode(k, -1);
    if (mode != 0 && mode != 1 && mode != 9) return false;
    const int mp = WarChessSkillCFG::SkillMP(k);
    return mp >= 1 && gen.skillRunRound[slot] + mp < nowRound + (gen.flag == 0 ? 1 : 0);
}

// The hit cells of a skill aimed at offset d: every effect area that can hit an enemy, facing d.
CellList EffectCellsToward(const JsonData& k, GridCell d, const GenData& gen, const WarData& w) {
    CellList cells;
    if (!k.ContainsKey("effArr") || !k["effArr"].IsArray()) return cells;
    BasicDataLogic::InitCFG(false);
    for (const JsonData& eff : k["effArr"].Elements()) {
        const std::string runAreaID = TezJson::JsonObjectUtils::GetString(eff, "runAreaID", "");
        if (runAreaID.empty() || BasicDataLogic::areaCfg.IsNull() ||
            !BasicDataLogic::areaCfg.ContainsKey(runAreaID))
            continue;
        const JsonData area = BasicDataLogic::areaCfg[runAreaID];
        if ((TezJson::JsonObjectUtils::GetInt(area, "target", 0) & 8) == 0 || IsWholeBoardArea(area))
            continue;
        const bool reDirection = TezJson::JsonObjectUtils::GetInt(area, "reDirection", 0) > 0;
        CellList one;
        bool isAll = false;
        BasicDataLogic::GetAreaListFull(one, runAreaID, BasicDataLogic::GetDirection(reDirection, d), w,
                                        isAll, &gen.XY, nullptr, gen.flag);
        for (const GridCell& c : one) MapLogic::ListAddItemExcludeDuplicates(cells, c);
    }
    return cells;
}

struct DangerPiece {
    int n;
    float angle;
};

// Piece and turn by the closed sides: bit 0 -x, bit 1 -y, bit 2 +x, bit 3 +y.
constexpr std::array<DangerPiece, 16> kDangerPieces = {{
    {0, 0},     // none
    {1, 180},   // -x
    {1, 90},    // -y
    {2, 90},    // -x -y
    {1, 0},     // +x
    {5, 90},    // -x +x
    {2, 0},     // -y +x
    {3, -270},  // all but +y
    {1, 270},   // +y
    {2, 180},   // +y -x
    {5, 0},     // -y +y
    {3, -180},  // all but +x
    {2, 270},   // +x +y
    {3, -90},   // all but -y
    {3, 0},     // all but -x
    {4, 0},     // all four
}};

}  // namespace

// ---- reach

void MapLogic::StepCase(int stepNum, int x, int y, WorkGrid& grid) {
    if (!warData) return;
    const WarData& w = *warData;
    const int i0 = x - w.minX, j0 = y - w.minY;
    if (stepNum < 0 || !InGrid(grid, i0, j0)) return;
    if (MatchesBoard(w, grid)) {
        int& a = grid[i0][j0];
        if (a >= stepNum || a < kStopBelow) return;
        a = stepNum;
        StepCaseLayered(stepNum, i0, j0, grid);
        return;
    }
    // A grid of another shape may hold cells off the board, which cost 10000: walk as written.
    WalkDepthFirst(
        x, y, stepNum,
        [&](int cx, int cy, int n) {
            if (n < 0) return false;
            int* a = CellOf(grid, cx - w.minX, cy - w.minY);
            if (!a || *a >= n || *a < kStopBelow) return false;
            *a = n;
            return true;
        },
        [&](int n, int nx, int ny) { return n - BasicDataLogic::GetUseStepNum(w, nx, ny); });
}

MapLogic::WorkGrid MapLogic::GetRoutingGrid(int teamIndex, int stepNum, int sX, int sY) {
    if (!warData) return {};
    const WarData& w = *warData;
    WorkGrid grid = BasicDataLogic::GetSelGrid(w, -1);
    MarkOtherTeams(w, teamIndex, grid);
    if (int* start = CellOf(grid, sX - w.minX, sY - w.minY); start && *start != blockGridVal) *start = -1;
    StepCase(stepNum, sX, sY, grid);
    return grid;
}

const MapLogic::WorkGrid& MapLogic::GetCanRunGrid(int teamIndex, int genIndex, const TeamData& team,
                                                  const GenDataPtr& gen) {
    nowSelGenData = gen;
    nowSelTeamIndex = teamIndex;
    nowSelGenIndex = genIndex;
    if (!gen || !warData) {
        tmpGrid.clear();
        tmpGridRoute.clear();
        return tmpGrid;
    }
    CheckGenXY(*gen);
    nowSelMoveXY = gen->XY;
    tmpGrid = GetRoutingGrid(teamIndex, BasicDataLogic::GetStepNum(*gen), gen->XY.x, gen->XY.y);
    tmpGridRoute = RouteCopy(*warData, tmpGrid);
    for (const GenDataPtr& other : team.genList) {
        if (!other || other == gen) continue;
        CheckGenXY(*other);
        if (int* cell = CellOf(tmpGrid, other->XY.x - warData->minX, other->XY.y - warData->minY))
            *cell = kTeammate;
    }
    return tmpGrid;
}

MapLogic::WorkGrid MapLogic::GetCanRunGrid_DangerArea(int teamIndex, int, const TeamData&, const GenData& gen,
                                                      WorkGrid& route) {
    if (!warData) {
        route.clear();
        return {};
    }
    WorkGrid grid = BasicDataLogic::GetSelGrid(*warData, -1);
    MarkOtherTeams(*warData, teamIndex, grid);
    StepCase(BasicDataLogic::GetStepNum(gen), gen.XY.x, gen.XY.y, grid);
    route = RouteCopy(*warData, grid);
    return grid;
}

void MapLogic::CheckGenXY(GenData& gen) {
    if (!warData) return;
    gen.XY.x = std::clamp(gen.XY.x, warData->minX, std::max(warData->minX, warData->maxX));
    gen.XY.y = std::clamp(gen.XY.y, warData->minY, std::max(warData->minY, warData->maxY));
}

int MapLogic::GetTmpGrid(int x, int y) {
    if (!warData) return -1;
    const int i = x - warData->minX, j = y - warData->minY;
    return InGrid(tmpGridRoute, i, j) ? tmpGridRoute[i][j] : -1;
}

void MapLogic::GetMoveRoute(int x, int y) {
    if (moveRouteList.IsNull()) moveRouteList = JsonData::NewArray();
    while (true) {
        JsonData step = JsonData::NewObject();
        step.SetInt("x", x);
        step.SetInt("y", y);
        moveRouteList.AddJsonData(step);
        int v = GetTmpGrid(x, y);
        if (v == blockGridVal) {
            Logger::Error("检查一下啊，这个怎么有人在禁行里面：" + std::to_string(x) + ", " +
                          std::to_string(y));
            v = 0;
        }
        bool moved = false;
        for (int c = 0; c < 4 && !moved; ++c) {
            if (GetTmpGrid(x + kDX[c], y + kDY[c]) > v) {
                x += kDX[c];
                y += kDY[c];
                moved = true;
            }
        }
        if (!moved) return;
    }
}

// ---- shortest walk

void MapLogic::FindPath(int nowX, int nowY, int destX, int destY) {
    if (!warData) return;
    WorkGrid d = BasicDataLogic::GetSelGrid(*warData, -1);
    FindPathCase(d, nowX, nowY, 0);
    if (!InGrid(d, destX, destY)) return;
    FindPathListCase(d, destX, destY, d[destX][destY]);
}

// Distances from (x, y) inside the route grid's reach. The recursion relaxes a cell whenever it
// is offered a smaller distance, so it ends with the breadth-first distances written here.
void MapLogic::FindPathCase(WorkGrid& grid, int x, int y, int val) {
    auto open = [&](int i, int j, int v) {
        if (!InGrid(grid, i, j) || !InGrid(tmpGridRoute, i, j) || tmpGridRoute[i][j] < 0) return false;
        const int a = grid[i][j];
        if (a != -1 && a <= v) return false;
        grid[i][j] = v;
        return true;
    };
    if (!open(x, y, val)) return;
    Layers& L = FloodLayers();
    L.now.clear();
    L.now.push_back(x);
    L.now.push_back(y);
    for (int v = val + 1; !L.now.empty(); ++v) {
        L.next.clear();
        for (size_t p = 0; p < L.now.size(); p += 2) {
            for (int c = 0; c < 4; ++c) {
                const int ni = L.now[p] + kDX[c], nj = L.now[p + 1] + kDY[c];
                if (!open(ni, nj, v)) continue;
                L.next.push_back(ni);
                L.next.push_back(nj);
            }
        }
        std::swap(L.now, L.next);
    }
}

void MapLogic::FindPathListCase(const WorkGrid& grid, int x, int y, int val) {
    WalkDepthFirst(
        x, y, val,
        [&](int i, int j, int v) {
            if (!InGrid(grid, i, j)) return false;
            const int a = grid[i][j];
            if (a != v || a == -1) return false;
            if (!pathListTmp.empty()) {
                const GridCell last = pathListTmp.back();
                // A last cell outside this grid (a walk of another battle) compares as -1.
                const int lastVal = InGrid(grid, last.x, last.y) ? grid[last.x][last.y] : -1;
                if (v >= lastVal) return false;
            }
            pathListTmp.push_back(GridCell{i, j});
            return true;
        },
        [](int v, int, int) { return v - 1; });
}

// ---- area of the planned attack

void MapLogic::ShowPuGongArea() {
    ClearCanRunAreaGridList();
    if (!warData || isAuto || warData->nowRoundStep != warData->userTeamIndex) return;
    if (nowSelGenData && nowSelGenData->aiType >= 1) return;
    for (const GridCell& d : nowSelAreaList) {
        const GridCell c{nowSelMoveXY.x + d.x, nowSelMoveXY.y + d.y};
        if (!BasicDataLogic::CaseInArea(c.x, c.y, *warData)) continue;
        const int i = c.x - warData->minX, j = c.y - warData->minY;
        const int v = InGrid(tmpGrid, i, j) ? tmpGrid[i][j] : -1;
        if (v == blockGridVal) continue;
        const BoardMarker marker = View().TakeMarker(v < kStopBelow ? P_CanAtt : P_CanPG);
        InitGridObj(marker, c.x, c.y);
        canRunAreaGridList.push_back(marker);
        AlphaInGrid(marker, c.x, c.y, nowSelMoveXY.x, nowSelMoveXY.y);
    }
}

void MapLogic::ClearCanRunAreaGridList() {
    for (const BoardMarker marker : canRunAreaGridList)
        if (marker) AlphaOutGrid(marker);
    canRunAreaGridList.clear();
}

bool MapLogic::CaseInNowSelArea(GridCell cell) {
    if (tmpAttGrid.empty() || !warData) return false;
    const int i = cell.x - warData->minX, j = cell.y - warData->minY;
    return InGrid(tmpAttGrid, i, j) && tmpAttGrid[i][j] >= 0;
}

// ---- danger overlay

void MapLogic::ShowDangerArea() {
    if (dangerAreaIsShow) {
        for (const BoardMarker marker : dangerAreaGridList)
            tmpDangerDic[View().PathOf(marker)].push_back(marker);
        dangerAreaGridList.clear();
        dangerAreaIsShow = false;
        BoardWindow::Current().setAttAreaBtnType();
        return;
    }
    if (!warData) return;
    const int enemy = 1 - warData->userTeamIndex;
    if (enemy < 0 || enemy >= static_cast<int>(warData->teamList.size()) || !warData->teamList[enemy]) return;
    const TeamData& team = *warData->teamList[enemy];
    WorkGrid showGrid(std::max(0, warData->maxX - warData->minX + 1),
                      std::vector<int>(std::max(0, warData->maxY - warData->minY + 1), 0));
    tmpDangerAreaGrid = BasicDataLogic::GetSelGrid(*warData, -1);
    for (int i = 0; i < static_cast<int>(team.genList.size()); ++i) {
        if (team.genList[i]) GetdangerArea_Gen(enemy, i, team, *team.genList[i], showGrid);
    }
    GetdangerArea_Show(showGrid);
}

void MapLogic::ShowDangerArea_Ref() {
    if (!dangerAreaIsShow) return;
    ShowDangerArea();
    ShowDangerArea();
    ClearTmpDangerDic();
}

void MapLogic::ClearTmpDangerDic() {
    for (auto& [path, markers] : tmpDangerDic)
        for (const BoardMarker marker : markers) View().ReturnMarker(marker);
    tmpDangerDic.clear();
}

BoardMarker MapLogic::GetDangerObject(const std::string& path) {
    if (auto it = tmpDangerDic.find(path); it != tmpDangerDic.end() && !it->second.empty()) {
        const BoardMarker marker = it->second.back();
        it->second.pop_back();
        return marker;
    }
    return View().TakeMarker(path);
}

void MapLogic::GetdangerArea_Gen(int teamIndex, int genIndex, const TeamData& team, const GenData& gen,
                                 WorkGrid& showGrid) {
    if (!warData) return;
    const WarData& w = *warData;
    WorkGrid route;
    const WorkGrid g = GetCanRunGrid_DangerArea(teamIndex, genIndex, team, gen, route);
    BasicDataLogic::InitCFG(false);
    const GridCell self{gen.XY.x - w.minX, gen.XY.y - w.minY};
    for (int slot = 0; slot < static_cast<int>(gen.skillIDArr.size()); ++slot) {
        const std::string& id = gen.skillIDArr[slot];
        if (id.empty()) continue;
        if (BasicDataLogic::skillCfg.IsNull() || !BasicDataLogic::skillCfg.ContainsKey(id)) {
            Logger::Error("GetdangerArea_Gen: no skill " + id + " of " + gen.id);
            continue;
        }
        const JsonData k = BasicDataLogic::skillCfg[id];
        if (slot != 0 && !ReadyForDanger(k, gen, slot, w.nowRound)) continue;
        // A local list: the overlay must not replace the selected general's attack area.
        bool isAllArea = false;
        const CellList selArea =
            k.ContainsKey("selAreaID")
                ? BasicDataLogic::GetAreaArrList(k["selAreaID"], gen.toward, w, isAllArea, &gen.XY, gen.flag)
                : CellList{};
        BasicDataLogic::SetAttArea(w, tmpDangerAreaGrid, selArea, self.x, self.y, false, false, -1, -1);
        // The hit cells depend only on the aim offset.
        std::vector<CellList> hits;
        if (slot != 0)
            for (const GridCell& d : selArea) hits.push_back(EffectCellsToward(k, d, gen, w));
        for (int i = 0; i < static_cast<int>(g.size()); ++i) {
            for (int j = 0; j < static_cast<int>(g[i].size()); ++j) {
                if (!InGrid(route, i, j) || route[i][j] < 0 || (g[i][j] < 0 && g[i][j] != kTeammate))
                    continue;
                if (InGrid(showGrid, i, j)) showGrid[i][j] = 1;
                if (g[i][j] == kTeammate) continue;
                if (slot == 0) {
                    BasicDataLogic::SetAttArea(w, tmpDangerAreaGrid, selArea, i, j, false, false, -1, -1);
                    continue;
                }
                for (size_t a = 0; a < selArea.size(); ++a) {
                    const int ti = i + selArea[a].x, tj = j + selArea[a].y;
                    if (!InGrid(g, ti, tj) || g[ti][tj] == blockGridVal) continue;
                    BasicDataLogic::SetAttArea(w, tmpDangerAreaGrid, hits[a], ti, tj, false, false, -1, -1);
                }
            }
        }
    }
    for (int i = 0; i < static_cast<int>(g.size()); ++i) {
        for (int j = 0; j < static_cast<int>(g[i].size()); ++j) {
            const int v = g[i][j];
            if (!InGrid(tmpDangerAreaGrid, i, j) || tmpDangerAreaGrid[i][j] < 0) continue;
            if (v < 0 && v != blockGridVal && v != kTeammate && InGrid(showGrid, i, j)) showGrid[i][j] = 1;
        }
    }
}

void MapLogic::GetdangerArea_Show(const WorkGrid& showGrid) {
    if (!warData) return;
    for (int i = 0; i < static_cast<int>(showGrid.size()); ++i) {
        for (int j = 0; j < static_cast<int>(showGrid[i].size()); ++j) {
            if (showGrid[i][j] != 1) continue;
            const int x = i + warData->minX, y = j + warData->minY;
            float angle = 0;
            const std::string path = GetGridDangerPath(x, y, showGrid, angle);
            const BoardMarker marker = GetDangerObject(path);
            dangerAreaGridList.push_back(marker);
            InitGridObj(marker, x, y);
            View().TurnMarker(marker, angle + 180);
        }
    }
    dangerAreaIsShow = true;
    BoardWindow::Current().setAttAreaBtnType();
}

std::string MapLogic::GetGridDangerPath(int x, int y, const WorkGrid& showGrid, float& angle) {
    const int i = warData ? x - warData->minX : x, j = warData ? y - warData->minY : y;
    auto closed = [&](int ni, int nj) { return !InGrid(showGrid, ni, nj) || showGrid[ni][nj] == 1; };
    const int bits = (closed(i - 1, j) ? 1 : 0) | (closed(i, j - 1) ? 2 : 0) | (closed(i + 1, j) ? 4 : 0) |
                     (closed(i, j + 1) ? 8 : 0);
    const DangerPiece piece = kDangerPieces[bits];
    angle = piece.angle;
    return std::string(ZRPathData::gridsDangerPath.at(static_cast<size_t>(piece.n)));
}

bool MapLogic::ListAddItemExcludeDuplicates(CellList& list, GridCell cell) {
    if (std::find(list.begin(), list.end(), cell) != list.end()) return false;
    list.push_back(cell);
    return true;
}

}  // namespace tez

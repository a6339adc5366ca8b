// Board bounds, work grids, areas of skills, facings, placement and general lookups.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/BattleServices.h"
#include "battle/engine/SpecialObjectInfo.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/engine/WarData.h"
#include "battle/engine/internal/OrderKeys.h"
#include "core/CoreExceptions.h"
#include "core/Logger.h"
#include "core/json/JsonObjectUtils.h"
#include "core/state/ProgramState.h"

namespace tez {

using TezJson::JsonData;

namespace {

// Answers what the board holds: which cells exist, which are blocked or taken, which cells an area
// covers and which general stands where. Board coordinates start at minX and minY while work grids
// are indexed from zero, so code passes between the two by subtracting the minimum. FillSelGrid
// sizes a grid and stamps blocked cells, and FillBasicGrid then adds the generals. GetAreaList
// yields offsets from an origin, or board cells when it sets _isAllArea, and SetAttArea needs that
// same flag to read the list correctly. Path areas are remembered in AreaWalks while a steady
// scope lasts. At entrance the user's generals are placed first, and each enemy general then looks
// for a free cell around them.
constexpr int kGridShift = 0x10000;

// Being noreturn, it lets GetNewHash use its team pointer right after the null test without a
// further branch.
[[noreturn]] void ThrowIndex() {
    throw ArgumentOutOfRangeException("Index was outside the bounds of the array.");
}

// The step code turned by a facing; a code below 1 (no move) stays as it is.
int TurnStep(int code, int direction) {
    // Codes 1 to 4 run +x, +y, -x, -y, and each facing step turns them one place back. Code 1
    // under facing 1 gives (1 - 1 + 3) % 4 + 1 = 4, a step to -y; under facing 3 it gives 2, a
    // step to +y. The added 3 keeps the left side of the remainder from going negative for facings
    // 0 to 3.
    if (code < 1) return code;
    return ((code - direction + 3) % 4) + 1;
}

// A code outside 1 to 4 leaves the cell unchanged, so a path may hold a step that stays in place.
GridCell Step(GridCell at, int code) {
    switch (code) {
        case 1:
            return {at.x + 1, at.y};
        case 2:
            return {at.x, at.y + 1};
        case 3:
            return {at.x - 1, at.y};
        case 4:
            return {at.x, at.y - 1};
        default:
            return at;
    }
}

// A linear search keeps the list in the order cells were first reached, which a set would lose.
void AddUnique(BasicDataLogic::CellList& list, GridCell cell) {
    if (std::find(list.begin(), list.end(), cell) == list.end()) list.push_back(cell);
}

// The end cell of each path from `start`, each step turned when `turn`.
void WalkPaths(BasicDataLogic::CellList& list, const JsonData& paths, GridCell start, bool turn,
               int direction) {
    // Only the last cell of a path is kept, not the ones it crosses. An empty path therefore adds
    // `start` itself, and two paths that end on the same cell add it once.
    for (const JsonData& path : paths.Elements()) {
        GridCell at = start;
        for (const JsonData& code : path.Elements()) {
            at = Step(at, turn ? TurnStep(code.ToInt(), direction) : code.ToInt());
        }
        AddUnique(list, at);
    }
}

// The cells an area's paths reach from the origin, by area id and facing, while one steady scope
// lives (its table cannot change then): every try checks and runs the same few areas. The board's
// whole-board areas depend on where the generals stand and are never kept.
struct AreaWalks {
    // The facing is part of the key because a turned area ends on different cells for each one.
    // Cells are offsets from (0, 0), so one walk serves a general on any cell.
    struct Walk {
        int direction = 0;
        BasicDataLogic::CellList cells;
    };
    // The transparent hash, together with std::equal_to<>, lets find take a string_view without
    // building a std::string key.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    uint64_t scope = 0;
    const void* table = nullptr;
    // Each id holds one walk per facing asked for so far; GetAreaList adds a walk only after
    // finding none for that facing, so the inner search stays short.
    std::unordered_map<std::string, std::vector<Walk>, TextHash, std::equal_to<>> byId;

    // The walks of this scope and table, the ones of an earlier scope dropped.
    static AreaWalks* Current(uint64_t scope) {
        static ProgramState<AreaWalks> walks{"BasicDataLogicGrid.walks"};
        const void* table = BasicDataLogic::areaCfg.Identity();
        // Either a new scope or a new table makes the kept cells stale. Both marks are renewed
        // together with the clearing, or the next call would clear again or serve old cells.
        if (walks.scope != scope || walks.table != table) {
            walks.byId.clear();
            walks.scope = scope;
            walks.table = table;
        }
        return &walks.Get();
    }
};

// As WalkPaths of the same paths: their cells are unique and in the order they are first reached.
void AddWalk(BasicDataLogic::CellList& list, const BasicDataLogic::CellList& walk) {
    // An empty list can take the walk in one block because its cells are already unique; otherwise
    // each cell has to be checked against what the caller gathered before.
    if (list.empty()) {
        list.insert(list.end(), walk.begin(), walk.end());
        return;
    }
    for (const GridCell& cell : walk) AddUnique(list, cell);
}

// InitCFG runs before the table is looked at, so a null areaCfg here means there is still no table
// after that call, and it is reported as a missing key.
JsonData AreaEntry(const std::string& areaID) {
    BasicDataLogic::InitCFG(false);
    if (BasicDataLogic::areaCfg.IsNull()) {
        throw KeyNotFoundException("The given key '" + areaID + "' was not present in the dictionary.");
    }
    return BasicDataLogic::areaCfg[areaID];
}

// The whole-board mark is exactly one path holding exactly one code, -1: [[-1]]. A -1 inside a
// longer path is just a step that does not move.
bool IsWholeBoard(const JsonData& paths) {
    return paths.Count() == 1 && paths[0].Count() == 1 && paths[0][0].ToInt() == -1;
}

// The row test reads grid[i], so it has to come after both tests of i.
bool InGrid(const BasicDataLogic::WorkGrid& grid, int i, int j) {
    return i >= 0 && i < static_cast<int>(grid.size()) && j >= 0 && j < static_cast<int>(grid[i].size());
}

// A cell is usable when no general in a genList stands on it, it lies on the board, it is not in
// the block grid and, if asked, it is not an entrance cell.
bool Usable(int x, int y, const WarData& w, bool caseEntranceGrid) {
    return BasicDataLogic::GetXYGenNum(x, y, w) == 0 && BasicDataLogic::CaseInArea(x, y, w) &&
           !BasicDataLogic::CaseBlock(w, x, y) &&
           !(caseEntranceGrid && BasicDataLogic::CaseEntranceGrid(x, y, w.entranceGrid));
}

}  // namespace

// All four bounds are inclusive, so a board from 0 to 8 is nine cells wide. The arguments are
// board coordinates, not grid indexes.
bool BasicDataLogic::CaseInArea(int _x, int _y, const WarData& _warData) {
    return _warData.minX <= _x && _x <= _warData.maxX && _warData.minY <= _y && _y <= _warData.maxY;
}

bool BasicDataLogic::CaseBlock(const WarData& _warData, int _x, int _y) {
    // A board without a block grid has no blocked cells here. Blocks set by SpecialObjectInfo are
    // not consulted; those appear only in a grid that went through SetBlock.
    if (!_warData.blockGrid) return false;
    const GridCell cell{_x, _y};
    return std::find(_warData.blockGrid->begin(), _warData.blockGrid->end(), cell) !=
           _warData.blockGrid->end();
}

BasicDataLogic::WorkGrid BasicDataLogic::GetSelGrid(const WarData& _warData, int _val) {
    WorkGrid grid;
    FillSelGrid(_warData, _val, grid);
    return grid;
}

void BasicDataLogic::FillSelGrid(const WarData& _warData, int _val, WorkGrid& _grid) {
    // Bounds are inclusive, hence the + 1; reversed bounds give an empty grid instead of a
    // negative size.
    const int cols = std::max(0, _warData.maxX - _warData.minX + 1);
    const int rows = std::max(0, _warData.maxY - _warData.minY + 1);
    // The caller's grid is reused, so columns that already have the right height keep their
    // storage. Columns newly made by resize are empty and take the assign branch, unless the board
    // has no rows.
    _grid.resize(cols);
    for (std::vector<int>& column : _grid) {
        // The empty grid of every try's skill run: -1 is all bits set, one block store.
        if (_val == -1 && static_cast<int>(column.size()) == rows)
            std::memset(column.data(), 0xff, column.size() * sizeof(int));
        else
            column.assign(rows, _val);
    }
    // Blocks go in last, since the fill above overwrites every cell, including blocks left from an
    // earlier use of the grid.
    SetBlock(_warData, _grid);
}

BasicDataLogic::WorkGrid BasicDataLogic::GetBasicGrid(const WarData& _warData, int _val) {
    WorkGrid grid;
    FillBasicGrid(_warData, _val, grid);
    return grid;
}

void BasicDataLogic::FillBasicGrid(const WarData& _warData, int _val, WorkGrid& _grid) {
    // The generals are written after the blocks, so a general standing on a blocked cell shows as
    // the general.
    FillSelGrid(_warData, _val, _grid);
    for (int t = 0; t < static_cast<int>(_warData.teamList.size()); ++t) {
        for (const auto& g : _warData.teamList[t]->genList) {
            if (!g) continue;
            const int i = g->XY.x - _warData.minX;
            const int j = g->XY.y - _warData.minY;
            // A general outside the grid stops the fill with an exception, unlike a block outside
            // it, which SetBlock skips. The grid is then left partly filled.
            if (!InGrid(_grid, i, j)) ThrowIndex();
            // Team and hash share one number: team 1 with hash 3 is stored as 65539. The team can
            // be read back by division as long as hashes stay within 0 to 65535.
            _grid[i][j] = t * kGridShift + g->hash;
        }
    }
}

void BasicDataLogic::SetBlock(const WarData& _warData, WorkGrid& _tmpGridRoute) {
    if (_warData.blockGrid) {
        for (const GridCell& cell : *_warData.blockGrid) {
            const int i = cell.x - _warData.minX;
            const int j = cell.y - _warData.minY;
            if (InGrid(_tmpGridRoute, i, j)) _tmpGridRoute[i][j] = blockedCell;
        }
    }
    // Special objects add their blocks to the same grid after the block list.
    SpecialObjectInfo::SetBlock(_warData, _tmpGridRoute);
}

void BasicDataLogic::GetAreaList(const std::string& _areaID, CellList& _areaList, int _x, int _y, int _toward,
                                 const WarData& _warData, bool& _isAllArea, int& _targetVal,
                                 const GridCell* _selfXY, const WorkGrid* _tmpGrid, int _selfFlag) {
    // Without an area id the result is the one cell passed in, with target 2, and the area table
    // is not touched.
    if (_areaID.empty()) {
        _isAllArea = false;
        _targetVal = 2;
        _areaList.push_back(GridCell{_x, _y});
        return;
    }
    // The cells may come from a remembered walk, which carries no target, so the target is read
    // from the table entry separately.
    GetAreaListFull(_areaList, _areaID, _toward, _warData, _isAllArea, _selfXY, _tmpGrid, _selfFlag);
    _targetVal = AreaEntry(_areaID)["target"].ToInt();
}

void BasicDataLogic::GetAreaListFull(CellList& _areaList, const std::string& _areaID, int _direction,
                                     const WarData& _warData, bool& _isAllArea, const GridCell* _selfXY,
                                     const WorkGrid* _tmpGrid, int _selfFlag) {
    GetAreaList(_areaList, _areaID, _direction, _warData.minX, _warData.maxX, _warData.minY, _warData.maxY,
                _isAllArea, &_warData, _selfXY, _tmpGrid, _selfFlag);
}

// Cells are appended, so a caller may gather several areas in one list. Path areas give offsets
// from the origin and merge without duplicates; whole-board areas give board cells, pushed without
// a duplicate check.
void BasicDataLogic::GetAreaList(CellList& _areaList, const std::string& _areaID, int _direction, int _minX,
                                 int _maxX, int _minY, int _maxY, bool& _isAllArea, const WarData* _warData,
                                 const GridCell* _selfXY, const WorkGrid* _tmpGrid, int _selfFlag) {
    // Set before any return, so a remembered walk correctly reports false: whole-board areas are
    // not stored in the table of walks.
    _isAllArea = false;
    if (_areaID.empty()) return;
    AreaWalks* walks = nullptr;
    // A scope of 0 means nothing may be remembered, and `walks` then stays null for the rest of
    // the call.
    if (const uint64_t scope = SteadyScope(); scope != 0 && !areaCfg.IsNull()) {
        walks = AreaWalks::Current(scope);
        if (const auto it = walks->byId.find(std::string_view(_areaID)); it != walks->byId.end()) {
            for (const AreaWalks::Walk& walk : it->second) {
                if (walk.direction != _direction) continue;
                AddWalk(_areaList, walk.cells);
                return;
            }
        }
    }
    const JsonData area = AreaEntry(_areaID);
    const JsonData paths = area["area"];
    if (IsWholeBoard(paths)) {
        const int target = area["target"].ToInt();
        // With no war data there are no generals to choose from, and with all four low bits set
        // nobody is excluded; both cases take cells by position instead of by general.
        if (_warData == nullptr || (target & 15) == 15) {
            for (int x = _minX; x <= _maxX; ++x) {
                for (int y = _minY; y <= _maxY; ++y) {
                    // With an occupancy grid only occupied cells remain.
                    if (_tmpGrid != nullptr) {
                        const int i = x - _minX;
                        const int j = y - _minY;
                        // A negative grid entry drops the cell, so over a grid filled with -1 and
                        // then stamped with generals, the empty cells fall out.
                        if (!InGrid(*_tmpGrid, i, j) || (*_tmpGrid)[i][j] < 0) continue;
                    }
                    _areaList.push_back(GridCell{x, y});
                }
            }
        } else {
            // Bits 2 and 4 both depend on the acting general's cell: bit 2 adds it, and bit 4
            // without bit 2 must leave it out. The check throws before anything is appended.
            const bool needSelf = (target & 2) != 0 || (target & 4) != 0;
            if (needSelf && _selfXY == nullptr) {
                throw ArgumentException("A whole-board area of target " + std::to_string(target) +
                                        " needs the acting general's cell");
            }
            // Bit 8 takes the other side, which 1 - _selfFlag finds for sides 0 and 1. Target 12
            // lists the enemies first, then the own side without the acting general.
            if ((target & 8) != 0) {
                if (const TeamData* enemy = _warData->TeamAt(1 - _selfFlag)) {
                    for (const auto& g : enemy->genList) {
                        if (g) _areaList.push_back(g->XY);
                    }
                }
            }
            if ((target & 4) != 0) {
                if (const TeamData* own = _warData->TeamAt(_selfFlag)) {
                    for (const auto& g : own->genList) {
                        // With bit 2 also set, as in target 6, the acting general stays in the
                        // list through its place in genList.
                        if (!g || ((target & 2) == 0 && g->XY == *_selfXY)) continue;
                        _areaList.push_back(g->XY);
                    }
                }
            } else if ((target & 2) != 0) {
                // With bit 2 but not bit 4 the given cell is added directly, without looking for a
                // general on it.
                _areaList.push_back(*_selfXY);
            }
        }
        _isAllArea = true;
        return;
    }
    // JsonObjectUtils::GetInt(area, "reDirection", 0) without its key-path parse: every effect
    // of every try reads it.
    const JsonData reDirection = battle::internal::Member(area, "reDirection");
    // A missing reDirection counts as 0, and the area then keeps its authored orientation whatever
    // the facing.
    const bool turn = (reDirection.IsNull() ? 0 : reDirection.GetInt(0)) > 0;
    if (walks == nullptr) {
        WalkPaths(_areaList, paths, GridCell{0, 0}, turn, _direction);
        return;
    }
    // The walk goes into a list of its own because the caller's list may already hold cells of
    // other areas, which must not be remembered under this id.
    AreaWalks::Walk walk{_direction, {}};
    WalkPaths(walk.cells, paths, GridCell{0, 0}, turn, _direction);
    AddWalk(_areaList, walk.cells);
    walks->byId[_areaID].push_back(std::move(walk));
}

// Joins the areas of several ids. Duplicates between two ids are kept, since each id fills its own
// list before being appended.
BasicDataLogic::CellList BasicDataLogic::GetAreaArrList(const JsonData& _effAreaArr, int _direction,
                                                        const WarData& _warData, bool& _isAllArea,
                                                        const GridCell* _selfXY, int _selfFlag) {
    _isAllArea = false;
    CellList result;
    if (_effAreaArr.IsNull()) return result;
    for (const JsonData& id : _effAreaArr.Elements()) {
        CellList one;
        bool whole = false;
        GetAreaListFull(one, id.ToText(), _direction, _warData, whole, _selfXY, nullptr, _selfFlag);
        if (whole) {
            _isAllArea = true;
            // A whole-board area replaces everything gathered so far, and later ids are not read.
            // Mixing would put offsets and board cells in one list under a single _isAllArea flag.
            return one;
        }
        result.insert(result.end(), one.begin(), one.end());
    }
    return result;
}

void BasicDataLogic::GetAreaListByDirection(CellList& _areaList, const JsonData& area, int _direction) {
    // The walk starts one cell ahead of the origin and every step is turned. Facing 1 starts at
    // (0, -1), so a path of the single code 1 ends at (0, -2). A facing outside 0 to 3 starts at
    // the origin.
    GridCell front{0, 0};
    switch (_direction) {
        case 0:
            front = {1, 0};
            break;
        case 1:
            front = {0, -1};
            break;
        case 2:
            front = {-1, 0};
            break;
        case 3:
            front = {0, 1};
            break;
        default:
            break;
    }
    WalkPaths(_areaList, area, front, true, _direction);
}

void BasicDataLogic::SetAttArea(const WarData& _warData, WorkGrid& _tmpAttGrid, const CellList& _areaList,
                                int _x, int _y, bool _force, bool _isAllArea, int _nearX, int _nearY) {
    // Each marked cell stores the source it can be reached from, packed as x * 65536 + y; the
    // source (5, 2) is 327682. Here _x and _y are grid indexes, because offsets are added to them
    // and the sum is used as an index.
    const int value = _x * kGridShift + _y;
    const bool hasNear = _nearX >= 0 && _nearY >= 0;
    const int d0 = std::abs(_x - _nearX) + std::abs(_y - _nearY);
    for (const GridCell& entry : _areaList) {
        // Whole-board entries are board coordinates and lose the minimum; offsets are taken from
        // the source cell. A wrong flag shifts every mark.
        const int i = _isAllArea ? entry.x - _warData.minX : _x + entry.x;
        const int j = _isAllArea ? entry.y - _warData.minY : _y + entry.y;
        if (!CaseInArea(i + _warData.minX, j + _warData.minY, _warData) || !InGrid(_tmpAttGrid, i, j))
            continue;
        int& cell = _tmpAttGrid[i][j];
        // Blocked cells are passed over before _force is looked at, so forcing does not overwrite
        // them.
        if (cell == blockedCell) continue;
        bool write = cell < 0 || _force;
        if (!write && hasNear) {
            const int column = cell / kGridShift;
            const int row = cell & 0xFFFF;
            // The stored source gives way when it is at least as far from the near cell as the new
            // one, so on a tie the later source wins. With near (2, 2) and new source (3, 2), d0
            // is 1; a stored (5, 2) lies at distance 3 and is replaced.
            write = std::abs(column - _nearX) + std::abs(row - _nearY) >= d0;
        }
        if (write) cell = value;
    }
}

int BasicDataLogic::GetDirection(bool _reDirection, GridCell _xy) {
    if (!_reDirection) return 0;
    // Facings are 0 for +x, 1 for -y, 2 for -x and 3 for +y. Equal distances fall through to the
    // vertical choice: (2, 2) gives 3, (2, -2) gives 1, and (0, 0) also gives 1.
    if (std::abs(_xy.x) > std::abs(_xy.y)) return _xy.x >= 0 ? 0 : 2;
    return _xy.y >= 1 ? 3 : 1;
}

int BasicDataLogic::GetInitToward(const WarData& _warData, GridCell _XY) {
    const int l = _XY.x - _warData.minX;
    const int r = _warData.maxX - _XY.x;
    const int b = _XY.y - _warData.minY;
    const int t = _warData.maxY - _XY.y;
    // The result faces away from the nearest edge, into the board. On a 0..8 by 0..6 board the
    // cell (7, 3) has distances 7, 1, 3 and 3, so the right edge is nearest and the result is 2.
    // Ties are settled in the order left, right, bottom, top.
    if (l <= r && l <= b && l <= t) return 0;
    // The left distance needs no test here: the first line failed, so it is larger than the
    // smallest of the other three.
    if (r <= b && r <= t) return 2;
    if (b <= t) return 3;
    return 1;
}

// Counts across all teams, so a result above 1 means generals share the cell. Generals in
// dieGenList are not counted.
int BasicDataLogic::GetXYGenNum(int _x, int _y, const WarData& _warData) {
    int count = 0;
    for (const auto& team : _warData.teamList) {
        for (const auto& g : team->genList) {
            if (g && g->XY.x == _x && g->XY.y == _y) ++count;
        }
    }
    return count;
}

bool BasicDataLogic::CaseEntranceGrid(int _x, int _y, const JsonData& _entranceGrid) {
    if (_entranceGrid.IsNull() || !_entranceGrid.IsArray()) return false;
    for (const JsonData& cell : _entranceGrid.Elements()) {
        // Reading x or y may throw for a malformed entry; EntranceDoneCase catches that for each
        // general.
        if (cell["x"].ToInt() == _x && cell["y"].ToInt() == _y) return true;
    }
    return false;
}

std::optional<GridCell> BasicDataLogic::GetCoincideXY(int _x, int _y, const WarData& _warData,
                                                      bool _caseEntranceGrid) {
    if (Usable(_x, _y, _warData, _caseEntranceGrid)) return GridCell{_x, _y};
    // The near offsets are tried in their stored order, so that order decides which of several
    // free neighbours is chosen.
    for (const GridCell& d : nearXYArr) {
        if (Usable(_x + d.x, _y + d.y, _warData, _caseEntranceGrid)) return GridCell{_x + d.x, _y + d.y};
    }
    // Nothing free within two cells: the nearest usable board cell further out, never a taken or
    // off-board one (Chebyshev ring first, then Manhattan distance, then x and y).
    std::optional<GridCell> best;
    std::tuple<int, int, int, int> bestKey{};
    for (int x = _warData.minX; x <= _warData.maxX; ++x) {
        for (int y = _warData.minY; y <= _warData.maxY; ++y) {
            const int dx = x - _x;
            const int dy = y - _y;
            // Tuples compare from left to right. Seen from (4, 4), the cell (7, 4) has key (3, 3,
            // 3, 0) and (7, 7) has (3, 6, 3, 3), so the straight one wins.
            const std::tuple<int, int, int, int> key{std::max(std::abs(dx), std::abs(dy)),
                                                     std::abs(dx) + std::abs(dy), dx, dy};
            // Comparing keys first spares the Usable check, which walks every general, for cells
            // that could not win anyway. bestKey has meaning only once `best` is set.
            if (best && key >= bestKey) continue;
            if (!Usable(x, y, _warData, _caseEntranceGrid)) continue;
            best = GridCell{x, y};
            bestKey = key;
        }
    }
    return best;
}

void BasicDataLogic::EntranceDone(const JsonData& _jsonData, WarData& _warData) {
    const JsonData cells = _jsonData["XYData"];
    const TeamData* user = _warData.TeamAt(_warData.userTeamIndex);
    if (user != nullptr) {
        // Pairs and generals are matched by slot; the shorter of the two lists decides, and any
        // remaining generals keep their cells. An empty slot still uses up its pair.
        const int n = std::min(cells.Count(), static_cast<int>(user->genList.size()));
        for (int i = 0; i < n; ++i) {
            const JsonData pair = cells[i];
            if (user->genList[i]) user->genList[i]->XY = GridCell{pair[0].ToInt(), pair[1].ToInt()};
        }
    }
    // Runs after the user's generals have moved, so the enemy gives way to their new cells.
    EntranceDoneCase(_warData);
    _warData.isEntrance = 1;
}

void BasicDataLogic::EntranceDoneCase(WarData& _warData) {
    const TeamData* enemy = _warData.TeamAt(1 - _warData.userTeamIndex);
    if (enemy == nullptr) return;
    // Generals are settled one by one in list order: each sees the new cells of those before it
    // and the original cells of those after it.
    for (const auto& g : enemy->genList) {
        if (!g) continue;
        const GridCell remembered = g->XY;
        // Off the board while its own cell is judged, so it does not count as taking it.
        g->XY = GridCell{blockedCell, blockedCell};
        std::optional<GridCell> cell;
        try {
            // Passing true also keeps the enemy off the entrance cells, even where those are
            // empty.
            cell = GetCoincideXY(remembered.x, remembered.y, _warData, true);
        } catch (const std::exception& e) {
            // An entrance cell without whole x and y: the stage's own cell is kept, as the
            // evaluation keeps a deployment cell it cannot read.
            g->XY = remembered;
            Logger::Error("EntranceDoneCase: entrance cells unreadable, {0} stays at {1},{2}: {3}", g->id,
                          remembered.x, remembered.y, e.what());
            continue;
        }
        if (!cell) {
            g->XY = remembered;
            Logger::Error("EntranceDoneCase: no free cell for {0} at {1},{2}", g->id, remembered.x,
                          remembered.y);
            continue;
        }
        g->XY = *cell;
        // The data is updated for every placed general, but the scene object is moved only while
        // it still exists.
        if (!g->itemObj.expired()) BattleServices::setGenPos(*g, cell->x, cell->y);
    }
}

// Teams are asked in order and the first match is returned, or null when no team has the hash.
GenDataPtr BasicDataLogic::GetGenData(int _hash, const WarData& _warData) {
    for (const auto& team : _warData.teamList) {
        if (GenDataPtr g = team->GetGenData(_hash)) return g;
    }
    return nullptr;
}

GenDataPtr BasicDataLogic::GetGenData(int _x, int _y, const WarData& _warData) {
    const GenDataPtr TeamData::*unit = nullptr;
    // These x values are not positions: they select a team's special unit, and _y is then the team
    // index instead of a coordinate. A team that does not exist gives null.
    switch (_x) {
        case 99998:
            unit = &TeamData::kingSign;
            break;
        case 99996:
            unit = &TeamData::kingSign1;
            break;
        case 99999:
            unit = &TeamData::doctor;
            break;
        case 99997:
            unit = &TeamData::doctor1;
            break;
        default:
            break;
    }
    if (unit != nullptr) {
        const TeamData* side = _warData.TeamAt(_y);
        return side != nullptr ? side->*unit : nullptr;
    }
    for (const auto& team : _warData.teamList) {
        for (const auto& g : team->genList) {
            if (g && g->XY.x == _x && g->XY.y == _y) return g;
        }
    }
    return nullptr;
}

int BasicDataLogic::GetNewHash(const WarData& _warData, int _teamIndex) {
    const TeamData* side = _warData.TeamAt(_teamIndex);
    if (side == nullptr) ThrowIndex();
    int largest = -1;
    // Fallen generals count too, so a hash that belonged to one of them is not handed out again.
    // Living hashes 3 and 5 with a fallen 7 give 8.
    for (const auto* list : {&side->genList, &side->dieGenList}) {
        for (const auto& g : *list) {
            if (g) largest = std::max(largest, g->hash);
        }
    }
    // A team without any general starts at its own base value, which keeps the number ranges of
    // the teams apart.
    if (largest == -1) return _teamIndex * WarBasicCfg::flagHashStartVal;
    return largest + 1;
}

}  // namespace tez

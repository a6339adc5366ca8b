// Deployment on the entrance cells (placement, pick, drag with the push-aside, drop), the data
// error's message box and the reload of the battle window on the engine's copy.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "battle/board/BoardWindow.h"
#include "battle/board/MapLogic.h"
#include "battle/board/SkillShowGridFunction.h"
#include "battle/board/internal/BoardLookups.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/GenData.h"
#include "core/Logger.h"
#include "core/json/JsonReads.h"
#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/LiveComponent.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

using board::internal::TeamAt;
using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

// Stands in both coordinates of a general that has no cell yet. Unplaced needs both to match, so a
// general at (-999, 3) counts as standing somewhere.
constexpr int offBoard = -999;

struct EntranceCell {
    int x = 0, y = 0;
    std::string genID;
    // Stays empty when the entry gives no numeric facing. EntranceGrid then keeps the general's
    // own facing, which a default of 0 would overwrite.
    std::optional<int> toward;
};

// The battle's entrance cells in order; an entry that is not a cell object is logged and left
// out, so no general is ever put on it.
std::vector<EntranceCell> EntranceCells() {
    // Built anew from warData on each call, so a list replaced by ReEntranceGrid_WarChessAction
    // counts from the next call on. Indexes count good entries only: with a damaged entry between
    // two cells, the second cell has index 1, not 2.
    std::vector<EntranceCell> cells;
    const WarDataPtr& war = MapLogic::warData;
    if (!war || !war->entranceGrid || !war->entranceGrid.IsArray()) return cells;
    const JsonData& list = war->entranceGrid;
    for (int i = 0; i < list.Count(); ++i) {
        const JsonData entry = list[i];
        if (!entry || !entry.IsObject() || !JsonReads::IsNumber(entry["x"]) ||
            !JsonReads::IsNumber(entry["y"])) {
            Logger::Error("[MapLogic] entrance cell " + std::to_string(i) +
                          " is not a cell: " + (entry ? entry.ToJson() : std::string("null")));
            continue;
        }
        EntranceCell cell;
        cell.x = JsonReads::IntIfNumber(entry, "x", 0);
        cell.y = JsonReads::IntIfNumber(entry, "y", 0);
        cell.genID = JsonReads::TextIfText(entry, "genID");
        if (entry.ContainsKey("toward") && JsonReads::IsNumber(entry["toward"]))
            cell.toward = JsonReads::IntIfNumber(entry, "toward", 0);
        cells.push_back(std::move(cell));
    }
    return cells;
}

bool Unplaced(const GenData& g) {
    return g.XY.x == offBoard && g.XY.y == offBoard;
}

bool IsEntranceCell(int x, int y) {
    const std::vector<EntranceCell> cells = EntranceCells();
    return std::any_of(cells.begin(), cells.end(),
                       [&](const EntranceCell& c) { return c.x == x && c.y == y; });
}

TeamDataPtr UserTeam() {
    return MapLogic::warData ? TeamAt(*MapLogic::warData, MapLogic::warData->userTeamIndex) : nullptr;
}

void PlaceEffectAt(platform::Vector3 pos) {
    if (platform::SceneObject* fx = AliveObject(MapLogic::entranceSelFxObj))
        fx->GetTransform().SetLocalPosition(pos);
}

// The whole text must be one decimal int: "-1" passes, while "", " 2", "2x" and an overflowing
// number fail. On failure out may already be changed ("2x" leaves 2), so use it only after true.
bool ParseCellInt(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

}  // namespace

// Shows a marker on each entrance cell, then places the user's unplaced generals in two passes:
// reserved cells first, the lowest free ones after. Generals already on the board keep their
// cells.
void MapLogic::EntranceRun() {
    ClearSelect(true);
    entranceStart = true;
    if (!warData) return;
    const std::vector<EntranceCell> cells = EntranceCells();
    if (platform::SceneObject* root = AliveObject(mapRootTr)) {
        for (const EntranceCell& cell : cells) {
            platform::SceneObject* marker = UIClass::GetUIComp_Buff(std::string(entranceMarkerPath), root);
            // A marker that cannot be made costs only the display; the cell still takes a general,
            // since placement works from the cells list.
            if (marker == nullptr) continue;
            entranceGridList.push_back(marker->Handle());
            UIClass::StartRoutine(InitGridObjIE(marker->Handle(), cell.x, cell.y)).Detach();
        }
    }
    const TeamDataPtr team = UserTeam();
    if (!team) return;
    const int cellCount = static_cast<int>(cells.size());
    // Two cells with generals A and B and an NPC, all unplaced, give fighters 2, unplaced 3 and
    // needed 3, so the check below refuses. Fighters already on the board are counted too.
    int fighters = 0, unplaced = 0;
    for (const GenDataPtr& g : team->genList) {
        if (!g) continue;
        if (!g->isNPC) ++fighters;
        if (Unplaced(*g)) ++unplaced;
    }
    // Unplaced NPCs take cells too: a general left without one would go out off the board.
    const int needed = std::max(fighters, unplaced);
    // Refusing before the first placement leaves every general where it was, never half a team
    // deployed.
    if (cellCount < needed) {
        Logger::Error("可供布局的格子数量少于队伍部队数量，请检查关卡配置！入场格子数量：" +
                      std::to_string(cellCount) + "，武将数量：" + std::to_string(needed));
        return;
    }
    Logger::Warning("格子数量：" + std::to_string(cellCount));
    Logger::Warning("武将数量：" + std::to_string(team->genList.size()));

    // usedCells holds indexes into cells, placedGens indexes into genList. The latter also tells
    // at the end whether this run placed anybody.
    std::set<int> usedCells;
    std::set<int> placedGens;
    // Reservations must be settled first. If cell 0 names B and the team is A, B, a single pass
    // would give A the cell kept for B. Of two generals sharing an id, the second takes another
    // cell with that id or waits for the next pass.
    for (int i = 0; i < static_cast<int>(team->genList.size()); ++i) {
        const GenDataPtr& g = team->genList[i];
        if (!g || !Unplaced(*g)) continue;
        for (int c = 0; c < cellCount; ++c) {
            if (cells[c].genID.empty() || cells[c].genID != g->id || usedCells.count(c)) continue;
            usedCells.insert(c);
            placedGens.insert(i);
            EntranceGrid(c, g);
            break;
        }
    }
    for (int i = 0; i < static_cast<int>(team->genList.size()); ++i) {
        const GenDataPtr& g = team->genList[i];
        if (!g) continue;
        if (Unplaced(*g) && !placedGens.count(i)) {
            // A cell reserved for an id that nobody here claimed is free as well. The search stays
            // below cellCount: each used cell belongs to one unplaced general, and the check above
            // ensured as many cells as unplaced generals.
            int c = 0;
            while (usedCells.count(c)) ++c;
            usedCells.insert(c);
            placedGens.insert(i);
            EntranceGrid(c, g);
        }
        // Called for generals already standing too, and after EntranceGrid, which may just have
        // changed toward.
        g->SetToward();
    }
    if (placedGens.empty()) ClearEntrance();
}

// Puts the general on the cell with this index in the list from EntranceCells; on a bad index it
// logs and leaves the general untouched. Only the toward value is stored here, so the caller must
// run SetToward afterwards, as EntranceRun does.
void MapLogic::EntranceGrid(int entraIndex, const GenDataPtr& gen) {
    Logger::Warning("EntranceGrid.entraIndex: " + std::to_string(entraIndex));
    const std::vector<EntranceCell> cells = EntranceCells();
    if (entraIndex < 0 || entraIndex >= static_cast<int>(cells.size())) {
        Logger::Error("EntranceGrid出错：" + std::to_string(cells.size()));
        return;
    }
    if (!gen) return;
    const EntranceCell& cell = cells[entraIndex];
    gen->XY = GridCell{cell.x, cell.y};
    if (cell.toward) gen->toward = *cell.toward;
    SetGenPos(*gen, cell.x, cell.y, 0);
}

// Goes by XY, not by where the object is drawn, so a general being dragged is still found on the
// cell it came from. The first match in team order wins.
GenDataPtr MapLogic::CaseGen(int x, int y, int teamIndex) {
    const TeamDataPtr team = warData ? TeamAt(*warData, teamIndex) : nullptr;
    if (!team) return nullptr;
    for (const GenDataPtr& g : team->genList)
        if (g && g->XY.x == x && g->XY.y == y) return g;
    return nullptr;
}

// Handles a press or release on a cell during deployment. True means that a press was taken or the
// pick was kept; false means that the tap was refused, or the pick was dropped or put back.
bool MapLogic::CaseEntrance(int x, int y, bool isMouseUp) {
    if (!warData || isRePlay || warData->isEntrance != 0 || !BasicDataLogic::CaseInArea(x, y, *warData))
        return false;
    const int user = warData->userTeamIndex;
    const GenDataPtr occupant = CaseGen(x, y, user);
    if (!IsEntranceCell(x, y)) {
        // The dragged object returns to its cell but entranceSel stays, so the same general can
        // still be placed by the next tap.
        GenDataOldSelSetPos();
        GenDataPtr shown;
        for (int t = 0; t < static_cast<int>(warData->teamList.size()) && !shown; ++t)
            shown = CaseGen(x, y, t);
        BoardWindow::Current().showGenInfo(shown, 2);
        return false;
    }
    // isMouseUp is not asked here: with a pick held, a second press on another entrance cell moves
    // or swaps just as a release does.
    if (entranceSel) {
        const GridCell old = *entranceSel;
        const GenDataPtr picked = CaseGen(old.x, old.y, user);
        if (picked && occupant == picked) {
            GenDataOldSelSetPos();
            return true;
        }
        // Both generals were looked up before either XY changes; a later lookup could find the
        // wrong one on a shared cell. With A on (0,0) dropped on B at (1,0), A gets (1,0) and B
        // gets the old (0,0).
        if (picked) {
            picked->XY = GridCell{x, y};
            SetGenPosMoveTo(picked, x, y, 0);
        }
        if (occupant) {
            occupant->XY = old;
            SetGenPosMoveTo(occupant, old.x, old.y, 0);
        }
        ClearEntranceSel();
        if (!occupant) BoardWindow::Current().showGenInfo(nullptr, 2);
        return false;
    }
    if (isMouseUp) return false;
    if (occupant) {
        entranceSel = GridCell{x, y};
        // The old effect goes first, since its handle is overwritten below.
        ClearEntranceSelFxObj();
        if (platform::SceneObject* fx = SkillShowGridFunction::PlayEff(
                occupant.get(), std::string(ZRPathData::EntranceFx), 0, x, y, 0))
            entranceSelFxObj = fx->Handle();
    }
    BoardWindow::Current().showGenInfo(occupant, 2);
    return true;
}

// Moves only the objects; XY changes on the drop in CaseEntrance. Any object can therefore be put
// back by placing it from its XY.
void MapLogic::DragGenEntrance() {
    if (!warData || warData->isEntrance != 0 || !entranceSel) return;
    int nearVal = 0;
    const platform::Vector2 pointer = platform::Input::MousePosition();
    const GridCell cell = GetClickXY(pointer.x, pointer.y, 0, nearVal);
    if (cell.x < -100000 || !BasicDataLogic::CaseInArea(cell.x, cell.y, *warData)) return;
    const int user = warData->userTeamIndex;
    const GenDataPtr picked = CaseGen(entranceSel->x, entranceSel->y, user);
    const platform::Vector3 centre = GetGridPos(cell.x, cell.y);
    const platform::Vector3 point{clickPosTmp.x, centre.y, clickPosTmp.z};
    if (picked) SetGenPos(*picked, point);
    PlaceEffectAt(point);

    // The picked general is left out because its XY still names its starting cell; over that cell
    // it would otherwise push itself.
    GenDataPtr under;
    if (const TeamDataPtr team = UserTeam())
        for (const GenDataPtr& g : team->genList)
            if (g && g != picked && g->XY.x == cell.x && g->XY.y == cell.y) {
                under = g;
                break;
            }
    if (under) {
        // The neighbour moves to the far side of the centre from the pointer, further the closer
        // the pointer is. With gridSize 1, h is about 3.54; a pointer 1 off centre gives t 0.28
        // and k 1.27, a shift of 1.27, while 0.5 off gives a shift of about 1.52.
        const float dx = point.x - centre.x, dz = point.z - centre.z;
        const float h = 2.5f * warData->gridSize * std::sqrt(2.0f);
        const float t = h > 0 ? std::sqrt(dx * dx + dz * dz) / h : 0.0f;
        // Bounded near the centre, where the plain 1 / t would throw it off the board.
        const float k = 0.5f * (1 - t) / std::max(t, 0.05f);
        SetGenPos(*under, platform::Vector3{centre.x - k * dx, centre.y, centre.z - k * dz});
        if (under == nearDragPushGenData) return;
        // The pointer went straight from one neighbour to another, so the former one returns to
        // its cell before it is forgotten.
        if (nearDragPushGenData)
            SetGenPos(*nearDragPushGenData, nearDragPushGenData->XY.x, nearDragPushGenData->XY.y, 0);
        nearDragPushGenData = under;
        return;
    }
    // The remembered neighbour may date from an earlier drag and be the general now picked;
    // without the second test it would snap back to its cell while being dragged.
    if (nearDragPushGenData && nearDragPushGenData != picked)
        SetGenPos(*nearDragPushGenData, nearDragPushGenData->XY.x, nearDragPushGenData->XY.y, 0);
}

// Undoes a drag on screen: the picked object returns to its unchanged XY and the effect follows
// it. The pick itself is kept.
void MapLogic::GenDataOldSelSetPos() {
    if (!entranceSel || !warData) return;
    const GenDataPtr picked = CaseGen(entranceSel->x, entranceSel->y, warData->userTeamIndex);
    if (!picked) return;
    SetGenPos(*picked, picked->XY.x, picked->XY.y, 0);
    if (platform::SceneObject* o = AliveObject(picked->itemObj))
        PlaceEffectAt(o->GetTransform().LocalPosition());
}

void MapLogic::SetGenMoveToPos(int teamIndex) {
    const TeamDataPtr team = warData ? TeamAt(*warData, teamIndex) : nullptr;
    if (!team) return;
    for (const GenDataPtr& g : team->genList)
        if (g) SetGenPosMoveTo(g, g->XY.x, g->XY.y, 0);
}

void MapLogic::DataError() {
    MessageManager::ShowMsg(
        NAME, "客户端数据与服务器没有对齐，需要重置关卡。", [] { ReLoadGame(); }, "", "");
}

void MapLogic::ReLoadGame() {
    UIClass::StartRoutine(ReLoadGameIE()).Detach();
}

// Asks the window to close, polls until no module of that name is registered, and only then starts
// the two seconds. Without an open window it still reopens after the frame and the delay.
platform::Routine MapLogic::ReLoadGameIE() {
    if (TezModBase* mod = ModManage::GetModBaseByName("WarChessMod")) mod->ReleaseMeDelay(true);
    co_await platform::NextFrame();
    while (ModManage::GetModBaseByName("WarChessMod") != nullptr) co_await platform::NextFrame();
    co_await platform::WaitSeconds(2);
    Logger::Error("开始重新打开游戏模块。");
    openWarChessMod(std::string(BasicDataLogic::ResumeWarData));
}

void MapLogic::ReEntranceGrid_WarChessAction(const JsonData& action,
                                             const std::function<void(bool)>& callback) {
    const std::string text = JsonReads::TextIfText(action, "entranceGrid");
    JsonData cells = JsonData::NewArray();
    bool ok = !text.empty();
    std::string_view rest = text;
    // A trailing bar leaves one more, empty item, so "3,4|" is refused as a whole, while
    // "3,4|-1,2" gives two cells. Coordinates are not checked against the board.
    for (bool more = ok; ok && more;) {
        const size_t bar = rest.find('|');
        const std::string_view item = rest.substr(0, bar);
        more = bar != std::string_view::npos;
        if (more) rest = rest.substr(bar + 1);
        const size_t comma = item.find(',');
        int x = 0, y = 0;
        ok = comma != std::string_view::npos && ParseCellInt(item.substr(0, comma), x) &&
             ParseCellInt(item.substr(comma + 1), y);
        if (!ok) break;
        // Without genID or toward, these cells reserve nothing and leave facings alone when
        // EntranceCells reads them.
        JsonData cell = JsonData::NewObject();
        cell.SetInt("teamIndex", 0);
        cell.SetInt("x", x);
        cell.SetInt("y", y);
        cells.AddJsonData(cell);
    }
    if (!ok || !warData) {
        // The old cells stay: a damaged list would leave the team nowhere to stand.
        Logger::Error("[MapLogic] ReEntranceGrid: no battle or not \"x,y|x,y\": \"" + text + "\"");
        if (callback) callback(false);
        return;
    }
    warData->entranceGrid = cells;
    if (callback) callback(true);
}

}  // namespace tez

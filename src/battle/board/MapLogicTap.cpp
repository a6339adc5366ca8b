// The board's taps: on a cell, a general, an enemy, a skill button and the cells of a skill's
// selection area; cancelling; the next-general button and the default choice of the next general.
// Taps made during a replay, on cells off the board or on fallen generals do nothing.
#include <algorithm>
#include <climits>
#include <exception>
#include <string>
#include <vector>

#include "battle/board/BoardWindow.h"
#include "battle/board/MapLogic.h"
#include "battle/board/internal/BoardLookups.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/BattleServices.h"
#include "battle/engine/internal/SkillReads.h"
#include "config/LanguageCFG.h"
#include "config/tables/WarChessSkillCFG.h"
#include "core/Logger.h"
#include "core/json/JsonObjectUtils.h"
#include "platform/scene/Camera.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

using board::internal::ComplexWizardHashes;
using board::internal::GenAt;
using board::internal::ObjectOf;
using board::internal::SlotSkill;
using board::internal::TeamAt;
using TezJson::JsonData;
using TezJson::JsonObjectUtils;

namespace {

// The value must stay below -999: SkillClick takes a gotoGrid whose x is -999 or more as a real
// destination, and would otherwise aim from this cell.
constexpr GridCell kNoGotoGrid{-10000, -10000};

// An enemy on a cell is coded as -(team * 65536 + index) - 100, so team 1, index 0 gives -65636
// and the highest possible code is -100. The block value is ruled out by name, so a blocked cell
// is never decoded as a general.
bool IsEnemyValue(int v) {
    return v < -99 && v != MapLogic::blockGridVal;
}

// Restraint of troop types, attacker -> target: 0 -> 3, 1 -> 0, 2 -> 1, 3 -> 2.
bool Restrains(int attacker, int target) {
    // Adding 3 steps one type back without a negative remainder: attacker 0 gives 3, attacker 2
    // gives 5 % 4 = 1. The range check matters because a type 4 would otherwise also restrain 3.
    return attacker >= 0 && attacker <= 3 && target == (attacker + 3) % 4;
}

// The confirm button of a skill target: 3 for "mode" 2, 3 and 5, else 2.
int SkillTipKind(int mode) {
    return mode == 2 || mode == 3 || mode == 5 ? 3 : 2;
}

// Target bits of the area named by the skill's first "selAreaID"; 0 without one.
int SelAreaTarget(const JsonData& skill) {
    // Only the first id counts, even when the skill lists more. ClickSkillArea reads the bits as 1
    // for empty ground, 2 for the caster's stay cell, 4 for a teammate and 8 for an enemy, so a
    // result of 0 lets no cell be chosen.
    const JsonData ids = JsonObjectUtils::GetChild(skill, "selAreaID");
    if (ids.IsNull() || !ids.IsArray() || ids.Count() == 0) return 0;
    const std::string first = ids[0].ToText();
    const JsonData& areas = BasicDataLogic::areaCfg;
    if (areas.IsNull() || !areas.IsObject() || !areas.ContainsKey(first)) return 0;
    return JsonObjectUtils::GetInt(areas[first], "target", 0);
}

// The local pointer ends with the call, so the returned reference holds only as long as the battle
// itself keeps that team. A missing team gives one shared empty team, which spares the callers a
// null check.
const TeamData& TeamOrEmpty(const WarData& war, int index) {
    static const TeamData empty;
    const TeamDataPtr team = TeamAt(war, index);
    return team ? *team : empty;
}

int CellValue(const MapLogic::WorkGrid& grid, const WarData& war, int x, int y) {
    return battle::internal::GridAt(grid, war, x, y);
}

// The general's model stands outside the middle of the screen (0.15 to 0.85 of its width, 0.15
// to 0.8 of its height); without a model or a camera it is taken as in view.
bool OutsideFocusBox(const GenData& gen) {
    const std::shared_ptr<platform::SceneObject> object = ObjectOf(gen);
    platform::Camera* camera = platform::Camera::main();
    if (!object || camera == nullptr) return false;
    const platform::Vector3 p = camera->WorldToScreenPoint(object->GetTransform().Position());
    const float w = static_cast<float>(TezSceneBase::screenWidth),
                h = static_cast<float>(TezSceneBase::screenHeight);
    return p.x < 0.15f * w || p.x > 0.85f * w || p.y < 0.15f * h || p.y > 0.8f * h;
}

}  // namespace

// ---- a tap on a cell

void MapLogic::CaseClick(int x, int y, int nearVal) {
    // A tap is tried in a fixed order, and the first reading that fits ends it: a cell of the
    // aimed skill, a destination, an enemy in reach, the general standing there, then the
    // neighbour named by nearVal. Changing the order changes what a tap on an occupied cell means.
    if (!warData || isRePlay || !BasicDataLogic::CaseInArea(x, y, *warData)) return;
    if (IsSelCanRunGen()) {
        // While a skill is aimed every tap on the board goes to its area, so no cell can be taken
        // as a destination. Slot 0, the basic attack, does not count as aimed.
        if (useSkillIndex > 0) {
            ClickSkillArea(x, y);
            return;
        }
        const int v = GetTmpGrid(x, y);
        if (v >= 0) {
            // A target was chosen before, and gotoGrid may still hold the cell to hit it from.
            // Without the reset a tap on that very cell would pass for the confirming second tap
            // and send the move; CancelAttack relies on this.
            if (nowAttXY) {
                DisOKTipBut();
                nowAttXY.reset();
                SetGotoGrid(kNoGotoGrid.x, kNoGotoGrid.y);
            }
            const bool own = IsStand(x, y);
            // A second tap on the destination confirms it, but not while the preview walk still
            // runs. On the general's own cell one more tap is needed: the first sets selAndMove
            // and falls through to the return below, the next one confirms.
            if (gotoGrid == GridCell{x, y} && !movePreviewCor.IsRunning()) {
                if (!own || selAndMove) {
                    CaseGotoGrid(x, y, false, true);
                    return;
                }
                selAndMove = true;
                if (okTipButType == -1) ShowOKTipBut(1, x, y);
            }
            if (own && gotoGrid == GridCell{x, y}) {
                Logger::Warning("再次点击自己，保持选择状态，什么都不做。");
                return;
            }
            CaseGotoGrid(x, y, false, false);
            return;
        }
        // The value -2 is a teammate and goes straight on to the selection below. An enemy that
        // ClickEnemy refuses, for instance one out of reach, also falls through and is selected
        // like any other general.
        if (v != -2 && ClickEnemy(v, x, y)) return;
    }
    for (int t = 0; t < static_cast<int>(warData->teamList.size()); ++t) {
        const TeamDataPtr& team = warData->teamList[t];
        if (!team) continue;
        for (int i = 0; i < static_cast<int>(team->genList.size()); ++i) {
            const GenDataPtr& g = team->genList[i];
            if (!g || g->XY != GridCell{x, y}) continue;
            // The tap counts as used up even when the running preview keeps it from selecting, so
            // it never goes on to the neighbour or clears the selection.
            if (!movePreviewCor.IsRunning()) ClickGen(t, i, false);
            return;
        }
    }
    // Values 1 to 4 lean the tap toward +x, +y, -x or -y, so a tap on (3, 2) with 2 tries (3, 3).
    // With any other value, an empty cell that is no destination drops the selection.
    int nx = x, ny = y;
    switch (nearVal) {
        case 1:
            ++nx;
            break;
        case 2:
            ++ny;
            break;
        case 3:
            --nx;
            break;
        case 4:
            --ny;
            break;
        default:
            if (!movePreviewCor.IsRunning()) ClearSelect(true);
            return;
    }
    if (BasicDataLogic::GetGenData(nx, ny, *warData)) {
        // Passing 0 stops the search after one neighbour; keeping nearVal could carry the tap on
        // from cell to cell.
        CaseClick(nx, ny, 0);
        return;
    }
    if (!movePreviewCor.IsRunning()) ClearSelect(true);
}

// ---- generals and enemies

void MapLogic::ClickGen(int team, int index, bool needSetPosToCenter) {
    if (!warData) return;
    const TeamDataPtr side = TeamAt(*warData, team);
    const GenDataPtr g = side ? GenAt(*side, index) : nullptr;
    if (!battle::internal::Alive(g) || g->isDie) return;
    // Generals that fail this are still selected, only without the right to act: those of the
    // other side, those that have moved and those with a nonzero aiType.
    const bool canRun = team == warData->nowRoundStep && !g->isRun && g->aiType == 0;
    if (canRun) Logger::Warning("是当前出手的，尚未出手");
    if (needSetPosToCenter) View().CenterOn(*g, false);
    ClickReadyRun(team, index, canRun);
}

// True means the tap is used up, not that an attack was chosen: a tap during the preview walk
// returns true and changes nothing. False lets CaseClick go on and select the general on the cell.
bool MapLogic::ClickEnemy(int tmpGridVal, int x, int y) {
    if (!warData || isRePlay || !nowSelGenData || !IsEnemyValue(tmpGridVal)) return false;
    const WarData& war = *warData;
    // The attack grid holds, for each cell that can be hit, the cell to stand on, packed as column
    // * 65536 + row and counted from minX and minY. Below zero means it cannot be hit.
    const int a = CellValue(tmpAttGrid, war, x, y);
    if (a < 0) return false;
    if (movePreviewCor.IsRunning()) return true;
    // Undoes the cell code: -65636 gives 65536, which is team 1 and index 0.
    const int code = -tmpGridVal - 100;
    const TeamDataPtr side = TeamAt(war, code / 65536);
    const GenDataPtr enemy = side ? GenAt(*side, code % 65536) : nullptr;
    if (!battle::internal::Alive(enemy) || enemy->isDie) return false;
    // This must run before nowAttXY is overwritten. A new enemy drops the old destination and so
    // starts a fresh preview; for the same enemy gotoGrid stays on the stand cell, which turns the
    // CaseGotoGrid call at the end into the confirmation.
    if (!(nowAttXY && *nowAttXY == enemy->XY)) gotoGrid = kNoGotoGrid;
    nowAttXY = enemy->XY;
    useSkillIndex = 0;
    // With minX and minY at 0, the value 327682 is 5 * 65536 + 2, the cell (5, 2).
    const GridCell stand{a / 65536 + war.minX, a % 65536 + war.minY};
    // The call is handed only the stand cell, so the target and slot 0 are set before it.
    aiTryRun(warData, stand.x, stand.y, tryRunWarData);
    ShowOKTipBut(Restrains(nowSelGenData->adapt, enemy->adapt) ? 4 : 0, x, y);
    CaseGotoGrid(stand.x, stand.y, false, false);
    return true;
}

// ---- skills

bool MapLogic::CaseSkillCD(int slot) {
    // True means the skill is blocked. With MP 2 and a last use in round 3, rounds 3, 4 and 5 are
    // blocked and 6 is free, as 3 + 2 < 6. An MP of 0 or less means no cooldown, and a slot
    // outside the list counts as ready.
    if (!nowSelGenData || !warData || slot < 0 ||
        slot >= static_cast<int>(nowSelGenData->skillRunRound.size()))
        return false;
    const JsonData skill = SlotSkill(*nowSelGenData, slot);
    const int MP = WarChessSkillCFG::SkillMP(skill);
    const int r = nowSelGenData->skillRunRound[slot];
    if (MP <= 0 || r + MP < warData->nowRound) return false;
    Logger::Warning("客户端MapLogic判定，该技能[{0}]正在冷却中，无法使用：{1}, {2}",
                    WarChessSkillCFG::SkillName(skill), r, warData->nowRound);
    return true;
}

// Above zero exactly when CaseSkillCD would block the skill, so the two conditions must change
// together. With MP 2 and a use in round 3, round 4 gives 3 + 2 - 4 + 1 = 2 and round 6 gives 0.
// Without a battle the round counts as 0.
int MapLogic::GetSkillRoundLeftNum(const std::string& skillID, int skillRunRound) {
    const int MP = WarChessSkillCFG::SkillMP(battle::internal::SkillEntry(skillID));
    const int nowRound = warData ? warData->nowRound : 0;
    if (MP > 0 && skillRunRound + MP >= nowRound) return skillRunRound + MP - nowRound + 1;
    return 0;
}

// Each refusal returns before any aiming state is touched, so the selection, the destination and a
// chosen target survive it. True means the skill is now aimed, not that it was used.
bool MapLogic::SkillClick(int slot) {
    if (isRePlay) return false;
    if (!nowSelGenData || !warData) {
        Logger::Error("当前没有选择任何武将，不能执行技能。");
        return false;
    }
    const GenDataPtr g = nowSelGenData;
    const JsonData skill = SlotSkill(*g, slot);
    if (skill.IsNull()) {
        Logger::Error("[MapLogic] skill slot {0} of general {1} holds no skill", slot, g->id);
        return false;
    }
    const int type = WarChessSkillCFG::SkillType(skill);
    if (type == 1) {
        BattleServices::addFlyUpText(LanguageCFG::GetText("fight_clickPassiveSkillIntro"));
        return false;
    }
    // This comes before the check for unknown types, so a skill of a wrong type that is cooling
    // down is reported as cooling down.
    if (CaseSkillCD(slot)) {
        BattleServices::showMsg(std::string(NAME),
                                "技能 [" + WarChessSkillCFG::SkillName(skill) + "] 正在冷却中，无法使用！");
        return false;
    }
    if (type != 0) {
        Logger::Error("武将身上技能类型出错，居然不是主动也不是被动：" + std::to_string(type));
        return false;
    }
    // Under this buff only skills numbered up to uniqueIDPuGong_Max may be used; the limit itself
    // still passes.
    if (WarChessSkillCFG::SkillUniqueID(skill) > BasicDataLogic::uniqueIDPuGong_Max &&
        BasicDataLogic::CaseGenBuff_Index(*g, "buffB_JQ") >= 0) {
        BattleServices::showMsg(std::string(NAME), LanguageCFG::GetText("skillJQTips"));
        return false;
    }

    const WarData& war = *warData;
    // The skill is aimed from the previewed destination when there is one, otherwise from the
    // general's own cell. The orders go out only on confirmation, so g->XY is still the old cell
    // here.
    skillGenStayPos = gotoGrid.x >= -999 ? gotoGrid : g->XY;
    const int bits = SelAreaTarget(skill);
    tmpSkillGrid = BasicDataLogic::GetSelGrid(war, -1);
    bool allArea = false;
    nowSelAreaList.clear();
    try {
        nowSelAreaList = BasicDataLogic::GetAreaArrList(JsonObjectUtils::GetChild(skill, "selAreaID"),
                                                        g->toward, war, allArea, &g->XY, g->flag);
    } catch (const std::exception& e) {
        // A bad area is logged and treated as empty. The list is cleared because the call may have
        // filled part of it before it threw.
        Logger::Error("{0}", e.what());
        nowSelAreaList.clear();
        allArea = false;
    }
    isAllArea = allArea;
    ClearGrid();
    // From here on CaseClick sends taps to ClickSkillArea. An older target is dropped below so
    // that the first tap in the area chooses a cell and cannot count as confirming one.
    useSkillIndex = slot;
    DisOKTipBut();
    nowAttXY.reset();

    // Work grids are indexed from 0, while cells on the board start at minX and minY. The loop
    // below adds the offsets back before it compares or logs a cell.
    const int si = skillGenStayPos.x - war.minX, sj = skillGenStayPos.y - war.minY;
    BasicDataLogic::SetAttArea(war, tmpSkillGrid, nowSelAreaList, si, sj, false, isAllArea, -1, -1);
    const TeamData& own = TeamOrEmpty(war, nowSelTeamIndex);
    const TeamData& enemy = TeamOrEmpty(war, 1 - nowSelTeamIndex);
    int marked = 0;
    GridCell only{0, 0};
    for (int i = 0; i < static_cast<int>(tmpSkillGrid.size()); ++i) {
        for (int j = 0; j < static_cast<int>(tmpSkillGrid[i].size()); ++j) {
            // A value of 0 or more lies in the area. Cells without a fitting target are marked
            // too, in the other look, so the player sees the whole reach.
            if (tmpSkillGrid[i][j] < 0) continue;
            const GridCell cell{i + war.minX, j + war.minY};
            const bool target = CaseGenInArea(bits, selfList, cell, nowSelGenIndex, own, enemy);
            canAttGridList.push_back(
                board::internal::PlaceFaded(target ? P_CanSkillRun : P_CanSkill, war, i, j, si, sj));
            ++marked;
            only = cell;
        }
    }
    // This counts the cells of the area, not the targets, so ClickSkillArea may still refuse the
    // one cell. The tap comes last because it reads the skill grid, the stay cell and
    // useSkillIndex set above.
    if (marked == 1) {
        Logger::Warning("技能可选区域只有一个，直接帮用户点击：" + std::to_string(only.x) + "," +
                        std::to_string(only.y));
        ClickSkillArea(only.x, only.y);
    }
    return true;
}

// The first tap on an allowed cell makes it the target and shows the outcome; the second tap on
// the same cell confirms. A tap on another allowed cell moves the target.
void MapLogic::ClickSkillArea(int x, int y) {
    if (!warData || isRePlay || !nowSelGenData) return;
    const WarData& war = *warData;
    if (CellValue(tmpSkillGrid, war, x, y) < 0) {
        BoardWindow::Current().cancelSkillAreaBut();
        Logger::Warning("点了技能选择区域外，取消技能选择。");
        return;
    }
    const GenDataPtr g = nowSelGenData;
    const JsonData skill = SlotSkill(*g, useSkillIndex);
    const int bits = SelAreaTarget(skill);
    const int v = GetTmpGrid(x, y);
    bool allowed = false;
    bool hitsEnemy = false;
    // Ground is tried first and covers any value from -1 up. Only when it does not apply are the
    // caster, teammates and enemies looked at, and only the enemy case sets hitsEnemy.
    if ((bits & 1) && v >= -1) {
        Logger::Info("可以选空地");
        allowed = true;
    } else {
        // The caster is looked for on the stay cell, since during a preview that is where it will
        // stand when the skill runs.
        if ((bits & 2) && skillGenStayPos == GridCell{x, y}) {
            Logger::Info("可以选自己");
            allowed = true;
        }
        if ((bits & 4) && v == -2) {
            Logger::Info("可以选友军");
            allowed = true;
        } else if ((bits & 8) && IsEnemyValue(v)) {
            Logger::Info("可以选敌人");
            allowed = true;
            hitsEnemy = true;
        }
    }
    // The return comes before nowAttXY is touched, so a tap on a cell without a target keeps the
    // earlier choice and its button.
    if (!allowed) {
        Logger::Warning("当前区域不存在可以打的对象，什么都不做。");
        return;
    }
    const int mode = WarChessSkillCFG::SkillMode(skill, 0);
    const int gridType = hitsEnemy || mode == 0 || mode == 1 ? 1 : 0;
    if (nowAttXY) {
        if (*nowAttXY == GridCell{x, y}) {
            // Setting gotoGrid to the stay cell first makes the following call read as a second
            // tap on the destination, which sends the orders.
            gotoGrid = skillGenStayPos.Get();
            CaseGotoGrid(skillGenStayPos.x, skillGenStayPos.y, false, false);
            return;
        }
        DisOKTipBut();
        nowAttXY.reset();
    }
    nowAttXY = GridCell{x, y};
    aiTryRun(warData, skillGenStayPos.x, skillGenStayPos.y, tryRunWarData);
    ShowOKTipBut(SkillTipKind(mode), x, y);

    nowSkillRunAreaList.clear();
    // SkillClick left the flag of the selection area here. It now has to describe the effect area,
    // because ShowSkillRunArea uses it to tell offsets from board cells.
    isAllArea = false;
    // The general turns before the loop because its new direction goes into each area lookup.
    g->CaseToward(GetGridPos(skillGenStayPos.x, skillGenStayPos.y), GetGridPos(x, y));
    g->SetToward();
    const JsonData effArr = JsonObjectUtils::GetChild(skill, "effArr");
    for (int i = 0; !effArr.IsNull() && effArr.IsArray() && i < effArr.Count(); ++i) {
        const JsonData eff = effArr[i];
        const std::string runAreaID = JsonObjectUtils::GetString(eff, "runAreaID", "");
        // An effect shows its cells only with a showRunArea above 0 and an area id; a skill
        // without such an effect still gets its target and button.
        if (JsonObjectUtils::GetInt(eff, "showRunArea", 0) <= 0 || runAreaID.empty()) continue;
        try {
            BasicDataLogic::GetAreaListFull(nowSkillRunAreaList, runAreaID, g->toward, war, isAllArea, &g->XY,
                                            nullptr, g->flag);
        } catch (const std::exception& e) {
            // A failing effect is logged and the loop goes on, so the areas of the other effects
            // still show.
            Logger::Error("{0}", e.what());
        }
    }
    ShowSkillRunArea(gridType);
}

// Old markers go first, so without a target the call merely clears them.
void MapLogic::ShowSkillRunArea(int gridType) {
    ClearCanRunAreaGridList();
    if (!warData || !nowAttXY) return;
    const WarData& war = *warData;
    for (const GridCell& c : nowSkillRunAreaList) {
        // Unless the area spans the board, its cells are offsets from the target: (0, 0) with the
        // target (3, 3) marks (3, 3).
        const GridCell cell = isAllArea ? c : GridCell{c.x + nowAttXY->x, c.y + nowAttXY->y};
        if (!BasicDataLogic::CaseInArea(cell.x, cell.y, war) || GetTmpGrid(cell.x, cell.y) == blockGridVal)
            continue;
        const BoardMarker marker = View().TakeMarker(gridType == 1 ? P_CanAtt : P_OurSkill);
        InitGridObj(marker, cell.x, cell.y);
        canRunAreaGridList.push_back(marker);
        AlphaInGrid(marker, cell.x, cell.y, nowSelMoveXY.x, nowSelMoveXY.y);
    }
}

// The stay cell is copied before the state is cleared. Selecting the general again relies on
// ClearSelect leaving the team and general indexes as they were.
bool MapLogic::CancelSkillArea() {
    if (useSkillIndex <= 0) return false;
    const GridCell stay = skillGenStayPos;
    ClearSelect(true);
    ClickReadyRun(nowSelTeamIndex, nowSelGenIndex, true);
    // Without a destination the next call starts a new preview to the stay cell and cannot be
    // taken for its confirmation.
    gotoGrid = kNoGotoGrid;
    CaseGotoGrid(stay.x, stay.y, true, false);
    return true;
}

// Works by tapping the destination again: CaseClick sees a chosen target, drops it and previews
// the move afresh, so no order goes out.
void MapLogic::CancelAttack() {
    if (gotoGrid.x >= noGotoGrid) CaseClick(gotoGrid.x, gotoGrid.y, 0);
}

// Only the length of skillIDArr is checked, so the other four slot lists must be at least as long.
// Without an anchor no tip is created, but showSkillDetail still gets the skill's values.
bool MapLogic::ShowIndexSkillDetail(int slot, const platform::SceneObject* anchor) {
    if (!nowSelGenData || slot < 0 || slot >= static_cast<int>(nowSelGenData->skillIDArr.size()))
        return false;
    const GenData& g = *nowSelGenData;
    SkillDetail detail{g.skillIDArr[slot], g.skillLvArr[slot], g.skillRunRound[slot], g.skillAddIDArr[slot],
                       g.skillAddLvArr[slot]};
    if (anchor != nullptr)
        detail.tip = UIClass::CreatTopTip(anchor, std::string(skillDetailPath), 0.5f, 0, 0.5f, 0);
    if (detail.tip != nullptr) {
        // Square, 0.45 of the battle window's width.
        const platform::SceneObject* window = ModManage::GetModByName("WarChessMod");
        const auto* windowRect = window != nullptr
                                     ? dynamic_cast<const platform::RectTransform*>(&window->GetTransform())
                                     : nullptr;
        if (auto* rect = dynamic_cast<platform::RectTransform*>(&detail.tip->GetTransform());
            rect && windowRect) {
            const float side = 0.45f * windowRect->GetRect().width;
            rect->SetSizeDelta({side, side});
        }
    }
    // Depends on the shape of the screen only: 1600 x 900 gives 900 * 25.3125 / 1600, about 14.24.
    // The check avoids dividing by a width of 0.
    if (TezSceneBase::screenWidth > 0)
        detail.layoutWidthPercent = static_cast<float>(TezSceneBase::screenHeight) * 25.3125f /
                                    static_cast<float>(TezSceneBase::screenWidth);
    showSkillDetail(detail);
    return true;
}

// ---- the next general

void MapLogic::SelNextGen() {
    if (!warData || isRePlay) return;
    const TeamDataPtr team = TeamAt(*warData, warData->nowRoundStep);
    if (!team || team->genList.empty()) return;
    const int n = static_cast<int>(team->genList.size());
    // With -1 the first step lands on index 0. This also holds when the selected general belongs
    // to the other side and is not found in the list.
    int position = -1;
    if (nowSelGenData) {
        const auto it = std::find(team->genList.begin(), team->genList.end(), nowSelGenData);
        if (it != team->genList.end()) position = static_cast<int>(it - team->genList.begin());
    }
    // Going up to n brings the search back to the selected general last. Of four generals with
    // index 2 selected, the order is 3, 0, 1, 2. If nobody can act, the selection stays untouched.
    for (int i = 1; i <= n; ++i) {
        const int index = (position + i) % n;
        const GenDataPtr g = team->genList[index];
        if (!battle::internal::Alive(g) || g->isRun || g->aiType >= 1) continue;
        ClearSelect(true);
        ClickReadyRun(warData->nowRoundStep, index, true);
        View().CenterOn(*g, false);
        return;
    }
}

void MapLogic::DefSelectGen() {
    if (movePreviewCor.IsRunning() || !warData) return;
    // Before the fight starts this only moves the camera and selects nobody.
    if (warData->isEntrance == 0) {
        const TeamDataPtr user = TeamAt(*warData, warData->userTeamIndex);
        if (!user || user->genList.empty() || !user->genList[0])
            Logger::Error("搞毛线啊，怎么会我方一个人都没有！");
        else
            View().CenterOn(*user->genList[0], false);
        return;
    }
    const TeamDataPtr team = TeamAt(*warData, warData->nowRoundStep);
    if (!team) return;
    // With needRoundOver set the player's own generals are passed over, but the AI's still act
    // before the step ends. Each call brings up one general at most.
    if (!needRoundOver && DefSelectGenRun(*team, false)) return;
    if (DefSelectGenRun(*team, true)) return;
    RoundOverRun();
}

// Returns indexes into the team's list, not generals. Those with a skill that isAtTheEnd names
// come after all the others, and the empty functions are allowed.
std::vector<int> MapLogic::DefSelectGenList(const TeamData& team, bool caseAI, bool shuffle,
                                            const std::function<bool(std::string_view)>& isAtTheEnd,
                                            const std::function<bool(const GenData&)>& skip, int maxEach) {
    std::vector<int> first, last;
    for (int i = 0; i < static_cast<int>(team.genList.size()); ++i) {
        const GenData* gen = team.genList[i].get();
        if (gen == nullptr || gen->isRun || (skip && skip(*gen))) continue;
        const bool playerControlled = gen->aiType == 0 && team.aiType == 0;
        // Player control needs aiType 0 on both the general and its team. With caseAI false the
        // others are skipped; with caseAI true the player's own are.
        if (playerControlled == caseAI) continue;
        const bool atTheEnd =
            isAtTheEnd && std::any_of(gen->skillIDArr.begin(), gen->skillIDArr.end(),
                                      [&](const std::string& id) { return !id.empty() && isAtTheEnd(id); });
        std::vector<int>& group = atTheEnd ? last : first;
        // The cap holds for each group by itself and before shuffling, so the result can have
        // twice maxEach entries, and the list order decides who is cut.
        if (static_cast<int>(group.size()) < maxEach) group.push_back(i);
    }
    // Each group is shuffled by itself, which keeps the second one behind the first.
    if (shuffle) {
        Shuffle(first, -1);
        Shuffle(last, -1);
    }
    first.insert(first.end(), last.begin(), last.end());
    return first;
}

// False means that nobody of this kind is left to act, which sends DefSelectGen on to its next
// choice.
bool MapLogic::DefSelectGenRun(const TeamData& team, bool caseAI) {
    if (!warData) return false;
    const std::vector<int> list = DefSelectGenList(
        team, caseAI, warData->isDemoStage == 0, [](std::string_view id) { return aiCaseAtTheEndSkill(id); },
        nullptr, INT_MAX);
    if (list.empty()) return false;
    const int index = list[0];
    const GenDataPtr g = team.genList[index];
    ClearSelect(true);
    ClickReadyRun(warData->nowRoundStep, index, true);
    if (warData->isEntrance == 0 || isGameOver) {
        View().CenterOn(*g, false);
    } else if (!caseAI && !isAuto) {
        // Reached by AI generals, and by the player's own when isAuto is on. Without the guide the
        // AI acts at once.
        CaseCameraFocus(g, true);
    } else if (warData->complexWizard) {
        for (const std::string& hash : ComplexWizardHashes(*g, *warData))
            if (ComplexWizardCase(hash, g->id)) View().CenterOn(*g, false);
        // A scripted step that just started holds the AI back until it ends.
        UIClass::StartRoutine(CaseAIIE(warData, index, g)).Detach();
    } else {
        CaseAIRun(g, index);
    }
    return true;
}

// The AI acts first, because its result decides how freely the camera may move.
void MapLogic::CaseAIRun(const GenDataPtr& gen, int index) {
    const bool standby = aiCaseAI(warData, index, false);
    CaseCameraFocus(gen, standby);
}

// An action always centres the camera, a stand-by only for a general with cfol 1 outside the
// middle of the screen. DefSelectGenRun passes true for the player's generals and so avoids
// needless jumps.
void MapLogic::CaseCameraFocus(const GenDataPtr& gen, bool isStandby) {
    if (!gen || IsFastMode()) return;
    if (!isStandby || (gen->cfol == 1 && OutsideFocusBox(*gen))) View().CenterOn(*gen, false);
}

}  // namespace tez

#include "battle/engine/ai/WarChessAI.h"
#include "battle/engine/ai/WarChessAIDecision.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <limits>
#include <utility>

#include "battle/board/MapLogic.h"
#include "battle/board/ServerToClient.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/BuffID.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/TeamData.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/engine/internal/RecordBuilder.h"
#include "config/tables/WarChessSkillCFG.h"
#include "core/Logger.h"
#include "core/MathUtils.h"
#include "core/json/JsonObjectUtils.h"
#include "core/state/ProgramState.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;

const std::array<float, 3> WarChessAI::fightAIStayStopWFS = {
    WarBasicCfg::fightAIStayStopTime * 0.5f, WarBasicCfg::fightAIStayStopTime * 0.5f * 0.5f,
    WarBasicCfg::fightAIStayStopTime * 0.333f * 0.5f};
const std::array<float, 3> WarChessAI::fightAIMoveStopWFS = {WarBasicCfg::fightAIMoveStopTime * 1.0f,
                                                             WarBasicCfg::fightAIMoveStopTime * 0.5f,
                                                             WarBasicCfg::fightAIMoveStopTime * 0.333f};

namespace {

using WorkGrid = BasicDataLogic::WorkGrid;
using CellList = BasicDataLogic::CellList;

GenDataPtr GenAt(const TeamData& team, int index) {
    if (index < 0 || index >= static_cast<int>(team.genList.size())) return nullptr;
    return team.genList[index];
}

int Manhattan(GridCell a, GridCell b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

bool InGrid(const WorkGrid& grid, int i, int j) {
    return i >= 0 && i < static_cast<int>(grid.size()) && j >= 0 && j < static_cast<int>(grid[i].size());
}

// Own aiType when 1 or more, else the team's when not 0, else 1.
int EffectiveAIType(const GenData& gen, const TeamData& team) {
    if (gen.aiType >= 1) return gen.aiType;
    if (team.aiType != 0) return team.aiType;
    return 1;
}

// A cell {"x", "y"} of integers.
bool CellMember(const JsonData& obj, std::string_view key, GridCell& cell) {
    const JsonData v = JsonObjectUtils::GetChild(obj, key);
    if (v.IsNull() || !v.IsObject()) return false;
    const JsonData x = JsonObjectUtils::GetChild(v, "x"), y = JsonObjectUtils::GetChild(v, "y");
    if (x.IsNull() || y.IsNull() || !x.IsInt() || !y.IsInt()) return false;
    cell = GridCell{x.GetInt(), y.GetInt()};
    return true;
}

void RestoreBoard() {
    MapLogic::SetWarData(WarChessAI::warDataBackup);
}

void ClearCandidates() {
    for (const AIRunInfoPtr& info : WarChessAI::aiRunInfoList) WarChessAI::DisAIRunInfo(info);
    WarChessAI::aiRunInfoList.clear();
}

// Data-only: the tried battle becomes the engine's; without one the orders run on a copy of it.
void ApplyToEngine(int teamIndex, int genIndex, AIRunInfo& pick) {
    lastWarChessAIDecision = WarChessAIDecision{pick.moveToXY, pick.useSkillIndex, pick.attXY};
    if (pick.warData) {
        ServerLogic::SetWarData(pick.warData);
        pick.warData = nullptr;
        return;
    }
    const WarDataPtr previous = ServerLogic::warData;
    if (!previous) return;
    const int round = previous->nowRound;
    JsonData orders =
        MapLogic::CreatGotoGridJson(pick.moveToXY.x, pick.moveToXY.y, round, teamIndex, genIndex, true);
    if (pick.useSkillIndex >= 0)
        orders.AddJsonData(
            MapLogic::GetAttJsonData(pick.attXY, round, teamIndex, genIndex, pick.useSkillIndex));
    WarChessAI::TestSkill(previous, orders);
    WarData::DisWarData(previous);
}

// What the search needs of one skill slot, or false when the slot is not tried.
struct SkillPlan {
    CellList targets;
    // A whole-board selection area lists board cells, not offsets. Each listed cell is tried as
    // the target as it stands, from every candidate cell: the rules accept any listed cell
    // wherever the caster stands, while a cell added to the candidate's would aim the skill at
    // cells it cannot choose.
    bool targetsAreCells = false;
    int targetKind = 0;
    CellList runArea;
    int runAreaKind = 0;
    // Skip the run-area count (whole-area run area, none, or the target cell alone).
    bool isAllArea = false;
    int bonus = 0;
};

bool PlanSkill(const WarData& war, const GenData& g, int slot, int aiType, SkillPlan& plan) {
    const std::string& s = g.skillIDArr[slot];
    if (s.empty()) return false;
    if (aiType >= 2 && aiType <= 4 && WarChessAI::CaseAiType2noSkillList(s)) return false;
    const JsonData& skills = BasicDataLogic::skillCfg;
    if (skills.IsNull() || !skills.IsObject() || !skills.ContainsKey(s)) {
        Logger::Error("WarChessAI: skill {0} has no entry in the skill table", s);
        return false;
    }
    const JsonData entry = skills[s];
    // Type, kind and cost as the skill's facts read them from this entry.
    const BasicDataLogic::SkillFacts& facts = BasicDataLogic::GetSkillFacts(s);
    if (facts.type != 0) return false;
    if (facts.uniqueID > BasicDataLogic::uniqueIDPuGong_Max &&
        BasicDataLogic::CaseGenBuff_Index(g, "buffB_JQ") >= 0)
        return false;
    const int mp = facts.mp;
    if (mp >= 1 && g.skillRunRound[slot] + mp >= war.nowRound) return false;

    const JsonData selAreaID = JsonObjectUtils::GetChild(entry, "selAreaID");
    if (selAreaID.IsNull() || !selAreaID.IsArray() || selAreaID.Count() == 0) return false;
    try {
        bool allArea = false;
        plan.targets = BasicDataLogic::GetAreaArrList(selAreaID, g.toward, war, allArea, &g.XY, g.flag);
        plan.targetsAreCells = allArea;
        plan.isAllArea = allArea;
        const JsonData& areas = BasicDataLogic::areaCfg;
        const std::string firstArea = selAreaID[0].ToText();
        plan.targetKind = (!areas.IsNull() && areas.ContainsKey(firstArea))
                              ? JsonObjectUtils::GetInt(areas[firstArea], "target", 0)
                              : 0;

        plan.runArea.clear();
        const JsonData effArr = JsonObjectUtils::GetChild(entry, "effArr");
        const std::string runAreaID = (!effArr.IsNull() && effArr.IsArray() && effArr.Count() > 0)
                                          ? JsonObjectUtils::GetString(effArr[0], "runAreaID", "")
                                          : "";
        if (runAreaID.empty()) {
            plan.isAllArea = true;
            plan.runAreaKind = 2;
        } else {
            if (areas.IsNull() || !areas.ContainsKey(runAreaID)) {
                Logger::Error("WarChessAI: area {0} of skill {1} has no entry in the area table", runAreaID,
                              s);
                return false;
            }
            const JsonData runArea = areas[runAreaID];
            plan.runAreaKind = JsonObjectUtils::GetInt(runArea, "target", 0);
            if (JsonObjectUtils::GetInt(runArea, "reDirection", 0) != 0) {
                plan.isAllArea = false;
                const JsonData paths = JsonObjectUtils::GetChild(runArea, "area");
                if (!paths.IsNull() && paths.IsArray()) {
                    for (int d = 0; d < 4; ++d)
                        BasicDataLogic::GetAreaListByDirection(plan.runArea, paths, d);
                }
            } else {
                BasicDataLogic::GetAreaListFull(plan.runArea, runAreaID, g.toward, war, plan.isAllArea, &g.XY,
                                                nullptr, g.flag);
                // Counted around the stand cell, the target cell alone meets nobody but the caster:
                // the count would rule the skill out everywhere. Each target's kind test decides.
                if (plan.runArea.size() == 1 && plan.runArea[0] == GridCell{0, 0}) plan.isAllArea = true;
            }
        }
    } catch (const std::exception& e) {
        Logger::Error("WarChessAI: skill {0} areas unreadable: {1}", s, e.what());
        return false;
    }
    const auto extra = WarChessAI::skillExScoreDic.find(s);
    plan.bonus = (extra != WarChessAI::skillExScoreDic.end() ? extra->second : 0) + (slot == 0 ? 1 : 0);
    return true;
}

// The walking distance field from the nearest enemy's cell.
int WalkDistance(const WorkGrid& field, const WarData& war, GridCell cell, GridCell enemy) {
    const int i = cell.x - war.minX, j = cell.y - war.minY;
    const int v = InGrid(field, i, j) ? field[i][j] : -1;
    if (v < 0) return Manhattan(cell, enemy) + 64;
    return (WarBasicCfg::fightAICaseStep - v) / 2;
}

// Move candidates, step 1 to 6 of the search. False when g must stand by (no enemy).
bool MoveCandidates(const WarData& war, int T, int gIndex, const TeamData& team, const GenDataPtr& g,
                    const TeamData* enemy, int aiType, GridCell& nearest) {
    const WorkGrid& reach = MapLogic::GetCanRunGrid(T, gIndex, team, g);
    auto& xs = WarChessAI::canRunGridListX;
    auto& ys = WarChessAI::canRunGridListY;
    xs.clear();
    ys.clear();
    for (int i = 0; i < static_cast<int>(reach.size()); ++i) {
        for (int j = 0; j < static_cast<int>(reach[i].size()); ++j) {
            if (reach[i][j] < 0) continue;
            xs.push_back(i + war.minX);
            ys.push_back(j + war.minY);
        }
    }
    if (xs.empty()) {
        Logger::Error("不对啊，不能0啊，检查下武将是不是放到禁行里面了");
        xs.push_back(g->XY.x);
        ys.push_back(g->XY.y);
    }
    ClearCandidates();

    const GenData* near = nullptr;
    if (enemy) {
        int best = std::numeric_limits<int>::max();
        for (const GenDataPtr& e : enemy->genList) {
            if (!e) continue;
            const int d = Manhattan(e->XY, g->XY);
            if (d < best) {
                best = d;
                near = e.get();
            }
        }
    }
    if (near == nullptr) return false;
    nearest = near->XY;

    WorkGrid field = BasicDataLogic::GetSelGrid(war, -1);
    MapLogic::StepCase(WarBasicCfg::fightAICaseStep, nearest.x, nearest.y, field);

    const bool mayMove = g->moveRound <= war.nowRound;
    for (size_t k = 0; k < xs.size(); ++k) {
        const GridCell cell{xs[k], ys[k]};
        const bool own = cell == g->XY;
        if ((aiType == 3 || aiType == 4) && !own) continue;
        AIRunInfoPtr info = WarChessAI::GetAIRunInfo();
        info->moveToXY = cell;
        MapLogic::ClickReadyRun(T, gIndex, false);
        // The route is the board's fresh array, which the board replaces and never changes once
        // built: the order holds it without a copy of its own.
        info->gotoGridJson = MapLogic::CreatGotoGridJson(cell.x, cell.y, war.nowRound, T, gIndex, false);
        if (aiType == 1 && mayMove) {
            const int d = WalkDistance(field, war, cell, nearest);
            if (d > WarBasicCfg::decScoreDis)
                info->basicScore += (d - WarBasicCfg::decScoreDis) * WarBasicCfg::decScoreDis_Val;
        } else if (own) {
            info->basicScore += WarBasicCfg::selfStayScore;
        }
        WarChessAI::aiRunInfoList.push_back(std::move(info));
    }

    // Destination points of scripted NPCs and generals with an AI type of their own.
    auto& list = WarChessAI::aiRunInfoList;
    const GridCell* dest =
        (g->isNPC || g->aiType >= 1) && list.size() >= 2 ? team.FindDestPoint(g->id) : nullptr;
    if (dest != nullptr) {
        if (g->XY == *dest) {
            // The kept entry's order is rebuilt for the destination: tried as it stood (a move to
            // another cell), every skill from the destination would be refused by the engine and
            // a data-only pick would walk away from it.
            list[0]->moveToXY = *dest;
            list[0]->gotoGridJson =
                MapLogic::CreatGotoGridJson(dest->x, dest->y, war.nowRound, T, gIndex, true);
            for (size_t k = 1; k < list.size(); ++k) WarChessAI::DisAIRunInfo(list[k]);
            list.resize(1);
        } else {
            const WorkGrid routing = MapLogic::GetRoutingGrid(T, 200, dest->x, dest->y);
            int bestPoints = 0;
            int bestIndex = -1;
            for (size_t k = 0; k < list.size(); ++k) {
                const int i = list[k]->moveToXY.x - war.minX, j = list[k]->moveToXY.y - war.minY;
                const int v = InGrid(routing, i, j) ? routing[i][j] : -1;
                if (v > bestPoints) {
                    bestPoints = v;
                    bestIndex = static_cast<int>(k);
                }
            }
            if (bestIndex >= 0) {
                AIRunInfoPtr keep = list[bestIndex];
                for (size_t k = 0; k < list.size(); ++k) {
                    if (static_cast<int>(k) != bestIndex) WarChessAI::DisAIRunInfo(list[k]);
                }
                list.assign(1, keep);
            }
        }
    }
    return true;
}

// The rules refused the try's move: the general is still free to act and not on the cell it was
// sent to. (A skill that lets its caster act again also leaves it free, but on that cell.)
bool MoveRefused(const WarData& war, int T, int gIndex, GridCell to) {
    const TeamData* team = war.TeamAt(T);
    const GenDataPtr g = team ? GenAt(*team, gIndex) : nullptr;
    return !g || (!g->isRun && !(g->XY == to));
}

// Scores add as the game's 32-bit integers do: wrapping, never undefined.
int WrapAdd(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// MapLogic::GetAttJsonData's skill order, built in one step under shared names: every try
// sends one, and a keyed write per member looks each name up.
JsonData SkillOrder(GridCell at, int round, int teamIndex, int genIndex, int slot) {
    using TezJson::JsonString;
    static const JsonString t = JsonString::Intern("t"), skill = JsonString::Intern("skill"),
                            nowRound = JsonString::Intern("nowRound"), team = JsonString::Intern("teamIndex"),
                            gen = JsonString::Intern("genIndex"),
                            skillIndex = JsonString::Intern("useSkillIndex"),
                            attX = JsonString::Intern("attX"), attY = JsonString::Intern("attY");
    battle::internal::RecordBuilder<7> order;
    order.Add(t, skill);
    order.Add(nowRound, static_cast<int32_t>(round));
    order.Add(team, static_cast<int32_t>(teamIndex));
    order.Add(gen, static_cast<int32_t>(genIndex));
    order.Add(skillIndex, static_cast<int32_t>(slot));
    order.Add(attX, static_cast<int32_t>(at.x));
    order.Add(attY, static_cast<int32_t>(at.y));
    return order.Build();
}

// The battles a decision's tries run on. Each try starts from a copy of the decision's battle;
// a try whose battle is let go hands it back, and a later try puts it back in place to an
// untried copy made once (WarData::TakeBackFrom) instead of copying the whole battle again. A
// copy that cannot be put back (a general died, was added or is held elsewhere), a copy with a
// replay's lists, or cooldowns a copy would read again (and tell of) go the way of a new copy.
class TryBattles {
  public:
    explicit TryBattles(const WarDataPtr& source) : source_(source) {}
    TryBattles(const TryBattles&) = delete;
    TryBattles& operator=(const TryBattles&) = delete;
    ~TryBattles() {
        for (const WarDataPtr& spare : spares_) WarData::DisWarData(spare);
        if (pristine_) WarData::DisWarData(pristine_);
    }

    WarDataPtr Next() {
        if (!started_) {
            // The first try takes the first record the pool gives, as a copy of its own would.
            WarDataPtr first = source_->Clone(false);
            Start();
            return Lend(std::move(first));
        }
        while (!spares_.empty()) {
            WarDataPtr battle = std::move(spares_.back());
            spares_.pop_back();
            if (pristine_ && battle.use_count() == 1 && BasicDataLogic::SkillFactsStamp() == stamp_ &&
                battle->TakeBackFrom(*pristine_))
                return Lend(std::move(battle));
            Drop(battle);
        }
        return Lend(source_->Clone(false));
    }

    bool Lent(const WarData* battle) const {
        return std::find(lent_.begin(), lent_.end(), battle) != lent_.end();
    }

    // A battle nothing holds any more; the engine must have let go of it. Only a copy lent here
    // is kept (the orders may have left the engine another battle), and only once.
    void LetGo(const WarDataPtr& tried) {
        if (pristine_ && tried && std::find(lent_.begin(), lent_.end(), tried.get()) != lent_.end() &&
            std::find(spares_.begin(), spares_.end(), tried) == spares_.end()) {
            spares_.push_back(tried);
            return;
        }
        Drop(tried);
    }

  private:
    // Back to the pool, which may give the record to any copy: no longer one lent here.
    void Drop(const WarDataPtr& battle) {
        lent_.erase(std::remove(lent_.begin(), lent_.end(), battle.get()), lent_.end());
        WarData::DisWarData(battle);
    }

    WarDataPtr Lend(WarDataPtr battle) {
        if (std::find(lent_.begin(), lent_.end(), battle.get()) == lent_.end()) lent_.push_back(battle.get());
        return battle;
    }

    void Start() {
        started_ = true;
        if (ServerLogic::creatReviewData) return;
        for (const TeamDataPtr& team : source_->teamList) {
            if (!team) return;
            for (const GenDataPtr& g : team->genList) {
                if (g && !g->CopyTakesCooldowns()) return;
            }
            for (const GenDataPtr* unit :
                 {&team->kingSign, &team->kingSign1, &team->doctor, &team->doctor1}) {
                if (*unit && !(*unit)->CopyTakesCooldowns()) return;
            }
        }
        stamp_ = BasicDataLogic::SkillFactsStamp();
        pristine_ = source_->Clone(false);
    }

    const WarDataPtr& source_;
    WarDataPtr pristine_;
    // Let-go copies waiting to be put back, the last let go first.
    std::vector<WarDataPtr> spares_;
    // Every copy lent by this decision (a handful).
    std::vector<const WarData*> lent_;
    uint64_t stamp_ = 0;
    bool started_ = false;
};

// Who stands where on the decision's battle, counted as MapLogic::CaseGenInArea and
// CaseGenInAreaNum count it (own generals but the deciding one, enemies): every candidate cell
// and target asks, and the tries never move anybody on that battle. A cell off the board is
// asked of the few generals off it.
class Holders {
  public:
    void Fill(const WarData& war, int selfIndex, const TeamData& own, const TeamData& enemy) {
        minX_ = war.minX;
        minY_ = war.minY;
        width_ = std::max(0, war.maxX - war.minX + 1);
        height_ = std::max(0, war.maxY - war.minY + 1);
        cells_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Count{});
        off_.clear();
        for (int i = 0; i < static_cast<int>(own.genList.size()); ++i) {
            if (i != selfIndex && own.genList[i]) Add(own.genList[i]->XY, true);
        }
        for (const GenDataPtr& g : enemy.genList) {
            if (g) Add(g->XY, false);
        }
    }

    // MapLogic::CaseGenInArea.
    bool Any(int targetBits, const CellList& area, GridCell cell) const {
        for (const GridCell& d : area) {
            if (d.x == 0 && d.y == 0 && (targetBits & 2)) return true;
            const Count h = On(cell.x + d.x, cell.y + d.y);
            if (h.own > 0 && (targetBits & 4)) return true;
            if (h.enemy > 0 && (targetBits & 8)) return true;
            if ((targetBits & 1) && h.own == 0 && h.enemy == 0) return true;
        }
        return false;
    }

    // MapLogic::CaseGenInAreaNum.
    int Num(int targetBits, const CellList& area, GridCell cell) const {
        int num = 0;
        for (const GridCell& d : area) {
            if (d.x == 0 && d.y == 0 && (targetBits & 2)) ++num;
            const Count h = On(cell.x + d.x, cell.y + d.y);
            num += h.own + h.enemy;
        }
        return num;
    }

  private:
    struct Count {
        int own = 0;
        int enemy = 0;
    };

    int Index(int x, int y) const {
        const int i = x - minX_, j = y - minY_;
        return i >= 0 && i < width_ && j >= 0 && j < height_ ? i * height_ + j : -1;
    }

    void Add(GridCell at, bool own) {
        const int k = Index(at.x, at.y);
        if (k < 0) {
            off_.push_back({at, own});
            return;
        }
        ++(own ? cells_[k].own : cells_[k].enemy);
    }

    Count On(int x, int y) const {
        const int k = Index(x, y);
        if (k >= 0) return cells_[k];
        Count h;
        for (const auto& [at, own] : off_) {
            if (at.x == x && at.y == y) ++(own ? h.own : h.enemy);
        }
        return h;
    }

    int minX_ = 0, minY_ = 0, width_ = 0, height_ = 0;
    std::vector<Count> cells_;
    std::vector<std::pair<GridCell, bool>> off_;
};

// The score snapshot of a try's battle (AIWarDataScoreInfo::Creat); `lent`: a battle the
// decision's tries were lent, whose generals may take their buff sums from the decision's battle.
AIWarDataScoreInfo ScoreInfo(const WarData& tried, bool lent);
// Reads the buff sums of the decision's battle for ScoreInfo, or (null) lets them go.
void KnowBuffsOf(const WarData* source);

// The best score among the candidates listed so far.
int BestListed() {
    int best = std::numeric_limits<int>::min();
    for (const AIRunInfoPtr& info : WarChessAI::aiRunInfoList) best = std::max(best, info->basicScore);
    return best;
}

// Data-only, the pick runs on its own tried battle, and only a candidate of the best score can be
// picked: an outscored try lets its battle go at once, so that the copies alive stay few and
// come back warm from the pool, instead of one per candidate. The try's battle is the engine's.
void KeepIfBest(AIRunInfo& info, int& best, TryBattles& battles) {
    if (info.basicScore < best) {
        ServerLogic::SetWarData(WarChessAI::warDataServer);
        battles.LetGo(info.warData);
        info.warData = nullptr;
        return;
    }
    if (info.basicScore == best) return;
    best = info.basicScore;
    for (const AIRunInfoPtr& other : WarChessAI::aiRunInfoList) {
        if (!other->warData) continue;
        const WarDataPtr held = std::move(other->warData);
        other->warData = nullptr;
        battles.LetGo(held);
    }
}

// Step 8 of the search for one usable skill: every candidate cell x target on a copy. bestKept:
// the best score listed so far (see KeepIfBest).
void TrySkill(const WarDataPtr& warData, int T, int gIndex, const GenData& g, int slot, const SkillPlan& plan,
              const WorkGrid& reach, const Holders& holders, const GenData* aim, bool smart, size_t moveCount,
              int& bestKept, TryBattles& battles) {
    const WarData& war = *warData;
    int best = 0;
    for (size_t c = 0; c < moveCount; ++c) {
        // Copied: adding candidates below may grow the list.
        const AIRunInfoPtr move = WarChessAI::aiRunInfoList[c];
        const GridCell at = move->moveToXY;
        int count = 0;
        if (!plan.isAllArea) {
            count = holders.Num(plan.runAreaKind, plan.runArea, at);
            if (count == 0 || count < best) continue;
        }
        for (const GridCell& o : plan.targets) {
            GridCell& a = WarChessAI::attXY;
            a = plan.targetsAreCells ? o : GridCell{at.x + o.x, at.y + o.y};
            if (!BasicDataLogic::CaseInArea(a.x, a.y, war)) continue;
            const int i = a.x - war.minX, j = a.y - war.minY;
            if (!InGrid(reach, i, j) || reach[i][j] == MapLogic::blockGridVal) continue;
            if (!holders.Any(plan.targetKind, MapLogic::selfList, a)) continue;
            const int p = aim ? Manhattan(aim->XY, a) : 0;

            JsonData& orders = move->gotoGridJson;
            const JsonData skill = SkillOrder(a, war.nowRound, T, gIndex, slot);
            if (orders.Count() > 1)
                orders.SetJsonData(1, skill);
            else
                orders.AddJsonData(skill);
            WarChessAI::TestSkillOn(battles.Next(), orders);
            const WarDataPtr tried = ServerLogic::warData;

            // A move the rules refused leaves the general free to act, which the tempo term
            // would reward as if it could act again: such a try is no action at all.
            const bool refused = MoveRefused(*tried, T, gIndex, at);
            int total = refused ? 0
                                : WarChessAI::GetCompareScore(WarChessAI::startWarDataScoreInfo,
                                                              ScoreInfo(*tried, battles.Lent(tried.get()))) +
                                      plan.bonus;
            if (total == 0) {
                // Nothing holds this copy: straight back once the engine lets go.
                ServerLogic::SetWarData(WarChessAI::warDataServer);
                battles.LetGo(tried);
                continue;
            }
            if (smart) total = WrapAdd(total, WarChessAI::GetExScore(*tried, g));
            AIRunInfoPtr info = WarChessAI::GetAIRunInfo();
            info->moveToXY = at;
            info->useSkillIndex = slot;
            info->attXY = a;
            info->warData = tried;
            info->basicScore = WrapAdd(WrapAdd(total, move->basicScore), -p);
            if (WarChessAI::isOnlyDataRun) KeepIfBest(*info, bestKept, battles);
            WarChessAI::aiRunInfoList.push_back(std::move(info));
        }
        if (!plan.isAllArea) best = count;
    }
}

// The search for general g of team T; returns the standby output of the choice.
bool Search(const WarDataPtr& warData, int T, int gIndex, const GenDataPtr& g, bool wizardRun) {
    const WarData& war = *warData;
    const TeamData& team = *war.teamList[T];
    const TeamData* enemy = war.TeamAt(1 - T);
    const int aiType = EffectiveAIType(*g, team);

    GridCell nearest{0, 0};
    if (!MoveCandidates(war, T, gIndex, team, g, enemy, aiType, nearest)) {
        RestoreBoard();
        MapLogic::RoundOverRun();
        return true;
    }
    // The reach grid, as the board left it for g (the tries below never touch the board).
    static ProgramState<WorkGrid> reach{"WarChessAI.reach"};
    reach = MapLogic::tmpGrid.Get();

    const size_t moveCount = WarChessAI::aiRunInfoList.size();
    WarChessAI::warDataServer = ServerLogic::warData.Get();
    const GenData* aim = nullptr;
    if (!enemy->genList.empty())
        aim = enemy->genList[MathUtils::Range(0, static_cast<int>(enemy->genList.size()))].get();
    const TeamData* savedTeam = WarChessAI::warDataBackup ? WarChessAI::warDataBackup->TeamAt(T) : nullptr;
    const bool smart = savedTeam != nullptr && savedTeam->isSmart;

    {
        // The tries, up to the choice (which may play on the board).
        const BasicDataLogic::SteadyTables steady;
        SkillPlan plan;
        static ProgramState<Holders> holders{"WarChessAI.holders"};
        holders.Fill(war, gIndex, team, *enemy);
        TryBattles battles(warData);
        KnowBuffsOf(&war);
        int bestKept = BestListed();
        for (int slot = 0; slot < static_cast<int>(g->skillIDArr.size()); ++slot) {
            if (!PlanSkill(war, *g, slot, aiType, plan)) continue;
            TrySkill(warData, T, gIndex, *g, slot, plan, reach, holders, aim, smart, moveCount, bestKept,
                     battles);
        }
        KnowBuffsOf(nullptr);
    }

    ServerLogic::SetWarData(WarChessAI::warDataServer);
    ServerLogic::isAITest = false;
    bool standby = false;
    WarChessAI::AIRun(T, gIndex, WarChessAI::aiRunInfoList, *g, wizardRun, standby);
    return standby;
}

}  // namespace

// ---- snapshots and scores

namespace {

// What a try's score reads of one side, in one pass over its generals and their buff slots
// (every try is scored so): TeamData::GetAllLife and its extra life, and
// TeamData::GetAllBuffNum(5) and (6).
struct SideSums {
    int life = 0;
    float extraLife = 0;
    int beneficial = 0;
    int harmful = 0;
};

// What a general's buff slots add to its side's sums.
struct BuffSums {
    int beneficial = 0;
    int harmful = 0;
    bool chaoFen = false;
};

BuffSums SumBuffs(const GenData& g) {
    BuffSums sums;
    for (const std::string& id : std::as_const(g).buffIDArr) {
        if (id.empty()) continue;
        if (id == BuffID::CFBuffID) sums.chaoFen = true;
        const BasicDataLogic::SkillFacts& facts = BasicDataLogic::GetSkillFacts(id);
        // Raises, naming the id, as the count's read of the entry does.
        if (!facts.found) BasicDataLogic::GetSkillObj(id);
        if (facts.mode == 5) ++sums.beneficial;
        if (facts.mode == 6) ++sums.harmful;
    }
    return sums;
}

// The buff sums of the decision's battle, by side and place: a tried copy's general whose buff
// row was not written since it was copied (or put back) from the general in its place has that
// general's. Every try is scored over both sides; few of their generals' buffs change.
using PlacedBuffs = std::vector<std::pair<const GenData*, BuffSums>>;
ProgramState<std::vector<PlacedBuffs>> knownBuffs{"WarChessAI.knownBuffs"};

SideSums SumSide(const TeamData& team, const PlacedBuffs* known) {
    SideSums sums;
    const JsonData& favoured = team.aiAddScoreID;
    const bool anyFavoured = !favoured.IsNull() && favoured.IsArray();
    for (size_t place = 0; place < team.genList.size(); ++place) {
        const GenDataPtr& g = team.genList[place];
        if (!g) continue;
        // As TeamData::GetGenAILife, in its order of additions.
        float extra = 0;
        if (anyFavoured) {
            for (const JsonData& id : favoured.Elements()) {
                if (!id.IsNull() && id.IsString() && id.GetString().View() == g->id) {
                    extra += WarBasicCfg::fightAIAddScoreRatio * static_cast<float>(g->life);
                    break;
                }
            }
        }
        const BuffSums* same = nullptr;
        if (known != nullptr && g->rowsOf != nullptr && !g->buffIDArr.Written() && place < known->size() &&
            (*known)[place].first == g->rowsOf)
            same = &(*known)[place].second;
        const BuffSums buffs = same != nullptr ? *same : SumBuffs(*g);
        sums.beneficial += buffs.beneficial;
        sums.harmful += buffs.harmful;
        if (buffs.chaoFen) extra += WarBasicCfg::fightChaoFenBuffRatio * static_cast<float>(g->life);
        sums.life += g->life;
        sums.extraLife += extra;
    }
    return sums;
}

AIWarDataScoreInfo ScoreInfo(const WarData& warData, bool lent) {
    AIWarDataScoreInfo info;
    const auto known = [lent](int side) -> const PlacedBuffs* {
        return lent && side >= 0 && side < static_cast<int>(knownBuffs.size()) ? &knownBuffs[side] : nullptr;
    };
    const int s = warData.nowRoundStep;
    const TeamData* self = warData.TeamAt(s);
    const TeamData* enemy = warData.TeamAt(1 - s);
    if (self) {
        const SideSums sums = SumSide(*self, known(s));
        info.selfLife = static_cast<float>(sums.life);
        info.selfLifeRatio = self->GetAllLifeRatio();
        info.selfNum = static_cast<int>(self->genList.size());
        for (const GenDataPtr& g : self->genList) {
            if (g && !g->isRun) ++info.selfCanRunGenNum;
        }
        info.selfAddBuffNum = sums.beneficial;
        info.selfDecBuffNum = sums.harmful;
    }
    if (enemy) {
        const SideSums sums = SumSide(*enemy, known(1 - s));
        info.enemyLife = static_cast<float>(sums.life) + sums.extraLife;
        info.enemyNum = static_cast<int>(enemy->genList.size());
        info.enemyAddBuffNum = sums.beneficial;
        info.enemyDecBuffNum = sums.harmful;
    }
    return info;
}

void KnowBuffsOf(const WarData* source) {
    auto& sides = knownBuffs;
    sides.clear();
    if (source == nullptr) return;
    // The two sides the decision's own score read (the same reads: no id is read first here).
    for (int t = 0; t < static_cast<int>(source->teamList.size()); ++t) {
        sides.emplace_back();
        const TeamData* team = source->TeamAt(t);
        if (!team || (t != source->nowRoundStep && t != 1 - source->nowRoundStep)) continue;
        for (const GenDataPtr& g : team->genList) {
            if (g)
                sides.back().emplace_back(g.get(), SumBuffs(*g));
            else
                sides.back().emplace_back(nullptr, BuffSums{});
        }
    }
}

}  // namespace

AIWarDataScoreInfo AIWarDataScoreInfo::Creat(const WarData& warData) {
    return ScoreInfo(warData, false);
}

int WarChessAI::GetCompareScore(const AIWarDataScoreInfo& a, const AIWarDataScoreInfo& b) {
    const int buffs = WarBasicCfg::buffChangeScore *
                      ((b.selfAddBuffNum - a.selfAddBuffNum) + (a.selfDecBuffNum - b.selfDecBuffNum) +
                       (a.enemyAddBuffNum - b.enemyAddBuffNum) + (b.enemyDecBuffNum - a.enemyDecBuffNum));
    const int losses = WarBasicCfg::selfDieScore * (b.selfNum - a.selfNum);
    const int kills = WarBasicCfg::enemyDieScore * (a.enemyNum - b.enemyNum);
    const float damage = (a.enemyLife - b.enemyLife) * WarBasicCfg::enemyLifeScore;
    const float healing =
        std::max((b.selfLife - a.selfLife) * WarBasicCfg::selfLifeScore, 0.0f) *
        (WarBasicCfg::selfLifeScoreScaleMin +
         (1 - a.selfLifeRatio) * (WarBasicCfg::selfLifeScoreScaleMax - WarBasicCfg::selfLifeScoreScaleMin));
    const int tempo = WarBasicCfg::canRunGenScore * (b.selfCanRunGenNum - a.selfCanRunGenNum + 1);
    float score = static_cast<float>(buffs);
    score += static_cast<float>(losses);
    score += static_cast<float>(kills);
    score += damage;
    score += healing;
    score += static_cast<float>(tempo);
    // The phones' conversion of a value past the range (infinity included) or NaN gives the
    // smallest integer, which the server's scores were made with.
    if (!(score > -2147483649.0f && score < 2147483648.0f)) return std::numeric_limits<int>::min();
    return static_cast<int>(score);
}

int WarChessAI::GetExScore(const WarData& nowWarData, const GenData& genData) {
    if (!warDataBackup) return 0;
    // The enemy of the team deciding, as the saved battle has it: the try may have ended that
    // team's step, and the tried battle's stepping team is then the enemy itself.
    const int e = 1 - warDataBackup->nowRoundStep;
    const TeamData* before = warDataBackup->TeamAt(e);
    const TeamData* after = nowWarData.TeamAt(e);
    if (!before || !after) return 0;
    int best = -1;
    for (const GenDataPtr& old : before->genList) {
        if (!old) continue;
        for (const GenDataPtr& now : after->genList) {
            if (!now || now->hash != old->hash) continue;
            if (now->life < old->life) {
                const int d = Manhattan(genData.XY, now->XY);
                if (best < 0 || d < best) best = d;
            }
            break;
        }
    }
    return best < 0 ? 0 : best;
}

bool WarChessAI::CaseAiType2noSkillList(std::string_view skillID) {
    return std::find(aiType2noSkillList.begin(), aiType2noSkillList.end(), skillID) !=
           aiType2noSkillList.end();
}

bool WarChessAI::CaseAtTheEndSkillList(std::string_view skillID) {
    return std::find(atTheEndSkillList.begin(), atTheEndSkillList.end(), skillID) != atTheEndSkillList.end();
}

// ---- candidate pool

AIRunInfoPtr WarChessAI::GetAIRunInfo() {
    if (aiRunInfoBuffLen > 0) {
        --aiRunInfoBuffLen;
        return std::move(aiRunInfoBuff[aiRunInfoBuffLen]);
    }
    return std::make_shared<AIRunInfo>();
}

AIRunInfoPtr WarChessAI::GetAIRunInfo(const JsonData& runInfo) {
    AIRunInfoPtr info = GetAIRunInfo();
    info->moveToXY = GridCell{0, 0};
    info->attXY = GridCell{0, 0};
    CellMember(runInfo, "moveToXY", info->moveToXY);
    CellMember(runInfo, "attXY", info->attXY);
    info->useSkillIndex = JsonObjectUtils::GetInt(runInfo, "useSkillIndex", -1);
    return info;
}

void WarChessAI::DisAIRunInfo(const AIRunInfoPtr& info) {
    if (!info) return;
    if (info->warData) WarData::DisWarData(info->warData);
    info->warData = nullptr;
    info->gotoGridJson = nullptr;
    info->basicScore = 0;
    info->useSkillIndex = -1;
    if (static_cast<int>(aiRunInfoBuff.size()) > aiRunInfoBuffLen)
        aiRunInfoBuff[aiRunInfoBuffLen] = info;
    else
        aiRunInfoBuff.push_back(info);
    ++aiRunInfoBuffLen;
}

// ---- deciding

void WarChessAI::Init() {
    isOnlyDataRun = false;
    StopAI();
    warDataBackup = nullptr;
    warDataServer = nullptr;
    startWarDataScoreInfo = AIWarDataScoreInfo();
}

bool WarChessAI::IsAIRun() {
    return autoMoveCor.IsRunning();
}

void WarChessAI::StopAI() {
    autoMoveCor.Stop();
}

void WarChessAI::TestSkill(const WarDataPtr& warData, const JsonData& orders) {
    if (!warData) return;
    TestSkillOn(warData->Clone(false), orders);
}

void WarChessAI::TestSkillOn(const WarDataPtr& copy, const JsonData& orders) {
    ServerLogic::SetWarData(copy);
    ServerLogic::isAITest = true;
    ServerToClient::DispatchOrders(orders);
}

void WarChessAI::TryRun(const WarDataPtr& warData, int x, int y, WarDataPtr& result) {
    const WarDataPtr engine = ServerLogic::warData;
    TestSkill(warData, MapLogic::GetGotoGridJson(x, y));
    result = ServerLogic::warData;
    ServerLogic::SetWarData(engine);
    ServerLogic::isAITest = false;
}

bool WarChessAI::CaseAI(const WarDataPtr& warData, int genIndex, bool wizardRun) {
    lastWarChessAIDecision.reset();
    if (IsAIRun()) return true;
    if (!warData) return true;
    warDataBackup = MapLogic::warData.Get();
    MapLogic::SetWarData(warData);
    startWarDataScoreInfo = AIWarDataScoreInfo::Creat(*warData);

    const int T = warData->nowRoundStep;
    const TeamData* team = warData->TeamAt(T);
    if (!team) {
        RestoreBoard();
        return true;
    }
    GenDataPtr g = GenAt(*team, genIndex);
    if (!g || g->isRun) {
        genIndexListLen = 0;
        for (int i = 0; i < static_cast<int>(team->genList.size()) && genIndexListLen < genIndexListMax;
             ++i) {
            if (team->genList[i] && !team->genList[i]->isRun) genIndexList[genIndexListLen++] = i;
        }
        if (genIndexListLen == 0) {
            RestoreBoard();
            return true;
        }
        genIndex = genIndexList[MathUtils::Range(0, genIndexListLen)];
        g = team->genList[genIndex];
    }

    const JsonData& runList = warData->enemyRunList;
    if (!runList.IsNull() && runList.IsArray()) {
        for (const JsonData& step : runList.Elements()) {
            if (JsonObjectUtils::GetInt(step, "teamIndex", -1) != T ||
                JsonObjectUtils::GetInt(step, "nowRound", -1) != warData->nowRound ||
                JsonObjectUtils::GetString(step, "genID", "") != g->id)
                continue;
            const AIRunInfoPtr info = GetAIRunInfo(step);
            GridCell cell{0, 0};
            if (!CellMember(step, "moveToXY", cell)) {
                // A step that names no cell keeps the general where it stands.
                Logger::Error("WarChessAI: scripted step without moveToXY: {0}", step.ToJson());
                info->moveToXY = g->XY;
            }
            if (isOnlyDataRun) {
                MapLogic::GetCanRunGrid(T, genIndex, *team, g);
                RestoreBoard();
                ApplyToEngine(T, genIndex, *info);
            } else {
                RestoreBoard();
                AutoMove(T, genIndex, *info, wizardRun);
            }
            DisAIRunInfo(info);
            return false;
        }
    }
    return Search(warData, T, genIndex, g, wizardRun);
}

void WarChessAI::AIRun(int teamIndex, int genIndex, const std::vector<AIRunInfoPtr>& list,
                       const GenData& genData, bool wizardRun, bool& standby) {
    int best = -999999;
    for (const AIRunInfoPtr& info : list) best = std::max(best, info->basicScore);
    std::vector<AIRunInfo*> ties;
    for (const AIRunInfoPtr& info : list) {
        if (info->basicScore == best) ties.push_back(info.get());
    }
    RestoreBoard();
    standby = true;
    if (ties.empty()) return;
    AIRunInfo& pick = *ties[MathUtils::Range(0, static_cast<int>(ties.size()))];
    standby = pick.moveToXY == genData.XY && pick.useSkillIndex < 0;
    if (!isOnlyDataRun)
        AutoMove(teamIndex, genIndex, pick, wizardRun);
    else
        ApplyToEngine(teamIndex, genIndex, pick);
}

// ---- playing on the board

void WarChessAI::AutoMove(int teamIndex, int genIndex, const AIRunInfo& aiRunInfo, bool wizardRun) {
    MapLogic::ClickReadyRun(teamIndex, genIndex, false);
    if (IsAIRun()) return;
    if (wizardRun) {
        AutoMoveWizard(teamIndex, genIndex, aiRunInfo);
        return;
    }
    AIRunInfo copy;
    copy.moveToXY = aiRunInfo.moveToXY;
    copy.useSkillIndex = aiRunInfo.useSkillIndex;
    copy.attXY = aiRunInfo.attXY;
    autoMoveCor = platform::RoutineHost::Persistent().Start(AutoMoveIE(copy));
}

namespace {

// A general of AI type 2 that moves wakes its team around it.
void WakeTeam(const GenData& acting) {
    const WarDataPtr& war = MapLogic::warData;
    if (!war || acting.aiType != 2 || acting.flag == war->userTeamIndex || acting.aiArea == 0) return;
    TeamData* team = war->TeamAt(acting.flag);
    if (!team) return;
    team->aiType = 1;
    for (const GenDataPtr& g : team->genList) {
        if (!g || (g->aiType != 1 && g->aiType != 2)) continue;
        const float dx = static_cast<float>(g->XY.x - acting.XY.x);
        const float dy = static_cast<float>(g->XY.y - acting.XY.y);
        const int d = static_cast<int>(std::sqrt(dx * dx + dy * dy));
        if (acting.aiArea == -1 || d <= acting.aiArea) g->aiType = 1;
    }
}

int SpeedIndex() {
    return std::clamp(MapLogic::playSpeedScaleIndex.Get(), 0, 2);
}

}  // namespace

platform::Routine WarChessAI::AutoMoveIE(AIRunInfo aiRunInfo) {
    const GridCell cell = aiRunInfo.moveToXY;
    if (aiRunInfo.useSkillIndex >= 0) {
        MapLogic::useSkillIndex = aiRunInfo.useSkillIndex;
        MapLogic::nowAttXY = aiRunInfo.attXY;
    }
    if (MapLogic::IsStand(cell.x, cell.y)) {
        if (!MapLogic::IsFastMode()) co_await platform::WaitSeconds(fightAIStayStopWFS[SpeedIndex()]);
    } else {
        if (!MapLogic::IsFastMode()) co_await platform::WaitSeconds(fightAIMoveStopWFS[SpeedIndex()]);
        if (const GenDataPtr acting = MapLogic::nowSelGenData) WakeTeam(*acting);
    }
    const bool previewed = MapLogic::CaseGotoGrid(cell.x, cell.y, false, true);
    if (!MapLogic::IsFastMode()) {
        if (MapLogic::movePreviewCor.IsRunning()) {
            while (MapLogic::movePreviewCor.IsRunning()) co_await platform::NextFrame();
            if (previewed) MapLogic::CaseGotoGrid(cell.x, cell.y, false, true);
        }
    } else if (previewed) {
        MapLogic::CaseGotoGrid(cell.x, cell.y, false, true);
    }
    // This routine's own handle: let go of it without stopping the routine.
    autoMoveCor.Detach();
    autoMoveCor = platform::RoutineHandle();
}

}  // namespace tez

/*
 * Plays one checked skill order on the engine's battle copy and writes down, step by step, what
 * the board has to show. Init takes the occupancy that Run only reads, so it has to come before
 * Run for the same battle state. Run sends each cell of an effect's area to CaseRunGrid, which
 * finds the general there and passes it to CaseRunGridGen for the target test and the effect
 * itself. The hit flag and value sum of one effect feed the next, so the order of effArr matters.
 * With ServerLogic::recordsDropped set the battle still changes, but no results are appended.
 */
#include "battle/engine/SkillRunHandle.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "battle/engine/BuffID.h"
#include "battle/engine/EffectRunHandle.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/SkillLogic.h"
#include "battle/engine/internal/RecordBuilder.h"
#include "battle/engine/internal/SkillReads.h"
#include "config/tables/WarChessSkillCFG.h"
#include "core/Logger.h"
#include "core/json/JsonReads.h"
#include "core/state/ProgramState.h"

namespace tez {

using namespace battle::internal;
using TezJson::JsonReads;

// The engine's battle copy is ServerLogic's: one pointer, never two to keep in step.
WarDataPtr& SkillRunHandle::warData = ServerLogic::warData;  // kept: a second name of program state

namespace {

JsonData GridRecord(int x, int y) {
    return ServerLogic::recordsDropped ? JsonData(nullptr) : EffectRunHandle::CreatSkillGridData(x, y);
}

// A null grid passes through as a null list, so callers can hand the result on without asking
// whether records are kept.
JsonData ListOf(const JsonData& grid) {
    return grid.IsNull() ? JsonData(nullptr) : grid["runList"];
}

}  // namespace

JsonData SkillRunHandle::GetSkillData(int nowRound) {
    static const TezJson::JsonString t = TezJson::JsonString::Intern("t"),
                                     skill = TezJson::JsonString::Intern("skill"),
                                     round = TezJson::JsonString::Intern("nowRound"),
                                     grids = TezJson::JsonString::Intern("skillGridList");
    RecordBuilder<3> result;
    result.Add(t, skill);
    result.Add(round, static_cast<int32_t>(nowRound));
    result.Add(grids, JsonData::NewArray());
    return result.Build();
}

void SkillRunHandle::Init() {
    // Without a battle the former tmpGrid stays as it was.
    if (!warData) return;
    // Filled aside and swapped in, so that a raise leaves the grid as it was; the two keep
    // their room from one skill to the next.
    static ProgramState<BasicDataLogic::WorkGrid> next{"SkillRunHandle.next"};
    BasicDataLogic::FillBasicGrid(*warData, -1, next);
    // After the swap next holds the former occupancy, which the following Init hands to
    // FillBasicGrid as its buffer.
    tmpGrid.swap(next);
}

void SkillRunHandle::Run(const JsonData& order, JsonData skillDatas) {
    if (!warData) return;
    WarData& war = *warData;
    // The order was checked (SkillLogic::CheckSkill): its members are read in one pass each.
    const int nowRound = Member(order, "nowRound").GetInt();
    // The indexes and the slot go into the arrays without a bounds test here; that rests on the
    // check made before.
    genDataSelf =
        war.teamList[Member(order, "teamIndex").GetInt()]->genList[Member(order, "genIndex").GetInt()];
    const GenDataPtr& self = genDataSelf;
    const int slot = Member(order, "useSkillIndex").GetInt();
    attX = Member(order, "attX").GetInt();
    attY = Member(order, "attY").GetInt();
    skillID = self->skillIDArr[slot];
    const int skillLv = self->skillLvArr[slot];
    const std::string skillAddID = self->skillAddIDArr[slot];
    const int skillAddLv = self->skillAddLvArr[slot];
    // This skill acts on the neighbouring cell in the direction of the aim, however far away the
    // aim is. With Sign giving -1, 0 or 1, a user at (5, 5) aiming at (8, 3) acts on (6, 4).
    if (skillID == "PuGongQiangNew") {
        attX = self->XY.x + Sign(attX - self->XY.x);
        attY = self->XY.y + Sign(attY - self->XY.y);
    }
    const JsonData cfg = SkillEntry(skillID);
    // Leaves before anything is appended or the battle is touched, as does the buff test below.
    if (cfg.IsNull()) return;
    // The entry's type and mode as its facts read them (the same reads of the same entry): every
    // try's skill is run so.
    const BasicDataLogic::SkillFacts& facts = BasicDataLogic::GetSkillFacts(skillID);
    const int type = facts.found ? facts.type : WarChessSkillCFG::SkillType(cfg);
    const int factsMode = facts.found ? facts.mode : WarChessSkillCFG::SkillMode(cfg, -1);
    const int uniqueID = facts.found ? facts.uniqueID : WarChessSkillCFG::SkillUniqueID(cfg);
    const bool active = type == 0;
    const bool special = uniqueID > BasicDataLogic::uniqueIDPuGong_Max;
    if (active && special && BasicDataLogic::CaseGenBuff(*self, BuffID::JiQiongBuffID)) return;

    // Results nobody reads get no records at all: their grids and lists stay null, and every
    // record write gives up on a null list.
    const bool keep = !ServerLogic::recordsDropped;
    JsonData r1 = keep ? SkillRunHandle::GetSkillData(nowRound) : JsonData(nullptr);
    JsonData open = GridRecord(self->XY.x, self->XY.y);
    JsonData openList = ListOf(open);
    // The suffix is added only after the entry and its facts were looked up by the plain id; from
    // here on skillID serves records and log lines.
    if (IsBasicAttack(uniqueID)) {
        const int lj = BasicDataLogic::CaseGenBuff_Index(*self, BuffID::LianJiBuffID);
        if (lj >= 0) {
            WarChess::SkillLogic::CaseGenBuffTimes(self, openList, lj);
            skillID += "LJ";
        }
    }
    const JsonData addCfg = skillAddID.empty() ? JsonData(nullptr) : SkillEntry(skillAddID);
    // The turn comes before the effects because GetAreaList reads self->toward to lay out each
    // area.
    self->CaseToward(Point(self->XY), Point(GridCell{attX, attY}));
    const float fx = static_cast<float>(attX), fy = static_cast<float>(attY);
    EffectRunHandle::AddSkillRunData(openList, self, SkillRunMode::TurnToward, skillID, fx, fy, 0, false);
    EffectRunHandle::AddSkillRunData(openList, self, SkillRunMode::Presentation, skillID, fx, fy, 0, false);
    // Written before the assignment below, while the old round can still be read. For a slot last
    // used in round 2 and used again in round 4 the record gets 4, then 2.
    EffectRunHandle::AddSkillRunData(openList, self, SkillRunMode::ArrayChange, "skillRunRound",
                                     static_cast<float>(war.nowRound),
                                     static_cast<float>(self->skillRunRound[slot]), slot, false);
    self->skillRunRound[slot] = war.nowRound;
    if (active) {
        if (special)
            EffectRunHandle::AddSkillRunData(openList, self, SkillRunMode::SpecialSkillStart, skillID, 0, 0,
                                             0, false);
        EffectRunHandle::AddSkillRunData(openList, self, SkillRunMode::ActiveSkillStart, skillID, 0, 0, 0,
                                         false);
        // Cleared before the "beforeActiveSkill" points run, so that whatever temporary modifiers
        // those set are still there for the effects. The record that follows lets the board clear
        // its own copy at the same step.
        war.ClearValTmp();
        EffectRunHandle::AddSkillRunData(openList, self, SkillRunMode::ClearValTmp, "", 0, 0, 0, false);
        WarChess::SkillLogic::RunSkillRecursion_Effectivepoint(self, nullptr, "beforeActiveSkill", openList,
                                                               0, 0, 0, true);
        // Mode 0 runs the points ending in 0, mode 1 those ending in 1, and mode 9 both, 0 first.
        // Any other mode, such as the -1 used when the entry has none, runs only the common ones
        // above.
        const int mode = factsMode;
        if (mode == 0 || mode == 9)
            WarChess::SkillLogic::RunSkillRecursion_Effectivepoint(self, nullptr, "beforeActiveSkill0",
                                                                   openList, 0, 0, 0, true);
        if (mode == 1 || mode == 9)
            WarChess::SkillLogic::RunSkillRecursion_Effectivepoint(self, nullptr, "beforeActiveSkill1",
                                                                   openList, 0, 0, 0, true);
    }
    // The opening result goes in before the effects run, but openList is still written to below: a
    // target's start records belong with the user's, not with the record of the cell it was hit
    // on.
    if (keep) {
        r1["skillGridList"].AddJsonData(open);
        skillDatas.AddJsonData(r1);
    }

    JsonData r2 = keep ? SkillRunHandle::GetSkillData(nowRound) : JsonData(nullptr);
    // The record's list, looked up once for every cell that adds to it.
    JsonData r2Grids = keep ? r2["skillGridList"] : JsonData(nullptr);
    std::vector<GenDataPtr> hits;
    GenDataPtr target;
    const JsonData selArea = Member(cfg, "selAreaID");
    const JsonData firstArea =
        !selArea.IsNull() && selArea.IsArray() ? ByLevel(selArea, 0) : JsonData(nullptr);
    // rfind with position 0 only tests the start of the text. Level 0 is read whatever the user's
    // skillLv, so the answer is the same for each level of the skill.
    emptyCells = !firstArea.IsNull() && firstArea.IsString() && firstArea.ToString().rfind("K_", 0) == 0;
    const JsonData effArr = Member(cfg, "effArr");
    // What the previous effect did, as the next one sees it. The first effect starts as if after a
    // hit with value 0; if it lands on two cells with 30 and 20, the second gets true and 50.
    bool preHit = true;
    float preVal = 0;
    for (int k = 0; !effArr.IsNull() && effArr.IsArray() && k < effArr.Count(); ++k) {
        const JsonData e = effArr[k];
        // The list is shared between effects and orders, so the cells of the last one must go
        // first.
        tmpAreaList.clear();
        bool isAllArea = false;
        // 2 is the bit for the user alone in CaseRunGridGen; it holds unless GetAreaList sets
        // another value.
        int targetVal = 2;
        try {
            // The offset runs from the target cell to the user: a user at (5, 5) with the target
            // at (7, 5) gives (-2, 0).
            BasicDataLogic::GetAreaList(JsonReads::TextIfText(e, "runAreaID"), tmpAreaList, self->XY.x - attX,
                                        self->XY.y - attY, self->toward, war, isAllArea, targetVal, &self->XY,
                                        &tmpGrid, self->flag);
        } catch (const std::exception& ex) {
            Logger::Error("effect area of {0} unreadable: {1}", skillID, ex.what());
            // An unreadable area costs only this effect. preHit and preVal are left alone, so the
            // next effect follows on from the one before the skipped one.
            continue;
        }
        float sum = 0;
        // The user's life before the first cell of this effect; it is not taken again between
        // cells, so a change made by one cell does not move it.
        self->lifeCheck = self->life;
        bool hit = false;
        // One landed cell is enough to count the effect as a hit; cells that return false add no
        // grid record.
        for (const GridCell& entry : tmpAreaList) {
            JsonData grid(nullptr);
            if (!CaseRunGrid(entry, targetVal, e, preHit, sum, grid, cfg, preVal, skillLv, addCfg, skillAddLv,
                             isAllArea, target))
                continue;
            hit = true;
            // A general reached by several cells or effects gets its start records once. The user
            // is left out because its own were written above.
            if (active && target && target != self &&
                std::find(hits.begin(), hits.end(), target) == hits.end()) {
                hits.push_back(target);
                EffectRunHandle::AddSkillRunData(openList, target, SkillRunMode::ActiveSkillStart, skillID, 0,
                                                 0, 0, true);
                if (special)
                    EffectRunHandle::AddSkillRunData(openList, target, SkillRunMode::SpecialSkillStart,
                                                     skillID, 0, 0, 0, false);
            }
            if (keep) r2Grids.AddJsonData(grid);
        }
        preHit = hit;
        preVal = sum;
    }
    // The closing record comes after the last effect, so the ends follow everything that happened
    // on the cells. hits gives the same generals their special end that got a special start.
    if (active) {
        JsonData close = GridRecord(self->XY.x, self->XY.y);
        const JsonData closeList = ListOf(close);
        if (special) {
            EffectRunHandle::AddSkillRunData(closeList, self, SkillRunMode::SpecialSkillEnd, skillID, 0, 0, 0,
                                             false);
            for (const GenDataPtr& g : hits)
                EffectRunHandle::AddSkillRunData(closeList, g, SkillRunMode::SpecialSkillEnd, skillID, 0, 0,
                                                 0, false);
        }
        EffectRunHandle::AddSkillRunData(closeList, self, SkillRunMode::ActiveSkillEnd, skillID, 0, 0, 0,
                                         true);
        if (keep) r2Grids.AddJsonData(close);
    }
    // Appended even when no cell was hit; its grid list is then empty or holds only the closing
    // record.
    if (keep) skillDatas.AddJsonData(r2);
}

bool SkillRunHandle::CaseRunGrid(GridCell entry, int targetVal, const JsonData& effData, bool preHitSuccess,
                                 float& preEffectValTmp, JsonData& gridSkillData, const JsonData& runSkillCfg,
                                 float preEffectVal, int skillLv, const JsonData& runSkillAddCfg,
                                 int skillAddLv, bool isAllArea, GenDataPtr& genDataB) {
    const WarData& war = *warData;
    const GenDataPtr& self = genDataSelf;
    // Area cells are offsets from the target cell unless isAllArea says they are board cells
    // already. With the target at (7, 5), entry (0, 1) means cell (7, 6), but with isAllArea it
    // means (0, 1) itself.
    const GridCell cell = isAllArea ? entry : GridCell{entry.x + attX, entry.y + attY};
    // Offsets can lead off the board, so this test has to precede the read of tmpGrid.
    if (!BasicDataLogic::CaseInArea(cell.x, cell.y, war)) return false;
    gridSkillData = GridRecord(cell.x, cell.y);
    const JsonData runList = ListOf(gridSkillData);
    const int v = GridAt(tmpGrid, war, cell.x, cell.y);
    // An occupied cell packs the team index above the low 16 bits, which identify the general
    // within the team: 131075 is 2 * 65536 + 3, so team 2, general 3. A negative value is an empty
    // cell.
    if (v >= 0) {
        const int team = v >> 16;
        genDataB = team < static_cast<int>(war.teamList.size()) && war.teamList[team]
                       ? war.teamList[team]->GetGenDataInGenList(v & 65535)
                       : nullptr;
        // tmpGrid shows the start of the order, so the general may have moved since. One pushed
        // from (7, 5) to (8, 5) by an earlier effect is still listed at (7, 5) and is refused
        // there.
        if (!genDataB || !(genDataB->XY == cell)) return false;
        genDataB->CaseToward(Point(genDataB->XY), Point(self->XY));
        EffectRunHandle::AddSkillRunData(runList, genDataB, SkillRunMode::TurnToward, skillID,
                                         static_cast<float>(self->XY.x), static_cast<float>(self->XY.y), 0,
                                         false);
    } else if (!emptyCells) {
        return false;
    }
    return CaseRunGridGen(targetVal, effData, preHitSuccess, preEffectValTmp, runList, self, genDataB,
                          runSkillCfg, preEffectVal, 0, 0, skillLv, runSkillAddCfg, skillAddLv, attX, attY);
}

bool SkillRunHandle::CaseRunGridGen(int targetVal, const JsonData& effData, bool preHitSuccess, float& sum,
                                    JsonData runList, const GenDataPtr& self, const GenDataPtr& gen,
                                    const JsonData& cfg, float preEffectVal, float bv0, float bv1, int lv,
                                    const JsonData& addCfg, int addLv, int attX, int attY) {
    if (gen) {
        // Without a user, the side whose step it is in the battle decides who counts as friend or
        // foe.
        const int side = self ? self->flag : (ServerLogic::warData ? ServerLogic::warData->nowRoundStep : 0);
        // targetVal is a set of bits: 2 the user, 4 the user's side, 8 the other side. Bit 4
        // covers the user as well, since its flag is its own side's; 12 takes everybody.
        const bool ok = (gen == self && (targetVal & 2)) || ((targetVal & 4) && gen->flag == side) ||
                        ((targetVal & 8) && gen->flag != side);
        if (self) {
            // The bits only decide while both are alive; with either life at 0 the pair goes on to
            // the next test.
            if (self->life != 0 && gen->life != 0 && !ok) return false;
            // A user with isKingSign or isDoctor cannot affect others of its own side, whatever
            // the bits say; it can still affect itself.
            if (self->flag == gen->flag && self->tid != gen->tid && (self->isKingSign || self->isDoctor))
                return false;
        } else if (!ok && gen->life != 0) {
            return false;
        }
    }
    EffectRunHandle run;
    run.Init(self, gen, cfg, lv, addCfg, addLv, effData, preEffectVal, bv0, bv1, preHitSuccess, runList, attX,
             attY, &tmpGrid);
    const bool ran = run.EffectRun();
    // The value counts towards the sum even when the effect reports that it did not land, so a
    // later effect can see a value along with preHitSuccess false.
    sum += run.effectVal;
    return ran;
}

}  // namespace tez

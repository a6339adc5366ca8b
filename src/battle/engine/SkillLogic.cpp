/*
 * Checks and runs skill orders, and runs the skills, buffs and enchantments that answer a named
 * point of the battle, such as the start of a round. An order goes through CheckSkill into a
 * SkillRunHandle; a point goes through the units of one side, then each unit's slots, then a
 * skill's effects, down to single cells. Counters and run rounds are written to the generals at
 * once, with a record of the change appended to a run list that ends up in the returned JSON. All
 * of it works on the static ServerLogic::warData, so the order of units, slots and effects can
 * decide the outcome.
 */
#include "battle/engine/SkillLogic.h"

#include <array>
#include <exception>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/EffectRunHandle.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/SkillRunHandle.h"
#include "battle/engine/internal/OrderKeys.h"
#include "battle/engine/internal/SkillReads.h"
#include "config/tables/WarChessSkillCFG.h"
#include "core/Logger.h"
#include "core/json/JsonReads.h"
#include "core/state/ProgramState.h"

namespace tez::WarChess {

using battle::internal::CellList;
using battle::internal::Member;
using battle::internal::WorkGrid;
using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

// A slot's counter goes down by one with its record; at its last the buff goes.
void CountDown(const GenDataPtr& gen, JsonData runList, std::array<int, GenData::buffLen>& counter,
               std::string_view key, int index) {
    // The record is added before the counter is written and carries both values. A counter at 3 is
    // recorded as going from 3 to 2 and the buff stays; at 1 it goes to 0, and the id is recorded
    // before it is cleared. Callers make sure the counter is at least 1.
    const int left = counter[index];
    EffectRunHandle::AddSkillRunData(runList, gen, SkillRunMode::ArrayChange, key,
                                     static_cast<float>(left - 1), static_cast<float>(left), index, false);
    counter[index] = left - 1;
    if (left != 1) return;
    EffectRunHandle::AddSkillRunData(runList, gen, SkillRunMode::TextArrayChange, "buffIDArr", "",
                                     gen->buffIDArr[index], index);
    gen->buffIDArr[index].clear();
}

}  // namespace

// Area lists are pooled in areaListBuff: one is taken here, or made when the pool is empty, and
// SetAreaList gives it back. A nested skill run thus gets its own list while the outer one is
// still being walked.
CellList SkillLogic::GetAreaList() {
    if (areaListBuff.empty()) return CellList();
    CellList list = std::move(areaListBuff.back());
    areaListBuff.pop_back();
    return list;
}

void SkillLogic::SetAreaList(CellList&& list) {
    // Cleared before it is stored, so whoever takes it next starts with no cells.
    list.clear();
    areaListBuff.push_back(std::move(list));
}

void SkillLogic::CaseGenBuffTimes(const GenDataPtr& genDataSelf, JsonData runList, int index) {
    if (!genDataSelf || index < 0 || index >= GenData::buffLen) return;
    if (genDataSelf->buffTimesArr[index] < 1) return;
    CountDown(genDataSelf, runList, genDataSelf->buffTimesArr, "buffTimesArr", index);
}

void SkillLogic::CaseBuffRound(int nowRoundStep, JsonData runList) {
    const WarDataPtr& war = ServerLogic::warData;
    if (!war || nowRoundStep < 0 || nowRoundStep >= static_cast<int>(war->teamList.size())) return;
    const TeamDataPtr& team = war->teamList[nowRoundStep];
    if (!team) return;
    for (const GenDataPtr& gen : team->genList) {
        if (!gen) continue;
        for (int i = 0; i < GenData::buffLen; ++i) {
            // A buff whose round counter is 0 or less is passed over, so it does not run out by
            // rounds. The const view reads the id without the read counting as a change to the
            // general.
            if (std::as_const(*gen).buffIDArr[i].empty() || gen->buffRoundArr[i] <= 0) continue;
            CountDown(gen, runList, gen->buffRoundArr, "buffRoundArr", i);
        }
    }
}

using battle::internal::Refuse;

namespace {

// CheckSkill reads the members in this order and the enum below indexes them, so a key added or
// moved here has to be matched there.
constexpr std::string_view kSkillKeys[] = {"nowRound",      "teamIndex", "genIndex",
                                           "useSkillIndex", "attX",      "attY"};
// Positions in kSkillKeys.
enum SkillKey { kTeamIndex = 1, kGenIndex, kUseSkillIndex, kAttX, kAttY };

// The skill table entry, or null (logged) for an id the table does not have.
JsonData SkillEntry(const std::string& skillID) {
    try {
        return BasicDataLogic::GetSkillObj(skillID);
    } catch (const std::exception& e) {
        Logger::Error("skill {0} is not in the skill table: {1}", skillID, e.what());
        return nullptr;
    }
}

}  // namespace

JsonData SkillLogic::InitGame(const JsonData&) {
    if (!ServerLogic::warData) return nullptr;
    JsonData results = JsonData::NewArray();
    JsonData head = JsonData::NewObject();
    head.SetString("t", "initGame");
    results.AddJsonData(head);
    // The braces evaluate from left to right, so side 0's fightStart skills run before side 1's,
    // and both before the beforeRound skills of the current step. Each call can change the battle,
    // so swapping the lines could change the outcome.
    const JsonData parts[] = {
        GetFullSkillData_Effectivepoint("fightStart", 0, 0, 0),
        GetFullSkillData_Effectivepoint("fightStart", 1, 0, 0),
        GetFullSkillData_Effectivepoint("beforeRound", ServerLogic::warData->nowRoundStep, 0, 0),
    };
    for (const JsonData& part : parts)
        if (!part.IsNull()) results.AddJsonData(part);
    return results;
}

// Tells whether RunSkill may carry out the order. The tests go from the order's shape to the
// indexes, then to the general's state, and last to the area search; the general and its slot are
// read only once their indexes are proved. A missing battle and a target outside the area return
// false without a log line here.
bool SkillLogic::CheckSkill(const JsonData& jsonData) {
    // Each member read once: every try of the AI is checked so.
    std::array<JsonData, std::size(kSkillKeys)> members;
    for (size_t k = 0; k < members.size(); ++k)
        members[k] = battle::internal::Member(jsonData, kSkillKeys[k]);
    for (const JsonData& member : members) {
        if (member.IsNull()) {
            Refuse("SkillLogic.CheckSkill 有节点缺失 ", jsonData);
            return false;
        }
    }
    for (const JsonData& member : members) {
        if (!member.IsInt()) {
            Refuse("SkillLogic.CheckSkill 数据类型错误 ", jsonData);
            return false;
        }
    }
    if (!ServerLogic::warData) return false;
    const WarData& war = *ServerLogic::warData;
    const int teamIndex = members[kTeamIndex].GetInt();
    if (teamIndex < 0 || teamIndex >= static_cast<int>(war.teamList.size()) || !war.teamList[teamIndex]) {
        Refuse("SkillLogic.CheckSkill teamIndex 越界 ", jsonData);
        return false;
    }
    const TeamData& team = *war.teamList[teamIndex];
    const int genIndex = members[kGenIndex].GetInt();
    if (genIndex < 0 || genIndex >= static_cast<int>(team.genList.size()) || !team.genList[genIndex]) {
        Refuse("SkillLogic.CheckSkill genIndex 越界 ", jsonData);
        return false;
    }
    const GenData& gen = *team.genList[genIndex];
    // The move comes first: even a general that stays put needs a move order with an empty route,
    // because that sets isRun.
    if (!gen.isRun) {
        Refuse("SkillLogic.CheckSkill 该人物 isRun 为false 尚未移动 ", jsonData);
        return false;
    }
    if (gen.isAtt) {
        Refuse("SkillLogic.CheckSkill 该人物 isAtt 为true ", jsonData);
        return false;
    }
    const int slot = members[kUseSkillIndex].GetInt();
    if (slot < 0 || slot >= static_cast<int>(gen.skillIDArr.size())) {
        Refuse("SkillLogic.CheckSkill useSkillIndex 越界 ", jsonData);
        return false;
    }
    const std::string& skillID = gen.skillIDArr[slot];
    if (skillID.empty()) {
        Refuse("SkillLogic.CheckSkill 欲使用技能为空 ", jsonData);
        return false;
    }
    const int attX = members[kAttX].GetInt();
    const int attY = members[kAttY].GetInt();
    if (attX < war.minX || attX > war.maxX || attY < war.minY || attY > war.maxY) {
        Refuse("SkillLogic.CheckSkill attXY 越界 ", jsonData);
        return false;
    }
    if (gen.life <= 0) {
        Logger::Error("武将[{0}]血量为0，这个技能不执行了。", gen.id);
        return false;
    }
    const JsonData skill = SkillEntry(skillID);
    if (skill.IsNull()) return false;
    // The cost as the skill's facts read it from the same entry.
    const BasicDataLogic::SkillFacts& facts = BasicDataLogic::GetSkillFacts(skillID);
    const int mp = facts.found ? facts.mp : WarChessSkillCFG::SkillMP(skill);
    // The cooldown counts from the slot's last run: with mp 2 and a last run in round 3, the sum
    // is 5, so round 5 still refuses and round 6 is the first to allow it. An mp of 0 or less
    // means no wait.
    if (mp > 0 && gen.skillRunRound[slot] + mp >= war.nowRound) {
        Logger::Error("服务器SkillLogic判定，该技能[{0}]正在冷却中，无法使用：{1}, {2}",
                      WarChessSkillCFG::SkillName(skill), gen.skillRunRound[slot], war.nowRound);
        return false;
    }
    const JsonData selArea = battle::internal::Member(skill, "selAreaID");
    if (selArea.IsNull() || !selArea.IsArray()) {
        Logger::Error("skill {0} has no selAreaID", skillID);
        return false;
    }
    try {
        // Every tried skill order is checked: the grid keeps its room from one check to the next.
        static ProgramState<BasicDataLogic::WorkGrid> grid{"SkillLogic.grid"};
        // The kept grid still holds the marks of the last check, so it is filled anew before this
        // skill's area is drawn into it.
        BasicDataLogic::FillSelGrid(war, -1, grid);
        bool isAllArea = false;
        const BasicDataLogic::CellList area =
            BasicDataLogic::GetAreaArrList(selArea, gen.toward, war, isAllArea, &gen.XY, gen.flag);
        BasicDataLogic::SetAttArea(war, grid, area, gen.XY.x - war.minX, gen.XY.y - war.minY, false,
                                   isAllArea, -1, -1);
        // Grid indexes count from the board's lowest cell: with minX 1, attX 5 is read at index 4.
        // The bounds test above keeps both indexes from going negative. A cell at 0 or more can be
        // chosen.
        return grid[attX - war.minX][attY - war.minY] >= 0;
    } catch (const std::exception& e) {
        Logger::Error("skill {0} selection area unreadable: {1}", skillID, e.what());
        return false;
    }
}

// Runs one battle point for one side and returns its records, or null when nothing was recorded. A
// step without a side skips the units, but the round rule and the afterRound countdown still take
// place.
JsonData SkillLogic::GetFullSkillData_Effectivepoint(std::string_view point, int nowRoundStep, int attX,
                                                     int attY) {
    if (!ServerLogic::warData) return nullptr;
    WarData& war = *ServerLogic::warData;
    JsonData grid = EffectRunHandle::CreatSkillGridData(0, 0);
    // This is the grid's own list, so the records added below show up in the grid that goes into
    // the result at the end.
    JsonData runList = grid["runList"];
    if (point == "beforeRound")
        EffectivepointRunSkill("BeforeRoundDefOperation", war.nowRound, 0, "", 0, nullptr, nullptr, point, 0,
                               0, 0, runList, 0, 0);
    if (nowRoundStep >= 0 && nowRoundStep < static_cast<int>(war.teamList.size()) &&
        war.teamList[nowRoundStep]) {
        const TeamDataPtr team = war.teamList[nowRoundStep];
        for (const GenDataPtr& unit : {team->doctor, team->doctor1, team->kingSign, team->kingSign1})
            if (unit) RunSkillRecursion_Effectivepoint(unit, nullptr, point, runList, 0, attX, attY, true);
        // A general may die or join while the list runs: walk a copy.
        const std::vector<GenDataPtr> gens = team->genList;
        for (const GenDataPtr& gen : gens)
            RunSkillRecursion_Effectivepoint(gen, nullptr, point, runList, 0, attX, attY, true);
    }
    if (point == "afterRound") {
        // Round counters go down for all sides, not just for the one whose step this is. It
        // happens after the skills have run, so a buff of that side with 1 round left can still
        // answer this point before it goes.
        for (int t = 0; t < static_cast<int>(war.teamList.size()); ++t) CaseBuffRound(t, runList);
    }
    if (runList.Count() == 0) return nullptr;
    JsonData result = SkillRunHandle::GetSkillData(war.nowRound);
    result["skillGridList"].AddJsonData(grid);
    return result;
}

JsonData SkillLogic::Skill(const JsonData& jsonData) {
    if (!CheckSkill(jsonData)) return nullptr;
    return RunSkill(jsonData);
}

// The order is not checked here, so a caller that does not come through Skill has to have called
// CheckSkill.
JsonData SkillLogic::RunSkill(const JsonData& jsonData) {
    JsonData skillDatas = JsonData::NewArray();
    if (!ServerLogic::warData) return skillDatas;
    SkillRunHandle::Init();
    SkillRunHandle handle;
    handle.Run(jsonData, skillDatas);
    return skillDatas;
}

// Applies one effect to one cell and tells whether it hit. At most one general is chosen for the
// cell, and sum is passed by reference so that the cells of an effect share one total.
bool SkillLogic::CaseRunGrid(GridCell xy, int targetVal, const JsonData& effData, bool preHitSuccess,
                             float& sum, JsonData runList, const GenDataPtr& self, const GenDataPtr& related,
                             float preEffectVal, float bv0, float bv1, const JsonData& cfg, int lv,
                             const JsonData& addCfg, int addLv, bool isAllArea, bool addRelateGenXY, int attX,
                             int attY) {
    const WarData& war = *ServerLogic::warData;
    if (!BasicDataLogic::CaseInArea(xy.x, xy.y, war)) return false;
    // An all-area cell is used as it stands. Any other is shifted by the cell of the related
    // general when addRelateGenXY is set, or else by that of self: (1, 0) with a general at (4, 2)
    // becomes (5, 2).
    if (!isAllArea) {
        const GenDataPtr& base = related && addRelateGenXY ? related : self;
        if (base) {
            xy.x += base->XY.x;
            xy.y += base->XY.y;
        }
    }
    // The related general wins if it stands on the cell. Otherwise the board is asked, unless
    // there is a related general and noSelAddGen is set; then only self can still be chosen below.
    GenDataPtr target;
    if (related && related->XY == xy)
        target = related;
    else if (!(related && JsonReads::IntIfNumber(cfg, "noSelAddGen", 0) != 0))
        target = BasicDataLogic::GetGenData(xy.x, xy.y, war);
    auto onBoard = [&xy](const GenDataPtr& g) { return g && g->XY == xy && !g->isDoctor && !g->isKingSign; };
    const GenDataPtr chosen = onBoard(target) ? target : (onBoard(self) ? self : nullptr);
    if (!chosen) return false;
    return SkillRunHandle::CaseRunGridGen(targetVal, effData, preHitSuccess, sum, runList, self, chosen, cfg,
                                          preEffectVal, bv0, bv1, lv, addCfg, addLv, attX, attY);
}

// True means that the skill answered the point, even when its effects hit nobody; callers use that
// to store the round it ran in. False means that it did not run and recorded nothing.
bool SkillLogic::EffectivepointRunSkill(const JsonData& cfg, const std::string& skillID, int skillRunRound,
                                        int skillLv, const JsonData& addCfg, int addLv,
                                        const GenDataPtr& self, const GenDataPtr& related,
                                        std::string_view point, float preEffectValTmp, float bv0, float bv1,
                                        JsonData runList, int attX, int attY, bool addRelateGenXY) {
    if (!ServerLogic::warData || cfg.IsNull() || !cfg.IsObject()) return false;
    const WarData& war = *ServerLogic::warData;
    if (self && BasicDataLogic::CaseGenVertigo(*self)) return false;
    const int type = WarChessSkillCFG::SkillType(cfg);
    if (type != 1 && type != 2 && type != 3 && type != 4 && type != 6) return false;
    const JsonData effectiveID = Member(cfg, "effectiveID");
    if (effectiveID.IsNull()) {
        Logger::Error("服务器SkillLogic判定 effectiveID 节点缺失：{0}", WarChessSkillCFG::SkillName(cfg));
        return false;
    }
    // Another point is the normal outcome of a scan, so it returns without a log line.
    if (!effectiveID.IsString() || effectiveID.ToString() != point) return false;
    const int mp = WarChessSkillCFG::SkillMP(cfg);
    // The wait is counted as in CheckSkill, but from the round the caller passes in: the slot's
    // last run, or 0 where no last run is kept.
    if (mp > 0 && skillRunRound + mp >= war.nowRound) {
        Logger::Warning("服务器SkillLogic判定，该技能[{0}]正在冷却中，无法使用：{1}, {2}",
                        WarChessSkillCFG::SkillName(cfg), skillRunRound, war.nowRound);
        return false;
    }
    if (self && !skillID.empty())
        EffectRunHandle::AddSkillRunData(runList, self, SkillRunMode::Presentation, skillID,
                                         static_cast<float>(attX), static_cast<float>(attY), 0, false);
    const WorkGrid grid = related ? WorkGrid() : BasicDataLogic::GetBasicGrid(war, -1);
    const JsonData effArr = Member(cfg, "effArr");
    if (effArr.IsNull() || !effArr.IsArray()) return true;
    CellList cells = GetAreaList();
    // The effects form a chain: the first gets preHit true and the caller's value, and each later
    // one gets the hit flag and the sum of the one before. If effect 0 sums to 120, effect 1
    // starts with 120; if it had no cells, with 0.
    bool preHit = true;
    float preVal = preEffectValTmp;
    for (int k = 0; k < effArr.Count(); ++k) {
        const JsonData e = effArr[k];
        cells.clear();
        bool isAllArea = false;
        int targetVal = 2;
        const int ox = self ? self->XY.x - attX : -attX;
        const int oy = self ? self->XY.y - attY : -attY;
        // An unreadable area skips this effect alone, and the next one gets the values of the last
        // effect that ran.
        try {
            BasicDataLogic::GetAreaList(
                JsonReads::TextIfText(e, "runAreaID"), cells, ox, oy, self ? self->toward : 0, war, isAllArea,
                targetVal, self ? &self->XY : nullptr, related ? nullptr : &grid, self ? self->flag : 0);
        } catch (const std::exception& ex) {
            Logger::Error("effect area of {0} unreadable: {1}", WarChessSkillCFG::SkillName(cfg), ex.what());
            continue;
        }
        float sum = 0;
        if (self) self->lifeCheck = self->life;
        bool hit = false;
        for (const GridCell& c : cells) {
            // The call stands left of the ||, so it is made for each cell; with hit first, the
            // cells after the first hit would be skipped.
            hit = CaseRunGrid(c, targetVal, e, preHit, sum, runList, self, related, preVal, bv0, bv1, cfg,
                              skillLv, addCfg, addLv, isAllArea, addRelateGenXY, attX, attY) ||
                  hit;
        }
        preVal = cells.empty() ? 0 : sum;
        preHit = hit;
    }
    SetAreaList(std::move(cells));
    return true;
}

namespace {

// EffectivepointRunSkill by id, the id's facts already at hand.
bool RunByFacts(const BasicDataLogic::SkillFacts& facts, const std::string& skillID, int skillRunRound,
                int skillLv, const std::string& skillAddID, int skillAddLv, const GenDataPtr& self,
                const GenDataPtr& related, std::string_view point, float preEffectValTmp, float bv0,
                float bv1, JsonData runList, int attX, int attY) {
    // A scan asks every skill, buff and enchantment of a general at every point, and few answer
    // it: those that cannot are ruled out from the skill's facts, without reading its entry.
    // (Only when both entries are there: a missing one is logged by the reads below.)
    if (facts.found && facts.isObject &&
        (skillAddID.empty() || BasicDataLogic::GetSkillFacts(skillAddID).found)) {
        const int type = facts.type;
        if (type != 1 && type != 2 && type != 3 && type != 4 && type != 6) return false;
        // An effectiveID that is not text is not ruled out here: the full run reads the entry and
        // logs a missing one.
        if (facts.effectiveIsText && facts.effectiveID != point) return false;
    }
    const JsonData cfg = battle::internal::SkillEntry(skillID);
    if (cfg.IsNull()) return false;
    const JsonData addCfg = skillAddID.empty() ? JsonData(nullptr) : battle::internal::SkillEntry(skillAddID);
    return SkillLogic::EffectivepointRunSkill(cfg, skillID, skillRunRound, skillLv, addCfg, skillAddLv, self,
                                              related, point, preEffectValTmp, bv0, bv1, runList, attX, attY,
                                              false);
}

}  // namespace

bool SkillLogic::EffectivepointRunSkill(const std::string& skillID, int skillRunRound, int skillLv,
                                        const std::string& skillAddID, int skillAddLv, const GenDataPtr& self,
                                        const GenDataPtr& related, std::string_view point,
                                        float preEffectValTmp, float bv0, float bv1, JsonData runList,
                                        int attX, int attY) {
    return RunByFacts(BasicDataLogic::GetSkillFacts(skillID), skillID, skillRunRound, skillLv, skillAddID,
                      skillAddLv, self, related, point, preEffectValTmp, bv0, bv1, runList, attX, attY);
}

void SkillLogic::RunSkillRecursion_Effectivepoint(const GenDataPtr& self, const GenDataPtr& related,
                                                  std::string_view point, JsonData runList,
                                                  float preEffectValTmp, int attX, int attY, bool caseLife) {
    if (!self || !ServerLogic::warData) return;
    if (caseLife && (self->life == 0 || (related && related->life == 0))) return;
    const int now = ServerLogic::warData->nowRound;
    // Every general is asked at each skill: its rows are read as a record's that is not written,
    // so that a tried copy does not count them as changed.
    const GenData& rows = *self;
    // The scan starts at slot 1, so the skill in slot 0 answers no point from here, though an
    // order may still name it.
    for (std::size_t i = 1; i < rows.skillIDArr.size(); ++i) {
        const std::string& id = rows.skillIDArr[i];
        if (id.empty()) continue;
        // An active skill answers through its passive companion, when the table has one.
        const BasicDataLogic::SkillFacts& facts = BasicDataLogic::GetSkillFacts(id);
        bool active = false;
        const std::string* companion = nullptr;
        std::string named;
        // The facts name the companion without an entry read. Failing them, the entry is read and
        // the companion is looked up under the id with "_PS" added, so "A1" would answer through
        // "A1_PS".
        if (facts.found && facts.isObject) {
            active = facts.type == 0;
            if (facts.hasPassive) companion = &facts.passive;
        } else {
            const JsonData cfg = battle::internal::SkillEntry(id);
            if (cfg.IsNull()) continue;
            active = WarChessSkillCFG::SkillType(cfg) == 0;
            named = id + "_PS";
            if (active && !battle::internal::Entry(BasicDataLogic::skillCfg, named).IsNull())
                companion = &named;
        }
        // An active skill, type 0, does not run here itself. Its companion uses the slot's level,
        // added skill and last round, and the slot's skillRunRound is left as it was.
        if (active) {
            if (companion)
                EffectivepointRunSkill(*companion, self->skillRunRound[i], self->skillLvArr[i],
                                       rows.skillAddIDArr[i], self->skillAddLvArr[i], self, related, point,
                                       preEffectValTmp, 0, 0, runList, attX, attY);
            continue;
        }
        // The facts read above serve the run as well (read again after an entry read, as before).
        const BasicDataLogic::SkillFacts& runFacts =
            facts.found && facts.isObject ? facts : BasicDataLogic::GetSkillFacts(id);
        if (RunByFacts(runFacts, id, self->skillRunRound[i], self->skillLvArr[i], rows.skillAddIDArr[i],
                       self->skillAddLvArr[i], self, related, point, preEffectValTmp, 0, 0, runList, attX,
                       attY)) {
            // Recorded before the field is written, because the record needs the old round as
            // well. From here on the slot's cooldown counts from the current round.
            EffectRunHandle::AddSkillRunData(
                runList, self, SkillRunMode::ArrayChange, "skillRunRound", static_cast<float>(now),
                static_cast<float>(self->skillRunRound[i]), static_cast<int>(i), false);
            self->skillRunRound[i] = now;
        }
    }
    for (int i = 0; i < GenData::buffLen; ++i) {
        if (rows.buffIDArr[i].empty()) continue;
        if (EffectivepointRunSkill(rows.buffIDArr[i], self->buffRunRound[i], self->buffLvArr[i], "", 0, self,
                                   related, point, preEffectValTmp, self->buffVal0[i], self->buffVal1[i],
                                   runList, attX, attY)) {
            EffectRunHandle::AddSkillRunData(runList, self, SkillRunMode::ArrayChange, "buffRunRound",
                                             static_cast<float>(now),
                                             static_cast<float>(self->buffRunRound[i]), i, false);
            self->buffRunRound[i] = now;
            // A run also uses up one of the buff's times, which may clear the slot's id.
            CaseGenBuffTimes(self, runList, i);
        }
    }
    for (int i = 0; i < GenData::fumoLen; ++i) {
        // The first empty enchantment slot ends the scan, whereas an empty buff slot is only
        // passed over, so enchantments have to fill their slots from the front. Their runs are not
        // stored either.
        if (rows.fumoIDArr[i].empty()) break;
        EffectivepointRunSkill(rows.fumoIDArr[i], 0, self->fumoLvArr[i], "", 0, self, related, point,
                               preEffectValTmp, 0, 0, runList, attX, attY);
    }
}

}  // namespace tez::WarChess

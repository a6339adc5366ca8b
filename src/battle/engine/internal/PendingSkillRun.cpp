/*
 * Runs a skill order against ServerLogic::warData and records what happens as run-list entries in
 * JSON. RunSkill writes the caster's opening entries, then walks the skill's effects and their
 * cells and passes each accepted cell to CaseRunGridGen, which builds an EffectRun for the pair of
 * generals. Attacks and heals in EffectRun raise named effective points;
 * RunSkillRecursion_Effectivepoint then starts passive skills, buffs and fumo entries, which build
 * further EffectRuns, so control is recursive. Generals are changed in place, so each later step
 * sees the changed life, position and rounds. The whole chain shares tmpGrid, which RunSkill must
 * fill before an effect runs.
 */
#include "battle/engine/internal/PendingSkillRun.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <vector>

#include "battle/engine/BuffID.h"
#include "battle/engine/EffectRunHandle.h"
#include "battle/engine/EffectiveHandle.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/SkillLogic.h"
#include "battle/engine/SkillRunHandle.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/engine/internal/OrderKeys.h"
#include "core/Logger.h"
#include "core/MathUtils.h"
#include "core/NumberUtils.h"
#include "core/json/JsonObjectUtils.h"

namespace tez::pending_skill {

using TezJson::JsonData;
using WorkGrid = BasicDataLogic::WorkGrid;
using CellList = BasicDataLogic::CellList;
using order_keys::Member;

namespace {

// SkillRunHandle::tmpGrid: the occupancy at the start of the running skill order.
WorkGrid tmpGrid;

// A missing key, a null and a value that is not a number all give the fallback, so a number
// written as text, such as "5", is not parsed.
int IntOf(const JsonData& obj, std::string_view key, int fallback) {
    const JsonData v = Member(obj, key);
    if (v.IsNull()) return fallback;
    if (v.IsInt() || v.IsLong() || v.IsDouble()) return v.ToInt();
    return fallback;
}

// Takes the value itself, not an object and a key, so that the result of ByLevel, null included,
// can go straight in.
float FloatOf(const JsonData& v, float fallback) {
    if (v.IsNull() || !(v.IsInt() || v.IsLong() || v.IsDouble())) return fallback;
    return v.ToFloat();
}

// Anything but a string reads as the empty string, which Entry and SkillEntry turn into null
// without a log line.
std::string TextOf(const JsonData& obj, std::string_view key) {
    const JsonData v = Member(obj, key);
    return !v.IsNull() && v.IsString() ? v.ToString() : std::string();
}

// An empty id, a section that is no object and an absent key all end as null, so callers need one
// test.
JsonData Entry(const JsonData& section, const std::string& id) {
    if (id.empty() || section.IsNull() || !section.IsObject() || !section.ContainsKey(id)) return nullptr;
    return section[id];
}

// GetSkillObj can throw; catching it here turns an unknown id into a logged null, so one bad table
// id drops that skill and not the whole order.
JsonData SkillEntry(const std::string& id) {
    if (id.empty()) return nullptr;
    try {
        return BasicDataLogic::GetSkillObj(id);
    } catch (const std::exception&) {
        Logger::Error("skill {0} is not in the skill table", id);
        return nullptr;
    }
}

int NowRound() {
    return ServerLogic::warData ? ServerLogic::warData->nowRound : 0;
}

// The lower bound matters: a skill without a uniqueID is read as 0, which is neither a basic
// attack nor, in RunSkill, a special skill.
bool IsBasicAttack(int uniqueID) {
    return uniqueID >= 1 && uniqueID <= BasicDataLogic::uniqueIDPuGong_Max;
}

int Sign(int v) {
    return (v > 0) - (v < 0);
}

// The cell's y goes into the third component and the second stays 0, the form CaseToward is given.
platform::Vector3 Point(GridCell c) {
    return platform::Vector3{static_cast<float>(c.x), 0, static_cast<float>(c.y)};
}

// Indexes count from the battle's minX and minY: with minX 3, x = 5 is column 2. A cell outside
// reads -1, the same value the jump effect takes for a free cell, so a caller that looks for free
// cells must test CaseInArea as well.
int GridAt(const WorkGrid& grid, const WarData& war, int x, int y) {
    const int i = x - war.minX, j = y - war.minY;
    if (i < 0 || i >= static_cast<int>(grid.size()) || j < 0 || j >= static_cast<int>(grid[i].size()))
        return -1;
    return grid[i][j];
}

// A null general counts as not alive, so the pair tests in Attack also cover a missing partner.
bool Alive(const GenDataPtr& g) {
    return g && g->life >= 1;
}

// One effect on one pair of generals (EffectRunHandle::Init and EffectRun with its types).
class EffectRun {
  public:
    // Loads the handler h_ with the pair, the skill and what the preceding effect left behind. The
    // grid is kept as a pointer, so it must outlive this object; CaseRunGridGen passes tmpGrid,
    // which lives as long as the program.
    EffectRun(const GenDataPtr& a, const GenDataPtr& b, const JsonData& cfg, int lv, const JsonData& addCfg,
              int addLv, const JsonData& eff, float preEffectVal, float bv0, float bv1, bool preHit,
              JsonData runList, int attX, int attY, const WorkGrid* grid)
        : grid_(grid) {
        h_.genDataA = a;
        h_.genDataB = b;
        h_.skillCfg = cfg;
        h_.skillLv = lv;
        h_.skillAddCfg = addCfg;
        h_.skillAddLv = addLv;
        h_.effData = eff;
        h_.preEffectVal = preEffectVal;
        h_.buffVal0 = bv0;
        h_.buffVal1 = bv1;
        h_.preHitSuccess = preHit;
        h_.runList = runList;
        h_.attX = attX;
        h_.attY = attY;
        h_.uniqueID = IntOf(cfg, "uniqueID", 0);
        // Both table entries are looked up here, but a missing effect entry is reported in Run,
        // where it ends the effect.
        h_.effectObj = Entry(BasicDataLogic::effectCfg, TextOf(eff, "runListEffect"));
        h_.effectiveObj = Entry(BasicDataLogic::effectiveCfg, TextOf(eff, "effective"));
    }

    // CaseRunGridGen reads this after Run and adds it to the effect's sum, even when Run returned
    // false.
    float EffectVal() const { return h_.effectVal; }

    // Passes four gates in order: the preceding effect's hit, the effect entry, the effective
    // condition and the hit rate. A false return leaves no entry in the run list. Past the gates
    // the answer is true even if the type method gives up early, and that true counts as a hit for
    // a following effect with hitRateRel.
    bool Run() {
        if (IntOf(h_.effData, "hitRateRel", 0) >= 1 && !h_.preHitSuccess) return false;
        if (h_.effectObj.IsNull()) {
            Logger::Error("effect {0} is not in the effect table", TextOf(h_.effData, "runListEffect"));
            return false;
        }
        if (!EffectiveHandle::CaseEffective(h_.effectiveObj, h_.genDataA, h_.genDataB)) return false;
        // A missing hit rate means 1, and a rate of 1 or more draws no random number. With 0.8, a
        // draw of 0.85 misses and a draw of exactly 0.8 still hits.
        const float r = FloatOf(ByLevel(Member(h_.effectObj, "hitRate"), h_.skillLv), 1);
        if (r < 1 && MathUtils::GetRandomFloat() > r) {
            Logger::Warning("{0} 效果因为命中率原因没有生效，命中率：{1}", TextOf(h_.skillCfg, "name"), r);
            return false;
        }
        const std::string key = TextOf(h_.effData, "runListEffect");
        // The pair's entries go in before the switch, so in the run list they precede the changes
        // that the effect makes. The acting side gets the plain key, the other side the key with
        // "be_" in front.
        Record(h_.genDataA, 0, key);
        Record(h_.genDataB, 0, "be_" + key);
        h_.preEffValRel = IntOf(h_.effectObj, "preEffValRel", 0);
        // A missing effType becomes -1 and ends in the default branch with a log line.
        const int effType = IntOf(h_.effectObj, "effType", -1);
        switch (effType) {
            case 0:
                Type0();
                break;
            case 1:
                Type1();
                break;
            case 2:
                Type2();
                break;
            case 3:
                Logger::Error("尚未支持抗属性effType: 3");
                break;
            case 4:
                Logger::Error("尚未支持抗技能effType: 4");
                break;
            default:
                Logger::Error("出现不支持的effType: {0}", effType);
                break;
        }
        return true;
    }

  private:
    // The two number fields carry the cell the order aims at, not the general's own cell.
    void Record(const GenDataPtr& g, int mode, std::string_view key) {
        EffectRunHandle::AddSkillRunData(h_.runList, g, mode, key, static_cast<float>(h_.attX),
                                         static_cast<float>(h_.attY), 0, false);
    }

    // Decides who bears the effect: e receives it and p is the other side. For a strike with
    // caseTarget 1, e is the general on the cell and p the caster; with 0 the caster bears its own
    // effect. Either can come out null, so callers test what they use. Any other value is logged,
    // and e and p stay as they were.
    bool CaseTarget(GenDataPtr& e, GenDataPtr& p) {
        const int caseTarget = IntOf(h_.effectObj, "caseTarget", -1);
        if (caseTarget == 0) {
            e = h_.genDataA;
            p = h_.genDataB;
        } else if (caseTarget == 1) {
            e = h_.genDataB;
            p = h_.genDataA;
        } else {
            Logger::Error("尚未支持的技能承受对象caseTarget：{0}", caseTarget);
            return false;
        }
        return true;
    }

    JsonData LvArr() const { return Member(h_.effectObj, "lvArr"); }
    // A skill without a type reads as -1, so it does not count as active and Attack skips the
    // backup and most points for it.
    bool ActiveSkill() const { return IntOf(h_.skillCfg, "type", -1) == 0; }
    std::string Key() const { return TextOf(h_.effectObj, "key"); }

    // Hands on effectVal as it stands at the call, to serve as the preceding effect's value for
    // the skills started there. With caseLife false the point is raised even if one of the two has
    // no life left. Inside this class the name hides the free Point function that makes a vector
    // from a cell.
    void Point(const GenDataPtr& own, const GenDataPtr& related, std::string_view point,
               bool caseLife = true) {
        RunSkillRecursion_Effectivepoint(own, related, point, h_.runList, h_.effectVal, h_.attX, h_.attY,
                                         caseLife);
    }

    // Raises the points from the general to the particular. For a related general with adapt 2 and
    // camp 0, mode 3 and beHit false, they are beforeHitBeHit, beforeHit, beforeHit_Adapt2,
    // beforeHit_Camp0 and beforeHit0. The built names are compared letter by letter with
    // effectiveID in the skill table, so a changed prefix silently disables the skills that wait
    // for it.
    void PointsHit(const GenDataPtr& own, const GenDataPtr& related, int mode, bool beHit) {
        if (!related) return;
        const std::string pre = beHit ? "beforeBeHit" : "beforeHit";
        Point(own, related, "beforeHitBeHit");
        Point(own, related, pre);
        Point(own, related, pre + "_Adapt" + std::to_string(related->adapt));
        Point(own, related, pre + "_Camp" + std::to_string(related->camp));
        if (related->camp != 0) Point(own, related, pre + "_CampNo0");
        Point(own, related, pre + (mode == 3 ? "0" : "1"));
    }

    // The additional skill at an effective point, P as own general and E related.
    void AddSkill(const GenDataPtr& p, const GenDataPtr& e, std::string_view point) {
        if (h_.skillAddCfg.IsNull()) return;
        // The run round of -100 keeps the cooldown test from blocking: with MP 5 in round 1, -95
        // is below 1. The empty skill id suppresses the entry that names the skill, and the
        // closing true makes relative cells count from the related general, not from the owner.
        EffectivepointRunSkill(h_.skillAddCfg, "", -100, h_.skillAddLv, nullptr, 0, p, e, point, h_.effectVal,
                               0, 0, h_.runList, h_.attX, h_.attY, true);
    }

    // Lets a team's doctor or king sign take part in a strike on one of its generals. It takes on
    // the struck general's cell first, because the skills started at its points measure relative
    // cells from its own XY. It then raises both the hitting and the being-hit points as their
    // owner.
    void SpecialGen(const GenDataPtr& g, const GenDataPtr& e, int mode) {
        if (!g || !e) return;
        g->XY = e->XY;
        PointsHit(g, e, mode, false);
        PointsHit(g, e, mode, true);
    }

    // Counterpart of the backup in Attack: the entry of mode 10 answers the one of mode 9, so a
    // reader of the run list can follow the same step back.
    void Restore(const GenDataPtr& e, const GenDataPtr& p) {
        for (const GenDataPtr& g : {e, p}) {
            if (!g) continue;
            g->RestoreTmpValue();
            EffectRunHandle::AddSkillRunData(h_.runList, g, 10, "", 0, 0, 0, false);
        }
    }

    // The comparison keeps a general that acts on itself from being handled twice.
    void Die(const GenDataPtr& e, const GenDataPtr& p) {
        EffectRunHandle::CaseGenDie(e, h_.runList);
        if (p && p != e) EffectRunHandle::CaseGenDie(p, h_.runList);
    }

    // Splits by the effect's mode: 3 and 4 strike, 5 heals, 6 and 7 go to BuffValCaseRun as 0 and
    // 1, and the rest changes a value of e through ReVal. The amount is the lvArr entry for the
    // skill level, or 0 when there is none.
    void Type0() {
        GenDataPtr e, p;
        if (!CaseTarget(e, p)) return;
        int mode = IntOf(h_.effectObj, "mode", 0);
        const float v = FloatOf(ByLevel(LvArr(), h_.skillLv), 0);
        // A basic attack by a general with isMG set becomes mode 4 whatever the table says, so
        // Attack runs it as kind 1 and raises afterHit1_Surely, not afterHit0_Surely.
        if (IsBasicAttack(h_.uniqueID) && p && p->isMG) mode = 4;
        if (!e) return;
        switch (mode) {
            case 3:
            case 4:
                Attack(e, p, mode, v);
                break;
            case 5:
                // The healer's own skills come before the additional skill on both sides of
                // HealRun, and deaths are settled last, after the skills started at afterHeal.
                Point(p, e, "beforeHeal");
                AddSkill(p, e, "beforeHeal");
                h_.HealRun(e, p, v);
                Point(p, e, "afterHeal");
                AddSkill(p, e, "afterHeal");
                Die(e, p);
                break;
            case 6:
            case 7:
                h_.BuffValCaseRun(e, p, v, Key(), mode - 6);
                break;
            default:
                h_.ReVal(e, mode, v, Key(), 0);
                break;
        }
    }

    void Attack(const GenDataPtr& e, const GenDataPtr& p, int mode, float v) {
        // Mode 3 becomes kind 0 and mode 4 kind 1; the same digit ends the afterHit and afterBeHit
        // point names further down.
        const int kind = mode - 3;
        const bool active = ActiveSkill();
        // Reads the current life at each call. It is asked again after the points because a skill
        // started there can kill either general, and a strike must not go on with a dead one.
        auto both = [&] { return Alive(e) && Alive(p); };
        // The steps sit in a lambda so that an early return leaves the strike but still reaches
        // the settling of deaths below it.
        auto run = [&]() {
            if (active) {
                // The backup comes before the first point, so that temporary values changed by
                // skills at the points can be taken back by Restore.
                for (const GenDataPtr& g : {e, p}) {
                    if (!g) continue;
                    g->BackupTmpValue();
                    EffectRunHandle::AddSkillRunData(h_.runList, g, 9, "", 0, 0, 0, false);
                }
                // The striker's points come before those of the struck general, which are not
                // raised if the first group already killed one of them.
                PointsHit(p, e, mode, false);
                if (!both()) return;
                PointsHit(e, p, mode, true);
                if (!both()) return;
                if (IsBasicAttack(h_.uniqueID)) {
                    Point(p, e, "beforePG");
                    if (!both()) return;
                    Point(e, p, "beforeBePG");
                    if (!both()) return;
                }
            }
            // The additional skill is tried for skills that are not active too, while the
            // generals' own before-points are left to active ones.
            if (!h_.skillAddCfg.IsNull()) {
                AddSkill(p, e, "beforeHitBeHit");
                AddSkill(p, e, "beforeHit");
                if (!both()) return;
            }
            // The flag of the struck general is the index of its team, so it is checked against
            // the list before use.
            if (ServerLogic::warData && e->flag >= 0 &&
                e->flag < static_cast<int>(ServerLogic::warData->teamList.size())) {
                const TeamDataPtr team = ServerLogic::warData->teamList[e->flag];
                if (team) {
                    SpecialGen(team->doctor, e, mode);
                    SpecialGen(team->kingSign, e, mode);
                }
            }
            // A second pair of entries marks the strike itself, after everything the before-points
            // did. For an effect named X the striker gets X_AttRun and the struck general
            // be_X_AttRun.
            const std::string key = TextOf(h_.effData, "runListEffect") + "_AttRun";
            Record(p, 0, key);
            Record(e, 0, "be_" + key);
            h_.AttRun(e, p, kind, v);
            // The _Surely points pass caseLife as false, so their skills run even when the strike
            // has just killed one of the two; the ordinary after-points below need both alive.
            Point(p, e, kind == 0 ? "afterHit0_Surely" : "afterHit1_Surely", false);
            Point(p, e, "afterHit_Surely", false);
            if (!both()) {
                if (active) Restore(e, p);
                return;
            }
            // A strike by a skill that is not active ends after this, without the generals' own
            // after-points.
            AddSkill(p, e, "afterBeHit");
            if (!both() || !active) return;
            const std::string k = std::to_string(kind);
            Point(e, p, "afterBeHit");
            // Each point is guarded anew, because skills at the point before it may have killed
            // one of the pair.
            if (both()) Point(e, p, "afterBeHit" + k);
            if (both()) Point(p, e, "afterHit");
            if (both()) Point(p, e, "afterHit" + k);
            if (both() && IsBasicAttack(h_.uniqueID)) {
                Point(p, e, "afterPG");
                if (both()) Point(e, p, "afterBePG");
            }
            Restore(e, p);
        };
        run();
        Die(e, p);
    }

    // Puts the buff named by the effect's key on e. Its strength is worked out now and handed over
    // with the buff: one heal value for buff mode 5, else a damage value for each of the two
    // kinds.
    void Type1() {
        GenDataPtr e, p;
        if (!CaseTarget(e, p) || !e) return;
        const std::string buffID = Key();
        const JsonData buff = SkillEntry(buffID);
        if (buff.IsNull()) return;
        const int buffMode = IntOf(buff, "mode", 0);
        const int asMode = IntOf(buff, "asMode", 0);
        const JsonData lvArr = LvArr();
        // Uses and rounds come in pairs; a list without one whole pair would index before it.
        if (lvArr.IsNull() || !lvArr.IsArray() || lvArr.Count() < 2) {
            Logger::Error("buff effect {0} lvArr holds no uses and rounds pair",
                          TextOf(h_.effData, "runListEffect"));
            return;
        }
        float val0 = 0, val1 = 0;
        if (buffMode == 5) {
            val0 = EffectRunHandle::GetHealVal(e);
        } else {
            val0 = EffectRunHandle::GetDamage(e, p, 0);
            val1 = EffectRunHandle::GetDamage(e, p, 1);
        }
        // Picks the uses and rounds pair for the level and stays inside whole pairs. With six
        // entries there are three pairs, so level 7 gives n = 2 and reads entries 4 and 5; a
        // negative level reads entries 0 and 1. An odd last entry is ignored.
        const int n = std::min(std::max(h_.skillLv, 0), lvArr.Count() / 2 - 1);
        const int uses = static_cast<int>(FloatOf(lvArr[2 * n], 0));
        int rounds = static_cast<int>(FloatOf(lvArr[2 * n + 1], 0));
        // A positive count is doubled, so 3 becomes 6; zero and negative counts pass unchanged.
        if (rounds > 0) rounds *= 2;
        h_.AddBuff(e, buffID, buffMode, asMode, val0, val1, h_.skillLv, uses, rounds);
    }

    // Special operations chosen by the effect's key. Where a branch records a new and an old
    // value, the entry is written before the field changes, because it takes the old value from
    // the field itself; keep that order when adding one.
    void Type2() {
        GenDataPtr e, p;
        if (!CaseTarget(e, p) || !e) return;
        const std::string key = Key();
        const JsonData lvArr = LvArr();
        const float v = FloatOf(ByLevel(lvArr, h_.skillLv), 0);
        WarData* war = ServerLogic::warData.get();
        if (key == "rePuGong") {
            // Here lvArr holds skill ids, not numbers, so it is read again as text. Slot 0 is
            // replaced, the one slot that SkillSlots and the effective points pass over.
            const JsonData id = ByLevel(lvArr, h_.skillLv);
            if (id.IsNull() || !id.IsString()) return;
            EffectRunHandle::AddSkillRunData(h_.runList, e, 6, "skillIDArr", id.ToString(), e->skillIDArr[0],
                                             0);
            EffectRunHandle::AddSkillRunData(h_.runList, e, 2, "skillLvArr", static_cast<float>(h_.skillLv),
                                             static_cast<float>(e->skillLvArr[0]), 0, false);
            e->skillIDArr[0] = id.ToString();
            e->skillLvArr[0] = h_.skillLv;
        } else if (key == "soldiersInjured" || key == "restoreAll") {
            // One piece of code moves soldiers both ways between life and lifeBK, so their sum
            // stays the same. The amount is cut to a whole number: injuring with v = 0.5 and life
            // 101 moves 50 and leaves life 51.
            const bool injure = key == "soldiersInjured";
            const int n = NumberUtils::TruncToInt(v * static_cast<float>(injure ? e->life : e->lifeBK));
            const int life = injure ? e->life - n : e->life + n;
            const int lifeBK = injure ? e->lifeBK + n : e->lifeBK - n;
            EffectRunHandle::AddSkillRunData(h_.runList, e, 1, "life", static_cast<float>(life),
                                             static_cast<float>(e->life), 0, false);
            EffectRunHandle::AddSkillRunData(h_.runList, e, 1, "lifeBK", static_cast<float>(lifeBK),
                                             static_cast<float>(e->lifeBK), 0, false);
            e->life = life;
            e->lifeBK = lifeBK;
        } else if (key == "soldiersSwapInjured") {
            if (!p) return;
            float nf = EffectRunHandle::GetHealVal(p) * WarBasicCfg::soldiersSwapInjuredRatio * v;
            // The amount is held to what e has in lifeBK and to one less than p's life, so p keeps
            // at least 1. With a raw value of 400, lifeBK 300 and p's life 251, 250 are moved. A
            // negative result becomes 0.
            nf = std::min(nf, static_cast<float>(e->lifeBK));
            nf = std::min(nf, static_cast<float>(p->life - 1));
            const int n = std::max(0, NumberUtils::TruncToInt(nf));
            auto rec = [&](const GenDataPtr& g, std::string_view k, int now, int was) {
                EffectRunHandle::AddSkillRunData(h_.runList, g, 1, k, static_cast<float>(now),
                                                 static_cast<float>(was), 0, false);
            };
            // The four entries are built from the old values before any field changes.
            rec(p, "life", p->life - n, p->life);
            rec(p, "lifeBK", p->lifeBK + n, p->lifeBK);
            rec(e, "lifeBK", e->lifeBK - n, e->lifeBK);
            rec(e, "life", e->life + n, e->life);
            p->life -= n;
            p->lifeBK += n;
            e->lifeBK -= n;
            e->life += n;
        } else if (key == "skillCDDec" || key == "skillLvDec" || key == "allSkillUse") {
            SkillSlots(e, key);
        } else if (key == "addShareLifeID") {
            if (!p) return;
            // Takes the first slot with a negative id, which means free; with no free slot nothing
            // happens. Entry 0 of lvArr is the distance and the ratios follow, hence the level
            // plus one: [3, 0.1, 0.2] at level 1 gives distance 3 and ratio 0.2.
            for (std::size_t i = 0; i < e->shareLifeIDArr.size(); ++i) {
                if (e->shareLifeIDArr[i] >= 0) continue;
                const float ratio = FloatOf(ByLevel(lvArr, h_.skillLv + 1), 0);
                const int dis = static_cast<int>(FloatOf(ByLevel(lvArr, 0), 0));
                const int idx = static_cast<int>(i);
                EffectRunHandle::AddSkillRunData(h_.runList, e, 2, "shareLifeIDArr",
                                                 static_cast<float>(p->hash),
                                                 static_cast<float>(e->shareLifeIDArr[i]), idx, false);
                EffectRunHandle::AddSkillRunData(h_.runList, e, 2, "shareLifeRatioArr", ratio,
                                                 e->shareLifeRatioArr[i], idx, false);
                EffectRunHandle::AddSkillRunData(h_.runList, e, 2, "shareLifeDisArr", static_cast<float>(dis),
                                                 static_cast<float>(e->shareLifeDisArr[i]), idx, false);
                e->shareLifeIDArr[i] = p->hash;
                e->shareLifeRatioArr[i] = ratio;
                e->shareLifeDisArr[i] = dis;
                break;
            }
        } else if (key == "takeActionAgain") {
            // A general under vertigo gets no further action; for others, clearing both flags
            // opens the turn again.
            if (BasicDataLogic::CaseGenVertigo(*e)) return;
            EffectRunHandle::AddSkillRunData(h_.runList, e, 12, "TakeActionAgain", 0, 0, 0, false);
            e->isRun = false;
            e->isAtt = false;
        } else if (key == "jump") {
            if (!war || !p) return;
            // The area id is the first entry at every level, and it must be text.
            const JsonData areaID = ByLevel(lvArr, 0);
            if (areaID.IsNull() || !areaID.IsString()) return;
            CellList cells;
            bool isAllArea = false;
            try {
                BasicDataLogic::GetAreaListFull(cells, areaID.ToString(), p->toward, *war, isAllArea, &e->XY,
                                                nullptr, e->flag);
            } catch (const std::exception& ex) {
                Logger::Error("jump area {0} unreadable: {1}", areaID.ToString(), ex.what());
                return;
            }
            if (cells.empty()) return;
            // The first cell of the area is the landing place, counted from the aimed cell. It
            // must lie inside the battle area, since the grid reads -1 outside, and be free in the
            // grid taken when the order began. A cell that was left during this order therefore
            // still counts as taken.
            const GridCell target{h_.attX + cells[0].x, h_.attY + cells[0].y};
            if (!BasicDataLogic::CaseInArea(target.x, target.y, *war)) return;
            if (!grid_ || GridAt(*grid_, *war, target.x, target.y) != -1) return;
            // The backup needs the old position, so it must come before XY is set.
            e->SetXYBackup(e->XY.x, e->XY.y);
            EffectRunHandle::AddSkillRunData(h_.runList, e, 11, "jump", static_cast<float>(target.x),
                                             static_cast<float>(target.y), 0, false);
            e->XY = target;
        } else if (key == "swapJump") {
            if (!p || BasicDataLogic::CaseGenBuff(*e, BuffID::BuDongBuffID)) return;
            // Each entry carries the other general's cell and both are written before the swap,
            // while the old cells can still be read.
            EffectRunHandle::AddSkillRunData(h_.runList, e, 11, "jump", static_cast<float>(p->XY.x),
                                             static_cast<float>(p->XY.y), 0, false);
            EffectRunHandle::AddSkillRunData(h_.runList, p, 11, "jump", static_cast<float>(e->XY.x),
                                             static_cast<float>(e->XY.y), 0, false);
            std::swap(e->XY, p->XY);
        } else if (key == "creatGen") {
            if (!p) return;
            // An id that is missing or not text becomes the empty string, finds no entry and ends
            // in the log line below.
            const JsonData id = ByLevel(lvArr, h_.skillLv);
            const std::string summonID = !id.IsNull() && id.IsString() ? id.ToString() : std::string();
            const JsonData entry = Entry(BasicDataLogic::summonCfg, summonID);
            const JsonData genTable = Member(entry, "genJson");
            if (genTable.IsNull() || !genTable.IsObject()) {
                Logger::Error("无法创建id为{0}的武将，请检查技能表 - 召唤武将", summonID);
                return;
            }
            // A copy: every summon of this id starts from the table's own entry.
            JsonData genJson = TezJson::JsonObjectUtils::Clone(genTable);
            // The clone gets the aimed cell as its place and p's tid and flag, so the new general
            // belongs to the summoner's side.
            JsonData xy = JsonData::NewArray();
            xy.AddInt(h_.attX);
            xy.AddInt(h_.attY);
            genJson.SetJsonData("XY", xy);
            genJson.SetInt("tid", p->tid);
            genJson.SetInt("flag", p->flag);
            // The general is queued here, not placed on the board, so later effects of this skill
            // do not find it in the team lists through this step.
            ServerLogic::creatGenList.push_back(CreatGenSkillData{genJson, TextOf(entry, "showName")});
        } else if (key == "delBuff") {
            h_.DelBuff(e);
        } else if (key == "moveBuff") {
            h_.MoveBuff(e, p);
        } else if (key == "moveDebuff") {
            h_.MoveDebuff(e, p);
        } else {
            Logger::Error("尚未支持的特殊操作：{0}", key);
        }
    }

    // Goes through the filled slots from 1 on, as slot 0 holds the basic attack that rePuGong
    // replaces. A level already at 0 is left there, and a slot whose skill is not in the table is
    // passed over.
    void SkillSlots(const GenDataPtr& e, const std::string& key) {
        const int now = NowRound();
        for (std::size_t i = 1; i < e->skillIDArr.size(); ++i) {
            if (e->skillIDArr[i].empty()) continue;
            const int idx = static_cast<int>(i);
            if (key == "skillLvDec") {
                if (e->skillLvArr[i] == 0) continue;
                EffectRunHandle::AddSkillRunData(h_.runList, e, 2, "skillLvArr",
                                                 static_cast<float>(e->skillLvArr[i] - 1),
                                                 static_cast<float>(e->skillLvArr[i]), idx, false);
                e->skillLvArr[i] -= 1;
                continue;
            }
            const JsonData cfg = SkillEntry(e->skillIDArr[i]);
            if (cfg.IsNull()) continue;
            const int mp = IntOf(cfg, "MP", 0);
            int next = e->skillRunRound[i];
            if (key == "skillCDDec") {
                // Only an active skill that is still cooling is moved back by a round. Run in
                // round 4 with MP 3, it is cooling in round 6, since 7 is not below 6; it becomes
                // round 3 and is free from round 7 instead of 8.
                if (IntOf(cfg, "type", -1) != 0 || mp == 0 || e->skillRunRound[i] + mp < now) continue;
                next = e->skillRunRound[i] - 1;
            } else {
                // The remaining key, allSkillUse, leaves slots with MP above 50 alone and sets the
                // others to the round before this one, whatever their type.
                if (mp > 50) continue;
                next = now - 1;
            }
            EffectRunHandle::AddSkillRunData(h_.runList, e, 2, "skillRunRound", static_cast<float>(next),
                                             static_cast<float>(e->skillRunRound[i]), idx, false);
            e->skillRunRound[i] = next;
        }
    }

    EffectRunHandle h_;
    const WorkGrid* grid_;
};

// SkillRunHandle::CaseRunGridGen.
bool CaseRunGridGen(int targetVal, const JsonData& effData, bool preHitSuccess, float& sum, JsonData runList,
                    const GenDataPtr& self, const GenDataPtr& gen, const JsonData& cfg, float preEffectVal,
                    float bv0, float bv1, int lv, const JsonData& addCfg, int addLv, int attX, int attY) {
    // The bits of targetVal name who may be hit: 2 the caster, 4 the caster's side, 8 the other
    // side, so 12 admits both sides. Without a general on the cell the tests are skipped. Without
    // a caster the side is that of the team whose step it is.
    if (gen) {
        const int side = self ? self->flag : (ServerLogic::warData ? ServerLogic::warData->nowRoundStep : 0);
        const bool ok = (gen == self && (targetVal & 2)) || ((targetVal & 4) && gen->flag == side) ||
                        ((targetVal & 8) && gen->flag != side);
        if (self) {
            // A general of the wrong side is refused only while both have life; once one is at 0
            // the effect may still go through.
            if (self->life != 0 && gen->life != 0 && !ok) return false;
            // A king sign or doctor does not act on generals of its own flag that have another
            // tid.
            if (self->flag == gen->flag && self->tid != gen->tid && (self->isKingSign || self->isDoctor))
                return false;
        } else if (!ok && gen->life != 0) {
            return false;
        }
    }
    EffectRun run(self, gen, cfg, lv, addCfg, addLv, effData, preEffectVal, bv0, bv1, preHitSuccess, runList,
                  attX, attY, &tmpGrid);
    const bool ran = run.Run();
    // The value is added whether or not the effect ran, so the sum does not by itself tell of a
    // hit; the return value does.
    sum += run.EffectVal();
    return ran;
}

// SkillLogic::CaseRunGrid: one cell of an effective-point skill.
bool CaseRunGridPoint(GridCell xy, int targetVal, const JsonData& effData, bool preHitSuccess, float& sum,
                      JsonData runList, const GenDataPtr& self, const GenDataPtr& related, float preEffectVal,
                      float bv0, float bv1, const JsonData& cfg, int lv, const JsonData& addCfg, int addLv,
                      bool isAllArea, bool addRelateGenXY, int attX, int attY) {
    const WarData& war = *ServerLogic::warData;
    if (!BasicDataLogic::CaseInArea(xy.x, xy.y, war)) return false;
    if (!isAllArea) {
        // Relative cells count from the owner, but for an additional skill from the related
        // general. Cells of a whole-area effect are already board cells and are not shifted.
        const GenDataPtr& base = related && addRelateGenXY ? related : self;
        if (base) {
            xy.x += base->XY.x;
            xy.y += base->XY.y;
        }
    }
    GenDataPtr target;
    // The related general wins if it stands on the cell. With a related general present, a nonzero
    // noSelAddGen stops the search for others, which leaves the owner as the one other choice.
    if (related && related->XY == xy)
        target = related;
    else if (!(related && IntOf(cfg, "noSelAddGen", 0) != 0))
        target = BasicDataLogic::GetGenData(xy.x, xy.y, war);
    // Doctors and king signs are never chosen, even when SpecialGen has put them on this cell. If
    // the target fails the test, the owner is taken if it stands here.
    auto onBoard = [&xy](const GenDataPtr& g) { return g && g->XY == xy && !g->isDoctor && !g->isKingSign; };
    const GenDataPtr chosen = onBoard(target) ? target : (onBoard(self) ? self : nullptr);
    if (!chosen) return false;
    return CaseRunGridGen(targetVal, effData, preHitSuccess, sum, runList, self, chosen, cfg, preEffectVal,
                          bv0, bv1, lv, addCfg, addLv, attX, attY);
}

}  // namespace

// Levels beyond the ends take the nearest entry: from [10, 20, 30], level 5 gives 30 and level -1
// gives 10. The empty array must be turned away first, because std::clamp needs a lower bound that
// is not above the upper one.
JsonData ByLevel(const JsonData& arr, int level) {
    if (arr.IsNull() || !arr.IsArray() || arr.Count() == 0) return nullptr;
    return arr[std::clamp(level, 0, arr.Count() - 1)];
}

// Tries one skill at one effective point. True means that it was started, even if its effects then
// missed or it has none, and callers take that as the sign to set the run round or use up a buff.
// False means that it did not apply here.
bool EffectivepointRunSkill(const JsonData& cfg, const std::string& skillID, int skillRunRound, int skillLv,
                            const JsonData& addCfg, int addLv, const GenDataPtr& self,
                            const GenDataPtr& related, std::string_view point, float preEffectValTmp,
                            float bv0, float bv1, JsonData runList, int attX, int attY, bool addRelateGenXY) {
    if (!ServerLogic::warData || cfg.IsNull() || !cfg.IsObject()) return false;
    const WarData& war = *ServerLogic::warData;
    if (self && BasicDataLogic::CaseGenVertigo(*self)) return false;
    const int type = IntOf(cfg, "type", -1);
    // Type 0 is refused because active skills run through RunSkill; a missing type reads as -1 and
    // is refused as well.
    if (type != 1 && type != 2 && type != 3 && type != 4 && type != 6) return false;
    const JsonData effectiveID = Member(cfg, "effectiveID");
    if (effectiveID.IsNull()) {
        Logger::Error("服务器SkillLogic判定 effectiveID 节点缺失：{0}", TextOf(cfg, "name"));
        return false;
    }
    // A different point is the normal case, since every slot is tried at every point, so it is not
    // logged.
    if (!effectiveID.IsString() || effectiveID.ToString() != point) return false;
    const int mp = IntOf(cfg, "MP", 0);
    // A skill with MP 3 that ran in round 4 is blocked up to and including round 7 and free in
    // round 8. MP 0 means no cooldown.
    if (mp > 0 && skillRunRound + mp >= war.nowRound) {
        Logger::Warning("服务器SkillLogic判定，该技能[{0}]正在冷却中，无法使用：{1}, {2}",
                        TextOf(cfg, "name"), skillRunRound, war.nowRound);
        return false;
    }
    if (self && !skillID.empty())
        EffectRunHandle::AddSkillRunData(runList, self, 0, skillID, static_cast<float>(attX),
                                         static_cast<float>(attY), 0, false);
    // The occupancy is built afresh from the present positions, and just for runs without a
    // related general; with one, the area lookup gets no grid.
    const WorkGrid grid = related ? WorkGrid() : BasicDataLogic::GetBasicGrid(war, -1);
    const JsonData effArr = Member(cfg, "effArr");
    if (effArr.IsNull() || !effArr.IsArray()) return true;
    bool preHit = true;
    float preVal = preEffectValTmp;
    for (int k = 0; k < effArr.Count(); ++k) {
        const JsonData e = effArr[k];
        CellList cells;
        bool isAllArea = false;
        int targetVal = 2;
        // The offset leads from the aimed cell to the owner: an owner at x = 5 with the aim at x =
        // 3 gives 2.
        const int ox = self ? self->XY.x - attX : -attX;
        const int oy = self ? self->XY.y - attY : -attY;
        try {
            BasicDataLogic::GetAreaList(TextOf(e, "runAreaID"), cells, ox, oy, self ? self->toward : 0, war,
                                        isAllArea, targetVal, self ? &self->XY : nullptr,
                                        related ? nullptr : &grid, self ? self->flag : 0);
        } catch (const std::exception& ex) {
            Logger::Error("effect area of {0} unreadable: {1}", TextOf(cfg, "name"), ex.what());
            // A skipped effect leaves preHit and preVal as the effect before it set them, so the
            // next one builds on those.
            continue;
        }
        float sum = 0;
        if (self) self->lifeCheck = self->life;
        bool hit = false;
        for (const GridCell& c : cells) {
            // The call stands before the old value of hit; the other way round, the short circuit
            // would skip the remaining cells after the first hit.
            hit = CaseRunGridPoint(c, targetVal, e, preHit, sum, runList, self, related, preVal, bv0, bv1,
                                   cfg, skillLv, addCfg, addLv, isAllArea, addRelateGenXY, attX, attY) ||
                  hit;
        }
        // The next effect gets the sum over all cells of this one, and counts it as a hit if at
        // least one cell was hit.
        preVal = cells.empty() ? 0 : sum;
        preHit = hit;
    }
    return true;
}

bool EffectivepointRunSkill(const std::string& skillID, int skillRunRound, int skillLv,
                            const std::string& skillAddID, int skillAddLv, const GenDataPtr& self,
                            const GenDataPtr& related, std::string_view point, float preEffectValTmp,
                            float bv0, float bv1, JsonData runList, int attX, int attY) {
    // Looks up both ids first. An unknown skill ends here, while an unknown additional skill is
    // just left out. Relative cells count from the owner.
    const JsonData cfg = SkillEntry(skillID);
    if (cfg.IsNull()) return false;
    const JsonData addCfg = skillAddID.empty() ? JsonData(nullptr) : SkillEntry(skillAddID);
    return EffectivepointRunSkill(cfg, skillID, skillRunRound, skillLv, addCfg, skillAddLv, self, related,
                                  point, preEffectValTmp, bv0, bv1, runList, attX, attY, false);
}

void RunSkillRecursion_Effectivepoint(const GenDataPtr& self, const GenDataPtr& related,
                                      std::string_view point, JsonData runList, float preEffectValTmp,
                                      int attX, int attY, bool caseLife) {
    if (!self || !ServerLogic::warData) return;
    // With caseLife set, a dead owner or partner stops the point; the _Surely points clear it to
    // get past this.
    if (caseLife && (self->life == 0 || (related && related->life == 0))) return;
    const int now = ServerLogic::warData->nowRound;
    // Slot 0 is not tried, so a basic attack does not start itself at the points it raises.
    for (std::size_t i = 1; i < self->skillIDArr.size(); ++i) {
        const std::string& id = self->skillIDArr[i];
        if (id.empty()) continue;
        const JsonData cfg = SkillEntry(id);
        if (cfg.IsNull()) continue;
        // An active skill does not run at a point, but the table may hold a companion under its id
        // with "_PS" added, which uses the slot's level and round. It is looked up through Entry
        // because SkillEntry would log each skill that has none. Its run does not set the slot's
        // round, so the active skill's cooldown is untouched.
        if (IntOf(cfg, "type", -1) == 0) {
            const std::string companion = id + "_PS";
            if (!Entry(BasicDataLogic::skillCfg, companion).IsNull())
                EffectivepointRunSkill(companion, self->skillRunRound[i], self->skillLvArr[i],
                                       self->skillAddIDArr[i], self->skillAddLvArr[i], self, related, point,
                                       preEffectValTmp, 0, 0, runList, attX, attY);
            continue;
        }
        if (EffectivepointRunSkill(id, self->skillRunRound[i], self->skillLvArr[i], self->skillAddIDArr[i],
                                   self->skillAddLvArr[i], self, related, point, preEffectValTmp, 0, 0,
                                   runList, attX, attY)) {
            // The round is set after the run, and the entry takes the old one from the slot first.
            EffectRunHandle::AddSkillRunData(runList, self, 2, "skillRunRound", static_cast<float>(now),
                                             static_cast<float>(self->skillRunRound[i]), static_cast<int>(i),
                                             false);
            self->skillRunRound[i] = now;
        }
    }
    for (int i = 0; i < GenData::buffLen; ++i) {
        if (self->buffIDArr[i].empty()) continue;
        // Buffs pass the two values stored with them in place of zeros. A use is charged only when
        // the buff started, so points that do not match cost nothing.
        if (EffectivepointRunSkill(self->buffIDArr[i], self->buffRunRound[i], self->buffLvArr[i], "", 0, self,
                                   related, point, preEffectValTmp, self->buffVal0[i], self->buffVal1[i],
                                   runList, attX, attY)) {
            EffectRunHandle::AddSkillRunData(runList, self, 2, "buffRunRound", static_cast<float>(now),
                                             static_cast<float>(self->buffRunRound[i]), i, false);
            self->buffRunRound[i] = now;
            WarChess::SkillLogic::CaseGenBuffTimes(self, runList, i);
        }
    }
    for (int i = 0; i < GenData::fumoLen; ++i) {
        // The first empty entry ends this list, whereas skills and buffs may have gaps. No run
        // round is kept; with 0 passed in, an entry with MP 3 is blocked through round 3 and can
        // run from round 4.
        if (self->fumoIDArr[i].empty()) break;
        EffectivepointRunSkill(self->fumoIDArr[i], 0, self->fumoLvArr[i], "", 0, self, related, point,
                               preEffectValTmp, 0, 0, runList, attX, attY);
    }
}

// Carries out an order and returns two results: the opening with the caster's entries, then the
// cells that were hit. The order's indexes are used without a test, so the order must have been
// checked before. The list is empty without a battle, for an unknown skill or when a buff forbids
// the skill.
JsonData RunSkill(const JsonData& order) {
    JsonData skillDatas = JsonData::NewArray();
    if (!ServerLogic::warData) return skillDatas;
    WarData& war = *ServerLogic::warData;
    // Taken before anything moves, as both the target search and the jump effect judge cells by
    // it.
    tmpGrid = BasicDataLogic::GetBasicGrid(war, -1);
    const int nowRound = order["nowRound"].GetInt();
    const GenDataPtr self = war.teamList[order["teamIndex"].GetInt()]->genList[order["genIndex"].GetInt()];
    const int slot = order["useSkillIndex"].GetInt();
    int attX = order["attX"].GetInt();
    int attY = order["attY"].GetInt();
    // Copies are needed: the id gets a suffix below, and an effect may replace what the slot holds
    // during the run.
    std::string skillID = self->skillIDArr[slot];
    const int skillLv = self->skillLvArr[slot];
    const std::string skillAddID = self->skillAddIDArr[slot];
    const int skillAddLv = self->skillAddLvArr[slot];
    if (skillID == "PuGongQiangNew") {
        // The aim is pulled in to the neighbouring cell in its direction: from (3, 3), an aim of
        // (5, 6) becomes (4, 4).
        attX = self->XY.x + Sign(attX - self->XY.x);
        attY = self->XY.y + Sign(attY - self->XY.y);
    }
    const JsonData cfg = SkillEntry(skillID);
    if (cfg.IsNull()) return skillDatas;
    const int type = IntOf(cfg, "type", -1);
    const int uniqueID = IntOf(cfg, "uniqueID", 0);
    const bool active = type == 0;
    const bool special = uniqueID > BasicDataLogic::uniqueIDPuGong_Max;
    // This buff stops active skills above the basic attack range, before any general is changed or
    // any entry written.
    if (active && special && BasicDataLogic::CaseGenBuff(*self, BuffID::JiQiongBuffID)) return skillDatas;

    JsonData r1 = SkillRunHandle::GetSkillData(nowRound);
    JsonData open = EffectRunHandle::CreatSkillGridData(self->XY.x, self->XY.y);
    JsonData openList = open["runList"];
    if (IsBasicAttack(uniqueID)) {
        // The buff's use is charged, and the suffix changes just the name in the entries and logs,
        // since the skill entry was already looked up under the plain id.
        const int lj = BasicDataLogic::CaseGenBuff_Index(*self, BuffID::LianJiBuffID);
        if (lj >= 0) {
            WarChess::SkillLogic::CaseGenBuffTimes(self, openList, lj);
            skillID += "LJ";
        }
    }
    const JsonData addCfg = skillAddID.empty() ? JsonData(nullptr) : SkillEntry(skillAddID);
    // The caster turns before the effects run, because the area lookup reads its toward.
    self->CaseToward(Point(self->XY), Point(GridCell{attX, attY}));
    const float fx = static_cast<float>(attX), fy = static_cast<float>(attY);
    EffectRunHandle::AddSkillRunData(openList, self, 3, skillID, fx, fy, 0, false);
    EffectRunHandle::AddSkillRunData(openList, self, 0, skillID, fx, fy, 0, false);
    EffectRunHandle::AddSkillRunData(openList, self, 2, "skillRunRound", static_cast<float>(war.nowRound),
                                     static_cast<float>(self->skillRunRound[slot]), slot, false);
    // The cooldown starts before the points below, so skills started there already see this round
    // in the slot.
    self->skillRunRound[slot] = war.nowRound;
    if (active) {
        if (special) EffectRunHandle::AddSkillRunData(openList, self, 13, skillID, 0, 0, 0, false);
        EffectRunHandle::AddSkillRunData(openList, self, 15, skillID, 0, 0, 0, false);
        // The temporary values are cleared before the points are raised, so that what skills at
        // beforeActiveSkill put there is still present for the effects.
        war.ClearValTmp();
        EffectRunHandle::AddSkillRunData(openList, self, 8, "", 0, 0, 0, false);
        RunSkillRecursion_Effectivepoint(self, nullptr, "beforeActiveSkill", openList, 0, 0, 0, true);
        const int mode = IntOf(cfg, "mode", -1);
        // Mode 9 raises both numbered points; a missing mode raises neither.
        if (mode == 0 || mode == 9)
            RunSkillRecursion_Effectivepoint(self, nullptr, "beforeActiveSkill0", openList, 0, 0, 0, true);
        if (mode == 1 || mode == 9)
            RunSkillRecursion_Effectivepoint(self, nullptr, "beforeActiveSkill1", openList, 0, 0, 0, true);
    }
    // The opening joins the result here, yet openList gets more entries in the cell loop, so it
    // must still name the node inside this result.
    r1["skillGridList"].AddJsonData(open);
    skillDatas.AddJsonData(r1);

    JsonData r2 = SkillRunHandle::GetSkillData(nowRound);
    std::vector<GenDataPtr> hits;
    GenDataPtr target;
    const JsonData selArea = Member(cfg, "selAreaID");
    const JsonData firstArea =
        !selArea.IsNull() && selArea.IsArray() ? ByLevel(selArea, 0) : JsonData(nullptr);
    // A first selection area whose id begins with "K_" lets the effects go to cells without a
    // general; otherwise such cells are skipped.
    const bool emptyCells =
        !firstArea.IsNull() && firstArea.IsString() && firstArea.ToString().rfind("K_", 0) == 0;
    const JsonData effArr = Member(cfg, "effArr");
    bool preHit = true;
    float preVal = 0;
    for (int k = 0; !effArr.IsNull() && effArr.IsArray() && k < effArr.Count(); ++k) {
        const JsonData e = effArr[k];
        CellList cells;
        bool isAllArea = false;
        int targetVal = 2;
        try {
            BasicDataLogic::GetAreaList(TextOf(e, "runAreaID"), cells, self->XY.x - attX, self->XY.y - attY,
                                        self->toward, war, isAllArea, targetVal, &self->XY, &tmpGrid,
                                        self->flag);
        } catch (const std::exception& ex) {
            Logger::Error("effect area of {0} unreadable: {1}", skillID, ex.what());
            continue;
        }
        float sum = 0;
        self->lifeCheck = self->life;
        bool hit = false;
        for (const GridCell& entry : cells) {
            // Whole-area cells are board cells; others count from the aim, so (1, 0) with the aim
            // at (4, 3) is (5, 3).
            const GridCell cell = isAllArea ? entry : GridCell{entry.x + attX, entry.y + attY};
            if (!BasicDataLogic::CaseInArea(cell.x, cell.y, war)) continue;
            JsonData grid = EffectRunHandle::CreatSkillGridData(cell.x, cell.y);
            const int v = GridAt(tmpGrid, war, cell.x, cell.y);
            if (v >= 0) {
                // A grid value packs the team into the upper 16 bits and the general's number into
                // the lower 16: 65538 is team 1, number 2.
                const int team = v >> 16;
                target = team < static_cast<int>(war.teamList.size()) && war.teamList[team]
                             ? war.teamList[team]->GetGenDataInGenList(v & 65535)
                             : nullptr;
                // The grid shows the start of the order, so a general who has since moved away is
                // not hit on its old cell.
                if (!target || !(target->XY == cell)) continue;
                target->CaseToward(Point(target->XY), Point(self->XY));
                EffectRunHandle::AddSkillRunData(grid["runList"], target, 3, skillID,
                                                 static_cast<float>(self->XY.x),
                                                 static_cast<float>(self->XY.y), 0, false);
            } else if (!emptyCells) {
                continue;
            }
            // A refused cell is dropped along with its entries, so the second result lists just
            // the cells where the effect ran.
            if (!CaseRunGridGen(targetVal, e, preHit, sum, grid["runList"], self, target, cfg, preVal, 0, 0,
                                skillLv, addCfg, skillAddLv, attX, attY))
                continue;
            hit = true;
            // Several effects or cells may hit the same general, but it is noted once; the caster
            // is left out because it has its own entries.
            if (active && target && target != self &&
                std::find(hits.begin(), hits.end(), target) == hits.end()) {
                hits.push_back(target);
                EffectRunHandle::AddSkillRunData(openList, target, 15, skillID, 0, 0, 0, true);
                if (special) EffectRunHandle::AddSkillRunData(openList, target, 13, skillID, 0, 0, 0, false);
            }
            r2["skillGridList"].AddJsonData(grid);
        }
        // The next effect depends on whether any cell of this one was hit, and receives its summed
        // value.
        preHit = hit;
        preVal = sum;
    }
    if (active) {
        // The closing entries follow all cells: for a special skill, 14 answers the earlier 13 for
        // the caster and each general hit.
        JsonData close = EffectRunHandle::CreatSkillGridData(self->XY.x, self->XY.y);
        if (special) {
            EffectRunHandle::AddSkillRunData(close["runList"], self, 14, skillID, 0, 0, 0, false);
            for (const GenDataPtr& g : hits)
                EffectRunHandle::AddSkillRunData(close["runList"], g, 14, skillID, 0, 0, 0, false);
        }
        EffectRunHandle::AddSkillRunData(close["runList"], self, 16, skillID, 0, 0, 0, true);
        r2["skillGridList"].AddJsonData(close);
    }
    // Added even when no cell was hit, so a skill that got this far returns both results.
    skillDatas.AddJsonData(r2);
    return skillDatas;
}

}  // namespace tez::pending_skill

/*
 * Runs one effect of a skill on two generals. Init loads the handle with the generals, the skill,
 * the table entries and the record list. EffectRun then decides whether the effect applies and
 * passes it on by "effType": value changes, attacks and heals to Type0, buffs to Type1, special
 * operations to Type2. Each entry point builds a short-lived Dispatch that keeps no state of its
 * own and works on the handle's fields. Throughout, e is the general the effect lands on and p the
 * other one, which may be null. Changes to the generals go along with records in runList, in the
 * order they happen.
 */
#include "battle/engine/EffectRunHandle.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <string>
#include <vector>

#include "battle/engine/BuffID.h"
#include "battle/engine/EffectiveHandle.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/SkillLogic.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/engine/internal/SkillReads.h"
#include "config/tables/WarChessSkillCFG.h"
#include "core/Logger.h"
#include "core/MathUtils.h"
#include "core/NumberUtils.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"

namespace tez {

using namespace battle::internal;
using TezJson::JsonReads;

namespace {

// The dispatch steps over one EffectRunHandle.
class Dispatch {
  public:
    explicit Dispatch(EffectRunHandle& h) : h_(h) {}

    // Returns true once the effect has passed its conditions and its hit roll, even if the chosen
    // type then logs an error or changes nothing. False means that no type method was run.
    bool EffectRun() {
        // An effect tied to an earlier one is dropped when that one missed, before any table check
        // or random roll.
        if (JsonReads::IntIfNumber(h_.effData, "hitRateRel", 0) >= 1 && !h_.preHitSuccess) return false;
        if (h_.effectObj.IsNull()) {
            Logger::Error("effect {0} is not in the effect table",
                          JsonReads::TextIfText(h_.effData, "runListEffect"));
            return false;
        }
        if (!EffectiveHandle::CaseEffective(h_.effectiveObj, h_.genDataA, h_.genDataB)) return false;
        const float r = JsonReads::FloatIfNumber(ByLevel(Member(h_.effectObj, "hitRate"), h_.skillLv), 1);
        // The roll is drawn only for a rate below 1, and a rate that is missing or no number
        // counts as 1. Drawing it in other cases would shift the random sequence for everything
        // after it.
        if (r < 1 && MathUtils::GetRandomFloat() > r) {
            Logger::Warning("{0} 效果因为命中率原因没有生效，命中率：{1}",
                            WarChessSkillCFG::SkillName(h_.skillCfg), r);
            return false;
        }
        const std::string key = JsonReads::TextIfText(h_.effData, "runListEffect");
        // Both generals get their presentation record before the type method runs, so it stands
        // ahead of the changes it announces. The same key serves both, with "be_" in front for
        // genDataB.
        Record(h_.genDataA, SkillRunMode::Presentation, key);
        Record(h_.genDataB, SkillRunMode::Presentation, "be_" + key);
        // Must be set before the switch, because HealRun chooses the source of its amount by it.
        h_.preEffValRel = JsonReads::IntIfNumber(h_.effectObj, "preEffValRel", 0);
        const int effType = JsonReads::IntIfNumber(h_.effectObj, "effType", -1);
        switch (effType) {
            case 0:
                h_.EffectRunType0();
                break;
            case 1:
                h_.EffectRunType1();
                break;
            case 2:
                h_.EffectRunType2();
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
    // The two value places of the record carry the attack cell, x and then y, not a new and an old
    // value.
    void Record(const GenDataPtr& g, SkillRunMode mode, std::string_view key) {
        h_.AddSkillRunData(h_.runList, g, mode, key, static_cast<float>(h_.attX), static_cast<float>(h_.attY),
                           0, false);
    }

    // Picks the receiver: caseTarget 0 is genDataA, 1 is genDataB. A missing number reads as -1
    // and is refused. True does not promise that either general exists, so callers test e and p
    // themselves.
    bool CaseTarget(GenDataPtr& e, GenDataPtr& p) {
        const int caseTarget = JsonReads::IntIfNumber(h_.effectObj, "caseTarget", -1);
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
    // Type 0 is what Attack treats as active. Only such a skill sets off the full set of hit
    // points and the backup of temporary values.
    bool ActiveSkill() const { return WarChessSkillCFG::SkillType(h_.skillCfg) == 0; }
    std::string Key() const { return JsonReads::TextIfText(h_.effectObj, "key"); }

    void Point(const GenDataPtr& own, const GenDataPtr& related, std::string_view point,
               bool caseLife = true) {
        WarChess::SkillLogic::RunSkillRecursion_Effectivepoint(own, related, point, h_.runList, h_.effectVal,
                                                               h_.attX, h_.attY, caseLife);
    }

    // Runs own's points from the general to the specific, with names built from related's fields.
    // For mode 3 and a related general of adapt 2 and camp 1 the order is beforeHitBeHit,
    // beforeHit, beforeHit_Adapt2, beforeHit_Camp1, beforeHit_CampNo0, beforeHit0.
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
        WarChess::SkillLogic::EffectivepointRunSkill(h_.skillAddCfg, "", -100, h_.skillAddLv, nullptr, 0, p,
                                                     e, point, h_.effectVal, 0, 0, h_.runList, h_.attX,
                                                     h_.attY, true);
    }

    // Lets a team's special general act on the hit. It is first placed on e's cell and stays there
    // afterwards, then runs both the hitting and the being-hit points with e as the related
    // general.
    void SpecialGen(const GenDataPtr& g, const GenDataPtr& e, int mode) {
        if (!g || !e) return;
        g->XY = e->XY;
        PointsHit(g, e, mode, false);
        PointsHit(g, e, mode, true);
    }

    // Counterpart of the BackupTmpValue step in Attack. It drops what the hit points changed in
    // the temporary values and records this for each general.
    void Restore(const GenDataPtr& e, const GenDataPtr& p) {
        for (const GenDataPtr& g : {e, p}) {
            if (!g) continue;
            g->RestoreTmpValue();
            h_.AddSkillRunData(h_.runList, g, SkillRunMode::RestoreTmpValue, "", 0, 0, 0, false);
        }
    }

    void Die(const GenDataPtr& e, const GenDataPtr& p) {
        h_.CaseGenDie(e, h_.runList);
        // When one general fills both roles its death is handled once, not twice.
        if (p && p != e) h_.CaseGenDie(p, h_.runList);
    }

  public:
    void Type0() {
        GenDataPtr e, p;
        if (!CaseTarget(e, p)) return;
        int mode = JsonReads::IntIfNumber(h_.effectObj, "mode", 0);
        const float v = JsonReads::FloatIfNumber(ByLevel(LvArr(), h_.skillLv), 0);
        // A basic attack by a general with isMG set becomes mode 4, that is kind 1 damage,
        // whatever mode the table gives.
        if (IsBasicAttack(h_.uniqueID) && p && p->isMG) mode = 4;
        if (!e) return;
        switch (mode) {
            case 3:
            case 4:
                Attack(e, p, mode, v);
                break;
            case 5:
                Point(p, e, "beforeHeal");
                AddSkill(p, e, "beforeHeal");
                // Runs between the two pairs of points, so the skills at "afterHeal" are passed
                // the effectVal that this heal left. Deaths are settled after all of them.
                h_.HealRun(e, p, v);
                Point(p, e, "afterHeal");
                AddSkill(p, e, "afterHeal");
                Die(e, p);
                break;
            case 6:
            case 7:
                // Mode 6 uses buffVal0 and mode 7 buffVal1, the two values that Type1 hands over
                // when a buff is added.
                h_.BuffValCaseRun(e, p, v, Key(), mode - 6);
                break;
            default:
                // Modes 3 to 7 are taken above, so ReVal sees only the others, such as 0 to take a
                // share away, 1 to add and 2 to set.
                h_.ReVal(e, mode, v, Key(), 0);
                break;
        }
    }

    void Attack(const GenDataPtr& e, const GenDataPtr& p, int mode, float v) {
        const int kind = mode - 3;
        const bool active = ActiveSkill();
        // Asked again after each group of points, because a skill run there can kill either
        // general. An earlier answer must not be reused.
        auto both = [&] { return Alive(e) && Alive(p); };
        // A lambda, so that each early return inside still reaches Die below. A plain return from
        // Attack would leave a general without soldiers unsettled.
        auto run = [&]() {
            if (active) {
                for (const GenDataPtr& g : {e, p}) {
                    if (!g) continue;
                    // Taken before the first hit point, so that bonuses the points put into the
                    // temporary values count for this hit and can be undone by Restore after it.
                    g->BackupTmpValue();
                    h_.AddSkillRunData(h_.runList, g, SkillRunMode::BackupTmpValue, "", 0, 0, 0, false);
                }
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
            if (!h_.skillAddCfg.IsNull()) {
                AddSkill(p, e, "beforeHitBeHit");
                AddSkill(p, e, "beforeHit");
                if (!both()) return;
            }
            // The special generals come from the receiver's team. The flag is checked against the
            // list because it serves as an index into it.
            if (ServerLogic::warData && e->flag >= 0 &&
                e->flag < static_cast<int>(ServerLogic::warData->teamList.size())) {
                const TeamDataPtr team = ServerLogic::warData->teamList[e->flag];
                if (team) {
                    SpecialGen(team->doctor, e, mode);
                    SpecialGen(team->kingSign, e, mode);
                }
            }
            // A second presentation record with its own suffix. It follows the records of the
            // preceding points and directly precedes the damage, which marks when the blow lands.
            const std::string key = JsonReads::TextIfText(h_.effData, "runListEffect") + "_AttRun";
            Record(p, SkillRunMode::Presentation, key);
            Record(e, SkillRunMode::Presentation, "be_" + key);
            h_.AttRun(e, p, kind, v);
            // The two "_Surely" points come before the check for survivors and pass caseLife as
            // false, so they are reached even after a killing blow. The points further down need
            // both generals alive.
            Point(p, e, kind == 0 ? "afterHit0_Surely" : "afterHit1_Surely", false);
            Point(p, e, "afterHit_Surely", false);
            if (!both()) {
                if (active) Restore(e, p);
                return;
            }
            AddSkill(p, e, "afterBeHit");
            if (!both() || !active) return;
            const std::string k = std::to_string(kind);
            // The receiver reacts first, then the attacker, each with the general point before the
            // one for the kind. For a basic attack of kind 1 the order is afterBeHit, afterBeHit1,
            // afterHit, afterHit1, afterPG, afterBePG.
            Point(e, p, "afterBeHit");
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

    // Puts the buff named by "key" on e. The buff's strength is worked out here, from the generals
    // as they stand now, and handed to AddBuff as plain numbers.
    void Type1() {
        GenDataPtr e, p;
        if (!CaseTarget(e, p) || !e) return;
        const std::string buffID = Key();
        const JsonData buff = SkillEntry(buffID);
        if (buff.IsNull()) return;
        const int buffMode = WarChessSkillCFG::SkillMode(buff, 0);
        const int asMode = JsonReads::IntIfNumber(buff, "asMode", 0);
        const JsonData lvArr = LvArr();
        // Uses and rounds come in pairs; a list without one whole pair would index before it.
        if (lvArr.IsNull() || !lvArr.IsArray() || lvArr.Count() < 2) {
            Logger::Error("buff effect {0} lvArr holds no uses and rounds pair",
                          JsonReads::TextIfText(h_.effData, "runListEffect"));
            return;
        }
        float val0 = 0, val1 = 0;
        if (buffMode == 5) {
            val0 = h_.GetHealVal(e);
        } else {
            // Both kinds of damage are stored, since it is the buff's later effect that picks one
            // of them. For buffMode 5 only val0 is filled and val1 stays 0.
            val0 = h_.GetDamage(e, p, 0);
            val1 = h_.GetDamage(e, p, 1);
        }
        // Levels beyond the list use its last whole pair, and negative levels the first. With six
        // entries and level 5, n = min(5, 2) = 2, so uses come from entry 4 and rounds from entry
        // 5. An odd entry at the end is ignored.
        const int n = std::min(std::max(h_.skillLv, 0), lvArr.Count() / 2 - 1);
        const int uses = NumberUtils::TruncToInt(JsonReads::FloatIfNumber(lvArr[2 * n], 0));
        int rounds = NumberUtils::TruncToInt(JsonReads::FloatIfNumber(lvArr[2 * n + 1], 0));
        // Only positive counts are doubled: 3 becomes 6, while 0 and negative numbers reach
        // AddBuff unchanged.
        if (rounds > 0) rounds *= 2;
        h_.AddBuff(e, buffID, buffMode, asMode, val0, val1, h_.skillLv, uses, rounds);
    }

    // One special operation on E (P the other general, perhaps none), with its key, the effect's
    // "lvArr" and its value at the skill's level.
    struct Special {
        // The members refer to Type2's local variables, so a Special is valid only during the call
        // it is passed to and must not be stored.
        const GenDataPtr& e;
        const GenDataPtr& p;
        const std::string& key;
        const JsonData& lvArr;
        float v;
    };

    // Special operations, by the effect's "key" (kSpecialOperations below).
    void Type2();

    // Replaces the basic attack in slot 0 with the skill named for this level and gives the slot
    // the current skill's level. The records come first because they need the old id and level.
    void RePuGong(const Special& s) {
        const GenDataPtr& e = s.e;
        const JsonData id = ByLevel(s.lvArr, h_.skillLv);
        if (id.IsNull() || !id.IsString()) return;
        h_.AddSkillRunData(h_.runList, e, SkillRunMode::TextArrayChange, "skillIDArr", id.ToString(),
                           e->skillIDArr[0], 0);
        h_.AddSkillRunData(h_.runList, e, SkillRunMode::ArrayChange, "skillLvArr",
                           static_cast<float>(h_.skillLv), static_cast<float>(e->skillLvArr[0]), 0, false);
        e->skillIDArr[0] = id.ToString();
        e->skillLvArr[0] = h_.skillLv;
    }

    // "soldiersInjured" wounds a share of the soldiers, "restoreAll" returns a share of the wounded.
    void SoldiersInjured(const Special& s) {
        const GenDataPtr& e = s.e;
        const bool injure = s.key == "soldiersInjured";
        // The share is cut to whole soldiers and moved between life and lifeBK, so their sum stays
        // the same. A share of 0.3 of 999 soldiers moves 299 and leaves 700.
        const int n = NumberUtils::TruncToInt(s.v * static_cast<float>(injure ? e->life : e->lifeBK));
        const int life = injure ? e->life - n : e->life + n;
        const int lifeBK = injure ? e->lifeBK + n : e->lifeBK - n;
        h_.AddSkillRunData(h_.runList, e, SkillRunMode::FieldChange, "life", static_cast<float>(life),
                           static_cast<float>(e->life), 0, false);
        h_.AddSkillRunData(h_.runList, e, SkillRunMode::FieldChange, "lifeBK", static_cast<float>(lifeBK),
                           static_cast<float>(e->lifeBK), 0, false);
        e->life = life;
        e->lifeBK = lifeBK;
    }

    // Heals e at the cost of p: n of e's wounded return to service and n of p's soldiers become
    // wounded.
    void SoldiersSwapInjured(const Special& s) {
        const GenDataPtr& e = s.e;
        const GenDataPtr& p = s.p;
        if (!p) return;
        float nf = h_.GetHealVal(p) * WarBasicCfg::soldiersSwapInjuredRatio * s.v;
        nf = std::min(nf, static_cast<float>(e->lifeBK));
        // Leaves p at least one soldier. If the amount is 250, e has 100 wounded and p has 81
        // soldiers, then n = 80. For a p without soldiers the limit is -1, which the next step
        // raises to 0.
        nf = std::min(nf, static_cast<float>(p->life - 1));
        const int n = std::max(0, NumberUtils::TruncToInt(nf));
        auto rec = [&](const GenDataPtr& g, std::string_view k, int now, int was) {
            h_.AddSkillRunData(h_.runList, g, SkillRunMode::FieldChange, k, static_cast<float>(now),
                               static_cast<float>(was), 0, false);
        };
        // All four records are built from the untouched fields. The changes below must stay after
        // them, or the old values would be wrong.
        rec(p, "life", p->life - n, p->life);
        rec(p, "lifeBK", p->lifeBK + n, p->lifeBK);
        rec(e, "lifeBK", e->lifeBK - n, e->lifeBK);
        rec(e, "life", e->life + n, e->life);
        p->life -= n;
        p->lifeBK += n;
        e->lifeBK -= n;
        e->life += n;
    }

    void AddShareLifeID(const Special& s) {
        const GenDataPtr& e = s.e;
        const GenDataPtr& p = s.p;
        if (!p) return;
        for (std::size_t i = 0; i < e->shareLifeIDArr.size(); ++i) {
            // A negative id marks a free slot. The first one found is used, and with none free
            // nothing is changed or recorded.
            if (e->shareLifeIDArr[i] >= 0) continue;
            // Entry 0 of the list is the distance, so the ratios start at entry 1. For {2, 0.3,
            // 0.4} and level 1 the ratio is 0.4 and the distance 2.
            const float ratio = JsonReads::FloatIfNumber(ByLevel(s.lvArr, h_.skillLv + 1), 0);
            const int dis = NumberUtils::TruncToInt(JsonReads::FloatIfNumber(ByLevel(s.lvArr, 0), 0));
            const int idx = static_cast<int>(i);
            h_.AddSkillRunData(h_.runList, e, SkillRunMode::ArrayChange, "shareLifeIDArr",
                               static_cast<float>(p->hash), static_cast<float>(e->shareLifeIDArr[i]), idx,
                               false);
            h_.AddSkillRunData(h_.runList, e, SkillRunMode::ArrayChange, "shareLifeRatioArr", ratio,
                               e->shareLifeRatioArr[i], idx, false);
            h_.AddSkillRunData(h_.runList, e, SkillRunMode::ArrayChange, "shareLifeDisArr",
                               static_cast<float>(dis), static_cast<float>(e->shareLifeDisArr[i]), idx,
                               false);
            // The three arrays are filled at the same index, because a shared hit reads them
            // together as one partner.
            e->shareLifeIDArr[i] = p->hash;
            e->shareLifeRatioArr[i] = ratio;
            e->shareLifeDisArr[i] = dis;
            break;
        }
    }

    void TakeActionAgain(const Special& s) {
        const GenDataPtr& e = s.e;
        // A general under vertigo gets no further action. Otherwise both flags are cleared, so
        // that moving and attacking are open to it again.
        if (BasicDataLogic::CaseGenVertigo(*e)) return;
        h_.AddSkillRunData(h_.runList, e, SkillRunMode::TakeActionAgain, "TakeActionAgain", 0, 0, 0, false);
        e->isRun = false;
        e->isAtt = false;
    }

    void Jump(const Special& s) {
        const GenDataPtr& e = s.e;
        const GenDataPtr& p = s.p;
        WarData* war = ServerLogic::warData.get();
        if (!war || !p) return;
        const JsonData areaID = ByLevel(s.lvArr, 0);
        if (areaID.IsNull() || !areaID.IsString()) return;
        CellList cells;
        bool isAllArea = false;
        try {
            // Reading the area text can throw. The error is caught and logged, so that one bad
            // table entry cancels this jump and not the whole run.
            BasicDataLogic::GetAreaListFull(cells, areaID.ToString(), p->toward, *war, isAllArea, &e->XY,
                                            nullptr, e->flag);
        } catch (const std::exception& ex) {
            Logger::Error("jump area {0} unreadable: {1}", areaID.ToString(), ex.what());
            return;
        }
        if (cells.empty()) return;
        // Only the first cell of the area is used, as an offset from the attack cell: (0, -1) at
        // attack cell (5, 5) gives (5, 4).
        const GridCell target{h_.attX + cells[0].x, h_.attY + cells[0].y};
        if (!BasicDataLogic::CaseInArea(target.x, target.y, *war)) return;
        // -1 stands for an unoccupied cell. Without a grid the target cannot be checked, and the
        // jump does not happen.
        if (!h_.tmpGrid || GridAt(*h_.tmpGrid, *war, target.x, target.y) != -1) return;
        // Has to come before XY is overwritten, since it keeps the cell the general is leaving.
        e->SetXYBackup(e->XY.x, e->XY.y);
        h_.AddSkillRunData(h_.runList, e, SkillRunMode::Jump, "jump", static_cast<float>(target.x),
                           static_cast<float>(target.y), 0, false);
        e->XY = target;
    }

    void SwapJump(const Special& s) {
        const GenDataPtr& e = s.e;
        const GenDataPtr& p = s.p;
        if (!p || BasicDataLogic::CaseGenBuff(*e, BuffID::BuDongBuffID)) return;
        // A jump record carries the new x and y in its two value places. Both are written before
        // the swap, while each general still holds the cell the other will get.
        h_.AddSkillRunData(h_.runList, e, SkillRunMode::Jump, "jump", static_cast<float>(p->XY.x),
                           static_cast<float>(p->XY.y), 0, false);
        h_.AddSkillRunData(h_.runList, p, SkillRunMode::Jump, "jump", static_cast<float>(e->XY.x),
                           static_cast<float>(e->XY.y), 0, false);
        std::swap(e->XY, p->XY);
    }

    // Creates nothing on the spot. It prepares the new general's data and queues it in
    // ServerLogic::creatGenList.
    void CreatGen(const Special& s) {
        const GenDataPtr& p = s.p;
        if (!p) return;
        const JsonData id = ByLevel(s.lvArr, h_.skillLv);
        const std::string summonID = !id.IsNull() && id.IsString() ? id.ToString() : std::string();
        const JsonData entry = Entry(BasicDataLogic::summonCfg, summonID);
        const JsonData genTable = Member(entry, "genJson");
        if (genTable.IsNull() || !genTable.IsObject()) {
            Logger::Error("无法创建id为{0}的武将，请检查技能表 - 召唤武将", summonID);
            return;
        }
        // A copy: every summon of this id starts from the table's own entry.
        JsonData genJson = TezJson::JsonObjectUtils::Clone(genTable);
        JsonData xy = JsonData::NewArray();
        xy.AddInt(h_.attX);
        xy.AddInt(h_.attY);
        // Set after the copy, so the attack cell and p's tid and flag win over whatever the table
        // entry holds.
        genJson.SetJsonData("XY", xy);
        genJson.SetInt("tid", p->tid);
        genJson.SetInt("flag", p->flag);
        ServerLogic::creatGenList.push_back(
            CreatGenSkillData{genJson, JsonReads::TextIfText(entry, "showName")});
    }

    void DelBuff(const Special& s) { h_.DelBuff(s.e); }
    void MoveBuff(const Special& s) { h_.MoveBuff(s.e, s.p); }
    void MoveDebuff(const Special& s) { h_.MoveDebuff(s.e, s.p); }
    // "skillCDDec", "skillLvDec" and "allSkillUse" over the slots after the basic attack.
    void SkillSlots(const Special& s) {
        const GenDataPtr& e = s.e;
        const std::string& key = s.key;
        const int now = NowRound();
        for (std::size_t i = 1; i < e->skillIDArr.size(); ++i) {
            if (e->skillIDArr[i].empty()) continue;
            const int idx = static_cast<int>(i);
            if (key == "skillLvDec") {
                // 0 is the lowest level, and such a slot is passed over without a record.
                if (e->skillLvArr[i] == 0) continue;
                h_.AddSkillRunData(h_.runList, e, SkillRunMode::ArrayChange, "skillLvArr",
                                   static_cast<float>(e->skillLvArr[i] - 1),
                                   static_cast<float>(e->skillLvArr[i]), idx, false);
                e->skillLvArr[i] -= 1;
                continue;
            }
            const JsonData cfg = SkillEntry(e->skillIDArr[i]);
            if (cfg.IsNull()) continue;
            const int mp = WarChessSkillCFG::SkillMP(cfg);
            int next = e->skillRunRound[i];
            if (key == "skillCDDec") {
                // Here mp acts as the length of the cooldown in rounds. Run in round 10 with mp 4,
                // a skill is still cooling in round 12 since 14 >= 12, and moving its run round to
                // 9 ends the wait one round sooner. In round 15 the slot is left alone.
                if (WarChessSkillCFG::SkillType(cfg) != 0 || mp == 0 || e->skillRunRound[i] + mp < now)
                    continue;
                next = e->skillRunRound[i] - 1;
            } else {
                if (mp > 50) continue;
                // Reached for any key other than the two tested above. The run round becomes the
                // previous round, whatever it was before.
                next = now - 1;
            }
            h_.AddSkillRunData(h_.runList, e, SkillRunMode::ArrayChange, "skillRunRound",
                               static_cast<float>(next), static_cast<float>(e->skillRunRound[i]), idx, false);
            e->skillRunRound[i] = next;
        }
    }

    EffectRunHandle& h_;
};

struct SpecialOperation {
    std::string_view key;
    // One method may serve several keys and then tells them apart by s.key. A new key for
    // SoldiersInjured or SkillSlots needs its own branch there, or it falls into the method's last
    // case.
    void (Dispatch::*run)(const Dispatch::Special&);
};

// The special operations by the effect's "key"; Type2 logs a key that is not here.
constexpr SpecialOperation kSpecialOperations[] = {
    {"rePuGong", &Dispatch::RePuGong},
    {"soldiersInjured", &Dispatch::SoldiersInjured},
    {"restoreAll", &Dispatch::SoldiersInjured},
    {"soldiersSwapInjured", &Dispatch::SoldiersSwapInjured},
    {"skillCDDec", &Dispatch::SkillSlots},
    {"skillLvDec", &Dispatch::SkillSlots},
    {"allSkillUse", &Dispatch::SkillSlots},
    {"addShareLifeID", &Dispatch::AddShareLifeID},
    {"takeActionAgain", &Dispatch::TakeActionAgain},
    {"jump", &Dispatch::Jump},
    {"swapJump", &Dispatch::SwapJump},
    {"creatGen", &Dispatch::CreatGen},
    {"delBuff", &Dispatch::DelBuff},
    {"moveBuff", &Dispatch::MoveBuff},
    {"moveDebuff", &Dispatch::MoveDebuff},
};

// Defined after the table, which needs the complete class for its method pointers. A null e is
// stopped here, but p is passed on as it is, so an operation that uses p has to test it.
void Dispatch::Type2() {
    GenDataPtr e, p;
    if (!CaseTarget(e, p) || !e) return;
    const std::string key = Key();
    const JsonData lvArr = LvArr();
    // Reads as 0 for operations whose list holds texts, such as an area or a skill id. Those read
    // lvArr themselves.
    const float v = JsonReads::FloatIfNumber(ByLevel(lvArr, h_.skillLv), 0);
    const auto op = std::ranges::find(kSpecialOperations, key, &SpecialOperation::key);
    if (op == std::end(kSpecialOperations)) {
        Logger::Error("尚未支持的特殊操作：{0}", key);
        return;
    }
    (this->*op->run)(Special{e, p, key, lvArr, v});
}

}  // namespace

// Must run before EffectRun. It does not set effectVal, so a handle used again keeps the value of
// its last effect until something writes a new one.
void EffectRunHandle::Init(const GenDataPtr& a, const GenDataPtr& b, const JsonData& cfg, int lv,
                           const JsonData& addCfg, int addLv, const JsonData& eff, float preEffectVal,
                           float bv0, float bv1, bool preHit, JsonData runList, int attX, int attY,
                           const WorkGrid* grid) {
    genDataA = a;
    genDataB = b;
    skillCfg = cfg;
    skillLv = lv;
    skillAddCfg = addCfg;
    skillAddLv = addLv;
    effData = eff;
    this->preEffectVal = preEffectVal;
    buffVal0 = bv0;
    buffVal1 = bv1;
    preHitSuccess = preHit;
    this->runList = runList;
    this->attX = attX;
    this->attY = attY;
    uniqueID = WarChessSkillCFG::SkillUniqueID(cfg);
    // The entries are looked up once here. EffectRun logs an error and stops if the effect has
    // none.
    effectObj = Entry(BasicDataLogic::effectCfg, JsonReads::TextIfText(eff, "runListEffect"));
    effectiveObj = Entry(BasicDataLogic::effectiveCfg, JsonReads::TextIfText(eff, "effective"));
    // Only the pointer is kept, so the grid must live as long as the handle may run effects.
    tmpGrid = grid;
}

bool EffectRunHandle::EffectRun() {
    return Dispatch(*this).EffectRun();
}

// Called by EffectRun after its checks. A direct call skips the conditions, the hit roll and the
// presentation records, and uses preEffValRel as it was last set.
void EffectRunHandle::EffectRunType0() {
    Dispatch(*this).Type0();
}

void EffectRunHandle::EffectRunType1() {
    Dispatch(*this).Type1();
}

void EffectRunHandle::EffectRunType2() {
    Dispatch(*this).Type2();
}

}  // namespace tez

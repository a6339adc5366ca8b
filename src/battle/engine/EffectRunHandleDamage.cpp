// Damage, healing and field changes. The game server recomputes these numbers: every step is
// single precision in the rules' order (the build forbids fused multiply-add), and every
// float-to-int goes through NumberUtils.
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/BuffID.h"
#include "battle/engine/EffectRunHandle.h"
#include "battle/engine/GenDataFields.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/SkillLogic.h"
#include "battle/engine/WarBasicCfg.h"
#include "core/Logger.h"
#include "core/NumberUtils.h"
#include "core/json/JsonReads.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;
using C = WarBasicCfg;

namespace {

// Clamp as the rules' engine does it, with NaN taken as the lower bound so that a broken value
// still gives a defined, smallest result.
float Clamp(float v, float lo, float hi) {
    // Written as a negated comparison because every comparison with NaN is false; a plain v < lo
    // would let NaN through.
    if (!(v >= lo)) return lo;
    if (v > hi) return hi;
    return v;
}

// The sum is made in 64 bits and then cut to the int range, so a life near the largest int stays
// there instead of wrapping to a negative number. The wide second argument also lets a caller
// negate any int.
int AddClamped(int a, int64_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// The ratios are summed before they scale the base, and the flat additions are not scaled: base
// 100 with ratios 0.25 and 0.25 and an addition of 5 gives 155.
float Attack(const GenData& g, int k) {
    if (k == 0) return g.att0 * (1 + g.att0Ratio + g.att0RatioTmp) + g.att0Add + g.att0AddTmp;
    return g.att1 * (1 + g.att1Ratio + g.att1RatioTmp) + g.att1Add + g.att1AddTmp;
}

// Negative ratios or additions can bring this to 0 or below, which GetDamage has to handle before
// it divides.
float Defence(const GenData& g, int k) {
    if (k == 0) return g.def0 * (1 + g.def0Ratio + g.def0RatioTmp) + g.def0Add + g.def0AddTmp;
    return g.def1 * (1 + g.def1Ratio + g.def1RatioTmp) + g.def1Add + g.def1AddTmp;
}

// Keeps an adapt value from indexing outside the ratio tables in GetDamage.
bool ValidAdapt(int adapt) {
    return adapt >= 0 && adapt < 4;
}

// The living general (or support unit) with that hash in the engine's copy.
GenDataPtr FindGen(int hash) {
    return ServerLogic::warData ? BasicDataLogic::GetGenData(hash, *ServerLogic::warData) : nullptr;
}

}  // namespace

// Changes nothing and writes no record. The attack is scaled by the attacker's soldiers, weighed
// against the defence, and then multiplied by the adapt factors and damage bonuses.
float EffectRunHandle::GetDamage(const GenDataPtr& effGenData, const GenDataPtr& attGenData, int attType) {
    if (!effGenData || !attGenData) return 0;
    const GenData& E = *effGenData;
    const GenData& P = *attGenData;
    // Any type other than 0 uses the second set of attack, defence and bonus fields.
    const int k = attType == 0 ? 0 : 1;

    const float A0 = Attack(P, k);
    // Soldiers above the cap add nothing, neither to the factor F nor to the base below.
    const float L = std::min(static_cast<float>(P.life), C::fullDamageLifeMax);
    // Two slopes: soldiers up to the break point add ratio A per hundred, those beyond it ratio B.
    // If the break point were 1000, an L of 1500 would give 10 x A + 5 x B. The max keeps the
    // second part at 0 below the break point.
    const float F = C::basicAttRatio + std::min(L, C::hundredLifeAttSP) / 100 * C::hundredLifeAttRatioA +
                    std::max(L - C::hundredLifeAttSP, 0.0f) / 100 * C::hundredLifeAttRatioB;
    const float A = A0 * F;
    const float D = Defence(E, k);
    // No defence left: the largest factor, not a division by zero.
    const float r = D <= 0 ? C::maxDamageAdjust : Clamp(A / D, C::minDamageAdjust, C::maxDamageAdjust);
    // One part of the attack counts whatever the number of soldiers; the rest grows with L. With a
    // minimum share of 0.2 and L at half of fullDamageLife, the sum is 0.2 + 0.5 x 0.8 = 0.6 of A,
    // before r.
    const float base = (C::minDamagePercent * A + L / C::fullDamageLife * (1 - C::minDamagePercent) * A) * r;

    float attRatio = 1, defRatio = 1, restrain = 1, adaptBonus = 1;
    // Both values must be valid before any table is read. Otherwise the four factors stay at 1 and
    // the attack still does its damage without them.
    if (ValidAdapt(P.adapt) && ValidAdapt(E.adapt)) {
        attRatio = C::adaptAttRatio[P.adapt];
        defRatio = C::adaptDefRatio[E.adapt];
        // The attacker's adapt picks the row and the target's the column; swapping them would
        // reverse who has the advantage.
        restrain = (*C::adaptRestrainRatio[P.adapt])[E.adapt];
        adaptBonus = 1 + P.damageAdaptRatio[E.adapt];
    } else {
        // Logs the attacker's value if that one is bad, otherwise the target's.
        Logger::Error("武将兵种adapt出错：{0}", ValidAdapt(P.adapt) ? E.adapt : P.adapt);
    }
    // Bonuses and reductions share one sum and are not multiplied together: 0.5 bonus against 0.25
    // reduction gives 1.25. Reductions large enough make the result negative, which AttRun later
    // raises to a loss of 1.
    const float bonus =
        k == 0 ? 1 + P.damage0Ratio + P.damage0RatioTmp - E.damage0ReduceRatio - E.damage0ReduceRatioTmp
               : 1 + P.damage1Ratio + P.damage1RatioTmp - E.damage1ReduceRatio - E.damage1ReduceRatioTmp;
    return bonus * base * attRatio * defRatio * restrain * adaptBonus;
}

void EffectRunHandle::AttRun(const GenDataPtr& effGenData, const GenDataPtr& attGenData, int attType,
                             float skillLvVal) {
    if (!effGenData) return;
    // The call also shares the loss. Without an attacker GetDamage gives 0, yet a living target
    // still loses 1 through the lower bound in the other overload.
    AttRun(effGenData, attGenData, attType, GetDamage(effGenData, attGenData, attType) * skillLvVal, false);
    // Only the target's own life is looked at, so a partner who falls from a shared loss is not
    // counted as a kill.
    if (effGenData->life > 0 || !attGenData) return;
    GenData& P = *attGenData;
    const int kills = AddClamped(P.killNum, 1);
    AddSkillRunData(runList, attGenData, SkillRunMode::FieldChange, "killNum", static_cast<float>(kills),
                    static_cast<float>(P.killNum), -1, false);
    P.killNum = kills;
    // The kill brings back the whole wounded pool: 300 life with 50 wounded becomes 350 and 0.
    // Both records are made before the fields change because they read the old values.
    if (P.lifeBK >= 1) {
        const int life = AddClamped(P.life, P.lifeBK);
        AddSkillRunData(runList, attGenData, SkillRunMode::FieldChange, "life", static_cast<float>(life),
                        static_cast<float>(P.life), -1, false);
        AddSkillRunData(runList, attGenData, SkillRunMode::FieldChange, "lifeBK", 0,
                        static_cast<float>(P.lifeBK), -1, false);
        P.life = life;
        P.lifeBK = 0;
    }
}

float EffectRunHandle::AttRun(const GenDataPtr& effGenData, const GenDataPtr& attGenData, int attType,
                              float damage, bool isSkipShareLife) {
    if (!effGenData) return 0;
    GenData& E = *effGenData;
    const int k = attType == 0 ? 0 : 1;

    // A ratio of 1 or more leaves nothing to absorb, so no blocker is spent.
    float a = (1 - E.luckyRatio) * damage;
    if (a > 0) {
        // The buff that covers both attack types is tried first, and the one for this type only
        // when it is absent, so a hit spends one use at most.
        int blocker = BasicDataLogic::CaseGenBuff_Index(E, BuffID::WuDiBuffID);
        if (blocker < 0)
            blocker =
                BasicDataLogic::CaseGenBuff_Index(E, k == 0 ? BuffID::BiLeiBuffID : BuffID::PingZhangBuffID);
        if (blocker >= 0) {
            // An absorbed hit still costs 1 soldier through the lower bound below.
            a = 0;
            WarChess::SkillLogic::CaseGenBuffTimes(effGenData, runList, blocker);
        }
    }
    // Leaves one soldier: 500 life and damage 800 gives a loss of 499. With 1 life the loss could
    // not go below 1 anyway, so the buff is not spent on it.
    if (E.life >= 2 && a >= static_cast<float>(E.life)) {
        const int mianSi = BasicDataLogic::CaseGenBuff_Index(E, BuffID::MianSiBuffID);
        if (mianSi >= 0) {
            WarChess::SkillLogic::CaseGenBuffTimes(effGenData, runList, mianSi);
            a = static_cast<float>(E.life - 1);
        }
    }
    // The loss lies between 1 and the whole life. The inner max keeps the upper bound from falling
    // below the lower one when life is already 0 or less.
    float result = Clamp(a, 1, static_cast<float>(std::max(1, E.life)));

    // The partner's call passes true and so cannot share again; otherwise two generals linked to
    // each other could hand the loss back and forth.
    if (!isSkipShareLife && result >= C::fightShareLifeMinVal) {
        for (int i = 0; i < static_cast<int>(E.shareLifeIDArr.size()); ++i) {
            const int partnerHash = E.shareLifeIDArr[i];
            if (partnerHash < 0) continue;
            const GenDataPtr partner = FindGen(partnerHash);
            // A link whose partner can no longer be found is dropped and recorded, so it is not
            // looked up on later hits.
            if (!partner) {
                AddSkillRunData(runList, effGenData, SkillRunMode::ArrayChange, "shareLifeIDArr", -1,
                                static_cast<float>(partnerHash), i, false);
                E.shareLifeIDArr[i] = -1;
                continue;
            }
            // Distance in steps along the axes: from (1,1) to (3,2) is 3. A partner too far away
            // is skipped for this hit but keeps the link.
            const int64_t dis = std::llabs(static_cast<int64_t>(partner->XY.x) - E.XY.x) +
                                std::llabs(static_cast<int64_t>(partner->XY.y) - E.XY.y);
            if (dis > E.shareLifeDisArr[i]) continue;
            // With a loss of 200 and a ratio of 0.25 the partner is hit for 50 and 150 stay here.
            // The partner's own luck and blockers may lower its 50, but nothing comes back to this
            // general.
            const float share = result * E.shareLifeRatioArr[i];
            AttRun(partner, attGenData, k, share, true);
            // Run at once, so the partner's death is recorded before this general's own loss.
            CaseGenDie(partner, runList);
            result = std::max(result - share, 1.0f);
            // The first partner in reach is the only one to share this hit.
            break;
        }
    }

    // Life drops by whole soldiers while the wounded come from the untruncated loss: 101.5 with w
    // = 0.5 takes 101 life and adds 50 wounded.
    const int n = NumberUtils::TruncToInt(result);
    const int oldLife = E.life;
    const int oldBK = E.lifeBK;
    E.life = AddClamped(E.life, -static_cast<int64_t>(n));
    const float dec = attGenData ? attGenData->injuredRatioDecTmp : 0.0f;
    const float share = (C::injuredDefaultRatio + E.injuredRatioAdd + E.injuredRatioAddTmp) * (1 - dec);
    // The comparison is written so that NaN also ends at the maximum.
    const float w = share < C::injuredMaxRatio ? share : C::injuredMaxRatio;
    E.lifeBK = AddClamped(E.lifeBK, NumberUtils::TruncToInt(result * w));
    AddSkillRunData(runList, effGenData, SkillRunMode::FieldChange, "life", static_cast<float>(E.life),
                    static_cast<float>(oldLife), -1, false);
    AddSkillRunData(runList, effGenData, SkillRunMode::FieldChange, "lifeBK", static_cast<float>(E.lifeBK),
                    static_cast<float>(oldBK), -1, false);
    // Each loss lowers the value by one until it is 1, except that 4 stays: 3 goes to 2 and then
    // 1, while 5 goes to 4 and stops there.
    if (E.aiType > 1 && E.aiType != 4) {
        AddSkillRunData(runList, effGenData, SkillRunMode::FieldChange, "aiType",
                        static_cast<float>(E.aiType - 1), static_cast<float>(E.aiType), -1, false);
        E.aiType -= 1;
    }
    // Set after the sharing, because the partner's call writes the same field. It holds whole
    // soldiers; the returned value keeps its fraction and is what remained after the share.
    effectVal = static_cast<float>(n);
    return result;
}

float EffectRunHandle::GetHealVal(const GenDataPtr& effGenData) {
    if (!effGenData) return 0;
    // HealRun passes the healer here, despite the parameter's name, so the heal grows with the
    // healer's iq.
    return effGenData->iq * C::healIQRatio;
}

void EffectRunHandle::HealRun(const GenDataPtr& effGenData, const GenDataPtr& attGenData, float lvVal) {
    if (!effGenData || effGenData->lifeBK == 0) return;
    // This buff stops the heal entirely, and no use of it is spent here.
    if (BasicDataLogic::CaseGenBuff(*effGenData, BuffID::JingLiaoBuffID)) return;
    float base;
    // Only the default case needs a healer; the other bases were set by Init.
    switch (preEffValRel) {
        case 1:
            base = preEffectVal;
            break;
        case 2:
            base = buffVal0;
            break;
        case 3:
            base = buffVal1;
            break;
        default:
            base = GetHealVal(attGenData);
            break;
    }
    // The bonus is the receiver's, not the healer's: base 200, level value 1.5 and bonus 0.25 give
    // 375.
    HealRun(effGenData, base * lvVal * (1 + effGenData->healRatioAdd + effGenData->healRatioAddTmp));
}

// Neither the heal-stopping buff nor the receiver's bonus is looked at here. They belong to the
// overload above, so a direct call, as from BuffValCaseRun, goes without them.
void EffectRunHandle::HealRun(const GenDataPtr& effGenData, float healVal) {
    if (!effGenData) return;
    GenData& E = *effGenData;
    const int n = NumberUtils::TruncToInt(healVal);
    // No more soldiers return than are wounded: 50 wounded and a heal of 80 give 50.
    const int m = std::min(E.lifeBK, n);
    // A negative amount (a negative base, or a broken wounded count) would take soldiers away.
    if (m <= 0) return;
    AddSkillRunData(runList, effGenData, SkillRunMode::FieldChange, "life",
                    static_cast<float>(AddClamped(E.life, m)), static_cast<float>(E.life), -1, false);
    AddSkillRunData(runList, effGenData, SkillRunMode::FieldChange, "lifeBK",
                    static_cast<float>(E.lifeBK - m), static_cast<float>(E.lifeBK), -1, false);
    E.life = AddClamped(E.life, m);
    E.lifeBK -= m;
    // Holds the full heal, 80 in that example, not the 50 who returned. The early returns leave
    // the earlier value in place.
    effectVal = static_cast<float>(n);
}

void EffectRunHandle::BuffValCaseRun(const GenDataPtr& effGenData, const GenDataPtr& attGenData, float lvVal,
                                     std::string_view key, int mode) {
    if (!effGenData) return;
    const float b = mode == 0 ? buffVal0 : buffVal1;
    if (key != "life") {
        ReVal(effGenData, 3, lvVal, key, b);
        return;
    }
    const float x = b * lvVal;
    if (x < 0) {
        // The mode that picked the buff value also serves as the attack type and so decides which
        // blocker applies. The loss is passed as a positive number: value -20 at level value 2
        // becomes damage 40. This overload is called directly, so no kill is counted and no
        // wounded return to the attacker.
        AttRun(effGenData, attGenData, mode, -x, true);
    } else if (x > 0) {
        HealRun(effGenData, x);
    }
}

void EffectRunHandle::ReVal(const GenDataPtr& genData, int mode, float lvVal, std::string_view key,
                            float basicVal) {
    if (!genData) return;
    const GenDataFields::Field* field = GenDataFields::Find(key);
    if (field == nullptr) {
        Logger::Error("未找到节点：{0}", key);
        return;
    }
    if (!GenDataFields::IsNumber(field->kind)) {
        // A text, array or cell has no value to record: refused before anything is written.
        Logger::Error("节点类型有问题，目前仅支持调整int、float数据：{0}", key);
        return;
    }
    const float old = GenDataFields::Get(*genData, *field);
    float now = ReValFloat(old, mode, lvVal, basicVal);
    // The order of the limits matters: life is floored at 0 first, then the effect's lower limit
    // applies, and the upper limit has the last word. effectVal was set before them, so 50 plus 30
    // with an upper limit of 70 stores 70 but leaves effectVal at 30.
    if (key == "life" && now < 0) now = 0;
    if (const auto lower = JsonReads::FloatIfNumber(effectObj, "lowerLimit"); lower && now < *lower)
        now = *lower;
    if (const auto upper = JsonReads::FloatIfNumber(effectObj, "upperLimit"); upper && now > *upper)
        now = *upper;
    // Recorded after the limits, so that the board replays the value being stored.
    AddSkillRunData(runList, genData, SkillRunMode::FieldChange, key, now, old, -1, false);
    if (!GenDataFields::Set(*genData, *field, now)) {
        Logger::Error("节点类型有问题，目前仅支持调整int、float数据：{0}", key);
    }
}

// Starting from 200: mode 0 with 0.25 takes away that part and gives 150; mode 1 adds lvVal; mode
// 2 replaces the value by lvVal; mode 3 with 0.5 and basicVal 40 adds 20. effectVal receives the
// amount without its direction, so it is 50 in the first case.
float EffectRunHandle::ReValFloat(float value, int mode, float lvVal, float basicVal) {
    switch (mode) {
        case 0:
            effectVal = value * lvVal;
            return value - value * lvVal;
        case 1:
            effectVal = lvVal;
            return value + lvVal;
        case 2:
            effectVal = lvVal;
            return lvVal;
        case 3:
            effectVal = lvVal * basicVal;
            return value + lvVal * basicVal;
        default:
            Logger::Error("出现未支持的mode类型：{0}", mode);
            // An unknown mode keeps both the field and the earlier effectVal, and ReVal then has
            // no change to record unless a limit makes one.
            return value;
    }
}

}  // namespace tez

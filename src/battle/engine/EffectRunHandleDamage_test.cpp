/*
 * Checks how EffectRunHandle turns damage, healing and field changes into new values on the
 * generals and into records. The tests call the handle's methods directly, without Init or
 * EffectRun, so each one sets the handle's inputs itself. The fixture puts one attacker and one
 * target on different teams, and the handle writes to the record list the tests read. Most tests
 * walk a table of cases over the same handle and generals, so their loops first reset what the
 * previous case changed. Where Records() is compared, the order of the records is part of the
 * expected result.
 */
#include <gtest/gtest.h>

#include <limits>

#include "battle/engine/EffectRunHandle.h"
#include "battle/testing/BattleRulesTestFixture.h"

namespace tez {
namespace {

using platform::LogType;
using TezJson::JsonData;
using H = EffectRunHandle;

// Records name a general by its hash. In the expected texts 0 is eff, 1 is a second general added
// to team 0, and 1000 is att.
class EffectRunHandleDamage : public test::BattleRulesTest {
  protected:
    void SetUp() override {
        BattleRulesTest::SetUp();
        att = AddGen(1, "p", {5, 5}, 10000);
        eff = AddGen(0, "e", {1, 1}, 1000);
        // The handle writes into the list the fixture owns, so Clear() and Records() on runList
        // see what the handle recorded.
        handle.runList = runList;
    }
    // Fills the slot directly and writes no record, so the list afterwards holds only what the
    // tested call wrote.
    void AddBuffSlot(const GenDataPtr& g, int slot, const std::string& id, int uses) {
        g->buffIDArr[slot] = id;
        g->buffTimesArr[slot] = uses;
    }
    // The (key, val, valRaw) of each record, as text.
    std::string Records() const {
        std::string out;
        for (const JsonData& r : runList.Elements()) {
            out += r["key"].ToText() + "@" + r["hash"].ToString();
            // The old value is printed before the new one, so "life@0:1000>999" reads as general 0
            // going from 1000 to 999. A record without "val" shows its key and hash only.
            if (r.ContainsKey("val")) out += ":" + r["valRaw"].ToString() + ">" + r["val"].ToString();
            out += " ";
        }
        return out;
    }

    GenDataPtr att;
    GenDataPtr eff;
    H handle;
};

// Expected values worked through the formula by hand, every step rounded to single precision:
// A0 = att x (1 + ratio + ratioTmp) + add + addTmp; L = min(life, 20000);
// F = 0.6 + min(L, 10000) / 100 x 0.003 + max(L - 10000, 0) / 100 x 0.0025; A = A0 x F;
// D likewise from def; r = A / D in [0.382, 6.18]; base = (0.9 A + L / 10000 x (1 - 0.9) A) x r;
// damage = (1 + bonus - reduce) x base x adaptAtt x adaptDef x restrain x (1 + adaptBonus).
TEST_F(EffectRunHandleDamage, DamageIsBitExact) {
    struct Case {
        const char* name;
        // A plain function pointer, so the setup lambdas cannot capture. All they need arrives
        // through p and e.
        void (*setup)(GenData& p, GenData& e);
        int attType;
        float expected;
    };
    // F scales the attack but not the defence, which is why 100 against 100 gives r = 90 / 100 =
    // 0.9 and not 1. With the default soldier kinds the adapt factors are 0.9 x 1.2 = 1.08, so 81
    // becomes 87.48.
    const Case cases[] = {
        // F = 0.90000004, A = 90, r = 0.9, base = 81, x 0.9 x 1.2.
        {"equal values, life 10000",
         [](GenData& p, GenData& e) {
             p.att0 = 100;
             e.def0 = 100;
         },
         0, 0x1.5deb86p+6f /* 87.48 */},
        // L = 20000: F = 1.1500001, A = 115.00001, base = (0.9 A + 0.2 A) x 1.1500001.
        {"30000 soldiers count as 20000",
         [](GenData& p, GenData& e) {
             p.att0 = 100;
             p.life = 30000;
             e.def0 = 100;
         },
         0, 0x1.3a39e2p+7 /* 157.11305 */},
        // A / D = 90 -> 6.18.
        {"ratio capped at 6.18",
         [](GenData& p, GenData& e) {
             p.att0 = 1000;
             e.def0 = 10;
         },
         0, 0x1.776f5ep+12 /* 6006.9604 */},
        // A / D = 0.009 -> 0.382.
        {"ratio raised to 0.382",
         [](GenData& p, GenData& e) {
             p.att0 = 10;
             e.def0 = 1000;
         },
         0, 0x1.db44e6p+1 /* 3.71304 */},
        // Kind 1, attacker kind 2 on kind 1: 1 x 0.8 x 1.4; A0 = 171.975, L = 4321, F = 0.72963,
        // D = 97.1625, r = 1.2914253, bonus = 1.08, adapt bonus 1.2.
        {"every modifier, kind 1",
         [](GenData& p, GenData& e) {
             p.att1 = 123.5f;
             p.att1Ratio = 0.25f;
             p.att1RatioTmp = 0.1f;
             p.att1Add = 7.5f;
             p.att1AddTmp = -2.25f;
             p.life = 4321;
             p.adapt = 2;
             p.damage1Ratio = 0.15f;
             p.damage1RatioTmp = 0.05f;
             p.damageAdaptRatio[1] = 0.2f;
             p.att0 = 999;  // the other kind's values play no part
             e.def1 = 88.25f;
             e.def1Ratio = 0.1f;
             e.def1RatioTmp = -0.05f;
             e.def1Add = 3;
             e.def1AddTmp = 1.5f;
             e.adapt = 1;
             e.damage1ReduceRatio = 0.1f;
             e.damage1ReduceRatioTmp = 0.02f;
             // A kind 0 reduction of 5 would turn the damage factor negative if a kind 1 hit
             // picked it up, so a mix-up of the two kinds cannot go unnoticed.
             e.damage0ReduceRatio = 5;
         },
         1, 0x1.bbb5a0p+7 /* 221.85474 */},
        // No defence: the largest factor instead of a division by zero.
        {"defence 0",
         [](GenData& p, GenData& e) {
             // With r = 6.18 the base is 90 x 6.18 = 556.2, and x 1.08 gives 600.696.
             p.att0 = 100;
             e.def0 = 0;
         },
         0, 0x1.2c5916p+9 /* 600.696 */},
        {"defence below 0",
         [](GenData& p, GenData& e) {
             // The defence comes to 100 - 150 = -50. A plain division would give r = -1.8, which
             // the lower limit would raise to 0.382. The expected value shows that a negative
             // defence takes 6.18, as 0 does.
             p.att0 = 100;
             e.def0 = 100;
             e.def0Add = -150;
         },
         0, 0x1.2c5916p+9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GenDataPtr p = std::make_shared<GenData>();
        GenDataPtr e = std::make_shared<GenData>();
        // Set before the setup runs, so that a case can replace it, as the ones with 30000 and
        // 4321 soldiers do.
        p->life = 10000;
        c.setup(*p, *e);
        // EXPECT_EQ compares the floats exactly. Regrouping the formula or computing a step in
        // double can change the last bit and fail here.
        EXPECT_EQ(H::GetDamage(e, p, c.attType), c.expected);
    }
    // A missing target yields 0 damage and logs no error.
    EXPECT_EQ(H::GetDamage(nullptr, att, 0), 0);
    EXPECT_EQ(logs.Count(LogType::Error), 0);
}

TEST_F(EffectRunHandleDamage, UnknownSoldierKindIsNeutral) {
    att->att0 = 100;
    eff->def0 = 100;
    att->life = 10000;
    eff->adapt = 9;
    // F = 0.9 makes A = 90 and r = 0.9, so the base is 81. It comes back unchanged because every
    // soldier kind factor is 1 for the unknown kind, and the error is logged once.
    EXPECT_EQ(H::GetDamage(eff, att, 0), 81.0f);
    EXPECT_EQ(logs.Count(LogType::Error, "武将兵种adapt出错：9"), 1);
}

TEST_F(EffectRunHandleDamage, HitSplitsIntoDeadAndWounded) {
    struct Case {
        const char* name;
        float luckyRatio;
        float injuredRatioAdd;
        float decTmp;
        float damage;
        // The returned damage keeps its fraction, while the soldiers lost are whole: 100.7 is
        // returned but 100 leave.
        float returned;
        int life;
        int lifeBK;
    };
    // Half of the lost soldiers become wounded, rounded down: 75 lost give 37. The bonus and the
    // attacker's reduction are summed before the 0.8 cap, so 0.5 + 0.5 - 0.5 = 0.5 wounds 50.
    // Capping first would leave 0.3 and wound 30.
    const Case cases[] = {
        {"half wounded", 0, 0, 0, 100.7f, 100.7f, 900, 50},
        {"luck avoids a share", 0.25f, 0, 0, 100, 75, 925, 37},
        {"wounded share capped at 0.8", 0, 0.5f, 0, 100, 100, 900, 80},
        {"attacker lowers the wounded share", 0, 0.5f, 0.5f, 100, 100, 900, 50},
        {"at least one soldier", 0, 0, 0, 0.2f, 1, 999, 0},
        {"at most all", 0, 0, 0, 5000, 1000, 0, 500},
        {"a broken damage removes one", 0, 0, 0, std::numeric_limits<float>::quiet_NaN(), 1, 999, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eff->life = 1000;
        eff->lifeBK = 0;
        eff->luckyRatio = c.luckyRatio;
        eff->injuredRatioAdd = c.injuredRatioAdd;
        att->injuredRatioDecTmp = c.decTmp;
        EXPECT_EQ(handle.AttRun(eff, att, 0, c.damage, false), c.returned);
        EXPECT_EQ(eff->life, c.life);
        EXPECT_EQ(eff->lifeBK, c.lifeBK);
        // effectVal reports the soldiers really lost, so a hit of 5000 on 1000 soldiers reports
        // 1000.
        EXPECT_EQ(handle.effectVal, static_cast<float>(1000 - c.life));
    }
}

TEST_F(EffectRunHandleDamage, AbsorbingBuffs) {
    struct Case {
        const char* name;
        const char* buff;
        int attType;
        int life;
        float damage;
        int lifeAfter;
        int usesAfter;
    };
    // A buff that acts spends one use, 2 to 1, and one it does not apply to keeps both. A stopped
    // hit still costs one soldier. The deathless buff acts only when the hit would kill and more
    // than one soldier is left.
    const Case cases[] = {
        {"invincible still loses one", "buffA_WD", 1, 1000, 300, 999, 1},
        {"barrier stops kind 0", "buffA_BL", 0, 1000, 300, 999, 1},
        {"barrier lets kind 1 through", "buffA_BL", 1, 1000, 300, 700, 2},
        {"screen stops kind 1", "buffA_PZ", 1, 1000, 300, 999, 1},
        {"deathless leaves one", "buffA_MS", 0, 5, 10, 1, 1},
        {"deathless does not act at one soldier", "buffA_MS", 0, 1, 10, 0, 2},
        {"deathless waits for a lethal hit", "buffA_MS", 0, 50, 10, 40, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eff->life = c.life;
        // Empties all slots, so that the buff of the previous case cannot act as well.
        eff->buffIDArr = {};
        AddBuffSlot(eff, 3, c.buff, 2);
        handle.AttRun(eff, att, c.attType, c.damage, false);
        EXPECT_EQ(eff->life, c.lifeAfter);
        EXPECT_EQ(eff->buffTimesArr[3], c.usesAfter);
    }
    // A last use takes the buff away.
    eff->life = 1000;
    AddBuffSlot(eff, 3, "buffA_WD", 1);
    runList.Clear();
    handle.AttRun(eff, att, 0, 300, false);
    EXPECT_EQ(eff->buffIDArr[3], "");
    // The use count is recorded first, then the emptied slot, then the loss. There is no lifeBK
    // record, because half of one soldier rounds down to no wounded.
    EXPECT_EQ(Records(), "buffTimesArr@0:1>0 buffIDArr@0:buffA_WD> life@0:1000>999 ");
}

TEST_F(EffectRunHandleDamage, SharedHits) {
    const GenDataPtr partner = AddGen(0, "mate", {2, 2}, 500);
    // Slot 1 names a hash that no general has, slot 2 the partner, and -1 marks a free slot. The
    // same index in the three arrays describes one partner.
    eff->shareLifeIDArr = {-1, 4242, partner->hash, -1, -1};
    eff->shareLifeRatioArr = {0, 0.5f, 0.3f, 0, 0};
    eff->shareLifeDisArr = {0, 9, 2, 0, 0};

    // The partner takes 100 x 0.3 = 30, of which 15 are wounded. The target keeps 70, of which 35
    // are wounded, and the return value is that remainder.
    EXPECT_EQ(handle.AttRun(eff, att, 0, 100, false), 70);
    EXPECT_EQ(eff->life, 930);
    EXPECT_EQ(partner->life, 470);
    EXPECT_EQ(partner->lifeBK, 15);
    // The slot of a partner that is gone is freed, with its record.
    EXPECT_EQ(eff->shareLifeIDArr[1], -1);
    // The freed slot comes first, then the partner's loss, then the target's own.
    EXPECT_EQ(Records(),
              "shareLifeIDArr@0:4242>-1 life@1:500>470 lifeBK@1:0>15 life@0:1000>930 lifeBK@0:0>35 ");

    // Below 20 nothing is shared; sharing can be skipped; a partner too far is passed over.
    handle.AttRun(eff, att, 0, 19, false);
    EXPECT_EQ(partner->life, 470);
    handle.AttRun(eff, att, 0, 100, true);
    EXPECT_EQ(partner->life, 470);
    // Beyond the slot's distance of 2, so the hit stays whole. The later move to {1, 2} brings the
    // partner back into range.
    partner->XY = {4, 4};
    handle.AttRun(eff, att, 0, 100, false);
    EXPECT_EQ(partner->life, 470);

    // A partner killed by its share dies.
    partner->XY = {1, 2};
    // The share of 30 exceeds the 10 soldiers left, which takes the partner through the death
    // handling and into its team's list of the dead.
    partner->life = 10;
    handle.AttRun(eff, att, 0, 100, false);
    EXPECT_TRUE(partner->isDie);
    EXPECT_EQ(war->teamList[0]->dieGenList, std::vector<GenDataPtr>{partner});
}

TEST_F(EffectRunHandleDamage, AttackKillsAndAiSteps) {
    att->att0 = 1000;
    eff->def0 = 10;
    eff->life = 500;
    eff->aiType = 3;
    att->lifeBK = 40;
    // This overload works out the damage from the generals' own values and scales it by the last
    // argument. 1000 attack against 10 defence is far more than 500 soldiers can take.
    handle.AttRun(eff, att, 0, 1.0f);
    EXPECT_EQ(eff->life, 0);
    EXPECT_EQ(eff->aiType, 2);
    EXPECT_EQ(att->killNum, 1);
    // The kill gives the attacker its 40 wounded back as soldiers.
    EXPECT_EQ(att->life, 10040);
    EXPECT_EQ(att->lifeBK, 0);
    EXPECT_EQ(Records(),
              "life@0:500>0 lifeBK@0:0>250 aiType@0:3>2 killNum@1000:0>1 life@1000:10000>10040 "
              "lifeBK@1000:40>0 ");

    // aiType 4 and 1 stay; a survivor gives no kill.
    for (int ai : {1, 4}) {
        eff->life = 100000;
        eff->aiType = ai;
        // The small factor leaves a few lost soldiers out of 100000, so the target survives each
        // hit.
        handle.AttRun(eff, att, 0, 0.001f);
        EXPECT_EQ(eff->aiType, ai);
    }
    EXPECT_EQ(att->killNum, 1);
}

TEST_F(EffectRunHandleDamage, Heals) {
    att->iq = 100;
    eff->lifeBK = 0;
    // With nobody wounded there is nothing to heal and no record is written.
    handle.HealRun(eff, att, 1);
    EXPECT_EQ(runList.Count(), 0);

    struct Case {
        const char* name;
        int preEffValRel;
        float lvVal;
        int life;
        int lifeBK;
        float effectVal;
    };
    // Bases: 1 previous value 40, 2 buffVal0 60, 3 buffVal1 80, else iq x 2.5 = 250; healing
    // bonus x 1.2; at most the wounded (100).
    const Case cases[] = {
        {"healer's intelligence", 0, 0.5f, 1100, 0, 150},
        {"previous effect's value", 1, 1, 1048, 52, 48},
        {"buff value 0", 2, 1, 1072, 28, 72},
        {"buff value 1", 3, 1, 1096, 4, 96},
    };
    // Each source has its own value, so a case that read the wrong one would show a different
    // amount.
    handle.preEffectVal = 40;
    handle.buffVal0 = 60;
    handle.buffVal1 = 80;
    eff->healRatioAdd = 0.1f;
    eff->healRatioAddTmp = 0.1f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eff->life = 1000;
        eff->lifeBK = 100;
        handle.effectVal = -1;
        handle.preEffValRel = c.preEffValRel;
        handle.HealRun(eff, att, c.lvVal);
        EXPECT_EQ(eff->life, c.life);
        EXPECT_EQ(eff->lifeBK, c.lifeBK);
        // effectVal holds the amount before the cap by the wounded. In the first case 250 x 1.2 x
        // 0.5 = 150 is reported, although only 100 soldiers return.
        EXPECT_EQ(handle.effectVal, c.effectVal);
    }

    // A general that may not be healed, and amounts that heal nobody or would take soldiers.
    eff->life = 1000;
    eff->lifeBK = 100;
    runList.Clear();
    eff->buffIDArr[0] = "buffB_JL";
    handle.HealRun(eff, att, 1);
    // The block is lifted, so the next two calls can only be refused for their amounts: 0.9
    // truncates to 0 and -30 is negative.
    eff->buffIDArr[0].clear();
    handle.effectVal = -1;
    handle.HealRun(eff, 0.9f);
    handle.HealRun(eff, -30);
    EXPECT_EQ(eff->life, 1000);
    EXPECT_EQ(eff->lifeBK, 100);
    EXPECT_EQ(handle.effectVal, -1);
    EXPECT_EQ(runList.Count(), 0);
}

TEST_F(EffectRunHandleDamage, BuffValues) {
    handle.buffVal0 = -40;
    handle.buffVal1 = 30;
    eff->lifeBK = 100;
    // A negative product on "life" is a hit: 1 x -40 takes 40 soldiers, and 20 of them join the
    // 100 wounded. The last argument picks buffVal0 or buffVal1.
    handle.BuffValCaseRun(eff, att, 1, "life", 0);  // damage over time, kind 0, no share
    EXPECT_EQ(eff->life, 960);
    EXPECT_EQ(eff->lifeBK, 120);
    handle.BuffValCaseRun(eff, att, 2, "life", 1);  // healing over time: 60
    EXPECT_EQ(eff->life, 1020);
    EXPECT_EQ(eff->lifeBK, 60);
    handle.BuffValCaseRun(eff, att, 0.5f, "def0Ratio", 1);  // def0Ratio + 0.5 x 30
    EXPECT_EQ(eff->def0Ratio, 15);
    EXPECT_EQ(handle.effectVal, 15);
    handle.buffVal0 = 0;
    runList.Clear();
    // 3 x 0 is neither a hit nor a heal, so the least loss of one soldier does not apply here.
    handle.BuffValCaseRun(eff, att, 3, "life", 0);
    EXPECT_EQ(runList.Count(), 0);
}

TEST_F(EffectRunHandleDamage, FieldChanges) {
    struct Case {
        const char* name;
        const char* key;
        int mode;
        float lvVal;
        const char* limits;
        float now;
    };
    const Case cases[] = {
        {"mode 0 takes a share away", "att0Ratio", 0, 0.25f, "{}", 0.75f},
        {"mode 1 adds", "att0Ratio", 1, 0.5f, "{}", 1.5f},
        {"mode 2 sets", "att0Ratio", 2, 3, "{}", 3},
        {"lower limit", "att0Ratio", 1, -5, R"({"lowerLimit":-1})", -1},
        {"upper limit", "att0Ratio", 1, 5, R"({"upperLimit":2.5})", 2.5f},
        {"unsupported mode keeps the value, limits still apply", "att0Ratio", 7, 5, R"({"lowerLimit":1.25})",
         1.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from 1. Mode 7 leaves that 1 alone, and the lower limit then lifts it
        // to 1.25.
        eff->att0Ratio = 1;
        handle.effectObj = Parse(c.limits);
        handle.ReVal(eff, c.mode, c.lvVal, c.key, 0);
        EXPECT_EQ(eff->att0Ratio, c.now);
    }
    EXPECT_EQ(logs.Count(LogType::Error, "出现未支持的mode类型：7"), 1);
    // Removes the last case's limit, which would otherwise bound the changes below too.
    handle.effectObj = Parse("{}");

    // Ints take the value truncated; life never goes below 0.
    runList.Clear();
    handle.ReVal(eff, 1, 2.7f, "killNum", 0);
    EXPECT_EQ(eff->killNum, 2);
    handle.ReVal(eff, 1, -5000, "life", 0);
    EXPECT_EQ(eff->life, 0);
    // The killNum record keeps the untruncated 2.7, shown in double precision, while the field
    // gets 2. The life record already holds the value raised to 0.
    EXPECT_EQ(Records(), "killNum@0:0>2.700000047683716 life@0:1000>0 ");

    // A bool field: the type error, the value kept, the record still written.
    runList.Clear();
    eff->isRun = false;
    handle.ReVal(eff, 2, 1, "isRun", 0);
    EXPECT_FALSE(eff->isRun);
    EXPECT_EQ(Records(), "isRun@0:0>1 ");
    EXPECT_EQ(logs.Count(LogType::Error, "节点类型有问题，目前仅支持调整int、float数据：isRun"), 1);

    // A text field or no field at all: refused before any record.
    runList.Clear();
    handle.ReVal(eff, 2, 1, "id", 0);
    handle.ReVal(eff, 2, 1, "noSuchField", 0);
    EXPECT_EQ(eff->id, "e");
    EXPECT_EQ(runList.Count(), 0);
    EXPECT_EQ(logs.Count(LogType::Error, "节点类型有问题，目前仅支持调整int、float数据：id"), 1);
    EXPECT_EQ(logs.Count(LogType::Error, "未找到节点：noSuchField"), 1);
}

TEST_F(EffectRunHandleDamage, FieldArithmetic) {
    struct Case {
        int mode;
        float now;
        float effectVal;
    };
    // value 8, lvVal 0.5, basicVal 6.
    const Case cases[] = {{0, 4, 4}, {1, 8.5f, 0.5f}, {2, 0.5f, 0.5f}, {3, 11, 3}, {5, 8, -7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // A marker that no supported mode produces here. Mode 5 leaves it in place, which shows
        // that an unsupported mode does not touch effectVal.
        handle.effectVal = -7;
        // Mode 0 takes 8 x 0.5 = 4 away. Mode 3 adds a share of basicVal, 0.5 x 6 = 3, giving 11.
        EXPECT_EQ(handle.ReValFloat(8, c.mode, 0.5f, 6), c.now);
        EXPECT_EQ(handle.effectVal, c.effectVal);
    }
}

}  // namespace
}  // namespace tez

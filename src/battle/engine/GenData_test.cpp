/*
 * Exercises the life of a general's record: read from JSON by GetGen, written by GetJson, copied
 * by Clone, given to the pool by DisGenData and taken out again. Most tests add a few JSON members
 * to a basic general through Gen, read it with all ratios at 1 and compare single fields. The
 * pool, the skill table, the board hooks and the random source are shared static state, so tests
 * that touch them depend on the order of their steps, and installed hooks are taken out again. Log
 * counts are used where an error is reported without an exception.
 */
#include "battle/engine/GenData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/engine/BasicDataLogic.h"
#include "battle/testing/BattleTestFixture.h"
#include "config/GameCFG.h"
#include "core/CoreExceptions.h"
#include "core/MathUtils.h"

namespace tez::test {
namespace {

using TezJson::JsonData;

// Adds nothing to BattleTest; it gives these tests a suite name of their own.
class GenDataTest : public BattleTest {};

// The sum of the levels in slots 1 to 3 is divided by 3 even if one of them is empty: (5 + 4 + 0)
// / 3 = 3 and (5 + 4 + 3) / 3 = 4. Levels stored beside empty ids do not count, so the last row
// gives 0, and the 9 stored in slot 0 itself is overwritten.
TEST_F(GenDataTest, BasicAttackLevelIsTheMeanOfTheOtherSlots) {
    struct Case {
        const char* skills;
        int level;
    } cases[] = {
        {R"("skillIDArr":["","own1","s2",""],"skillLvArr":[0,5,4,0])", 3},
        {R"("skillIDArr":["","own1","s2","s3"],"skillLvArr":[0,5,4,3])", 4},
        {R"("skillIDArr":["","","",""],"skillLvArr":[9,5,4,3])", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skills);
        GenDataPtr g = GenData::GetGen(Gen("g1", c.skills), 1, 1, 1, 1, 1, 1);
        EXPECT_EQ(g->skillLvArr[0], c.level);
        // Holds for the last row too, where slot 1 is stored empty: reading puts the general's own
        // skill there.
        EXPECT_EQ(g->skillIDArr[1], "own1");
    }
}

// The name in slot 0 is rebuilt from adapt, and of the stored text just a "New" ending survives:
// adapt 2 turns "PuGongQiangNew" into "PuGongNew". For 5 and -1 there is no base name, so "New"
// stays alone, "Other" becomes empty, and one error is logged while the read goes on.
TEST_F(GenDataTest, BasicAttackFollowsSoldierType) {
    struct Case {
        int adapt;
        const char* stored;
        const char* expected;
        int errors;
    } cases[] = {
        {3, "New", "PuGongQiangNew", 0},
        {1, "PuGongGJ", "PuGongDun", 0},
        {0, "", "PuGongGJ", 0},
        {2, "PuGongQiangNew", "PuGongNew", 0},
        {5, "New", "New", 1},
        {-1, "Other", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adapt);
        // Cleared for each row, since the count below is per general.
        logs.Clear();
        JsonData js = Gen("g1", std::string(R"("skillIDArr":[")") + c.stored + R"(","","",""])");
        js.SetInt("adapt", c.adapt);
        GenDataPtr g = GenData::GetGen(js, 1, 1, 1, 1, 1, 1);
        EXPECT_EQ(g->skillIDArr[0], c.expected);
        EXPECT_EQ(logs.Count(platform::LogType::Error, "武将兵种adapt出错："), c.errors);
    }
}

TEST_F(GenDataTest, AttackAndDefenceFromAttributes) {
    float a0, a1, d0, d1;
    // The last four arguments are filled in by the call; they give the unscaled values that the
    // checks on the general below start from.
    BasicDataLogic::CaseAttDefVal(100, 100, 100, 0, 1, 1, 10, a0, a1, d0, d1);
    EXPECT_FLOAT_EQ(a0, 162);
    EXPECT_FLOAT_EQ(a1, 162);
    EXPECT_FLOAT_EQ(d0, 108);
    EXPECT_FLOAT_EQ(d1, 108);

    // The battle's multipliers and the stage's bonuses and additions on top.
    GenDataPtr g = GenData::GetGen(Gen("g1", R"("attributeBonus":2,"defenseBonus":0.5,"addGenAtt0":1)"), 0.5f,
                                   1, 2, 1, 1, 1);
    EXPECT_FLOAT_EQ(g->att0, 162 * 2 * (2 * 0.5f) + 1);
    // The addition comes after the multipliers, so att0 is 162 * 2 * 1 + 1 = 325 and not 326. att1
    // has neither the addition nor one of the doublings and stays at 162, which would expose a
    // mix-up of the two attacks.
    EXPECT_FLOAT_EQ(g->att1, 162 * 2 * 0.5f);
    // The bracket cancels to 1, leaving 108 * 0.5 = 54.
    EXPECT_FLOAT_EQ(g->def0, 108 * (2 * 0.5f) * 0.5f);
}

TEST_F(GenDataTest, LifeAndMaxLifeTakeTheLifeRatio) {
    // A stored maxLife is scaled as it is, 1000 * 0.75 = 750; lifeBK is not added on top.
    GenDataPtr scaled = GenData::GetGen(Gen("g1", R"("maxLife":1000,"lifeBK":40)"), 1, 0.75f, 1, 1, 1, 1);
    EXPECT_EQ(scaled->life, 750);
    EXPECT_EQ(scaled->maxLife, 750);
    // Without a stored maxLife it is derived as life plus lifeBK, 300 + 40 = 340.
    GenDataPtr derived = GenData::GetGen(Gen("g1", R"("life":300,"lifeBK":40)"), 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(derived->maxLife, 340);
    EXPECT_EQ(derived->loyal, 100);
}

TEST_F(GenDataTest, EnchantmentsFromEquipment) {
    // Builds an equipment list of six slots, with a blade carrying the given enchantment in one
    // slot and null in the others.
    auto item = [](int slot, const char* fumo) {
        std::string equips = R"("equips":[)";
        for (int i = 0; i < 6; ++i) {
            if (i > 0) equips += ",";
            equips += i == slot
                          ? std::string(R"({"id":"blade","val0":0,"val1":0,"val2":0,"val3":0,"fumo":")") +
                                fumo + R"("})"
                          : "null";
        }
        return equips + "]";
    };
    // Applied twice, "pgAddNew" appends "New" once.
    JsonData twice = Gen("g1", item(0, "pgAddNewFumo"));
    // Fills the formerly null slot 1 with the same enchantment, so that it runs twice on one
    // general.
    twice["equips"].SetJsonData(
        1, Parse(R"({"id":"blade","val0":0,"val1":0,"val2":0,"val3":0,"fumo":"pgAddNewFumo"})"));
    EXPECT_EQ(GenData::GetGen(twice, 1, 1, 1, 1, 1, 1)->skillIDArr[0], "PuGongNew");

    GenDataPtr mou = GenData::GetGen(Gen("g1", item(3, "pgMouFumo")), 1, 1, 1, 1, 1, 1);
    EXPECT_TRUE(mou->isMG);

    // The text before the bar is the enchantment's id, the text after it the level. The item sits
    // in slot 2 but the enchantment lands at index 0, so the list is filled from the front and
    // does not follow equipment slots.
    GenDataPtr levelled = GenData::GetGen(Gen("g1", item(2, "lvFumo|7")), 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(levelled->fumoIDArr[0], "lvFumo");
    EXPECT_EQ(levelled->fumoLvArr[0], 7);

    // "soldierType" 1 only admits soldier type 0; this general is type 2: no effect at all.
    GenDataPtr barred = GenData::GetGen(Gen("g1", item(2, "infantryFumo|3")), 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(barred->fumoIDArr[0], "");

    GenDataPtr immune = GenData::GetGen(Gen("g1", item(5, "immuneFumo")), 1, 1, 1, 1, 1, 1);
    // The immunity is entered in the debuff list; an unused place there is nullopt, which differs
    // from an empty string.
    EXPECT_EQ(immune->debuff[0], std::optional<std::string>("buffB_XY"));
    EXPECT_EQ(immune->debuff[1], std::nullopt);

    // A level that is no number and an id the table lacks both fail the whole read, unlike the
    // soldier type mismatch above, which just leaves the enchantment out.
    EXPECT_THROW(GenData::GetGen(Gen("g1", item(2, "lvFumo|x")), 1, 1, 1, 1, 1, 1), FormatException);
    EXPECT_THROW(GenData::GetGen(Gen("g1", item(2, "unknownFumo")), 1, 1, 1, 1, 1, 1), KeyNotFoundException);
}

TEST_F(GenDataTest, EquipmentBonusesAndExclusiveExtras) {
    // The same general without equipment gives the base values, so the checks below measure just
    // what the items add.
    GenDataPtr plain = GenData::GetGen(Gen("g1"), 1, 1, 1, 1, 1, 1);
    // A genId equal to the general's own id earns the exclusive extra. The items in slots 0 and 4
    // have it; the blade in slot 5 has none and counts plainly.
    const std::string equips =
        R"("equips":[{"id":"armor99","val0":10,"val1":20,"val2":30,"val3":40,"genId":"g1"},)"
        R"(null,null,null,{"id":"blade","val0":10,"val1":0,"val2":0,"val3":0,"genId":"g1"},)"
        R"({"id":"blade","val0":5,"val1":6,"val2":0,"val3":0}])";
    GenDataPtr g = GenData::GetGen(Gen("g1", equips), 1, 1, 1, 1, 1, 1);
    // Slot 0 of type 99 adds its defence values too; its exclusive extra uses the factor of slot 2.
    EXPECT_FLOAT_EQ(g->att0, plain->att0 + 10 + 10 * 0.5f);
    // Traced: 40 from val3 and half of it again as the extra, 60 above the plain general.
    EXPECT_FLOAT_EQ(g->def1, plain->def1 + 40 + 40 * 0.5f);
    // Slot 4 gives percentages: val0 10 becomes 0.1, and the extra adds half of that, 0.15 in all.
    EXPECT_FLOAT_EQ(g->damage0Ratio, 10 * 0.01f + (10 * 0.01f) * 0.5f);
    // Slot 5 feeds the reduction ratios instead, val0 into damage0 and val1 into damage1: 0.05
    // here and 0.06 below.
    EXPECT_FLOAT_EQ(g->damage0ReduceRatio, 5 * 0.01f);
    EXPECT_FLOAT_EQ(g->damage1ReduceRatio, 6 * 0.01f);

    // One entry more than the six slots fails the read even though every entry is null.
    JsonData seven = Gen("g1", R"("equips":[null,null,null,null,null,null,null])");
    EXPECT_THROW(GenData::GetGen(seven, 1, 1, 1, 1, 1, 1), ArgumentOutOfRangeException);
}

TEST_F(GenDataTest, RequiredKeysAndShortArraysFailTheRead) {
    for (const char* key : {"id", "lv", "cmd", "camp", "life", "breakTimes", "adapt"}) {
        SCOPED_TRACE(key);
        // Built anew for each key, because Remove changes the object and an earlier missing key
        // would hide the one under test.
        JsonData js = Gen("g1");
        js.Remove(key);
        EXPECT_THROW(GenData::GetGen(js, 1, 1, 1, 1, 1, 1), KeyNotFoundException);
    }
    // An array that is too short is an error, not filled up with defaults.
    EXPECT_THROW(GenData::GetGen(Gen("g1", R"("damageAdaptRatio":[1,2])"), 1, 1, 1, 1, 1, 1),
                 ArgumentOutOfRangeException);
    // Text in a number's place is not converted.
    EXPECT_THROW(GenData::GetGen(Gen("g1", R"("lv":"ten")"), 1, 1, 1, 1, 1, 1), InvalidCastException);
}

TEST_F(GenDataTest, FullFormReadsBackToTheSameText) {
    JsonData js =
        Gen("g2", R"("tid":1,"cfol":0,"showName":"先锋","vice":["v1"],"XY":[2,-3],"hash":1001,)"
                  R"("skillIDArr":["New","own1","s2",""],"skillLvArr":[0,5,4,0],"buffIDArr":["buffB_XY"],)"
                  R"("buffLvArr":[2],"buffRoundArr":[3],"debuff":["buffA_DC"],"aiArea":4,"moveRound":3,)"
                  R"("isRun":true,"toward":2)");
    GenDataPtr g = GenData::GetGen(js, 1, 1, 1, 1, 1, 1);
    // Set by hand after the read, so that the full form also has values to carry that arise during
    // a battle.
    g->att0RatioTmp = 0.25f;
    g->shareLifeIDArr[0] = 7;
    const std::string first = g->GetJson(true).ToJson();
    // All ratios are 1 here, so reading the values back does not scale them a second time.
    GenDataPtr back = GenData::GetGen(Parse(first), 1, 1, 1, 1, 1, 1);
    EXPECT_TRUE(back->isAllKey);
    EXPECT_EQ(back->cfol, 0);
    EXPECT_EQ(back->moveRound, 3);
    EXPECT_TRUE(back->isAtt);  // absent "isAtt" follows "isRun" only in the base form
    // Comparing the second text with the first catches a key that is written but not read, or read
    // into the wrong field, without listing the keys here.
    EXPECT_EQ(back->GetJson(true).ToJson(), first);
    // The base form without "isAllKey" recomputes attack and defence and writes no full keys.
    const JsonData base = g->GetJson(false);
    // Without att0 in the text, a reader has to work attack and defence out again from the
    // attributes.
    EXPECT_FALSE(base.ContainsKey("att0"));
    EXPECT_FALSE(base["isAllKey"].ToBool());
    EXPECT_EQ(base["cfol"].ToInt(), 0);
}

TEST_F(GenDataTest, WriterKeyOrder) {
    GenDataPtr g = GenData::GetGen(Gen("g1", R"("vice":["v1"])"), 1, 1, 1, 1, 1, 1);
    const JsonData base = g->GetJson(false);
    std::string keys;
    // Joined into one string, each key followed by a space, so the comparison covers order as well
    // as presence. A key added to the writer has to be added at the same place in the expected
    // text.
    for (const auto& k : base.Keys()) keys += k.str() + " ";
    EXPECT_EQ(
        keys,
        "loyal id tid lv cmd frc iq pol cha camp life lifeBK maxLife breakTimes awakeTimes adapt hash hideUI "
        "damageAdaptRatio killNum equips stepNumAdj XY skillIDArr skillAddIDArr skillLvArr skillAddLvArr "
        "vice "
        "isAllKey ");
    const JsonData full = g->GetJson(true);
    // This general was given neither aiArea nor moveRound, and the full form leaves both out
    // instead of writing a placeholder.
    EXPECT_FALSE(full.ContainsKey("aiArea"));
    EXPECT_FALSE(full.ContainsKey("moveRound"));
    // An unused immunity place is written as JSON null, matching the nullopt it holds in memory.
    EXPECT_TRUE(full["debuff"][0].IsNull());
}

TEST_F(GenDataTest, CloneCarriesTidAndSharesEquipmentAndVices) {
    GenDataPtr g = GenData::GetGen(
        Gen("g1", R"("tid":1,"vice":["v1"],"equips":[{"id":"blade","val0":1,"val1":1,"val2":0,"val3":0}],)"
                  R"("chk_result":2,"skillIDArr":["","own1","s2",""])"),
        1, 1, 1, 1, 1, 1);
    // These two and the chk_result of 2 in the JSON are values of the original that the copy must
    // not take over; without them the zero checks below would prove nothing.
    g->SetXYBackup(4, 4);
    g->att0RatioTmp = 3;
    GenDataPtr c = g->Clone();
    EXPECT_EQ(c->tid, 1);
    EXPECT_EQ(c->vice, g->vice);
    EXPECT_EQ(c->equips[0], g->equips[0]);
    // The cooldown of s2, the skill in slot 2.
    EXPECT_EQ(c->skillMPArr[2], 3);
    EXPECT_EQ(c->chk_result, 0);
    EXPECT_EQ(c->GetXYBackup(), (GridCell{0, 0}));
    EXPECT_EQ(c->att0RatioTmp, 0);
    EXPECT_FALSE(c->isAllKey);
}

// A skill the table lost under a running battle must not end the simulation that copies the
// general: the copy keeps the slot with no cooldown and says so; reading a general stays strict.
TEST_F(GenDataTest, CloneSkipsASkillTheTableLacks) {
    const std::string skills = R"("skillIDArr":["","own1","s2",""])";
    GenDataPtr g = GenData::GetGen(Gen("g1", skills), 1, 1, 1, 1, 1, 1);
    // Put in after the read, because GetGen itself throws on an unknown skill, as the last check
    // of this test shows.
    g->skillIDArr[3] = "gone";
    GenDataPtr c;
    // The copy is used below, so a throw here has to end the test.
    ASSERT_NO_THROW(c = g->Clone());
    EXPECT_EQ(c->skillIDArr[3], "gone");
    EXPECT_EQ(c->skillMPArr[3], 0);
    // The unknown skill in slot 3 does not disturb the cooldown of its neighbour.
    EXPECT_EQ(c->skillMPArr[2], 3);
    EXPECT_EQ(logs.Count(platform::LogType::Error,
                         "GenData.Clone: skill gone of g1 has no entry in the skill table"),
              1);

    EXPECT_THROW(GenData::GetGen(Gen("g1", R"("skillIDArr":["","own1","s2","gone"])"), 1, 1, 1, 1, 1, 1),
                 KeyNotFoundException);
}

TEST_F(GenDataTest, PooledRecordComesBackClean) {
    GenDataPtr g =
        GenData::GetGen(Gen("g1", R"("tid":1,"showName":"x","buffIDArr":["buffB_XY"])"), 1, 1, 1, 1, 1, 1);
    g->AddDeBuff("buffA_DC");
    GenData::DisGenData(g);
    GenData::DisGenData(g);  // once only
    // A count of 2 would mean that the same record could be handed to two owners. The exact 1 also
    // relies on the pool being empty when the test starts.
    EXPECT_EQ(GenData::genDataBuffLen, 1);
    GenDataPtr again = GenData::GetGenData();
    // The same address proves that the record was reused; for a brand-new one the checks below
    // would show nothing about cleaning.
    EXPECT_EQ(again.get(), g.get());
    EXPECT_FALSE(again->isDis);
    EXPECT_EQ(again->id, "");
    EXPECT_EQ(again->tid, 0);
    EXPECT_EQ(again->showName, "");
    EXPECT_EQ(again->buffIDArr[0], "");
    EXPECT_EQ(again->debuff[0], std::nullopt);
    // Not all resting values are zero: hash goes back to -1 and skillRunRound to -100, so a
    // blanket zeroing of the record would fail here.
    EXPECT_EQ(again->hash, -1);
    EXPECT_EQ(again->skillRunRound[0], -100);
}

// A copy made over a record the pool hands back carries nothing of that record's former general:
// it is the copy a new record would have been.
TEST_F(GenDataTest, CloneOverAReusedRecordIsTheCloneOverANewOne) {
    // Chosen to differ from the plain general in as many fields as possible, so that anything left
    // behind shows up.
    const GenDataPtr busy = GenData::GetGen(
        Gen("g2",
            R"("tid":2,"showName":"a name longer than a short text","buffIDArr":["buffB_XY","buffA_DC"],)"
            R"("chk_result":4,"skillIDArr":["","own1","s2","s3"])"),
        1, 1, 1, 1, 1, 1);
    busy->AddDeBuff("buffA_DC");
    busy->fumoIDArr[0] = "lvFumo";
    busy->isAllKey = true;
    busy->loyal = 5;
    busy->lifeCheck = 9;
    busy->SetXYBackup(3, 3);
    busy->att0RatioTmp = 1;
    busy->att0RatioTmpPri = 2;
    const GenDataPtr plain = GenData::GetGen(Gen("g1"), 1, 1, 1, 1, 1, 1);
    // Has to be made before the used record goes to the pool below; otherwise this copy would
    // itself be built over it and could not serve as the yardstick.
    const GenDataPtr fresh = plain->Clone();
    // A record that held every field of the busy general, board-only ones too.
    GenDataPtr used = busy->Clone();
    *used = *busy;
    // From here on the pool holds a record full of the busy general's values, and the next copy is
    // built over it.
    GenData::DisGenData(used);
    const GenDataPtr reused = plain->Clone();
    // If the pool handed out another record, the comparisons would pass without testing reuse, so
    // the test stops.
    ASSERT_EQ(reused.get(), used.get());
    EXPECT_FALSE(reused->isDis);
    EXPECT_EQ(reused->GetJson(true).ToJson(), fresh->GetJson(true).ToJson());
    // The single comparisons name the field at fault, which the one long text above does not.
    EXPECT_EQ(reused->showName, fresh->showName);
    EXPECT_EQ(reused->debuff, fresh->debuff);
    EXPECT_EQ(reused->fumoIDArr, fresh->fumoIDArr);
    EXPECT_EQ(reused->skillMPArr, fresh->skillMPArr);
    EXPECT_EQ(reused->loyal, fresh->loyal);
    EXPECT_EQ(reused->isAllKey, fresh->isAllKey);
    EXPECT_EQ(reused->lifeCheck, fresh->lifeCheck);
    EXPECT_EQ(reused->chk_result, fresh->chk_result);
    EXPECT_EQ(reused->GetXYBackup(), fresh->GetXYBackup());
    EXPECT_EQ(reused->att0RatioTmp, fresh->att0RatioTmp);
    EXPECT_EQ(reused->att0RatioTmpPri, fresh->att0RatioTmpPri);
}

// A copy takes the cooldowns its original's last copy read, but only for the same skills from the
// same table: a changed skill or a reloaded or shrunk table is read again.
TEST_F(GenDataTest, ACopyReadsTheCooldownsAgainWhenTheSkillsOrTheTableChange) {
    GenDataPtr g = GenData::GetGen(Gen("g1", R"("skillIDArr":["","own1","s2",""])"), 1, 1, 1, 1, 1, 1);
    // The first copy reads the table, where own1 has 2 and s2 has 3. The second may take over what
    // the first one read and has to come out the same.
    EXPECT_EQ(g->Clone()->skillMPArr, (std::array<int, 4>{0, 2, 3, 0}));
    EXPECT_EQ(g->Clone()->skillMPArr, (std::array<int, 4>{0, 2, 3, 0}));

    // The ids are changed directly, with no call that could announce it, so the copy has to notice
    // by comparing them.
    g->skillIDArr[2] = "own1";
    g->skillIDArr[3] = "s2";
    const GenDataPtr changed = g->Clone();
    EXPECT_EQ(changed->skillMPArr, (std::array<int, 4>{0, 2, 2, 3}));
    // The original keeps the cooldowns it read itself.
    EXPECT_EQ(g->skillMPArr, (std::array<int, 4>{0, 2, 3, 0}));
    // An emptied slot has to fall back to 0 and not keep the 3 of the skill that was there.
    g->skillIDArr[3].clear();
    EXPECT_EQ(g->Clone()->skillMPArr, (std::array<int, 4>{0, 2, 2, 0}));

    GameCFG::SetConfigForTests(
        "warChessSkill",
        Parse(R"({"skillObj":{"own1":{"type":0,"MP":4},"s2":{"type":1,"MP":5}},"areaObj":{},"effectObj":{},)"
              R"("effectiveObj":{},"effectivePointObj":{},"aniObj":{},"summonObj":{}})"));
    // In the new table own1 goes from 2 to 4 while the general's skills stay the same, so
    // comparing ids alone would keep the stale 2.
    BasicDataLogic::InitCFG(true);
    const GenDataPtr reloaded = changed->Clone();
    EXPECT_EQ(reloaded->skillMPArr, (std::array<int, 4>{0, 4, 4, 0}));

    // Taken straight out of the loaded table, without a reload, so the copy has to notice a shrunk
    // table as well.
    BasicDataLogic::skillCfg.Remove("own1");
    logs.Clear();
    // own1 stands in slots 1 and 2, so each copy logs two errors and the two copies make the four
    // counted below.
    EXPECT_EQ(reloaded->Clone()->skillMPArr, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(reloaded->Clone()->skillMPArr, (std::array<int, 4>{0, 0, 0, 0}));
    // A lacking skill is told on every copy, as before any copy took cooldowns over.
    EXPECT_EQ(logs.Count(platform::LogType::Error,
                         "GenData.Clone: skill own1 of g1 has no entry in the skill table"),
              4);
}

// The board's side of the can-select marker, recorded.
struct MarkerBoard {
    // Starts above 0 because canSelObj uses 0 for "no marker". The number rises with each take, so
    // the record shows which marker a call was about.
    int next = 7;
    std::vector<std::string> calls;
    // The hooks keep a pointer to this object, so it must stay where it is for as long as they are
    // installed.
    MarkerBoard() {
        GenData::takeCanSelMarker.Install([this] {
            calls.push_back("take " + std::to_string(next));
            return next++;
        });
        GenData::placeBoardMarker.Install([this](int m, int x, int y) {
            calls.push_back("place " + std::to_string(m) + " " + std::to_string(x) + "," + std::to_string(y));
        });
        GenData::returnBoardMarker.Install([this](int m) { calls.push_back("return " + std::to_string(m)); });
    }
    // The hooks are static and outlive the test; left installed, they would call into a destroyed
    // object.
    ~MarkerBoard() {
        GenData::takeCanSelMarker.ResetForTests();
        GenData::placeBoardMarker.ResetForTests();
        GenData::returnBoardMarker.ResetForTests();
    }
};

TEST_F(GenDataTest, CanSelectMarkerIsTakenOnceAndFollowsTheCell) {
    GenDataPtr g = GenData::GetGen(Gen("g1"), 1, 1, 1, 1, 1, 1);
    // No board: nothing is shown and nothing breaks.
    g->ShowCanSel();
    EXPECT_EQ(g->canSelObj, 0);
    g->DisCanSel();

    // Created after the calls above, which need the hooks to be absent.
    MarkerBoard board;
    g->XY = {2, 3};
    g->ShowCanSel();
    g->XY = {4, 1};
    g->ShowCanSel();  // the same marker, placed again
    EXPECT_EQ(g->canSelObj, 7);
    EXPECT_EQ(g->Clone()->canSelObj, 0) << "a copy holds no board handle";
    // The first call gives marker 7 back and sets canSelObj to 0; the second finds nothing to
    // return and leaves no trace in the record.
    g->DisCanSel();
    g->DisCanSel();  // once only
    EXPECT_EQ(g->canSelObj, 0);
    g->ShowCanSel();
    GenData::DisGenData(g);  // a pooled record gives its marker back
    // Marker 7 is taken once and placed twice, the second time at the new cell. Showing it again
    // after the return takes a new one, 8, and pooling the record returns that.
    EXPECT_EQ(board.calls, (std::vector<std::string>{"take 7", "place 7 2,3", "place 7 4,1", "return 7",
                                                     "take 8", "place 8 4,1", "return 8"}));
}

TEST_F(GenDataTest, ModelCallsWaitForTheWindowAndSkipTheFallen) {
    GenDataPtr g = GenData::GetGen(Gen("g1"), 1, 1, 1, 1, 1, 1);
    g->RefreshPlaySpeed();  // no battle window: nothing
    g->ShowDefAction();
    std::vector<std::string> calls;
    // Captures the local list by reference, so both hooks have to be reset before this function
    // ends.
    GenData::refreshPlaySpeed.Install([&](GenData& x) { calls.push_back("speed " + x.id); });
    GenData::showDefAction.Install([&](GenData& x) { calls.push_back("idle " + x.id); });
    g->RefreshPlaySpeed();
    g->ShowDefAction();
    // The same two calls on a fallen general must leave no entry, which is why the expected list
    // has one of each.
    g->isDie = true;
    g->RefreshPlaySpeed();
    g->ShowDefAction();
    GenData::refreshPlaySpeed.ResetForTests();
    GenData::showDefAction.ResetForTests();
    EXPECT_EQ(calls, (std::vector<std::string>{"speed g1", "idle g1"}));
}

TEST_F(GenDataTest, SupportBonusesApplyToTheirSubTeamOnly) {
    GenDataPtr g = GenData::GetGen(Gen("g1", R"("tid":1)"), 1, 1, 1, 1, 1, 1);
    // The last argument 0 does not match the general's tid of 1, so the ratio stays 0.
    g->SetBasicRatioAdd(0.1f, 0.2f, 0.3f, 0.4f, 1, 0);
    EXPECT_EQ(g->att0Ratio, 0);
    // Now it matches. With 1 as the fifth argument the result carries 0.01 on top of the 0.1; with
    // 3, further down, it does not.
    g->SetBasicRatioAdd(0.1f, 0.2f, 0.3f, 0.4f, 1, 1);
    EXPECT_FLOAT_EQ(g->att0Ratio, 0.1f + 0.01f);
    g->SetBasicRatioAdd(0.5f, 0.2f, 0.3f, 0.4f, 3, 1);
    EXPECT_FLOAT_EQ(g->att0Ratio, 0.5f);  // replaced, not added to
    g->SetInjuredRatioAdd(0.2f, 1, 1);
    EXPECT_FLOAT_EQ(g->injuredRatioAdd, 0.21f);
}

// The rows give +x as facing 0 and -z as 1. On the +x +z diagonal both 0 and 3 fit, so a general
// already facing one of them keeps it. A distance of 0.0004 is too small to turn at all: facing 2
// stays, although the target lies towards +x.
TEST_F(GenDataTest, FacingTowardsATarget) {
    struct Case {
        int from;
        platform::Vector3 to;
        int facing;
    } cases[] = {
        {1, {1, 0, 1}, 0},  {3, {1, 0, 1}, 3},  {0, {1, 0, 1}, 0},  {2, {0.0004f, 0, 0}, 2},
        {1, {-2, 0, 1}, 2}, {0, {0, 0, -1}, 1}, {0, {-1, 0, 1}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        GenData g;
        g.toward = c.from;
        g.CaseToward({0, 0, 0}, c.to);
        EXPECT_EQ(g.toward, c.facing);
    }
    // Facing 2 on the diagonal towards +x +z: neither side is one turn away, a draw decides.
    MathUtils::random.ScriptForTests({0.9, 0.1});
    GenData g;
    g.toward = 2;
    g.CaseToward({0, 0, 0}, {1, 0, 1});
    EXPECT_EQ(g.toward, 0);
    // Set back because the first call turned the general to 0, a facing that fits this diagonal
    // and would be kept without a draw. The scripted draws 0.9 and 0.1 then give 0 and 3.
    g.toward = 2;
    g.CaseToward({0, 0, 0}, {1, 0, 1});
    EXPECT_EQ(g.toward, 3);
}

TEST_F(GenDataTest, BuffCountsAndTemporaries) {
    GenDataPtr g =
        GenData::GetGen(Gen("g1", R"("buffIDArr":["buffB_XY","","buffA_DC","buffB_XY"])"), 1, 1, 1, 1, 1, 1);
    // Slot 1 is empty and two of the three buffs lie behind it. A count that stopped at the first
    // gap could not reach 2.
    EXPECT_EQ(g->GetBuffNum(5), 2);
    EXPECT_EQ(g->GetBuffNum(6), 1);
    EXPECT_TRUE(BasicDataLogic::CaseGenVertigo(*g));
    g->def1AddTmp = 4;
    // The backup has to come before the clearing. The 0 checked in between shows that the 4 at the
    // end came from the backup and had not simply stayed in place.
    g->BackupTmpValue();
    g->ClearValTmp();
    EXPECT_EQ(g->def1AddTmp, 0);
    g->RestoreTmpValue();
    EXPECT_EQ(g->def1AddTmp, 4);
    // No showName is set yet, so the general's regular name is given; once set, showName takes
    // precedence.
    EXPECT_EQ(g->GetName(), "关羽");
    g->showName = "先锋";
    EXPECT_EQ(g->GetName(), "先锋");
}

}  // namespace
}  // namespace tez::test

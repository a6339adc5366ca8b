/*
 * Drives skill orders and effective points through SkillLogic on a small three-general board and
 * checks the life, cooldowns, buffs and result records they leave. The tests share static state:
 * the battle in ServerLogic::warData and the parsed tables of BasicDataLogic, which several of
 * them edit in place. SetUp loads both again before each test. Within a test such edits last, so
 * the case loops put back the fields an earlier case has changed. Two tests seed MathUtils::random
 * so that their outcome repeats.
 */
#include "battle/engine/SkillLogic.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/ClientToServer.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/WarData.h"
#include "battle/testing/BattleTestFixture.h"
#include "config/GameCFG.h"
#include "core/MathUtils.h"

namespace tez::test {

using TezJson::JsonData;

namespace {

// Skills of the fixture: "pg" a basic attack on the cell in front ("pg1" with the second attack
// values), "op" one effect (set by the test) on the cell in front, "cd" an attack with a two-round
// cooldown, "act" an active skill with a passive companion "act_PS", "f1".."f4" enchantments,
// "kop" a skill that also acts on empty cells. Areas: "front" the cell in front of the user,
// "origin" the target cell itself, "line2" the two cells in front, "pair" the target cell and the
// one behind it, "pairBack" the target cell and the one before it.
constexpr std::string_view kSkillTable = R"({
 "skillObj":{
  "own1":{"type":0,"uniqueID":2,"MP":2,"mode":0,"name":"own","selAreaID":["front"],"effArr":[]},
  "pg":{"type":0,"uniqueID":1,"name":"普攻","selAreaID":["front"],"effArr":[{"runAreaID":"origin","runListEffect":"att","hitRateRel":0}]},
  "cd":{"type":0,"uniqueID":20,"MP":2,"name":"冷却技","selAreaID":["front"],"effArr":[{"runAreaID":"origin","runListEffect":"att","hitRateRel":0}]},
  "gate":{"type":0,"uniqueID":20,"name":"连环","selAreaID":["front"],"effArr":[
     {"runAreaID":"origin","runListEffect":"miss","hitRateRel":0},
     {"runAreaID":"origin","runListEffect":"injure","hitRateRel":1}]},
  "half":{"type":0,"uniqueID":20,"name":"半","selAreaID":["front"],"effArr":[{"runAreaID":"origin","runListEffect":"halfAtt","hitRateRel":0}]},
  "op":{"type":0,"uniqueID":20,"name":"术","selAreaID":["front"],"effArr":[{"runAreaID":"origin","runListEffect":"X","hitRateRel":0}]},
  "buffB_CF":{"type":2,"mode":6,"asMode":-1,"effectiveID":"never","effArr":[]},
  "passive":{"type":1,"effectiveID":"fightStart","name":"被动","effArr":[{"runAreaID":"","runListEffect":"selfUp","hitRateRel":0}]},
  "act":{"type":0,"uniqueID":20,"name":"主动","selAreaID":["front"],"effArr":[]},
  "act_PS":{"type":1,"MP":2,"effectiveID":"fightStart","name":"主动被动","effArr":[{"runAreaID":"","runListEffect":"selfUp","hitRateRel":0}]},
  "f1":{"type":6,"effectiveID":"fightStart","name":"附魔1","effArr":[{"runAreaID":"","runListEffect":"selfUp","hitRateRel":0}]},
  "f2":{"type":6,"effectiveID":"fightStart","name":"附魔2","effArr":[{"runAreaID":"","runListEffect":"selfUp","hitRateRel":0}]},
  "f4":{"type":6,"effectiveID":"fightStart","name":"附魔4","effArr":[{"runAreaID":"","runListEffect":"selfUp","hitRateRel":0}]},
  "pg1":{"type":0,"uniqueID":1,"name":"普攻二","selAreaID":["front"],"effArr":[{"runAreaID":"origin","runListEffect":"att1","hitRateRel":0}]},
  "PuGongQiangNew":{"type":0,"uniqueID":1,"name":"枪","selAreaID":["line2"],"effArr":[{"runAreaID":"origin","runListEffect":"att","hitRateRel":0}]},
  "kop":{"type":0,"uniqueID":20,"name":"空地","selAreaID":["K_line2"],"effArr":[{"runAreaID":"pair","runListEffect":"injure","hitRateRel":0}]},
  "buffA_LJ":{"type":2,"mode":5,"asMode":-1,"effectiveID":"never","effArr":[]},
  "buffB_JQ":{"type":2,"mode":6,"asMode":-1,"effectiveID":"never","effArr":[]},
  "buffB_XY":{"type":2,"mode":6,"asMode":-1,"effectiveID":"never","effArr":[]}
 },
 "areaObj":{"front":{"area":[[1]],"target":8},"origin":{"area":[[]],"target":8},
  "line2":{"area":[[1],[1,1]],"target":8},"K_line2":{"area":[[1],[1,1]],"target":8},
  "pair":{"area":[[],[1]],"target":8},"pairBack":{"area":[[],[3]],"target":8}},
 "effectObj":{
  "att":{"effType":0,"caseTarget":1,"mode":3,"hitRate":[1],"lvArr":[1],"preEffValRel":0},
  "att1":{"effType":0,"caseTarget":1,"mode":4,"hitRate":[1],"lvArr":[1],"preEffValRel":0},
  "halfAtt":{"effType":0,"caseTarget":1,"mode":3,"hitRate":[0.3,0.5],"lvArr":[1],"preEffValRel":0},
  "miss":{"effType":0,"caseTarget":1,"mode":3,"hitRate":[0],"lvArr":[1],"preEffValRel":0},
  "selfUp":{"effType":0,"caseTarget":0,"mode":1,"key":"att0Add","hitRate":[1],"lvArr":[5],"preEffValRel":0},
  "injure":{"effType":2,"caseTarget":1,"key":"soldiersInjured","hitRate":[1],"lvArr":[0.5],"preEffValRel":0},
  "restore":{"effType":2,"caseTarget":1,"key":"restoreAll","hitRate":[1],"lvArr":[0.5],"preEffValRel":0},
  "again":{"effType":2,"caseTarget":0,"key":"takeActionAgain","hitRate":[1],"lvArr":[0],"preEffValRel":0},
  "swap":{"effType":2,"caseTarget":1,"key":"swapJump","hitRate":[1],"lvArr":[0],"preEffValRel":0},
  "swapInjured":{"effType":2,"caseTarget":1,"key":"soldiersSwapInjured","hitRate":[1],"lvArr":[0.1],"preEffValRel":0},
  "jump":{"effType":2,"caseTarget":0,"key":"jump","hitRate":[1],"lvArr":["origin"],"preEffValRel":0},
  "summon":{"effType":2,"caseTarget":1,"key":"creatGen","hitRate":[1],"lvArr":["s1"],"preEffValRel":0},
  "summonNone":{"effType":2,"caseTarget":1,"key":"creatGen","hitRate":[1],"lvArr":["nope"],"preEffValRel":0},
  "lvDec":{"effType":2,"caseTarget":1,"key":"skillLvDec","hitRate":[1],"lvArr":[0],"preEffValRel":0},
  "cdDec":{"effType":2,"caseTarget":1,"key":"skillCDDec","hitRate":[1],"lvArr":[0],"preEffValRel":0},
  "allUse":{"effType":2,"caseTarget":1,"key":"allSkillUse","hitRate":[1],"lvArr":[0],"preEffValRel":0},
  "share":{"effType":2,"caseTarget":1,"key":"addShareLifeID","hitRate":[1],"lvArr":[2,0.25],"preEffValRel":0},
  "rePg":{"effType":2,"caseTarget":1,"key":"rePuGong","hitRate":[1],"lvArr":["pg2"],"preEffValRel":0},
  "unknownOp":{"effType":2,"caseTarget":1,"key":"fly","hitRate":[1],"lvArr":[0],"preEffValRel":0},
  "shortBuff":{"effType":1,"caseTarget":1,"key":"buffB_CF","hitRate":[1],"lvArr":[1],"preEffValRel":0},
  "buff":{"effType":1,"caseTarget":1,"key":"buffB_CF","hitRate":[1],"lvArr":[1,2],"preEffValRel":0}
 },
 "effectiveObj":{},"effectivePointObj":{},"aniObj":{},
 "summonObj":{"s1":{"showName":"木人","genJson":{"id":"c3","lv":1,"cmd":10,"frc":10,"iq":10,"pol":1,"cha":1,"camp":1,"life":100,"breakTimes":0,"awakeTimes":0,"adapt":2,"flag":0}}}
})";

// g1 (side 0) at (0, 0) facing +x, c1 (side 1) in front of it at (1, 0), c2 (side 1) at (5, 5).
class SkillRulesTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The table has to be registered before InitCFG reads it. The battle is built last, from
        // generals whose skills and areas are looked up in these tables.
        GameCFG::SetConfigForTests("warChessSkill", Parse(kSkillTable));
        BasicDataLogic::InitCFG(true);
        const std::string sides = SideText("wei", GenText("g1", R"("flag":0,"hash":0,"XY":[0,0])")) + "," +
                                  SideText("shu", GenText("c1", R"("flag":1,"hash":1000,"XY":[1,0])") + "," +
                                                      GenText("c2", R"("flag":1,"hash":1001,"XY":[5,5])"));
        ServerLogic::SetWarData(WarData::GetWarData(Parse(StageText(sides)), false));
        // At round 3 a slot last used in round 0 has passed a cooldown of two rounds, since 0 + 2
        // is below 3. That is why resetting skillRunRound to 0 makes a skill usable again.
        ServerLogic::warData->nowRound = 3;
        user = At(0, 0);
        user->toward = 0;
        // CheckSkill refuses a general that has not moved yet, so the user starts as moved.
        user->isRun = true;
        // Slot 3 stays empty on purpose: the empty-slot refusal is tested with it. Most tests
        // order slot 2, "op", after choosing its effect.
        user->skillIDArr = {"pg", "cd", "op", ""};
    }
    // Looks a general up by team and list index, not by cell. At(1, 0) is c1 wherever it stands,
    // even though c1 also happens to start on cell (1, 0).
    static GenDataPtr At(int team, int index) { return ServerLogic::warData->teamList[team]->genList[index]; }
    // The "op" skill with its one effect set to `effect`.
    static void UseEffect(const std::string& effect) {
        // Writes into the parsed table itself, so the effect stays set for the rest of the test.
        // The table's own placeholder "X" names no effect, so "op" needs this call, or another
        // edit of its effArr, before it is ordered.
        BasicDataLogic::skillCfg["op"]["effArr"][0].SetString("runListEffect", effect);
    }
    // The default target is c1's starting cell. The order's nowRound stays 3 even when a test
    // moves warData->nowRound; the cooldown test still expects such an order to pass in round 6.
    static JsonData Order(int slot, int x = 1, int y = 0) {
        JsonData o = Parse(R"({"t":"skill","nowRound":3,"teamIndex":0,"genIndex":0})");
        o.SetInt("useSkillIndex", slot);
        o.SetInt("attX", x);
        o.SetInt("attY", y);
        return o;
    }
    // Counts the messages since the last logs.Clear(), so a test can demand exactly one error
    // instead of at least one.
    int ErrorsContaining(const std::string& text) const { return logs.Count(platform::LogType::Error, text); }
    GenDataPtr user;
};

// The ids among `ids` that have a presentation record (mode 0) in the run list, in that order.
std::string Presented(const JsonData& runList, std::initializer_list<const char*> ids) {
    std::string out;
    for (const char* id : ids) {
        // An id is listed once however many records it has, and in the order of the ids given. The
        // text therefore tells which skills were presented, not the sequence in which they ran.
        bool found = false;
        for (const JsonData& r : runList.Elements())
            found = found || (r["mode"].GetInt() == 0 && r["key"].ToString() == id);
        if (found) out += (out.empty() ? "" : " ") + std::string(id);
    }
    return out;
}

}  // namespace

// Each order spoils one thing, and the state of the general is then spoiled one flag at a time, so
// that every refusal has a single cause.
TEST_F(SkillRulesTest, CheckSkillRefusalsCarryTheirMessages) {
    struct Case {
        const char* name;
        std::string order;
        std::string log;  // empty: refused without a message
    };
    const std::string base = R"("t":"skill","nowRound":3,"teamIndex":0,"genIndex":0)";
    const Case cases[] = {
        {"missing key", "{" + base + R"(,"useSkillIndex":0,"attX":1})", "SkillLogic.CheckSkill 有节点缺失 "},
        {"wrong kind", "{" + base + R"(,"useSkillIndex":"0","attX":1,"attY":0})",
         "SkillLogic.CheckSkill 数据类型错误 "},
        {"team",
         R"({"t":"skill","nowRound":3,"teamIndex":5,"genIndex":0,"useSkillIndex":0,"attX":1,"attY":0})",
         "SkillLogic.CheckSkill teamIndex 越界 "},
        {"general",
         R"({"t":"skill","nowRound":3,"teamIndex":0,"genIndex":3,"useSkillIndex":0,"attX":1,"attY":0})",
         "SkillLogic.CheckSkill genIndex 越界 "},
        {"slot", "{" + base + R"(,"useSkillIndex":4,"attX":1,"attY":0})",
         "SkillLogic.CheckSkill useSkillIndex 越界 "},
        {"empty slot", "{" + base + R"(,"useSkillIndex":3,"attX":1,"attY":0})",
         "SkillLogic.CheckSkill 欲使用技能为空 "},
        {"off the board", "{" + base + R"(,"useSkillIndex":0,"attX":99,"attY":0})",
         "SkillLogic.CheckSkill attXY 越界 "},
        {"outside the selection", "{" + base + R"(,"useSkillIndex":0,"attX":0,"attY":1})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this an error from an earlier case could satisfy the check of this one.
        logs.Clear();
        const JsonData order = Parse(c.order);
        EXPECT_FALSE(WarChess::SkillLogic::CheckSkill(order));
        if (c.log.empty()) {
            // The cell (0, 1) is on the board but beside the user, while "front" offers just (1,
            // 0) to a general facing +x. This refusal is silent, so the absence of errors is part
            // of what is checked.
            EXPECT_EQ(logs.Count(platform::LogType::Error), 0);
        } else {
            // The message ends with the order as ToJson writes it, so the expected text is built
            // from the parsed order and not from the literal above.
            EXPECT_TRUE(logs.Contains(c.log + order.ToJson()));
        }
    }
    // The control: the same general with a valid order passes, so the refusals above come from the
    // orders and not from the fixture.
    EXPECT_TRUE(WarChess::SkillLogic::CheckSkill(Order(0)));

    user->isRun = false;
    EXPECT_FALSE(WarChess::SkillLogic::CheckSkill(Order(0)));
    EXPECT_TRUE(logs.Contains("SkillLogic.CheckSkill 该人物 isRun 为false 尚未移动 " + Order(0).ToJson()));
    // Put back before isAtt is tried, as a general that has not moved would be refused for that
    // reason as well.
    user->isRun = true;
    user->isAtt = true;
    EXPECT_FALSE(WarChess::SkillLogic::CheckSkill(Order(0)));
    EXPECT_TRUE(logs.Contains("SkillLogic.CheckSkill 该人物 isAtt 为true " + Order(0).ToJson()));
    user->isAtt = false;
    user->life = 0;
    EXPECT_FALSE(WarChess::SkillLogic::CheckSkill(Order(0)));
    EXPECT_TRUE(logs.Contains("武将[g1]血量为0，这个技能不执行了。"));
}

TEST_F(SkillRulesTest, CooldownRefusesUntilMpRoundsHavePassed) {
    // Last used in round 3 with MP 2, the skill is refused as long as 3 + 2 >= round. Rounds 4 and
    // 5 are refused and round 6 is the first that passes.
    user->skillRunRound[1] = 3;
    for (int round : {4, 5, 6}) {
        SCOPED_TRACE(round);
        logs.Clear();
        ServerLogic::warData->nowRound = round;
        EXPECT_EQ(WarChess::SkillLogic::CheckSkill(Order(1)), round == 6);
        if (round < 6)
            EXPECT_TRUE(logs.Contains("服务器SkillLogic判定，该技能[冷却技]正在冷却中，无法使用：3, " +
                                      std::to_string(round)));
    }
}

TEST_F(SkillRulesTest, AttackRunsWithOpeningAndClosingRecords) {
    const int before = At(1, 0)->life;
    const JsonData results = WarChess::SkillLogic::Skill(Order(1));
    ASSERT_FALSE(results.IsNull());
    ASSERT_EQ(results.Count(), 2);
    EXPECT_LT(At(1, 0)->life, before);
    // The run stamps the slot with the current round. The refusal at the end of this test rests on
    // that stamp: 3 + 2 >= 4.
    EXPECT_EQ(user->skillRunRound[1], 3);
    // The first result holds the opening record on the user's own cell, and the second holds the
    // struck cells.
    const JsonData open = results[0]["skillGridList"][0];
    EXPECT_EQ(open["x"].GetInt(), 0);
    EXPECT_EQ(open["runList"][0]["mode"].GetInt(), 3);
    const JsonData grids = results[1]["skillGridList"];
    ASSERT_EQ(grids.Count(), 2);  // the target cell, then the closing record
    EXPECT_EQ(grids[0]["x"].GetInt(), 1);
    const JsonData close = grids[1]["runList"];
    EXPECT_EQ(close[close.Count() - 1]["mode"].GetInt(), 16);
    // The skill order is refused now that the skill cools down.
    ServerLogic::warData->nowRound = 4;
    // Null means the order failed its check. An order that passes and then does nothing gives an
    // empty array instead, as the "buffB_JQ" case of SkillRunEdges shows.
    EXPECT_TRUE(WarChess::SkillLogic::Skill(Order(1)).IsNull());
}

TEST_F(SkillRulesTest, HitGatesOfASeededSource) {
    // A missed first effect also stops the next effect that needs it.
    BasicDataLogic::skillCfg["op"].SetJsonData("effArr", BasicDataLogic::skillCfg["gate"]["effArr"]);
    // "gate" pairs an effect of hit rate 0 with an "injure" of hit rate 1 whose hitRateRel is 1.
    // Had the second effect run, it would have halved this life.
    const int life = At(1, 0)->life;
    WarChess::SkillLogic::Skill(Order(2));
    EXPECT_EQ(At(1, 0)->life, life);
    // Exactly one warning is expected: the missed first effect logs it, and the effect that
    // depends on it adds no second one.
    EXPECT_EQ(logs.Count(platform::LogType::Warning, "效果因为命中率原因没有生效，命中率：0"), 1);

    // hitRate [0.3, 0.5] at level 4 lands with chance 0.5: about half of many tries.
    BasicDataLogic::skillCfg["op"]["effArr"][0].SetString("runListEffect", "halfAtt");
    user->skillLvArr[2] = 4;
    // The fixed seed makes the count the same on each run. With 200 tries at 0.5 about 100 land,
    // with a standard deviation near 7, so the bounds 70 and 130 leave ample room. A chance of 0.3
    // would average 60, below the lower bound.
    MathUtils::random.Seed(7);
    int landed = 0;
    for (int i = 0; i < 200; ++i) {
        // Full life before each try makes a hit visible as any value under 1000 and keeps the
        // target from being worn down to 0.
        At(1, 0)->life = 1000;
        WarChess::SkillLogic::Skill(Order(2));
        if (At(1, 0)->life < 1000) ++landed;
    }
    EXPECT_GT(landed, 70);
    EXPECT_LT(landed, 130);
}

TEST_F(SkillRulesTest, SpecialOperations) {
    struct Case {
        const char* effect;
        std::function<void()> check;
    };
    const GenDataPtr target = At(1, 0);
    // These values are the start of a chain, not reset between cases. "injure" moves half of 800
    // to the wounded, giving 400 and 600. "restore" returns half of 600, giving 700 and 300.
    // "swapInjured" returns 50 more, giving 750 and 250. Reordering, adding or removing a case
    // changes the numbers expected by the later ones.
    target->life = 800;
    target->lifeBK = 200;
    target->skillIDArr = {"pg", "cd", "op", ""};
    // Slot 1 has a level to lose and slot 2 has none, so "lvDec" shows both the decrease from 2 to
    // 1 and the stop at 0.
    target->skillLvArr = {0, 2, 0, 0};
    target->skillRunRound = {0, 2, 0, 0};
    const Case cases[] = {
        {"injure",
         [&] {
             EXPECT_EQ(target->life, 400);
             EXPECT_EQ(target->lifeBK, 600);
         }},
        {"restore",
         [&] {
             EXPECT_EQ(target->life, 700);
             EXPECT_EQ(target->lifeBK, 300);
         }},
        // 100 iq x 2.5 x 2 x 0.1 = 50 of the target's wounded return; as many of the user's soldiers
        // are wounded.
        {"swapInjured",
         [&] {
             EXPECT_EQ(target->life, 750);
             EXPECT_EQ(target->lifeBK, 250);
             EXPECT_EQ(user->life, 950);
             EXPECT_EQ(user->lifeBK, 50);
         }},
        {"lvDec",
         [&] {
             EXPECT_EQ(target->skillLvArr[1], 1);
             EXPECT_EQ(target->skillLvArr[2], 0);
         }},
        {"cdDec", [&] { EXPECT_EQ(target->skillRunRound[1], 1); }},
        {"allUse",
         [&] {
             // The slots come in with different values, 1 left by "cdDec" and 0 from the start,
             // yet both end at 2, one below the current round 3.
             EXPECT_EQ(target->skillRunRound[1], 2);
             EXPECT_EQ(target->skillRunRound[2], 2);
         }},
        {"share",
         [&] {
             // The three arrays are parallel, so one index describes one link. Of the effect's
             // lvArr [2, 0.25] the first value becomes the distance and the second the ratio.
             EXPECT_EQ(target->shareLifeIDArr[0], user->hash);
             EXPECT_FLOAT_EQ(target->shareLifeRatioArr[0], 0.25f);
             EXPECT_EQ(target->shareLifeDisArr[0], 2);
         }},
        {"rePg", [&] { EXPECT_EQ(target->skillIDArr[0], "pg2"); }},
        {"swap",
         [&] {
             EXPECT_EQ(target->XY, (GridCell{0, 0}));
             EXPECT_EQ(user->XY, (GridCell{1, 0}));
         }},
        {"unknownOp", [&] { EXPECT_EQ(ErrorsContaining("尚未支持的特殊操作：fly"), 1); }},
        {"shortBuff",
         [&] {
             // A buff effect needs two values in lvArr, and this one has just [1]. The case has to
             // stay ahead of "buff", which adds the same id: afterwards the index would no longer
             // be -1.
             EXPECT_EQ(ErrorsContaining("lvArr holds no uses and rounds pair"), 1);
             EXPECT_EQ(BasicDataLogic::CaseGenBuff_Index(*target, "buffB_CF"), -1);
         }},
        {"buff", [&] { EXPECT_GE(BasicDataLogic::CaseGenBuff_Index(*target, "buffB_CF"), 0); }},
        {"summonNone",
         [&] { EXPECT_EQ(ErrorsContaining("无法创建id为nope的武将，请检查技能表 - 召唤武将"), 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        logs.Clear();
        UseEffect(c.effect);
        // Also holds for the effects that log an error: an unsupported key or an unknown summon
        // does not turn the order into a refused one.
        ASSERT_FALSE(WarChess::SkillLogic::Skill(Order(2)).IsNull());
        c.check();
        // Back in front of the user for the next case.
        user->XY = {0, 0};
        // "swap" exchanges the two cells. If they were left so, the next order would aim at the
        // cell the user itself stands on.
        target->XY = {1, 0};
        user->skillRunRound[2] = 0;
    }
}

// The first effect takes hold within Skill alone, while the summoned general is brought in by the
// surrounding order pass, so the second half calls TakeOrderRun.
TEST_F(SkillRulesTest, TakeActionAgainAndSummonThroughTheOrderPass) {
    UseEffect("again");
    WarChess::SkillLogic::Skill(Order(2));
    EXPECT_FALSE(user->isRun);
    EXPECT_FALSE(user->isAtt);

    // The first effect has cleared isRun, and without it CheckSkill would refuse the second order.
    user->isRun = true;
    UseEffect("summon");
    JsonData results = JsonData::NewArray();
    ClientToServer::TakeOrderRun(Order(2), results);
    // The order pass appends to the array it is given, and the record of the joining general comes
    // after the skill's own results.
    const JsonData last = results[results.Count() - 1];
    EXPECT_EQ(last["t"].ToString(), "joinGen");
    // The summon joins the side of the other party (the user here).
    const GenDataPtr summoned = ServerLogic::warData->teamList[0]->genList.back();
    EXPECT_EQ(summoned->id, "c3");
    EXPECT_EQ(summoned->showName, "木人");
    // Moved off the target cell, which c1 holds.
    EXPECT_FALSE(summoned->XY == (GridCell{1, 0}));
    // The table entry itself is untouched.
    EXPECT_FALSE(BasicDataLogic::summonCfg["s1"]["genJson"].ContainsKey("XY"));
}

TEST_F(SkillRulesTest, PassiveSkillsRunAtTheirEffectivePoint) {
    // "passive" names "fightStart" as its effective point, so the "beforeRound" call below finds
    // nothing to run and returns null.
    user->skillIDArr[1] = "passive";
    const float add = user->att0Add;
    EXPECT_TRUE(WarChess::SkillLogic::GetFullSkillData_Effectivepoint("beforeRound", 0, 0, 0).IsNull());
    const JsonData result = WarChess::SkillLogic::GetFullSkillData_Effectivepoint("fightStart", 0, 0, 0);
    ASSERT_FALSE(result.IsNull());
    EXPECT_EQ(result["t"].ToString(), "skill");
    EXPECT_GT(user->att0Add, add);
    // A passive skill stamps its own slot just as an ordered one does. A companion does not, as
    // the companion test checks.
    EXPECT_EQ(user->skillRunRound[1], 3);
    // A stunned general runs nothing.
    user->buffIDArr[0] = "buffB_XY";
    const float now = user->att0Add;
    WarChess::SkillLogic::GetFullSkillData_Effectivepoint("fightStart", 0, 0, 0);
    EXPECT_EQ(user->att0Add, now);
}

TEST_F(SkillRulesTest, EffectivePointRunsGiveTheirCellListsBack) {
    // The pool is static and may hold lists from other tests. Emptied here, its size tells how
    // many lists these runs made: one after both passes, where a second run that took a new list
    // would leave two.
    WarChess::SkillLogic::areaListBuff.clear();
    user->skillIDArr[1] = "passive";
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // The first run stamped the slot with round 3, so the second would not start from the same
        // state without this.
        user->skillRunRound[1] = 0;
        ASSERT_FALSE(WarChess::SkillLogic::GetFullSkillData_Effectivepoint("fightStart", 0, 0, 0).IsNull());
        // The one list of the run is back, emptied, and the next run takes it again.
        ASSERT_EQ(WarChess::SkillLogic::areaListBuff.size(), 1u);
        EXPECT_TRUE(WarChess::SkillLogic::areaListBuff[0].empty());
        // Capacity left in an empty list shows that the list the run really used came back, not a
        // fresh one put in its place.
        EXPECT_GT(WarChess::SkillLogic::areaListBuff[0].capacity(), 0u);
    }
}

// The bits are changed on "origin", the area of the effect. The selection area "front" keeps its
// own target value, so the order itself is accepted in each case and just the effect finds or
// misses c1.
TEST_F(SkillRulesTest, TargetBitsChooseWhoIsActedOn) {
    UseEffect("injure");
    struct Case {
        int bits;
        bool hits;
    };
    for (const Case& c : {Case{8, true}, Case{4, false}, Case{2, false}}) {
        SCOPED_TRACE(c.bits);
        BasicDataLogic::areaCfg["origin"].SetInt("target", c.bits);
        At(1, 0)->life = 800;
        At(1, 0)->lifeBK = 0;
        user->skillRunRound[2] = 0;
        WarChess::SkillLogic::Skill(Order(2));
        // One comparison serves both outcomes: "injure" turns 800 into 400 when c1 is acted on,
        // and any other life counts as no hit.
        EXPECT_EQ(At(1, 0)->life == 400, c.hits);
    }
}

TEST_F(SkillRulesTest, EffectivePointsRunCompanionsAndEnchantmentsUpToAnEmptySlot) {
    struct Case {
        const char* name;
        std::string slot2;
        int slot2Round;
        std::array<const char*, 4> fumo;
        std::string ran;
    };
    const Case cases[] = {
        {"an active skill runs its companion", "act", 0, {"", "", "", ""}, "act_PS"},
        // The companion's cooldown counts from the active skill's last use: 2 + MP 2 >= round 3.
        {"the companion cools with the active skill", "act", 2, {"", "", "", ""}, ""},
        {"an active skill without a companion", "op", 0, {"", "", "", ""}, ""},
        {"enchantments stop at the first empty slot", "", 0, {"f1", "f2", "", "f4"}, "f1 f2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Slot 1 is empty while slot 2 is expected to run, so an empty skill slot is passed over.
        // Enchantments differ: the empty third entry ends them, and "f4" behind it never runs.
        user->skillIDArr = {"pg", "", c.slot2, ""};
        user->skillRunRound = {0, 0, c.slot2Round, 0};
        user->fumoIDArr = {};
        for (std::size_t i = 0; i < c.fumo.size(); ++i) user->fumoIDArr[i] = c.fumo[i];
        const JsonData result = WarChess::SkillLogic::GetFullSkillData_Effectivepoint("fightStart", 0, 0, 0);
        // Null is the expected result where nothing runs, as in the second and third case. An
        // empty list then stands in, so that Presented gives an empty text.
        const JsonData runList =
            result.IsNull() ? JsonData::NewArray() : result["skillGridList"][0]["runList"];
        // "act" and "op" are asked for as well, to show that an active skill is not itself
        // presented at an effective point.
        EXPECT_EQ(Presented(runList, {"act", "act_PS", "op", "f1", "f2", "f4"}), c.ran);
        // A companion's run leaves the slot's round alone.
        EXPECT_EQ(user->skillRunRound[2], c.slot2Round);
    }
}

TEST_F(SkillRulesTest, SkillRunEdges) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        JsonData order;
        std::function<void(const JsonData&)> check;
    };
    const GenDataPtr c1 = At(1, 0), c2 = At(1, 1);
    // Each case starts from the plain state set in the loop, and its setUp changes just what it
    // needs. The order is built with the table, while setUp runs right before the order is carried
    // out.
    const Case cases[] = {
        {"PuGongQiangNew aimed two cells away strikes the adjacent one",
         [&] {
             user->skillIDArr[0] = "PuGongQiangNew";
             // Moves c2 onto the aimed cell, so both cells of "line2" are held. The strike lands
             // on c1 at (1, 0), the nearer one, although the order names (2, 0).
             c2->XY = {2, 0};
         },
         Order(0, 2, 0),
         [&](const JsonData&) {
             EXPECT_LT(c1->life, 1000);
             EXPECT_EQ(c2->life, 1000);
         }},
        {"buffA_LJ with one use left is used up and marks the records",
         [&] {
             user->buffIDArr[0] = "buffA_LJ";
             // With a single use left the attack both benefits from the buff and empties its slot.
             // The opening record then carries "pgLJ" in place of "pg".
             user->buffTimesArr[0] = 1;
         },
         Order(0),
         [&](const JsonData& results) {
             EXPECT_EQ(user->buffIDArr[0], "");
             const JsonData open = results[0]["skillGridList"][0]["runList"];
             EXPECT_EQ(Presented(open, {"pg", "pgLJ"}), "pgLJ");
             EXPECT_LT(c1->life, 1000);
         }},
        {"buffB_JQ stops a skill that is not a basic attack",
         [&] {
             UseEffect("injure");
             user->buffIDArr[0] = "buffB_JQ";
         },
         Order(2),
         [&](const JsonData& results) {
             // The order passed its check, so the result is an empty array and not null. The slot
             // is not stamped either: a skill stopped this way does not start its cooldown.
             EXPECT_EQ(results.Count(), 0);
             EXPECT_EQ(user->skillRunRound[2], 0);
             EXPECT_EQ(c1->life, 1000);
         }},
        {"buffB_JQ lets a basic attack through", [&] { user->buffIDArr[0] = "buffB_JQ"; }, Order(0),
         [&](const JsonData& results) {
             EXPECT_EQ(results.Count(), 2);
             EXPECT_LT(c1->life, 1000);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user->skillIDArr = {"pg", "cd", "op", ""};
        user->skillRunRound = {0, 0, 0, 0};
        user->buffIDArr = {};
        user->buffTimesArr = {};
        // The reset comes before setUp, otherwise it would undo the buffs and cells a case has
        // just arranged.
        c1->life = c2->life = 1000;
        c2->XY = {5, 5};
        c.setUp();
        const JsonData results = WarChess::SkillLogic::Skill(c.order);
        ASSERT_FALSE(results.IsNull());
        c.check(results);
    }
}

// "K_line2" and "line2" have the same cells and target bits in the table, so the differing results
// come from the "K_" prefix of the selection area alone.
TEST_F(SkillRulesTest, KSkillsAlsoActOnEmptyCells) {
    struct Case {
        const char* name;
        const char* selArea;
        const char* runArea;
        int attX;
        int life;   // c1's, from 800; each "injure" halves it
        int cells;  // grid records of the second result, the closing one included
    };
    // With "pair" at (1, 0), c1 is halved for its own cell and again for the empty (2, 0): 800,
    // 400, 200. With "pairBack" at (2, 0) the empty cell comes first, when no general has been
    // found, so c1 is halved once. That cell still gets a record: two cells and the closing one
    // make 3.
    const Case cases[] = {
        {"the last general found takes the empty cell's effect", "K_line2", "pair", 1, 200, 3},
        {"an empty cell before any general acts on nobody", "K_line2", "pairBack", 2, 400, 3},
        {"without K_ empty cells are passed over", "line2", "pair", 1, 400, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JsonData skill = BasicDataLogic::skillCfg["kop"];
        // The local variable refers to the table's own entry, so these writes change what the run
        // reads.
        skill["selAreaID"].SetString(0, c.selArea);
        skill["effArr"][0].SetString("runAreaID", c.runArea);
        user->skillIDArr[2] = "kop";
        user->skillRunRound[2] = 0;
        At(1, 0)->life = 800;
        At(1, 0)->lifeBK = 0;
        const JsonData results = WarChess::SkillLogic::Skill(Order(2, c.attX, 0));
        ASSERT_FALSE(results.IsNull());
        EXPECT_EQ(At(1, 0)->life, c.life);
        EXPECT_EQ(results[1]["skillGridList"].Count(), c.cells);
    }
}

TEST_F(SkillRulesTest, BasicAttackOfAMouGeneralUsesTheSecondValues) {
    const GenDataPtr target = At(1, 0);
    // The two attack values differ while both defences are equal, so a difference in damage can
    // come only from the attack value chosen.
    user->att0 = 100;
    user->att1 = 300;
    target->def0 = 50;
    target->def1 = 50;
    // The life the target loses to the skill in slot 0.
    auto damage = [&](const char* skill, bool isMG) {
        user->skillIDArr[0] = skill;
        user->skillRunRound[0] = 0;
        user->isMG = isMG;
        target->life = 1000;
        // The same seed before each attack gives equal rolls, which lets two attacks be compared
        // for exactly equal damage.
        MathUtils::random.Seed(3);
        WarChess::SkillLogic::Skill(Order(0));
        return 1000 - target->life;
    };
    // If both modes did the same damage, the comparisons below would hold whatever mode was used,
    // so the test stops here in that case.
    ASSERT_NE(damage("pg", false), damage("pg1", false));
    struct Case {
        const char* skill;
        bool isMG;
        const char* sameAs;  // the skill that, without isMG, does the same damage
    };
    const Case cases[] = {
        {"pg", true, "pg1"},   // mode 3 turns into 4
        {"pg1", true, "pg1"},  // already 4
        {"cd", true, "cd"},    // not a basic attack: its mode stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        const int got = damage(c.skill, c.isMG);
        // A refused order does no damage, and two refused orders would compare as equal. This
        // rules that out.
        EXPECT_GT(got, 0);
        EXPECT_EQ(got, damage(c.sameAs, false));
    }
}

TEST_F(SkillRulesTest, SoldiersSwapInjuredLeavesTheOtherPartyOneLife) {
    // The user (the other party) gives up to 100 iq x 2.5 x 2 x 0.1 = 50 soldiers to the target's
    // wounded: no more than the target has wounded, and never its own last one.
    struct Case {
        const char* name;
        int userLife;
        int targetLifeBK;
        int moved;
    };
    // The amount moved is the smallest of 50, the target's wounded and the user's life less one.
    // So 20 wounded give 20, a user at 30 gives 29, and a user at 1 gives 0.
    const Case cases[] = {
        {"the full amount", 1000, 200, 50},
        {"the wounded the target has", 1000, 20, 20},
        {"all but one of the user's soldiers", 30, 200, 29},
        {"a user at one life", 1, 200, 0},
    };
    UseEffect("swapInjured");
    const GenDataPtr target = At(1, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user->life = c.userLife;
        user->lifeBK = 0;
        user->skillRunRound[2] = 0;
        target->life = 800;
        target->lifeBK = c.targetLifeBK;
        ASSERT_FALSE(WarChess::SkillLogic::Skill(Order(2)).IsNull());
        // Taken together the four checks show that soldiers just change state: life plus lifeBK
        // stays the same for each party.
        EXPECT_EQ(user->life, c.userLife - c.moved);
        EXPECT_EQ(user->lifeBK, c.moved);
        EXPECT_EQ(target->life, 800 + c.moved);
        EXPECT_EQ(target->lifeBK, c.targetLifeBK - c.moved);
    }
}

TEST_F(SkillRulesTest, TakeActionAgainSkipsAStunnedGeneral) {
    UseEffect("again");
    for (const bool stunned : {false, true}) {
        SCOPED_TRACE(stunned ? "stunned" : "free");
        // CheckSkill wants a general that has moved and not attacked, and the unstunned pass
        // clears isRun, so both flags are set again before each order.
        user->isRun = true;
        user->isAtt = false;
        user->skillRunRound[2] = 0;
        user->buffIDArr[0] = stunned ? "buffB_XY" : "";
        const JsonData results = WarChess::SkillLogic::Skill(Order(2));
        ASSERT_FALSE(results.IsNull());
        // The stunned general's order still passes and returns results. Only the effect is left
        // out: isRun keeps its value and no "TakeActionAgain" appears in the records.
        EXPECT_EQ(user->isRun, stunned);
        EXPECT_EQ(results.ToJson().find("TakeActionAgain") != std::string::npos, !stunned);
    }
}

}  // namespace tez::test

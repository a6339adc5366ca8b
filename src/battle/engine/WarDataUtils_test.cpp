/*
 * Checks the stage, team and general JSON that WarDataUtils builds, its bonus record and its
 * shared caches, against a small hand-made set of tables and one player. Before each test the
 * fixture installs the tables, fills the player's data and stores fight team 2; tests then add
 * teams, replace tables or install service hooks of their own. Results are mostly compared as key
 * lists or JSON text, so the order of keys is part of what is checked. Some tests also pass the
 * stage through WarData::GetWarData to see that a battle reads it as intended.
 */
#include "battle/engine/WarDataUtils.h"

#include <gtest/gtest.h>

#include "battle/engine/BattleServices.h"
#include "battle/engine/EditorFightTeamGenDicCls.h"
#include "battle/engine/WarData.h"
#include "battle/testing/BattleTestFixture.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/tables/GenCFG.h"
#include "core/json/JsonMapper.h"
#include "generals/roster/base/RGenerals.h"
#include "roledata/RoleDataClass.h"
#include "teams/base/RFightTeams.h"
#include "tests/support/RoleMap.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez::test {
namespace {

using TezJson::JsonData;

// The expected generals take their values from here: frcLmt 95 and adaptIndex 2 of g1 come back as
// "frc" and "adapt", and skillId is the name that shows up in "skillIDArr". A changed number here
// has to be changed in the tests too.
constexpr std::string_view kGenerals = R"({
  "g1":{"xing":"关","ming":"羽","cmdLmt":90,"frcLmt":95,"iqLmt":70,"polLmt":50,"chaLmt":60,"camp":1,"adaptIndex":2,"skillId":"own1"},
  "g2":{"xing":"张","ming":"飞","cmdLmt":80,"frcLmt":99,"iqLmt":30,"polLmt":20,"chaLmt":40,"camp":1,"adaptIndex":0,"skillId":"own1"},
  "c1":{"xing":"诸葛","ming":"亮","cmdLmt":90,"frcLmt":40,"iqLmt":100,"polLmt":95,"chaLmt":90,"camp":1,"adaptIndex":3,"skillId":"own1"},
  "c2":{"xing":"庞","ming":"统","cmdLmt":70,"frcLmt":40,"iqLmt":98,"polLmt":80,"chaLmt":50,"camp":2,"adaptIndex":3,"skillId":"own1"},
  "c3":{"xing":"徐","ming":"庶","cmdLmt":70,"frcLmt":50,"iqLmt":90,"polLmt":80,"chaLmt":60,"camp":2,"adaptIndex":1,"skillId":"own1"}
})";

// With genRedifNumLmtCoef at 100, the level 5 generals of the fixture have a maxLife of 500; the
// life totals in the tests that use full generals rest on this.
constexpr std::string_view kBasic = R"({
  "gen":{"gen_up_exp":[1,2,3,4,5,6,7,8,9,10],"genRedifNumLmtCoef":100},
  "skill":{"skillTopLv":11},
  "public":{"vip_SmartAI":99,"vip_addMaxRoundNum":[5,9],"vip_ywtManualNum":[2],"action_power_cost":[[1,10]]}
})";

// Joins the key names in the order the object lists them, so comparing the result checks the order
// as well as the set of keys. An object without keys gives an empty string.
std::string Keys(const JsonData& js) {
    std::string keys;
    for (const auto& k : js.Keys()) keys += (keys.empty() ? "" : " ") + k.str();
    return keys;
}

// Writes a general list as "id@pos" items, for example "g2@0 c1@3 g1@7", so one comparison covers
// who is in it, in which order and at which position.
std::string Ids(const JsonData& list) {
    std::string ids;
    for (const JsonData& g : list.Elements())
        ids += (ids.empty() ? "" : " ") + g["id"].ToText() + "@" + std::to_string(g["pos"].ToInt());
    return ids;
}

// Base of the tests below. Its helpers write straight into the role data, so a test can add a team
// or a slot at any point before the call it checks.
class WarDataUtilsTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Comes before the tables and the role are filled, so nothing left in the role data by an
        // earlier test mixes with the values set below.
        Reset();
        GameCFG::SetConfigForTests("genCon", Parse(kGenerals));
        GameCFG::SetConfigForTests("basic", Parse(kBasic));
        GameCFG::SetConfigForTests("postwar", Parse("{}"));
        const std::string enemy =
            SideText("E", GenText("c1", R"("XY":[3,2])") + "," + GenText("c2", R"("XY":[4,2])"));
        // Side "P" has no generals but carries aiType and injuryRate. The player's team takes both
        // over when it is built for "st1", which tells them apart from the defaults used for an
        // empty stage id.
        const std::string stage =
            StageText(SideText("P", "", R"("aiType":1,"injuryRate":[0.3,0.4])") + "," + enemy);
        GameCFG::SetConfigForTests("barriers", Parse(R"({"st1":)" + stage + "}"));
        // The tree runs, on the first map, before its roots are filled by hand.
        test::OverrideRoleMap(0, "root0");
        // The nick and icon set here are what the team JSON shows as "teamName" and "iconID". The
        // two dictionaries have to be in place before AddGen and AddTeam, which store into them.
        RoleDataClass& role = RoleDataClass::Instance();
        role.basic = std::make_shared<BasicDtCls>();
        role.basic->nick = "玩家";
        role.basic->iconId = "ic9";
        role.gens = DataDictionary::GetObject();
        role.armys = DataDictionary::GetObject();
        for (const char* id : {"g1", "g2", "c1", "c2"}) AddGen(id, 100);
        AddGen("c3", 0);  // too tired for a battle
        // Team 2 holds g1, g2, c1 in slots 7, 0 and 3 (added in that order), c2 without soldiers in slot 5.
        auto team = AddTeam(2, "c3", "");
        // The lives add up to 300 + 200 + 250 = 750. Slot numbers deliberately disagree with the
        // order of adding, so a result in slot order cannot be mistaken for one in dictionary
        // order.
        AddSlot(*team, 7, "g1", 300);
        AddSlot(*team, 0, "g2", 200);
        AddSlot(*team, 3, "c1", 250);
        AddSlot(*team, 5, "c2", 0);
    }
    void TearDown() override {
        Reset();
        BattleTest::TearDown();
    }
    static void Reset() {
        RoleDataClass::ResetForTests();
        GenCFG::ResetForTests();
    }
    // Init runs before the fields are written, so it cannot overwrite them. The generals differ
    // just in id and action power; the other values are the same for all.
    static void AddGen(const std::string& id, int power) {
        auto gen = std::make_shared<GenDicCls>();
        gen->Init();
        gen->id = id;
        gen->exp = 10;
        gen->lv = 5;
        gen->action_power = power;
        gen->break_times = 1;
        gen->loyal = 90;
        // Position 1 and level 3 decide where the skill appears: index 1 of "skillIDArr" and of
        // "skillLvArr". The name shown there is the skillId of the general's table entry, not the
        // key "s1".
        auto own = std::make_shared<GenSkillDicCls>();
        own->lv = 3;
        own->pos = 1;
        gen->skills->Set("s1", own);
        RoleDataClass::Instance().gens->Set(id, gen);
    }
    // The returned record is the same object the role data holds, so slots added to it afterwards
    // are seen by the code under test. An empty doctor id leaves the "doctor" key out of the team
    // JSON.
    static std::shared_ptr<FightTeamDicCls> AddTeam(int index, const std::string& king,
                                                    const std::string& doctor) {
        auto team = std::make_shared<FightTeamDicCls>();
        team->Init();
        team->index = index;
        team->starGenID = king;
        team->doctorGenID = doctor;
        RoleDataClass::Instance().armys->Set(RFightTeams::GetTeamKey(index), team);
        return team;
    }
    // The key is derived from the position, so two slots of one team need different positions. The
    // dictionary keeps the order of adding, which CombinedTeams relies on.
    static void AddSlot(FightTeamDicCls& team, int pos, const std::string& id, int life) {
        auto slot = std::make_shared<FightTeamGenDicCls>();
        slot->id = id;
        slot->pos = pos;
        slot->life = life;
        team.teamGens->Set(RFightTeams::GetTeamGenKey(pos), slot);
    }
};

TEST_F(WarDataUtilsTest, TeamOfAFightTeam) {
    // Starts at -1 so that a total added onto the old value would give 749 instead of 750.
    int totalLife = -1;
    std::string captainID, teamName;
    const JsonData team = WarDataUtils::GetIndexTeamJson(2, "i1", totalLife, captainID, teamName, "st1");
    EXPECT_EQ(Keys(team), "wenfangAdd aiType injuryRate teamName iconID genList dieGenList kingSign");
    EXPECT_EQ(team["aiType"].ToInt(), 1);
    EXPECT_EQ(team["injuryRate"].ToJson(), "[0.3,0.4]");
    EXPECT_EQ(team["teamName"].ToText(), "玩家");
    EXPECT_EQ(team["iconID"].ToText(), "ic9");
    EXPECT_EQ(Ids(team["genList"]), "g2@0 c1@3 g1@7");  // slot order, positions of the entries
    // A general without soldiers is moved to this list with a chk_result, not dropped, and keeps
    // the position of its slot.
    EXPECT_EQ(Ids(team["dieGenList"]), "c2@5");
    EXPECT_EQ(team["dieGenList"][0]["chk_result"].ToInt(), 2);
    EXPECT_EQ(totalLife, 750);
    // The captain is the first general in slot order, g2 in slot 0, neither the first one added
    // (g1) nor the team's king (c3).
    EXPECT_EQ(captainID, "g2");
    EXPECT_EQ(teamName, "玩家");

    const JsonData g1 = team["genList"][2];
    EXPECT_EQ(Keys(g1),
              "vice id pos lv cmd frc iq pol cha camp adapt life lifeBK maxLife breakTimes awakeTimes loyal "
              "skillIDArr skillAddIDArr skillLvArr skillAddLvArr equips XY chk_result");
    // The slot supplies the current life, while maxLife follows from the general's level.
    EXPECT_EQ(g1["life"].ToInt(), 300);
    EXPECT_EQ(g1["maxLife"].ToInt(), 500);  // 100 per level
    EXPECT_EQ(g1["frc"].ToInt(), 95);
    EXPECT_EQ(g1["adapt"].ToInt(), 2);
    EXPECT_EQ(g1["breakTimes"].ToInt(), 1);
    EXPECT_EQ(g1["skillIDArr"].ToJson(), R"(["","own1","",""])");
    EXPECT_EQ(g1["skillLvArr"].ToJson(), "[0,3,0,0]");
    EXPECT_EQ(g1["equips"].ToJson(), "[{},{},{},{},{},{}]");
    EXPECT_EQ(g1["XY"].ToJson(), "[-999,-999]");
    EXPECT_EQ(g1["chk_result"].ToInt(), 0);
    // The king has no slot, hence position -1. Failing the check does not remove it from the team
    // JSON; the reason is given in chk_result.
    EXPECT_EQ(team["kingSign"]["pos"].ToInt(), -1);
    EXPECT_EQ(team["kingSign"]["chk_result"].ToInt(), 4);  // too little action power

    // An empty stage id means there is no side to copy from, so aiType and injuryRate fall back to
    // 0 and [0.5,0.5].
    const JsonData plain = WarDataUtils::GetIndexTeamJson(2, "i1", totalLife, captainID, teamName, "");
    EXPECT_EQ(plain["injuryRate"].ToJson(), "[0.5,0.5]");
    EXPECT_EQ(plain["aiType"].ToInt(), 0);
    // For a team that does not exist the outputs are cleared as well: the 750 and "g2" left by the
    // call before must not survive.
    EXPECT_TRUE(WarDataUtils::GetIndexTeamJson(4, "i1", totalLife, captainID, teamName, "").IsNull());
    EXPECT_EQ(totalLife, 0);
    EXPECT_EQ(captainID, "");
}

TEST_F(WarDataUtilsTest, TeamOfGeneralIds) {
    int totalLife = 0;
    std::string captainID, teamName;
    const JsonData team =
        WarDataUtils::GetTeamJson({"g1", "x", "g2"}, "c3", "", totalLife, captainID, teamName, "");
    EXPECT_EQ(logs.Count(platform::LogType::Log, "非法武将id x"), 1);
    // The skipped "x" uses up no position, so g2 stands at 1 and not at 2.
    EXPECT_EQ(Ids(team["genList"]), "g1@0 g2@1");
    EXPECT_EQ(team["genList"][1]["life"].ToInt(), 500);
    EXPECT_EQ(team["dieGenList"].Count(), 0);
    // No slot limits the soldiers here, so both generals come with their full 500.
    EXPECT_EQ(totalLife, 1000);
    EXPECT_EQ(captainID, "g1");
    // The same tired c3 gets a chk_result of 4 as king of a fight team; a team made from plain ids
    // carries no such entry for its king.
    EXPECT_FALSE(team["kingSign"].ContainsKey("chk_result"));
    EXPECT_FALSE(team.ContainsKey("doctor"));
}

TEST_F(WarDataUtilsTest, BattleOfAFightTeamAgainstAStage) {
    BattleServices::getCityTrickObj.Install([](const std::string& city) {
        return city == "c9" ? TezJson::JsonMapper::ToObject(R"({"eff_values":{"val1":20,"val2":0}})")
                            : JsonData(nullptr);
    });
    JsonData stage = WarDataUtils::GetBarrierFightData(2, "c9", "st1", "i1", Parse(R"({"area":"a1"})"));
    const JsonData add = stage["additional"];
    EXPECT_EQ(Keys(add), "warID teamIndex create_time city title fightType extParObj addinfo");
    EXPECT_EQ(add["warID"].ToText(), "fight2");
    EXPECT_EQ(add["teamIndex"].ToInt(), 2);
    EXPECT_EQ(add["extParObj"].ToJson(), R"({"area":"a1"})");
    // val1 of 20 becomes 1 - 20/100 = 0.8. The val2 of 0 adds no key.
    EXPECT_EQ(add["addinfo"].ToJson(), R"({"lifeRatio1":0.8})");
    EXPECT_FALSE(stage.ContainsKey("teamDataTmp"));
    // In the finished stage the player's team has taken the place of side "P" at index 0.
    EXPECT_EQ(stage["teamList"][0]["teamName"].ToText(), "玩家");

    WarDataPtr w = WarData::GetWarData(stage, false);
    ASSERT_EQ(w->teamList.size(), 2u);
    const TeamData& player = *w->teamList[0];
    ASSERT_EQ(player.genList.size(), 3u);
    EXPECT_EQ(player.genList[0]->id, "g2");
    // The 0.8 of the city does not touch the attacker, who keeps the 200 soldiers of the slot.
    EXPECT_EQ(player.genList[0]->life, 200);
    EXPECT_EQ(player.genList[0]->maxLife, 500);
    EXPECT_EQ(player.genList[2]->hash, 2);
    ASSERT_EQ(player.dieGenList.size(), 1u);
    EXPECT_EQ(player.dieGenList[0]->id, "c2");
    ASSERT_NE(player.kingSign, nullptr);
    EXPECT_EQ(player.kingSign->id, "c3");
    ASSERT_FALSE(w->teamList[1]->genList.empty());
    EXPECT_EQ(w->teamList[1]->genList[0]->life, 800);  // the city's stratagem: 20% fewer soldiers

    // Written back and read again, the battle gives the same JSON.
    const std::string text = w->GetJson().ToJson();
    // Compared as text, so a moved key or a number written in another form fails as well.
    EXPECT_EQ(WarData::GetWarData(Parse(text), false)->GetJson().ToJson(), text);

    // The player's own city: no stratagem.
    test::OverrideRoleCities(R"({"c9":{"value":1}})");
    EXPECT_FALSE(
        WarDataUtils::GetBarrierFightData(2, "c9", "st1", "i1", JsonData(nullptr))["additional"].ContainsKey(
            "addinfo"));
    EXPECT_TRUE(
        WarDataUtils::GetBarrierFightData(3, "c9", "st1", "i1", JsonData(nullptr)).IsNull());  // no team 3
}

TEST_F(WarDataUtilsTest, FightTypeBonuses) {
    // Answers 0.5 for exactly this pair, so a diffRatio1 of 1.5 shows that area and mission both
    // arrive, in this order.
    BattleServices::wbAddDiffRatio1.Install([](const std::string& area, const std::string& mission) {
        return area == "a" && mission == "m" ? 0.5f : 0.0f;
    });
    BattleServices::wbAddLifeRatio1.Install([](const std::string&, const std::string&) { return 0.25f; });
    BattleServices::getCityTrickObj.Install([](const std::string&) {
        return TezJson::JsonMapper::ToObject(R"({"eff_values":{"val1":20,"val3":-50,"val5":10}})");
    });
    // The hooks stay installed for all the cases, so the fight type and the record alone decide
    // which bonuses apply. A record that already has "addinfo" ends up with both diffRatio1 and
    // lifeRatio1, 1.0 where nothing was given; one without it gains none unless a bonus applies.
    // In the last case val3 of -50 raises 2 to 2.5 and val5 of 10 gives 1 - 0.1 = 0.9.
    const struct {
        const char* name;
        const char* type;
        const char* additional;
        const char* after;
    } cases[] = {
        {"world boss without context", "world_boss_0", R"({"city":"c"})", R"({"city":"c"})"},
        {"world boss", "world_boss_0", R"({"extParObj":{"area":"a","missId":"m"}})",
         R"({"extParObj":{"area":"a","missId":"m"},"addinfo":{"diffRatio1":1.5,"lifeRatio1":1.25}})"},
        {"multiplier keys without a stored value", "pve",
         R"({"addinfo":{"diffRatio1":2,"diffRatio1_mulKey":"k"}})",
         R"({"addinfo":{"diffRatio1":2.0,"diffRatio1_mulKey":"k","lifeRatio1":1.0}})"},
        {"no bonuses", "pve", R"({"city":"c"})", R"({"city":"c"})"},
        {"foreign city", "i1", R"({"city":"c","addinfo":{"att1Ratio1":2}})",
         R"({"city":"c","addinfo":{"att1Ratio1":2.5,"diffRatio1":1.0,"lifeRatio1":0.8,"def1Ratio1":0.9}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JsonData additional = Parse(c.additional);
        // The record is changed in place: the caller's handle shows the new "addinfo" after the
        // call.
        WarDataUtils::AddInfoToAdditional(c.type, additional);
        EXPECT_EQ(additional.ToJson(), c.after);
    }
}

TEST_F(WarDataUtilsTest, MissingStage) {
    std::vector<std::string> messages;
    BattleServices::showMsg.Install([&messages](const std::string& opener, const std::string& text) {
        messages.push_back(opener + "|" + text);
    });
    GameCFG::SetConfigForTests("barriers", Parse(R"({"testStage":{"spaceID":"t"}})"));
    // The fallback to "testStage" is silent; the count of one message below covers this call too.
    EXPECT_EQ(WarDataUtils::CreateWarData("", "st1", "i1", JsonData(nullptr))["spaceID"].ToText(), "t");
    GameCFG::SetConfigForTests("barriers", Parse("{}"));
    EXPECT_TRUE(WarDataUtils::CreateWarData("", "<b>st1", "i1", JsonData(nullptr)).IsNull());
    // The id is shown as typed, not read as markup.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "WarDataUtils|获取关卡配置非法 " + LanguageCFG::EscapeMarkup("<b>st1"));
    // Makes sure that escaping changes this id at all; otherwise the line above would also hold
    // for unescaped text.
    EXPECT_NE(messages[0], "WarDataUtils|获取关卡配置非法 <b>st1");
    // Team 2 exists, so the null comes from the missing stage. The call stands after the messages
    // have been counted.
    EXPECT_TRUE(WarDataUtils::GetBarrierFightData(2, "", "st1", "i1", JsonData(nullptr)).IsNull());
}

TEST_F(WarDataUtilsTest, BattleBetweenTwoGivenTeams) {
    // The flag 5 is neither side's index, so a value that was not rewritten can be recognised.
    const std::string flagged = R"({"teamName":"T","flag":5,"injuryRate":[0.5,0.5],"genList":[)" +
                                GenText("g1", R"("flag":5)") + "," + GenText("g2") + R"(],"dieGenList":[)" +
                                GenText("c1", R"("flag":5)") + R"(],"doctor":)" +
                                GenText("c2", R"("flag":5)") + "}";
    // The text is parsed once per side to give two separate trees; with a shared one, the flag
    // written for side 1 would also show on side 0.
    JsonData stage = WarDataUtils::CreateTeamListJsonWarData(Parse(flagged), Parse(flagged), "", "st1", "pvp",
                                                             JsonData(nullptr));
    const JsonData sides = stage["teamList"];
    ASSERT_EQ(sides.Count(), 2);
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        EXPECT_EQ(sides[side]["flag"].ToInt(), side);
        EXPECT_EQ(sides[side]["genList"][0]["flag"].ToInt(), side);
        EXPECT_FALSE(sides[side]["genList"][1].ContainsKey("flag"));  // only where the key exists
        // Generals in "dieGenList" keep the flag they came with.
        EXPECT_EQ(sides[side]["dieGenList"][0]["flag"].ToInt(), 5);
        EXPECT_EQ(sides[side]["doctor"]["flag"].ToInt(), side);
    }
    EXPECT_FALSE(stage["additional"].ContainsKey("addinfo"));
    const WarDataPtr w = WarData::GetWarData(stage, false);
    ASSERT_EQ(w->teamList.size(), 2u);
    EXPECT_EQ(w->teamList[1]->teamName, "T");
}

TEST_F(WarDataUtilsTest, CombinedTeams) {
    auto other = AddTeam(4, "g1", "c3");
    AddSlot(*other, 0, "c3", 120);
    AddSlot(*other, 1, "g1", 130);
    // Filled beforehand to show that the call empties the list.
    std::vector<std::string> illegal{"x"};
    const auto merged = WarDataUtils::GetFtTeamClsWithExtTeamIndex(2, 4, illegal);
    ASSERT_NE(merged, nullptr);
    EXPECT_TRUE(illegal.empty());
    // The index is that of the first team; king and doctor of the other one go into separate
    // fields beside the first team's own.
    EXPECT_EQ(merged->index, 2);
    EXPECT_EQ(merged->starGenID1, "g1");
    EXPECT_EQ(merged->doctorGenID1, "c3");
    ASSERT_TRUE(merged->teamGens);
    std::string keys;
    for (const auto& [key, entry] : *merged->teamGens) {
        const auto slot = std::dynamic_pointer_cast<EditorFightTeamGenDicCls>(entry);
        ASSERT_TRUE(slot) << key;
        keys += key + ":" + slot->id + ":" + std::to_string(slot->tid) + " ";
    }
    // The first team keeps its keys and gets tid 0. Generals of the other team, tid 1, take the
    // lowest free key instead of their old slot: teamGen0 is taken, so c3 gets 1 and g1 gets 2. g1
    // is in both teams and appears twice.
    EXPECT_EQ(keys, "teamGen7:g1:0 teamGen0:g2:0 teamGen3:c1:0 teamGen5:c2:0 teamGen1:c3:1 teamGen2:g1:1 ");

    int totalLife = 0;
    std::string captainID, teamName;
    const JsonData team =
        WarDataUtils::GetFightTeamDicClsJson(merged.get(), "i1", totalLife, captainID, teamName, "");
    EXPECT_EQ(Keys(team),
              "wenfangAdd aiType injuryRate teamName iconID genList dieGenList kingSign kingSign1 doctor1");
    EXPECT_EQ(team["genList"][1]["tid"].ToInt(), 1);  // slot 2: g1 of the other team (its c3 is tired)
    // The other team adds 120 + 130: the soldiers of the tired c3 count although it is not in
    // "genList".
    EXPECT_EQ(totalLife, 750 + 250);

    // Each call refills the one shared record.
    EXPECT_EQ(WarDataUtils::GetFtTeamClsWithExtTeamIndex(4, 2, illegal), merged);
    EXPECT_EQ(merged->index, 4);
    EXPECT_EQ(WarDataUtils::GetFtTeamClsWithExtTeamIndex(4, 9, illegal), nullptr);

    DataDictionary dict;
    dict.Set("teamGen0", nullptr);
    dict.Set("teamGen2", nullptr);
    // The gap at 1 is filled. Counting the two entries would give teamGen2, which is taken, and a
    // key with a null value still counts as taken.
    EXPECT_EQ(WarDataUtils::GetNextTeamGenK(dict), "teamGen1");
    EXPECT_EQ(WarDataUtils::GetWarID(3), "fight3");
    EXPECT_TRUE(WarDataUtils::CaseFightGenLegal("anyone", 0));
}

TEST_F(WarDataUtilsTest, DisplayCache) {
    const std::string npcs = SideText(
        "A", GenText("g1", R"("isNPC":true,"life":100)") + "," + GenText("g2", R"("isNPC":true,"life":200)"));
    const std::string enemy = SideText("B", GenText("c1", R"("life":300)"),
                                       R"("dieGenList":[)" + GenText("c2", R"("life":0)") + "]");
    WarDataPtr w = WarData::GetWarData(Parse(StageText(npcs + "," + enemy)), false);
    // The reference stays valid for the second battle below, whose values replace these, so the
    // first battle has to be checked before that call.
    WarDataCacheValue& cache = WarDataUtils::GetCalcCacheValue(*w);
    ASSERT_EQ(cache.teamList.size(), 2u);
    EXPECT_EQ(cache.teamList[0]->life, 300);  // only NPCs: all of them count
    EXPECT_EQ(cache.teamList[1]->life, 300);
    EXPECT_EQ(cache.teamList[1]->maxLife, 300);
    EXPECT_EQ(&WarDataCacheValue::instace, &cache);

    // Side "A" now mixes an NPC with an ordinary general, so the NPC's 100 soldiers are left out:
    // 200 instead of 300.
    const std::string mixed =
        SideText("A", GenText("g1", R"("isNPC":true,"life":100)") + "," + GenText("g2", R"("life":200)"));
    WarDataPtr other =
        WarData::GetWarData(Parse(StageText(mixed + "," + enemy, R"("userTeamIndex":1)")), false);
    WarDataUtils::GetCalcCacheValue(*other);
    ASSERT_EQ(cache.teamList.size(), 2u);
    EXPECT_EQ(cache.teamList[1]->life, 200);  // side 0 shows second, without its NPC
    // Compares pointers: the cache entry refers to the battle's own team object, and userTeamIndex
    // 1 puts side 1 first.
    EXPECT_EQ(cache.teamList[1]->teamData, other->teamList[0]);
    EXPECT_EQ(cache.teamList[0]->teamData, other->teamList[1]);
}

}  // namespace
}  // namespace tez::test

/*
 * Checks a battle side from JSON text to pooled record: how it is read and numbered, which bonuses
 * the reading applies, what it writes back, and what a copy or a return to the pool leaves behind.
 * Most cases build a side as text, send it through Read and compare the fields of the resulting
 * record. The pool counters and the GameCFG table are static, so the pool and AI cases depend on
 * the order of their steps.
 */
#include "battle/engine/TeamData.h"

#include <gtest/gtest.h>

#include "battle/engine/BattleServices.h"
#include "battle/testing/BattleTestFixture.h"
#include "config/GameCFG.h"
#include "core/CoreExceptions.h"

namespace tez::test {
namespace {

using TezJson::JsonData;

class TeamDataTest : public BattleTest {
  protected:
    // Passes 1 for the six trailing arguments, so that a case states only the side, its number,
    // whether it is set up anew and which side the player has. With the default userTeamIndex of
    // 0, flag 0 is the player's side and flag 1 the enemy.
    static TeamDataPtr Read(const std::string& side, int flag, bool firstSet, int userTeamIndex = 0) {
        return TeamData::GetTeamData(Parse(side), flag, firstSet, userTeamIndex, 1, 1, 1, 1, 1, 1);
    }
};

TEST_F(TeamDataTest, HashesAndSupportUnitsOfSideOne) {
    // Three support units are given and the fourth is an explicit null, which must read as an
    // absent unit and not as an error.
    const std::string units = R"("doctor":)" + GenText("c1") + R"(,"kingSign":)" + GenText("g2") +
                              R"(,"doctor1":)" + GenText("c2") + R"(,"kingSign1":null)";
    TeamDataPtr team =
        Read(SideText("B", GenText("g1") + "," + GenText("g2") + "," + GenText("c3"), units), 1, true);
    ASSERT_EQ(team->genList.size(), 3u);
    // A general's hash is the side number times 1000 plus its place in the list, so side 1 starts
    // at 1000.
    EXPECT_EQ(team->genList[0]->hash, 1000);
    EXPECT_EQ(team->genList[1]->hash, 1001);
    EXPECT_EQ(team->genList[2]->hash, 1002);
    ASSERT_TRUE(team->doctor);
    ASSERT_TRUE(team->kingSign);
    ASSERT_TRUE(team->doctor1);
    // Support units count down from the top of the side's range (1000 + 999, 998, 997), which
    // keeps them apart from the generals counting up from 1000.
    EXPECT_EQ(team->doctor->hash, 1999);
    EXPECT_EQ(team->kingSign->hash, 1998);
    EXPECT_EQ(team->doctor1->hash, 1997);
    EXPECT_EQ(team->kingSign1, nullptr);
    EXPECT_TRUE(team->doctor->isDoctor);
    EXPECT_TRUE(team->kingSign->isKingSign);
    EXPECT_EQ(team->genList[0]->flag, 1);
    EXPECT_EQ(team->GetDoctorID(), "c1");

    // The king sign's values become ratios (value / 10000), plus 0.01 for the same camp.
    const GenData& king = *team->kingSign;
    // With a king sign att0 of 500, for example, the ratio is 500 / 10000 + 0.01 = 0.06.
    EXPECT_FLOAT_EQ(team->genList[0]->att0Ratio, king.att0 / 10000.0f + 0.01f);
    const GenData& doc = *team->doctor;
    // The doctor's four values are summed before the division: a sum of 600 gives 600 / 30000 +
    // 0.01 = 0.03.
    EXPECT_FLOAT_EQ(team->genList[0]->injuredRatioAdd,
                    (doc.att0 + doc.att1 + doc.def0 + doc.def1) / 30000.0f + 0.01f);

    TeamDataPtr plain = Read(SideText("C", GenText("g1")), 0, false);
    // A side without support units answers with empty ids, so callers need no null check before
    // asking.
    EXPECT_EQ(plain->GetDoctorID(), "");
    EXPECT_EQ(plain->GetKingSignID(), "");
    ASSERT_EQ(plain->genList.size(), 1u);
    EXPECT_EQ(plain->genList[0]->hash, -1);  // not numbered without setHash
}

TEST_F(TeamDataTest, WrittenSideReadsBackWithItsHashes) {
    TeamDataPtr team =
        Read(SideText("A", GenText("g1") + "," + GenText("g2"),
                      R"("iconID":"i9","aiType":2,"aiAddScoreID":["g2"],"dieGenList":[)" + GenText("c1") +
                          R"(],"destPoint":{"g1":{"x":3,"y":5}},"kingSign":)" + GenText("c2")),
             0, true);
    ASSERT_EQ(team->genList.size(), 2u);
    // Fresh numbering of side 0 would give 0 and 1. Using 7 and 9 proves that hashes stored in the
    // JSON win over numbering, even though the second read also passes firstSet as true.
    team->genList[0]->hash = 7;
    team->genList[1]->hash = 9;
    const std::string first = team->GetJson().ToJson();
    TeamDataPtr back = Read(first, 0, true);
    ASSERT_EQ(back->genList.size(), 2u);
    EXPECT_EQ(back->genList[0]->hash, 7);
    EXPECT_EQ(back->genList[1]->hash, 9);
    ASSERT_NE(back->FindDestPoint("g1"), nullptr);
    EXPECT_EQ(*back->FindDestPoint("g1"), (GridCell{3, 5}));
    // Comparing the whole text also fixes the key order and shows that a second round trip loses
    // nothing.
    EXPECT_EQ(back->GetJson().ToJson(), first);

    const JsonData written = team->GetJson();
    std::string keys;
    // Every key is followed by a space, so the expected text ends in one too. An absent unit, such
    // as the doctor here, leaves no key behind.
    for (const auto& k : written.Keys()) keys += k.str() + " ";
    EXPECT_EQ(
        keys,
        "injuryRate kingSign genList dieGenList teamName wenfangAdd wenfangAdd1 iconID aiType aiAddScoreID "
        "destPoint ");
}

TEST_F(TeamDataTest, SmartAiOfThePlayersSide) {
    // The role has no basic record yet, so its VIP level is 0.
    GameCFG::GetConfig("basic")["public"].SetInt("vip_SmartAI", 0);
    // A required level of 0 is met by VIP level 0, but this default applies to the player's side
    // alone; the enemy on the next line stays plain.
    EXPECT_TRUE(Read(SideText("A", ""), 0, true, 0)->isSmart);
    EXPECT_FALSE(Read(SideText("B", ""), 1, true, 0)->isSmart);
    // An explicit isSmart key overrides the default in both directions: 0 switches it off for the
    // player, 1 switches it on for the enemy.
    EXPECT_FALSE(Read(SideText("A", "", R"("isSmart":0)"), 0, true, 0)->isSmart);
    EXPECT_TRUE(Read(SideText("B", "", R"("isSmart":1)"), 1, true, 0)->isSmart);
    // Raising the required level to 1 puts it above the role's level 0, so the same side is no
    // longer smart.
    GameCFG::GetConfig("basic")["public"].SetInt("vip_SmartAI", 1);
    EXPECT_FALSE(Read(SideText("A", ""), 0, true, 0)->isSmart);
}

TEST_F(TeamDataTest, RequiredKeysFailTheRead) {
    // Each text breaks one requirement: no teamName, an injuryRate with one number where two are
    // needed, and no genList. An empty genList is accepted, but the key has to be there.
    EXPECT_THROW(Read(R"({"injuryRate":[0.5,0.5],"genList":[]})", 0, true), KeyNotFoundException);
    EXPECT_THROW(Read(R"({"teamName":"A","injuryRate":[0.5],"genList":[]})", 0, true),
                 ArgumentOutOfRangeException);
    EXPECT_THROW(Read(R"({"teamName":"A","injuryRate":[0.5,0.5]})", 0, true), KeyNotFoundException);
}

TEST_F(TeamDataTest, LifeTotals) {
    TeamDataPtr team =
        Read(SideText("A",
                      GenText("g1") + "," + GenText("g2", R"("life":400,"maxLife":1000)") + "," +
                          GenText("c1", R"("life":0,"maxLife":1000,"buffIDArr":["buffB_CF"])"),
                      R"("aiAddScoreID":["g2","g2"])"),
             0, true);
    ASSERT_EQ(team->genList.size(), 3u);
    // One third is not the quotient of the two totals below, which would be 1400 / 3000, about
    // 0.47.
    EXPECT_FLOAT_EQ(team->GetAllLifeRatio(), 1.0f / 3.0f);
    // Argument 0 adds up current life (1000 + 400 + 0), argument 1 the maximum life (3 x 1000).
    EXPECT_EQ(team->GetTotalHP(0), 1400);
    EXPECT_EQ(team->GetTotalHP(1), 3000);
    float extra = 0;
    EXPECT_EQ(team->GetAllLife(extra), 1400);
    EXPECT_FLOAT_EQ(extra, 100 * 400);  // the first match only; a fallen CF holder adds 100 x 0
    team->genList[0]->buffIDArr[0] = "buffB_CF";
    // extra still holds 40000 from the first call. The expected 140000 shows that the method
    // starts it afresh; adding to the old value would give 180000.
    team->GetAllLife(extra);
    EXPECT_FLOAT_EQ(extra, 100 * 400 + 100 * 1000);
    // A record without generals gives 0 instead of dividing by zero.
    EXPECT_EQ(TeamData::GetTeamData()->GetAllLifeRatio(), 0);
}

TEST_F(TeamDataTest, TotalAttributesWeighTheGeneralsRole) {
    TeamDataPtr team = Read(SideText("A", GenText("g1")), 0, false);
    ASSERT_EQ(team->genList.size(), 1u);
    GenData& g = *team->genList[0];
    // Fixed values replace the ones read, so the expected sum can be worked out by hand: 100 + 202
    // + 75 = 377. For role 1 the scale applies to att1, while att0Ratio and luckyRatio both
    // multiply att0.
    g.role = 1;
    g.att0 = 100;
    g.att1 = 200;
    g.def0 = g.def1 = 0;
    g.att0Ratio = 0.5f;
    g.luckyRatio = 0.25f;
    EXPECT_FLOAT_EQ(team->GetTotalAttributes(), 100 + 1.01f * 200 + (0.5f + 0.25f) * 100);
    EXPECT_FLOAT_EQ(TeamData::valScale[1], 1.01f);
}

TEST_F(TeamDataTest, CivilGeneralsRaiseTheirSubTeamsDefence) {
    const std::string gens = GenText("c1") + "," + GenText("c2") + "," + GenText("c3") + "," + GenText("g1") +
                             "," + GenText("g2", R"("tid":1)");
    TeamDataPtr plain = Read(SideText("A", gens), 0, true);
    TeamDataPtr raised = Read(SideText("A", gens, R"("wenfangAdd":2)"), 0, true);
    ASSERT_EQ(plain->genList.size(), 5u);
    ASSERT_EQ(raised->genList.size(), 5u);
    // The factor 1.04 fits two counted civil generals x wenfangAdd 2 x 0.01. The side has three,
    // and counting them all would give 1.06, so the cap of two shows here.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(raised->genList[i]->def0, plain->genList[i]->def0 * 1.04f);
        EXPECT_FLOAT_EQ(raised->genList[i]->def1, plain->genList[i]->def1 * 1.04f);
    }
    // The fifth general has tid 1, a sub-team with no civil general in it, and keeps its defence.
    EXPECT_FLOAT_EQ(raised->genList[4]->def0, plain->genList[4]->def0);
    // Only a new battle of the player's own side gets the bonus.
    TeamDataPtr enemy =
        TeamData::GetTeamData(Parse(SideText("A", gens, R"("wenfangAdd":2)")), 1, true, 0, 1, 1, 1, 1, 1, 1);
    ASSERT_FALSE(enemy->genList.empty());
    EXPECT_FLOAT_EQ(enemy->genList[0]->def0, plain->genList[0]->def0);
}

TEST_F(TeamDataTest, CloneCopiesFallenGeneralsOnlyWhenFull) {
    TeamDataPtr team = Read(SideText("A", GenText("g1"),
                                     R"("dieGenList":[)" + GenText("g2") +
                                         R"(],"isSmart":1,"destPoint":{"g1":{"x":1,"y":2}},)"
                                         R"("aiAddScoreID":["g1"],"doctor":)" +
                                         GenText("c1")),
                            0, true);
    ASSERT_EQ(team->genList.size(), 1u);
    ASSERT_EQ(team->dieGenList.size(), 1u);
    // Both kinds of copy come from the same untouched side, so each difference below is due to the
    // argument alone.
    TeamDataPtr part = team->Clone(false);
    TeamDataPtr full = team->Clone(true);
    EXPECT_TRUE(part->dieGenList.empty());
    ASSERT_EQ(full->dieGenList.size(), 1u);
    // The copied list holds new records; sharing them would let a change in the copy reach the
    // original.
    EXPECT_NE(full->dieGenList[0], team->dieGenList[0]);
    ASSERT_EQ(part->genList.size(), 1u);
    EXPECT_NE(part->genList[0], team->genList[0]);
    EXPECT_NE(part->doctor, team->doctor);
    ASSERT_TRUE(part->doctor);
    // 999 is the doctor's number on side 0 (0 x 1000 + 999), which the copy keeps.
    EXPECT_EQ(part->doctor->hash, 999);
    EXPECT_FALSE(part->isSmart);
    EXPECT_TRUE(part->destPoint.empty());
    // The scoring ids survive even the partial copy, whereas isSmart and destPoint fall back to
    // their defaults.
    EXPECT_EQ(part->aiAddScoreID, team->aiAddScoreID);
    EXPECT_EQ(part->injuryRate, team->injuryRate);
}

// A side goes back to the pool only when nothing else holds it, and takes with it the generals
// that nothing else holds; what another holder keeps stays as it is.
TEST_F(TeamDataTest, ThePoolTakesBackOnlyWhatNothingElseHolds) {
    TeamDataPtr team = Read(SideText("A", GenText("g1") + "," + GenText("g2")), 0, true);
    // This shared pointer counts as a second holder of g2. The raw pointer to g1 on the next line
    // does not, so g1 remains free to go back.
    const GenDataPtr kept = team->genList[1];
    const GenData* first = team->genList[0].get();

    // With two holders the return must do nothing: the pool stays empty and the side keeps its
    // generals.
    TeamDataPtr other = team;
    TeamData::DisTeamData(team);
    EXPECT_EQ(TeamData::teamDataBuffLen, 0);
    EXPECT_EQ(team->genList.size(), 2u);

    other = nullptr;
    const TeamData* record = team.get();
    TeamData::DisTeamData(team);
    TeamData::DisTeamData(team);  // once only
    EXPECT_EQ(TeamData::teamDataBuffLen, 1);
    // Only g1 was pooled; g2 stays out, with its id intact, because kept still holds it.
    EXPECT_EQ(GenData::genDataBuffLen, 1);
    EXPECT_EQ(kept->id, "g2");
    EXPECT_FALSE(kept->isDis);
    // Drops the test's own reference before asking the pool again; record remains as a bare
    // address to compare with.
    team = nullptr;

    const TeamDataPtr again = TeamData::GetTeamData();
    // The same address comes back, now cleared, which shows reuse and not a new allocation.
    EXPECT_EQ(again.get(), record);
    EXPECT_FALSE(again->isDis);
    EXPECT_TRUE(again->genList.empty());
    EXPECT_TRUE(again->teamName.empty());
    const GenDataPtr gen = GenData::GetGenData();
    EXPECT_EQ(gen.get(), first);
    EXPECT_EQ(gen->id, "");
}

TEST_F(TeamDataTest, BarredGeneralsMoveToTheFallenList) {
    TeamDataPtr team = Read(SideText("A", GenText("g1", R"("chk_result":4)") + "," + GenText("g2") + "," +
                                              GenText("c1", R"("chk_result":1)")),
                            0, true);
    team->SetIllegalToDieGenList();
    ASSERT_EQ(team->genList.size(), 1u);
    EXPECT_EQ(team->genList[0]->id, "g2");
    ASSERT_EQ(team->dieGenList.size(), 2u);
    // The moved generals keep their relative order, and g2, which has no chk_result, stays in
    // place.
    EXPECT_EQ(team->dieGenList[0]->id, "g1");
    EXPECT_EQ(team->dieGenList[1]->id, "c1");
    // Lookup by id also reaches the fallen list, while a number that no general holds gives null.
    EXPECT_EQ(team->GetGenObj("c1"), team->dieGenList[1]);
    EXPECT_EQ(team->GetGenData(999), nullptr);
}

}  // namespace
}  // namespace tez::test

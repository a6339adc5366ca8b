/*
 * Checks the end rules through a table of small battles, then the matching of dead generals, the
 * extra rounds for VIP levels and the JSON texts. The fixture fills a known battle, and a test
 * changes just what its rule looks at, so that rule alone explains the result. The order of the
 * rules is tested too, by setups where two rules hold at once. endType is static and outlives a
 * judgement, so tests give it a foreign value first to see that it is set anew.
 */
#include "battle/engine/EndJudgment.h"

#include <gtest/gtest.h>

#include <functional>

#include "battle/testing/BattleRulesTestFixture.h"
#include "config/GameCFG.h"

namespace tez {
namespace {

using TezJson::JsonData;

// Adds a fixed starting position to the shared battle fixture, with short helpers for the table's
// lambdas.
class EndJudgmentTest : public test::BattleRulesTest {
  public:
    void SetUp() override {
        BattleRulesTest::SetUp();
        Populate();
    }
    // Two generals of the player's side against three; round 1, no values.
    void Populate() {
        // Clears both lists of a team first, because Populate runs again for each table case on
        // the same battle and would otherwise pile up generals.
        for (auto& team : war->teamList) {
            team->genList.clear();
            team->dieGenList.clear();
        }
        // Round 1 lies below the default limit of 15, so an untouched record judges 0.
        war->nowRound = 1;
        war->winVal = war->failVal = 0;
        // The cells matter to the movement cases: g1 stands on {0,0} and e2 on {3,3}, the two
        // cells used there.
        AddGen(0, "g1", {0, 0});
        AddGen(0, "g2", {1, 0});
        AddGen(1, "e1", {5, 5});
        AddGen(1, "e2", {3, 3});
        AddGen(1, "e3", {6, 5});
    }
    // Puts a new general straight into the dead list. The living list is untouched, so the rules
    // on empty teams and on remaining generals do not react.
    void Dead(int team, const std::string& id) {
        auto gen = std::make_shared<GenData>();
        gen->id = id;
        gen->isDie = true;
        war->teamList[team]->dieGenList.push_back(gen);
    }
    // Returned by reference, so a case can clear or shorten the battle's own list.
    std::vector<GenDataPtr>& Gens(int team) { return war->teamList[team]->genList; }
    WarData& War() { return *war; }
};

TEST_F(EndJudgmentTest, RulesInOrder) {
    using Setup = std::function<void(EndJudgmentTest&, EndJudgmentInfo&)>;
    // A setup gets the fixture to change the battle and the record to change the rules. The number
    // that opens a case name is the rule's place in the order.
    struct Case {
        const char* name;
        Setup setup;
        int expected;
        int endType;
    };
    // One cell for each team index: {0,0} for team 0 and {3,3} for team 1.
    const JsonData cells = Parse(R"([{"x":0,"y":0},{"x":3,"y":3}])");
    const Case cases[] = {
        {"default record, battle goes on", [](auto&, auto&) {}, 0, 0},
        {"2: player team empty", [](auto& t, auto&) { t.Gens(0).clear(); }, -1, 0},
        {"2: player team only AI-played NPCs",
         [](auto& t, auto&) {
             // A nonzero aiType on both NPCs leaves no general for the player, though the list
             // still holds two.
             for (auto& g : t.Gens(0)) {
                 g->isNPC = true;
                 g->aiType = 2;
             }
         },
         -1, 0},
        {"2: NPCs the player plays still count",
         [](auto& t, auto&) {
             // aiType is left alone, so both NPCs still count as played.
             for (auto& g : t.Gens(0)) g->isNPC = true;
         },
         0, 0},
        {"2: the NPC rule is the player team's only",
         [](auto& t, auto& i) {
             // Team 1 is now the losing team, but it is not the player's, so its three AI-played
             // NPCs do not lose it; just an empty list would.
             i.teamIndex_Fail = 1;
             for (auto& g : t.Gens(1)) {
                 g->isNPC = true;
                 g->aiType = 1;
             }
         },
         0, 0},
        {"3: other team empty", [](auto& t, auto&) { t.Gens(1).clear(); }, 1, 0},
        {"2 before 3: both teams empty is a loss",
         [](auto& t, auto&) {
             t.Gens(0).clear();
             t.Gens(1).clear();
         },
         -1, 0},
        {"3 before 4: a win at the round limit",
         [](auto& t, auto&) {
             // Round 15 would lose by the default limit, but the empty enemy team is tested
             // earlier; endType stays 0 because rounds did not decide.
             t.Gens(1).clear();
             t.War().nowRound = 15;
         },
         1, 0},
        {"4: round limit reached", [](auto& t, auto&) { t.War().nowRound = 15; }, -1, 1},
        {"4: one round before the limit", [](auto& t, auto&) { t.War().nowRound = 14; }, 0, 0},
        {"5: round limit of a win not yet passed",
         [](auto& t, auto& i) {
             // The losing limit is switched off, so the winning limit is tested alone.
             i.maxRoundNum_Fail = -1;
             i.maxRoundNum_Win = 5;
             t.War().nowRound = 5;
         },
         0, 0},
        {"5: round limit of a win passed",
         [](auto& t, auto& i) {
             // One round more than the case before: 6 > 5 holds where 5 > 5 did not.
             i.maxRoundNum_Fail = -1;
             i.maxRoundNum_Win = 5;
             t.War().nowRound = 6;
         },
         1, 1},
        {"6: the listed own generals are dead",
         [](auto& t, auto& i) {
             i.genTeamIndex_Fail = 0;
             // The first entry fails, the second matches although its ids are in another order
             // than the deaths.
             i.genList_Fail = {"x9", "g9,g8"};
             t.Dead(0, "g8");
             t.Dead(0, "g9");
         },
         -1, 0},
        {"7: one dead general does not meet an id listed twice",
         [](auto& t, auto& i) {
             i.genTeamIndex_Win = 1;
             i.genList_Win = {"e7,e7"};
             t.Dead(1, "e7");
         },
         0, 0},
        {"7: two dead generals meet an id listed twice",
         [](auto& t, auto& i) {
             i.genTeamIndex_Win = 1;
             i.genList_Win = {"e7,e7"};
             t.Dead(1, "e7");
             t.Dead(1, "e7");
         },
         1, 0},
        {"8: own team down to its limit",
         [](auto&, auto& i) {
             // Team 0 still has its two generals, and 2 >= 2 already holds.
             i.remainingGenNum_Fail = {2, -1};
         },
         -1, 0},
        {"9: other team above the limit",
         [](auto&, auto& i) {
             // Three enemies are left and 2 >= 3 is false.
             i.remainingGenNum_Win = {-1, 2};
         },
         0, 0},
        {"9: other team down to two",
         [](auto& t, auto& i) {
             i.remainingGenNum_Win = {-1, 2};
             // Removing e3 leaves two, which meets the limit of 2.
             t.Gens(1).pop_back();
         },
         1, 0},
        {"10: the named enemy stands on the cell",
         [cells](auto&, auto& i) {
             // The 0 in second place switches the rule on for team 1; it names no team or cell
             // itself.
             i.genMove_Fail = {-1, 0};
             i.genMoveList_Fail = {"e2"};
             i.genMoveXY_Fail = cells;
         },
         -1, 0},
        {"10: another enemy named",
         [cells](auto&, auto& i) {
             // e1 stands on {5,5}, so the right cell with the wrong name does not hold.
             i.genMove_Fail = {-1, 0};
             i.genMoveList_Fail = {"e1"};
             i.genMoveXY_Fail = cells;
         },
         0, 0},
        {"11: any general on the cell",
         [cells](auto&, auto& i) {
             // Team 0 is switched on here, and g1 on {0,0} meets the empty name.
             i.genMove_Win = {1, -1};
             i.genMoveList_Win = {""};
             i.genMoveXY_Win = cells;
         },
         1, 0},
        {"11: a cell rule without its cell is off",
         [](auto&, auto& i) {
             // The rule is on and the empty name would fit any enemy, so it is the missing cell
             // that switches it off.
             i.genMove_Win = {-1, 1};
             i.genMoveList_Win = {""};
             i.genMoveXY_Win = JsonData::NewArray();
         },
         0, 0},
        {"12: win value reached",
         [](auto& t, auto& i) {
             i.caseWinVal = 3;
             t.War().winVal = 3;
         },
         1, 0},
        {"12 before 13: both values reached",
         [](auto& t, auto& i) {
             // Each value alone would end the battle, so the result shows which is tested first.
             i.caseWinVal = 3;
             i.caseFailVal = 2;
             t.War().winVal = 3;
             t.War().failVal = 2;
         },
         1, 0},
        {"13: fail value reached",
         [](auto& t, auto& i) {
             // 5 is past the limit of 2; the value need not hit it exactly.
             i.caseFailVal = 2;
             t.War().failVal = 5;
         },
         -1, 0},
        {"team indexes the battle does not have switch their rule off",
         [](auto& t, auto& i) {
             // The third place of remainingGenNum_Win stands for team 2, and a dead e7 is present,
             // so these rules are off for want of a team and not for want of a match.
             i.teamIndex_Fail = 4;
             i.teamIndex_Win = 7;
             i.genTeamIndex_Win = 9;
             i.genList_Win = {"e7"};
             i.remainingGenNum_Win = {-1, -1, 5};
             t.Dead(1, "e7");
         },
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what the previous case did to the battle; the record is new in each pass.
        Populate();
        EndJudgmentInfo info;
        c.setup(*this, info);
        // 7 is a value the judgement does not write, so an endType that was not reset would show.
        EndJudgment::endType = 7;
        EXPECT_EQ(EndJudgment::CaseEndJudgment(*war, &info), c.expected);
        EXPECT_EQ(EndJudgment::endType, c.endType);
    }
}

TEST_F(EndJudgmentTest, NoRecordGoesOn) {
    // Starts from 1 to show that the reset happens even without a record.
    EndJudgment::endType = 1;
    EXPECT_EQ(EndJudgment::CaseEndJudgment(*war, nullptr), 0);
    EXPECT_EQ(EndJudgment::endType, 0);
}

TEST_F(EndJudgmentTest, DeadGeneralMatchLeavesTheRecordsAlone) {
    Dead(1, "e7");
    Dead(1, "e8");
    EndJudgmentInfo info;
    info.genTeamIndex_Win = 1;
    // e7 is found before e9 fails, so the entry is half matched when it is given up; the check
    // below shows that this left no trace on the dead generals.
    info.genList_Win = {"e7,e9"};
    EXPECT_EQ(EndJudgment::CaseEndJudgment(*war, &info), 0);
    for (const auto& g : war->teamList[1]->dieGenList) EXPECT_TRUE(g->isDie) << g->id;

    // The order of the ids does not matter.
    EXPECT_TRUE(EndJudgment::CompGenList({"e8", "e7"}, war->teamList[1]->dieGenList));
    EXPECT_FALSE(EndJudgment::CompGenList({"e8"}, {}));
    EXPECT_TRUE(EndJudgment::CompGenListIDArr({"zz", "e7"}, war->teamList[1]->dieGenList));
    // Without entries there is nothing to meet, even with dead generals in the list.
    EXPECT_FALSE(EndJudgment::CompGenListIDArr({}, war->teamList[1]->dieGenList));
}

// The neighbours 14 and 16 show that the extra is tied to exactly 15: at VIP 0 the first entry, 5,
// gives 15 + 5 = 20.
TEST_F(EndJudgmentTest, VipExtraRoundsOnlyForTheDefaultLimit) {
    struct Case {
        const char* json;
        bool addVip;
        int expected;
    };
    // The fixture's "vip_addMaxRoundNum" is [5, 9]; a role without role data is at VIP 0.
    const Case cases[] = {
        {"{}", true, 20},
        {R"({"maxRoundNum_Fail":15})", true, 20},
        {R"({"maxRoundNum_Fail":14})", true, 14},
        {R"({"maxRoundNum_Fail":16})", true, 16},
        {"{}", false, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(EndJudgment::FromJson(Parse(c.json), c.addVip)->maxRoundNum_Fail, c.expected);
    }
    // With the array gone from the configuration, addVip leaves 15 as it is.
    GameCFG::SetConfigForTests("basic", Parse(R"({"public":{}})"));
    EXPECT_EQ(EndJudgment::FromJson(Parse("{}"), true)->maxRoundNum_Fail, 15);
}

TEST_F(EndJudgmentTest, GameOverResultAndRecordText) {
    EXPECT_EQ(EndJudgment::GetGameOverData(-1, 1).ToJson(), R"({"t":"gameOver","index":-1,"endType":1})");
    EndJudgmentInfo info;
    // Comparing the whole text fixes the key order and the defaults as well as the names.
    EXPECT_EQ(EndJudgment::ToJson(&info).value(),
              R"({"teamIndex_Fail":0,"teamIndex_Win":1,"maxRoundNum_Fail":15,"maxRoundNum_Win":-1,)"
              R"("genTeamIndex_Fail":-1,"genTeamIndex_Win":-1,"genList_Fail":[],"genList_Win":[],)"
              R"("remainingGenNum_Fail":[-1,-1],"remainingGenNum_Win":[-1,-1],"genMove_Fail":[-1,-1],)"
              R"("genMove_Win":[-1,-1],"genMoveList_Fail":[],"genMoveList_Win":[],"genMoveXY_Fail":[],)"
              R"("genMoveXY_Win":[],"exShow_Fail":[],"exShow_Win":[],"caseWinVal":-1,"caseFailVal":-1})");
    EXPECT_FALSE(EndJudgment::ToJson(nullptr).has_value());
}

}  // namespace
}  // namespace tez

/*
 * Sends orders to the battle server on a small two-sided stage and checks the JSON it returns, the
 * state it leaves and the text it logs. The fixture builds a new stage before each test and hands
 * it to ServerLogic, whose static warData both the calls and the assertions then use. Tests often
 * write straight into the generals to arrange a case, call an entry point and look at the same
 * objects again.
 */
#include "battle/engine/ServerLogic.h"

#include <gtest/gtest.h>

#include "battle/engine/WarData.h"
#include "battle/testing/BattleTestFixture.h"

namespace tez::test {

using TezJson::JsonData;

namespace {

std::vector<std::string> Errors(const LogCapture& logs) {
    std::vector<std::string> out;
    for (const LoggedMessage& m : logs.Messages())
        if (m.type == platform::LogType::Error) out.push_back(m.message);
    return out;
}

// Side 0: g1 at (2, 2), g2 at (4, 2); side 1: c1 at (6, 4). Cell (1, 1) is blocked.
class ServerLogicTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The hashes differ across the whole stage: 0 and 1 on side 0, 1000 on side 1. A general
        // that joins side 0 later is expected to get 2.
        const std::string sides = SideText("wei", GenText("g1", R"("flag":0,"hash":0,"XY":[2,2])") + "," +
                                                      GenText("g2", R"("flag":0,"hash":1,"XY":[4,2])")) +
                                  "," + SideText("shu", GenText("c1", R"("flag":1,"hash":1000,"XY":[6,4])"));
        ServerLogic::SetWarData(WarData::GetWarData(Parse(StageText(sides)), false));
    }
    // Returns the live general from the war data, so writing through it changes the battle. The
    // indexes are not checked, and they shift once an earlier general leaves the list.
    static GenDataPtr At(int team, int index) { return ServerLogic::warData->teamList[team]->genList[index]; }
};

}  // namespace

TEST_F(ServerLogicTest, MoveWalksOrthogonalRouteAndEchoesOrder) {
    // The route is listed from the destination back to the first step: from (2, 2) the general
    // walks to (2, 3) and then to (2, 4), which is entry 0.
    const JsonData order = Parse(
        R"({"t":"move","nowRound":0,"teamIndex":0,"genIndex":0,"moveRouteList":[{"x":2,"y":4},{"x":2,"y":3}]})");
    const JsonData result = ServerLogic::Move(order);
    ASSERT_FALSE(result.IsNull());
    EXPECT_EQ(result.ToJson(), order.ToJson());
    EXPECT_EQ(At(0, 0)->XY, (GridCell{2, 4}));
    EXPECT_TRUE(At(0, 0)->isRun);
}

TEST_F(ServerLogicTest, MovePassesThroughATeammate) {
    // From (3, 2) the route crosses (4, 2), where g2 of the same side stands, and ends on the free
    // cell (5, 2).
    At(0, 0)->XY = {3, 2};
    ASSERT_FALSE(
        ServerLogic::Move(
            Parse(
                R"({"nowRound":0,"teamIndex":0,"genIndex":0,"moveRouteList":[{"x":5,"y":2},{"x":4,"y":2}]})"))
            .IsNull());
    EXPECT_EQ(At(0, 0)->XY, (GridCell{5, 2}));
}

TEST_F(ServerLogicTest, MoveEmptyRouteMarksMovedInPlace) {
    // An empty route is a valid order to stay: g2 keeps its cell, but its move is spent.
    ASSERT_FALSE(
        ServerLogic::Move(Parse(R"({"nowRound":0,"teamIndex":0,"genIndex":1,"moveRouteList":[]})")).IsNull());
    EXPECT_EQ(At(0, 1)->XY, (GridCell{4, 2}));
    EXPECT_TRUE(At(0, 1)->isRun);
}

TEST_F(ServerLogicTest, MoveRefusalsLogTheirTextAndChangeNothing) {
    struct Case {
        const char* name;
        const char* order;
        const char* log;
        GridCell start = {2, 2};
    };
    // Some cases also fix which check speaks first. "too far before the blocked cell" takes five
    // steps from (2, 5) and ends on the blocked (1, 1), yet the cost text is expected. "through
    // another side's general" ends on c1's own cell and gives the blocked text, while ending on
    // g2, a teammate, gives the occupied text.
    const Case cases[] = {
        {"missing key", R"({"nowRound":0,"teamIndex":0,"moveRouteList":[]})",
         "ServerLogic.Move缺少必要节点："},
        {"wrong kind", R"({"nowRound":"0","teamIndex":0,"genIndex":0,"moveRouteList":[]})",
         "ServerLogic.Move缺少必要节点："},
        {"other step", R"({"nowRound":0,"teamIndex":1,"genIndex":0,"moveRouteList":[]})",
         "ServerLogic.Move nowRound或teamIndex错误：nowRound(0) nowRoundStep(0)"},
        {"general index", R"({"nowRound":0,"teamIndex":0,"genIndex":7,"moveRouteList":[]})",
         "ServerLogic.Move genIndex 越界 "},
        {"negative index", R"({"nowRound":0,"teamIndex":0,"genIndex":-1,"moveRouteList":[]})",
         "ServerLogic.Move genIndex 越界 "},
        {"diagonal", R"({"nowRound":0,"teamIndex":0,"genIndex":0,"moveRouteList":[{"x":3,"y":3}]})",
         "行走轨迹有问题，x与y没有一个相等，说明不是一步步走的："},
        {"jump", R"({"nowRound":0,"teamIndex":0,"genIndex":0,"moveRouteList":[{"x":2,"y":4}]})",
         "行走轨迹有问题，x与y没有一个相等，说明不是一步步走的："},
        {"bad cell", R"({"nowRound":0,"teamIndex":0,"genIndex":0,"moveRouteList":[{"x":"2","y":3}]})",
         "行走轨迹有问题，x与y没有一个相等，说明不是一步步走的："},
        {"off the board",
         R"({"nowRound":0,"teamIndex":0,"genIndex":0,"moveRouteList":[{"x":8,"y":0}]})",
         "ServerLogic.Move 移动消耗对不陇，不能行走：",
         {7, 0}},
        {"too far",
         R"({"nowRound":0,"teamIndex":0,"genIndex":0,"moveRouteList":[{"x":2,"y":5},{"x":3,"y":5},{"x":3,"y":4},{"x":3,"y":3},{"x":3,"y":2}]})",
         "ServerLogic.Move 移动消耗对不陇，不能行走："},
        {"through blocked",
         R"({"nowRound":0,"teamIndex":0,"genIndex":0,"moveRouteList":[{"x":1,"y":0},{"x":1,"y":1},{"x":1,"y":2}]})",
         "ServerLogic.Move the route passes a blocked cell: "},
        {"through another side's general",
         R"({"nowRound":0,"teamIndex":0,"genIndex":0,"moveRouteList":[{"x":7,"y":4},{"x":6,"y":4}]})",
         "ServerLogic.Move the route passes a blocked cell: ",
         {5, 4}},
        {"too far before the blocked cell",
         R"({"nowRound":0,"teamIndex":0,"genIndex":0,"moveRouteList":[{"x":1,"y":1},{"x":1,"y":2},{"x":1,"y":3},{"x":1,"y":4},{"x":2,"y":4}]})",
         "ServerLogic.Move 移动消耗对不陇，不能行走：",
         {2, 5}},
        {"onto general",
         R"({"nowRound":0,"teamIndex":0,"genIndex":0,"moveRouteList":[{"x":4,"y":2},{"x":3,"y":2}]})",
         "ServerLogic.Move 目标位置已有武将：id(g2)"},
        {"back to start",
         R"({"nowRound":0,"teamIndex":0,"genIndex":0,"moveRouteList":[{"x":2,"y":2},{"x":2,"y":3}]})",
         "ServerLogic.Move 目标位置已有武将：id(g1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is emptied for each case so that the count below covers one order. A refused
        // order leaves isRun false, which lets the same g1 serve the next case.
        logs.Clear();
        At(0, 0)->XY = c.start;
        const JsonData order = Parse(c.order);
        EXPECT_TRUE(ServerLogic::Move(order).IsNull());
        ASSERT_EQ(Errors(logs).size(), 1u);
        EXPECT_EQ(Errors(logs)[0], std::string(c.log) + order.ToJson());
        EXPECT_EQ(At(0, 0)->XY, c.start);
        EXPECT_FALSE(At(0, 0)->isRun);
    }
}

TEST_F(ServerLogicTest, MoveTwiceIsRefused) {
    const JsonData order = Parse(R"({"nowRound":0,"teamIndex":0,"genIndex":0,"moveRouteList":[]})");
    ASSERT_FALSE(ServerLogic::Move(order).IsNull());
    EXPECT_TRUE(ServerLogic::Move(order).IsNull());
    ASSERT_FALSE(Errors(logs).empty());
    EXPECT_EQ(Errors(logs).back(), "ServerLogic.Move 该武将已经行动过了：" + order.ToJson());
}

TEST_F(ServerLogicTest, RoundOverChangesStepThenRound) {
    // c1 is marked as moved beforehand to show that the start of its side's step clears the mark.
    At(1, 0)->isRun = true;
    EXPECT_TRUE(ServerLogic::RoundOver(Parse(R"({"nowRound":0,"teamIndex":1})")).IsNull());
    ASSERT_FALSE(Errors(logs).empty());
    EXPECT_EQ(Errors(logs).back(),
              std::string("ServerLogic.RoundOver nowRound或teamIndex错误：nowRound(0) nowRoundStep(0)") +
                  R"({"nowRound":0,"teamIndex":1})");
    EXPECT_EQ(ServerLogic::RoundOver(Parse(R"({"nowRound":0,"teamIndex":0})")).ToJson(),
              R"([{"t":"round","nowRound":0,"nowRoundStep":1}])");
    EXPECT_FALSE(At(1, 0)->isRun);
    // Step 1 belongs to the last of the two sides, so ending it leads to round 1, step 0.
    EXPECT_EQ(ServerLogic::RoundOverRun().ToJson(), R"([{"t":"round","nowRound":1,"nowRoundStep":0}])");
}

TEST_F(ServerLogicTest, StunnedGeneralStartsItsStepMovedAndActed) {
    // Side 1 starts its step on the next call; unlike the unbuffed c1 of the test above, this one
    // must come out already spent.
    At(1, 0)->buffIDArr[3] = "buffB_XY";
    ServerLogic::RoundOverRun();
    EXPECT_TRUE(At(1, 0)->isRun);
    EXPECT_TRUE(At(1, 0)->isAtt);
}

TEST_F(ServerLogicTest, CaseRoundStepWaitsForEveryGeneral) {
    // Only isRun is set here: a general that has moved counts as done, though the test never marks
    // it as having acted.
    At(0, 0)->isRun = true;
    EXPECT_TRUE(ServerLogic::CaseRoundStep().IsNull());
    At(0, 1)->isRun = true;
    EXPECT_FALSE(ServerLogic::CaseRoundStep().IsNull());
    EXPECT_EQ(ServerLogic::warData->nowRoundStep, 1);
}

TEST_F(ServerLogicTest, CaseCreatGenChecksRoundAndFlagAndTakesEntranceCell) {
    WarData& war = *ServerLogic::warData;
    JsonData results = JsonData::NewArray();
    JsonData list = JsonData::NewArray();
    // Neither general may join in this call: the first waits for round 3 while the battle is in
    // round 0, and the second carries joinFlag 1. The side keeps its two generals.
    list.AddJsonData(Gen("g1", R"("flag":0,"joinRound":3)"));
    list.AddJsonData(Gen("g2", R"("flag":0,"joinFlag":1)"));
    ServerLogic::CaseCreatGen(results, war, list, "x", false, false, true);
    EXPECT_EQ(results.Count(), 0);
    EXPECT_EQ(war.teamList[0]->genList.size(), 2u);

    JsonData join = JsonData::NewArray();
    join.AddJsonData(Gen("c2", R"("flag":1,"joinFlag":0,"XY":[-999,-999])"));
    // The first entrance cell, (2, 2), is held by g1, so the general must land on (3, 0) and take
    // that entry's toward, 2.
    war.entranceGrid = Parse(R"([{"x":2,"y":2,"toward":1},{"x":3,"y":0,"toward":2}])");
    ServerLogic::CaseCreatGen(results, war, join, "友军", true, false, true);
    ASSERT_EQ(results.Count(), 1);
    EXPECT_EQ(results[0]["t"].ToString(), "joinGen");
    EXPECT_EQ(results[0]["stepByStepCreat"].GetInt(), 1);
    EXPECT_EQ(results[0]["inReplayList"].GetInt(), 1);
    const GenDataPtr joined = war.teamList[0]->genList.back();
    EXPECT_EQ(joined->id, "c2");
    EXPECT_EQ(joined->hash, 2);
    EXPECT_EQ(joined->showName, "友军");
    EXPECT_EQ(joined->XY, (GridCell{3, 0}));
    EXPECT_EQ(joined->toward, 2);
}

// A joining general without a cell, written unplaced or given none at all, takes the first free
// entrance cell and its facing.
TEST_F(ServerLogicTest, JoiningGeneralWithoutACellTakesAnEntranceCell) {
    WarData& war = *ServerLogic::warData;
    war.entranceGrid = Parse(R"([{"x":2,"y":2,"toward":1},{"x":3,"y":0,"toward":2}])");
    // One coordinate of -999 is enough for a cell to count as unplaced, and a missing XY is
    // treated alike.
    const struct {
        const char* name;
        const char* xy;
    } cases[] = {
        {"unplaced", R"("XY":[-999,-999],)"}, {"half unplaced", R"("XY":[1,-999],)"}, {"none given", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JsonData results = JsonData::NewArray();
        JsonData join = JsonData::NewArray();
        join.AddJsonData(Gen("c2", std::string(c.xy) + R"("flag":0)"));
        ServerLogic::CaseCreatGen(results, war, join, "", false, false, true);
        ASSERT_EQ(results.Count(), 1);
        const GenDataPtr joined = war.teamList[0]->genList.back();
        EXPECT_EQ(joined->id, "c2");
        EXPECT_EQ(joined->XY, (GridCell{3, 0}));
        EXPECT_EQ(joined->toward, 2);
        // Taking c2 out again frees (3, 0) for the next case.
        war.teamList[0]->genList.pop_back();
    }
}

TEST_F(ServerLogicTest, CaseFriendlyNamesTheFriendUnlessItIsThePlayer) {
    WarData& war = *ServerLogic::warData;
    // The friend's rid first equals the player's own "r1", so the call adds nothing; once it is
    // "r2", the same general joins.
    war.additional = Parse(std::string(R"({"rid":"r1","friendlyJson":{"rid":"r1","nick":"a","genList":[)") +
                           GenText("c3", R"("flag":0,"XY":[5,5])") + "]}}");
    JsonData results = JsonData::NewArray();
    ServerLogic::CaseFriendly(results, war);
    EXPECT_EQ(results.Count(), 0);
    war.additional["friendlyJson"].SetString("rid", "r2");
    war.additional["friendlyJson"].SetString("nick", "<b>友</b>");
    ServerLogic::CaseFriendly(results, war);
    ASSERT_EQ(results.Count(), 1);
    const GenDataPtr joined = war.teamList[0]->genList.back();
    EXPECT_EQ(joined->id, "c3");
    // The nick is escaped before it goes into the colour markup.
    EXPECT_EQ(joined->showName.find("<b>"), std::string::npos);
    EXPECT_EQ(joined->showName.rfind("<color=#17A7FD>", 0), 0u);
}

TEST_F(ServerLogicTest, ActionListKeepsResultsUnlessNoReplay) {
    ServerLogic::SetActionList(Parse(R"({"t":"round"})"));
    EXPECT_EQ(ServerLogic::warData->actionList.size(), 1u);
    ServerLogic::warData->noReplay = true;
    ServerLogic::SetActionList(Parse(R"({"t":"round"})"));
    EXPECT_EQ(ServerLogic::warData->actionList.size(), 1u);
}

TEST_F(ServerLogicTest, StoryCallsChangeLifeAndRemoveGenerals) {
    // Without teamIndex the call is turned down as incomplete; "fly" has one, gets past that and
    // fails as an unsupported rule.
    ServerLogic::StoryCallLogic(Parse(R"({"ruleName":"lifeRatio"})"));
    EXPECT_TRUE(logs.Contains(std::string("StoryCallLogic执行节点不全：") + R"({"ruleName":"lifeRatio"})"));
    ServerLogic::StoryCallLogic(Parse(R"({"ruleName":"fly","teamIndex":0})"));
    EXPECT_TRUE(logs.Contains("StoryCallLogic未支持指令：fly"));

    // The id selects one general: a val of 0.5 leaves g2 with 500 while g1 still has 1000. Without
    // an id both are changed, and a val of 0 leaves 1 life rather than 0.
    ServerLogic::StoryCallLogic(Parse(R"({"ruleName":"lifeRatio","teamIndex":0,"id":"g2","val":0.5})"));
    EXPECT_EQ(At(0, 0)->life, 1000);
    EXPECT_EQ(At(0, 1)->life, 500);
    ServerLogic::StoryCallLogic(Parse(R"({"ruleName":"lifeRatio","teamIndex":0,"val":0})"));
    EXPECT_EQ(At(0, 0)->life, 1);
    EXPECT_EQ(At(0, 1)->life, 1);

    int returned = 0;
    // The callback captures a local by reference, so it is taken out right after the call, before
    // that local goes.
    GenData::returnBoardMarker.Install([&](int) { ++returned; });
    At(0, 0)->canSelObj = 5;  // shown by the board
    ServerLogic::StoryCallLogic(Parse(R"({"ruleName":"disappearToLive","teamIndex":0,"id":"g1"})"));
    GenData::returnBoardMarker.ResetForTests();
    EXPECT_EQ(returned, 1) << "a general that leaves hides its can-select marker";
    const TeamDataPtr team = ServerLogic::warData->teamList[0];
    ASSERT_EQ(team->genList.size(), 1u);
    // disappearToLive takes g1 off the side without listing it as dead, whereas disappear moves
    // the remaining g2 to dieGenList.
    EXPECT_TRUE(team->dieGenList.empty());
    ServerLogic::StoryCallLogic(Parse(R"({"ruleName":"disappear","teamIndex":0})"));
    EXPECT_TRUE(team->genList.empty());
    EXPECT_EQ(team->dieGenList.size(), 1u);
}

}  // namespace tez::test
